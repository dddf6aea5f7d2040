#include "shell/pictures.hpp"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QResource>
#include <QString>
#include <array>
#include <cstddef>

namespace zorbatrix::pictures {

namespace {

// A picture as stored by the drawing program: "ZBPX", width, height and
// QImage format as 32-bit little-endian numbers, then unpadded 32-bit rows.
// Decoding a PNG instead cost more than a bare window needs to open.
constexpr int kHeaderBytes = 16;

quint32 header_number(const QByteArray& bytes, int at) {
  quint32 value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

QImage read_pixels(const QString& file) {
  const QResource resource(file);
  if (!resource.isValid()) return {};
  // Stored as they are, the pixels are painted straight from the program's
  // own pages; compressed, from a decompressed copy that goes with the image.
  const bool stored = resource.compressionAlgorithm() == QResource::NoCompression;
  auto* copy = stored ? nullptr : new QByteArray(resource.uncompressedData());
  const QByteArray bytes = stored ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                            static_cast<qsizetype>(resource.size()))
                                  : *copy;
  const quint32 width = bytes.size() >= kHeaderBytes ? header_number(bytes, 4) : 0;
  const quint32 height = bytes.size() >= kHeaderBytes ? header_number(bytes, 8) : 0;
  const auto format = static_cast<QImage::Format>(bytes.size() >= kHeaderBytes ? header_number(bytes, 12) : 0);
  const bool whole = bytes.startsWith("ZBPX") && width > 0 && height > 0 &&
                     (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
                     static_cast<qsizetype>(width) * height * 4 == bytes.size() - kHeaderBytes;
  if (!whole) {
    delete copy;
    return {};
  }
  const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + kHeaderBytes;
  const auto w = static_cast<int>(width), h = static_cast<int>(height);
  const qsizetype stride = static_cast<qsizetype>(width) * 4;
  if (stored) return QImage(pixels, w, h, stride, format);
  return QImage(const_cast<uchar*>(pixels), w, h, stride, format,
                [](void* data) { delete static_cast<QByteArray*>(data); }, copy);
}

// Each picture is drawn twice, the second time at double size for
// high-density screens; only the one the screen needs is read, when first
// asked for. Loaded once, so every ball of a colour shares one pixmap and the
// window can tell by its key whether a ball's picture really changed.
QPixmap load(const char* name) {
  static QHash<QString, QPixmap> loaded;
  const QString key(name);
  if (const auto found = loaded.constFind(key); found != loaded.constEnd()) return *found;
  const bool high_density = qApp && qApp->devicePixelRatio() > 1;
  // Moved in, so the pixmap takes over the decompressed bytes instead of copying them.
  QPixmap picture = QPixmap::fromImage(read_pixels(QString(":/pictures/%1%2.pixels").arg(name, high_density ? "@2x" : "")));
  if (high_density) picture.setDevicePixelRatio(2.0);
  loaded.insert(key, picture);
  return picture;
}

}  // namespace

QPixmap backdrop() { return load("backdrop"); }
QPixmap field() { return load("field"); }
QPixmap menu_panel() { return load("menu"); }
QPixmap banner() { return load("banner"); }
QPixmap about() { return load("about"); }

QPixmap sprite(Sprite sprite) {
  // Asked for every ball after every click: kept at hand by kind.
  static const std::array<QPixmap, 6> sprites = {load("ball_red"),    load("ball_green"),  load("ball_blue"),
                                                 load("ball_yellow"), load("ball_purple"), load("bomb")};
  const auto kind = static_cast<std::size_t>(sprite);
  return kind < sprites.size() ? sprites[kind] : QPixmap();
}

QCursor link_cursor() {
  constexpr int kHotX = 12, kHotY = 1;  // the fingertip
  return QCursor(load("hand"), kHotX, kHotY);
}

QIcon icon() {
  QIcon icon;
  for (const char* name : {"icon", "icon_64", "icon_128"}) icon.addPixmap(load(name));
  return icon;
}

}  // namespace zorbatrix::pictures
