#include "shell/views/pictures.hpp"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/backdrop_pieces.hpp"
#include "common/backdrop_words.hpp"
#include "common/pixel_file.hpp"
#include "shell/desktop/translations.hpp"

namespace zorbatrix::pictures {

namespace {

// A picture in the stored format (common/pixel_file.hpp); a null image when
// the resource is missing or is not one.
QImage read_pixels(const QString& file) {
  const QResource resource(file);
  if (!resource.isValid()) return {};
  // Stored as they are, the pixels are painted straight from the program's
  // own pages; compressed, the image gets a copy of its own.
  const bool stored = resource.compressionAlgorithm() == QResource::NoCompression;
  const QByteArray unpacked = stored ? QByteArray() : resource.uncompressedData();
  const std::span<const std::uint8_t> bytes =
      stored ? std::span(resource.data(), static_cast<std::size_t>(resource.size()))
             : std::span(reinterpret_cast<const std::uint8_t*>(unpacked.constData()),
                         static_cast<std::size_t>(unpacked.size()));
  const auto header = pixel_file::decode(bytes);
  if (!header) return {};
  const auto format = static_cast<QImage::Format>(header->format);
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
  const QImage image(bytes.data() + pixel_file::kHeaderBytes, static_cast<int>(header->width),
                     static_cast<int>(header->height),
                     static_cast<qsizetype>(header->width * pixel_file::kBytesPerPixel), format);
  return stored ? image : image.copy();
}

// Each picture is drawn twice, the second time at double size for
// high-density screens; only the one the screen needs is read, when first
// asked for. Loaded once, so every ball of a colour shares one pixmap and the
// window can tell by its key whether a ball's picture really changed.
QPixmap load(const QString& name) {
  static QHash<QString, QPixmap> loaded;
  if (const auto found = loaded.constFind(name); found != loaded.constEnd()) return *found;
  const bool high_density = qApp && qApp->devicePixelRatio() > 1;
  // Moved in, so the pixmap takes over a copied image's bytes instead of copying them again.
  QPixmap picture =
      QPixmap::fromImage(read_pixels(QString(":/pictures/%1%2.pixels").arg(name, high_density ? "@2x" : "")));
  if (high_density) picture.setDevicePixelRatio(2.0);
  loaded.insert(name, picture);
  return picture;
}

QPixmap load(const char* name) { return load(QString::fromLatin1(name)); }

}  // namespace

void paint_backdrop(QPainter& painter) {
  for (const backdrop_pieces::Piece& piece : backdrop_pieces::kPieces)
    painter.drawPixmap(piece.area.x, piece.area.y, load(piece.name));
  const QString language = translations::language();
  if (language.isEmpty()) return;
  // Another language's words are laid over the English ones where they
  // stand, at every paint: a translated copy of the whole backdrop would
  // cost as much memory again as the backdrop itself.
  const QPixmap words = load(QStringLiteral("backdrop_words_") + language);
  if (words.isNull()) return;
  const qreal scale = words.devicePixelRatio();
  for (std::size_t i = 0; i < backdrop_words::kAreas.size(); ++i) {
    const PixelArea& area = backdrop_words::kAreas[i];
    painter.drawPixmap(QRectF(area.x, area.y, area.width, area.height), words,
                       QRectF(0, backdrop_words::stacked_top(i) * scale, area.width * scale, area.height * scale));
  }
}

QPixmap field() { return load("field"); }
QPixmap menu_panel() { return load("menu"); }
QPixmap banner() { return load("banner"); }
QPixmap about() { return load("about"); }

QPixmap sprite(Sprite sprite) {
  // Asked for every ball after every click: kept at hand by kind.
  static const std::array<QPixmap, kSpriteCount> sprites = [] {
    std::array<QPixmap, kSpriteCount> each;
    for (std::size_t kind = 0; kind < each.size(); ++kind)
      each[kind] = load(kind_of(static_cast<Sprite>(kind)).picture);
    return each;
  }();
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
