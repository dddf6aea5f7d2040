#include "shell/views/pictures.hpp"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QResource>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "common/backdrop_pieces.hpp"
#include "common/backdrop_words.hpp"
#include "common/pixel_file.hpp"
#include "paint_kit.hpp"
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

// The drawing code behind a picture of the program, by its name.
const art::Picture* drawing(const QString& name) {
  static const std::vector<art::Picture> all = [] {
    std::vector<art::Picture> pictures;
    for (auto family : {art::backgroundPictures, art::ballPictures, art::bannerPictures})
      for (art::Picture& picture : family()) pictures.push_back(std::move(picture));
    return pictures;
  }();
  const auto found = std::find_if(all.begin(), all.end(), [&](const art::Picture& p) { return p.name == name; });
  return found == all.end() ? nullptr : &*found;
}

// While the window is being resized, pictures for a new scale wait.
bool drawings_held = false;

struct Kept {
  qreal scale;
  QPixmap picture;
};

// The pictures standing in at the latest scale, let go once the size settles.
QHash<QString, Kept>& stand_ins() {
  static QHash<QString, Kept> kept;
  return kept;
}

// The picture as compiled in, laid over the size it has at `scale`: stands
// in, a little soft, until the window's size settles.
QPixmap stand_in(const QString& name, const art::Picture& picture, qreal scale) {
  QHash<QString, Kept>& kept = stand_ins();
  if (const auto found = kept.constFind(name); found != kept.constEnd() && found->scale == scale) return found->picture;
  QPixmap stretched = load(name);
  if (stretched.isNull()) return {};
  stretched.setDevicePixelRatio(stretched.width() / (picture.size.width() * scale));
  kept.insert(name, {scale, stretched});
  return stretched;
}

// A picture drawn for a layout `scale` other than 1, at the screen's pixel
// ratio; only the latest scale's drawings are kept, as the window shows
// one scale at a time.
QPixmap drawn(const QString& name, qreal scale) {
  static QHash<QString, Kept> kept;
  if (const auto found = kept.constFind(name); found != kept.constEnd() && found->scale == scale) return found->picture;
  const art::Picture* picture = drawing(name);
  if (!picture) return {};
  if (drawings_held) return stand_in(name, *picture, scale);
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1;
  const qreal device_scale = scale * ratio;
  // Whole pixels, the drawing stretched a hair to fill them: an opaque
  // picture must not end in a half-covered, darkened row.
  const QSize pixels(std::max(1, qRound(picture->size.width() * device_scale)),
                     std::max(1, qRound(picture->size.height() * device_scale)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(static_cast<qreal>(pixels.width()) / picture->size.width(),
                  static_cast<qreal>(pixels.height()) / picture->size.height());
    picture->draw(painter);
  }
  QPixmap pixmap = QPixmap::fromImage(picture->opaque ? image.convertToFormat(QImage::Format_RGB32) : image);
  pixmap.setDevicePixelRatio(ratio);
  kept.insert(name, {scale, pixmap});
  return pixmap;
}

QPixmap at_scale(const char* name, qreal scale) {
  return scale == 1 ? load(name) : drawn(QString::fromLatin1(name), scale);
}

}  // namespace

void hold_new_drawings(bool hold) {
  drawings_held = hold;
  if (!hold) stand_ins().clear();
}

void paint_backdrop(QPainter& painter, qreal scale) {
  if (scale != 1 && drawings_held) {
    // Its pieces as compiled in, stretched, until the size settles.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    paint_backdrop(painter, 1);
    painter.restore();
    return;
  }
  if (scale != 1) {
    // Drawn whole in the language in use: its words are drawn with it.
    painter.drawPixmap(0, 0, drawn(QStringLiteral("backdrop"), scale));
    return;
  }
  for (const backdrop_pieces::Piece& piece : backdrop_pieces::kPieces)
    painter.drawPixmap(piece.area.x, piece.area.y, load(piece.name));
  const QString language = translations::language();
  if (language.isEmpty()) return;
  // Another language's words are laid over the English ones where they
  // stand, at every paint: a translated copy of the whole backdrop would
  // cost as much memory again as the backdrop itself.
  const QPixmap words = load(QStringLiteral("backdrop_words_") + language);
  if (words.isNull()) return;
  const qreal ratio = words.devicePixelRatio();
  for (std::size_t i = 0; i < backdrop_words::kAreas.size(); ++i) {
    const PixelArea& area = backdrop_words::kAreas[i];
    painter.drawPixmap(QRectF(area.x, area.y, area.width, area.height), words,
                       QRectF(0, backdrop_words::stacked_top(i) * ratio, area.width * ratio, area.height * ratio));
  }
}

void paint_surround(QPainter& painter, const QRect& area, int width, const QRect& stage, qreal scale) {
  QLinearGradient sky(QPointF(0, stage.top()), QPointF(0, stage.bottom()));
  sky.setStops({{0.0, art::kSkyTop}, {0.55, art::kSkyMiddle}, {1.0, art::kNight}});
  painter.fillRect(area, sky);
  // The menu bar runs the window's whole width, as a menu bar does.
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing);
  painter.translate(0, stage.top());
  painter.scale(scale, scale);
  art::drawMenuBar(painter, width / scale);
  painter.restore();
}

QPixmap field(qreal scale) { return at_scale("field", scale); }
QPixmap menu_panel(qreal scale) { return at_scale("menu", scale); }
QPixmap banner(qreal scale) { return at_scale("banner", scale); }
QPixmap about() { return load("about"); }

QPixmap sprite(Sprite sprite, qreal scale) {
  if (scale != 1) return drawn(QString::fromLatin1(kind_of(sprite).picture), scale);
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
