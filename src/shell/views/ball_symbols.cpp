#include "shell/views/ball_symbols.hpp"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <utility>

namespace zorbatrix::ball_symbols {

namespace {

// In the ball's own 45-pixel cell. The symbols fill much of the ball's
// middle: a colour-blind player tells the kinds apart by them at a glance.
constexpr qreal kCell = 45;
constexpr QPointF kCentre(22.5, 22.5);
constexpr qreal kOutline = 3.0;  // pixels, half of it outside the shape

// A light symbol on some kinds and a dark one on others, each ringed in the
// other tone, so that the symbol stands out on any glass and two kinds differ
// in lightness as well as in shape.
struct Look {
  QColor fill, outline;
};
const Look kLight{QColor(255, 255, 255), QColor(20, 20, 28)};
const Look kDark{QColor(20, 20, 28), QColor(255, 255, 255)};

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

// A plus of two bars, `arm` from the centre to each end, `half` thick on
// each side; turned by `degrees`.
QPainterPath plus(qreal arm, qreal half, qreal degrees) {
  QPainterPath path = polygon({{-half, -arm},
                               {half, -arm},
                               {half, -half},
                               {arm, -half},
                               {arm, half},
                               {half, half},
                               {half, arm},
                               {-half, arm},
                               {-half, half},
                               {-arm, half},
                               {-arm, -half},
                               {-half, -half}});
  QTransform turn;
  turn.translate(kCentre.x(), kCentre.y());
  turn.rotate(degrees);
  return turn.map(path);
}

std::pair<QPainterPath, Look> shape(Symbol symbol) {
  const qreal x = kCentre.x(), y = kCentre.y();
  QPainterPath path;
  switch (symbol) {
    case Symbol::Ring:
      path.addEllipse(kCentre, 11.0, 11.0);
      path.addEllipse(kCentre, 5.5, 5.5);  // odd-even fill leaves the middle open
      return {path, kLight};
    case Symbol::Triangle:
      return {polygon({{x, y - 12}, {x + 12, y + 9}, {x - 12, y + 9}}), kDark};
    case Symbol::Plus:
      return {plus(12, 4, 0), kLight};
    case Symbol::Square:
      path.addRect(QRectF(x - 9, y - 9, 18, 18));
      return {path, kDark};
    case Symbol::Cross:
      return {plus(13, 3.5, 45), kDark};
    case Symbol::None:
      break;
  }
  return {path, kLight};
}

QPixmap draw(Symbol symbol, qreal pixel_ratio) {
  const int side = static_cast<int>(std::ceil(kCell * pixel_ratio));
  QPixmap picture(side, side);
  picture.setDevicePixelRatio(pixel_ratio);
  picture.fill(Qt::transparent);
  const auto [path, look] = shape(symbol);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(path, QPen(look.outline, kOutline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.fillPath(path, look.fill);
  return picture;
}

}  // namespace

QPixmap overlay(Symbol symbol, qreal pixel_ratio) {
  if (symbol == Symbol::None) return {};
  static QHash<QPair<int, int>, QPixmap> drawn;
  const QPair<int, int> key(static_cast<int>(symbol), static_cast<int>(std::lround(pixel_ratio * 100)));
  if (const auto found = drawn.constFind(key); found != drawn.constEnd()) return *found;
  QPixmap picture = draw(symbol, pixel_ratio);
  drawn.insert(key, picture);
  return picture;
}

}  // namespace zorbatrix::ball_symbols
