// The game's icon: five glossy balls on a deep blue tile. The window uses
// it at 32, 64 and 128 pixels; the desktop's icon theme gets every size it
// asks for and a scalable SVG written from the same geometry.

#include "paint_kit.hpp"

#include <QLinearGradient>
#include <QTextStream>

#include <algorithm>

namespace art {

namespace {

// Designed on a 32 pixel grid.
constexpr qreal kGrid = 32;
// Corner radius in grid units: drawIcon multiplies it by the scale u, while the SVG uses it as it
// stands because its viewBox is the 32 unit grid itself.
constexpr qreal kCorner = 6;
// Neighbouring centres 9.2 and 22.8 are 13.6 apart, less than two radii (14.2), so the balls
// overlap and the order of kBalls decides which one shows on top.
constexpr qreal kBallRadius = 7.1;
constexpr qreal kEdge = 0.8; // never thinner than a pixel when painted
// The painter and the SVG take their colours from these same constants, so the PNG and scalable
// icons match.
const QColor kTileTop(60, 80, 170);
const QColor kTileBottom(16, 22, 64);
const QColor kTileEdge(8, 10, 30);

// A centre in grid units, and a pointer to one of the palette constants from paint_kit.hpp.
struct IconBall {
    QPointF centre;
    const Shades* shades;
};

// Back to front.
const IconBall kBalls[] = {
    {{9.2, 22.6}, &kGreen}, {{22.8, 22.6}, &kBlue},  {{16, 16.0}, &kPurple},
    {{9.2, 9.4}, &kRed},    {{22.8, 9.4}, &kYellow},
};

// Scales the 32 unit design by u = size / 32. For example, size 128 gives u = 4: the tile at (2,
// 2) is 124 wide with 24 pixel corners, the ball radius is 28.4, and the pen is 3.2 wide. At size
// 16, u = 0.5 and the pen would be 0.4 wide, so std::max raises it to 1.
void drawIcon(QPainter& p, qreal size)
{
    const qreal u = size / kGrid;
    // The tile is inset by half a grid unit on every side, so the stroke, which is centred on the
    // outline, has room at the edge.
    const QRectF tile(0.5 * u, 0.5 * u, size - u, size - u);
    const auto deep =
        gradient(QLinearGradient(tile.topLeft(), tile.bottomLeft()), {{0.0, kTileTop}, {1.0, kTileBottom}});
    p.setPen(QPen(kTileEdge, std::max(1.0, u * kEdge)));
    p.setBrush(deep);
    p.drawRoundedRect(tile, kCorner * u, kCorner * u);

    const qreal r = kBallRadius * u;
    for (const IconBall& ball : kBalls)
        drawGlossyBall(p, ball.centre * u, r, *ball.shades);
}

// Marked not opaque because the rounded corners leave transparent pixels, so render keeps the
// alpha. The lambda captures size by value, and render's painter scale doubles the result for the
// 2x pass.
Picture iconPicture(const QString& name, int size)
{
    return {name, QSize(size, size), false, [size](QPainter& p) { drawIcon(p, size); }};
}

// ---------------------------------------------------------------- SVG

QString hex(const QColor& c)
{
    // HexRgb drops alpha, so callers write it out separately as stop-opacity or stroke-opacity.
    return c.name(QColor::HexRgb);
}

QString stop(qreal offset, const QColor& c)
{
    // Alpha is printed with three significant digits; for example, alpha 120 becomes 0.471.
    return QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\" stop-opacity=\"%3\"/>")
        .arg(offset)
        .arg(hex(c))
        .arg(c.alphaF(), 0, 'g', 3);
}

// The layers of drawGlossyBall, as SVG elements.
void writeBall(QTextStream& svg, const IconBall& ball, int n)
{
    // Repeats drawGlossyBall's offsets in unscaled grid units. The index n makes the ids b0 to b4
    // unique, so the five balls' gradients do not clash in one document.
    const Shades& s = *ball.shades;
    const QPointF c = ball.centre;
    const qreal r = kBallRadius;
    const QString id = QStringLiteral("b%1").arg(n);
    const QPointF focus = c + QPointF(-0.32 * r, -0.42 * r);
    const QPointF bounce = c + QPointF(0.12 * r, 0.95 * r);
    const QRectF shine(c.x() - 0.66 * r, c.y() - 0.9 * r, 1.2 * r, 0.8 * r);
    const QPointF glint = c + QPointF(-0.36 * r, -0.52 * r);

    // userSpaceOnUse places the gradient coordinates in the same units as the circles, as the
    // painter's gradients use absolute points.
    svg << "<defs>\n"
        << QStringLiteral("<radialGradient id=\"%1body\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" "
                          "r=\"%4\" fx=\"%5\" fy=\"%6\">")
               .arg(id)
               .arg(c.x())
               .arg(c.y())
               .arg(r)
               .arg(focus.x())
               .arg(focus.y())
        << stop(0, s.light) << stop(0.42, s.mid) << stop(0.86, s.dark) << stop(1, s.dark.darker(150))
        << "</radialGradient>\n"
        << QStringLiteral("<radialGradient id=\"%1bounce\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" "
                          "r=\"%4\">")
               .arg(id)
               .arg(bounce.x())
               .arg(bounce.y())
               .arg(0.8 * r)
        << stop(0, withAlpha(s.light, 120)) << stop(1, withAlpha(s.light, 0)) << "</radialGradient>\n"
        << QStringLiteral("<linearGradient id=\"%1shine\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%2\" "
                          "x2=\"0\" y2=\"%3\">")
               .arg(id)
               .arg(shine.top())
               .arg(shine.bottom())
        << stop(0, QColor(255, 255, 255, 235)) << stop(1, QColor(255, 255, 255, 10)) << "</linearGradient>\n"
        << QStringLiteral("<radialGradient id=\"%1glint\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" "
                          "r=\"%4\">")
               .arg(id)
               .arg(glint.x())
               .arg(glint.y())
               .arg(0.16 * r)
        << stop(0, QColor(255, 255, 255, 255)) << stop(1, QColor(255, 255, 255, 0)) << "</radialGradient>\n"
        << QStringLiteral("<clipPath id=\"%1disc\"><circle cx=\"%2\" cy=\"%3\" r=\"%4\"/></clipPath>\n")
               .arg(id)
               .arg(c.x())
               .arg(c.y())
               .arg(r)
        << "</defs>\n";
    // The body and the bounce fill the same circle, one over the other. Here the circle bounds the
    // bounce, where the painter clips a square to the disc instead.
    const QString circle = QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" ").arg(c.x()).arg(c.y()).arg(r);
    svg << circle << QStringLiteral("fill=\"url(#%1body)\"/>\n").arg(id) << circle
        << QStringLiteral("fill=\"url(#%1bounce)\"/>\n").arg(id)
        << QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"url(#%5shine)\" "
                          "clip-path=\"url(#%5disc)\"/>\n")
               .arg(shine.center().x())
               .arg(shine.center().y())
               .arg(shine.width() / 2)
               .arg(shine.height() / 2)
               .arg(id)
        << QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#%4glint)\"/>\n")
               .arg(glint.x())
               .arg(glint.y())
               .arg(0.16 * r)
               .arg(id);
    // With r = 7.1, r * 0.035 is about 0.25, so the stroke width comes out at the 0.7 floor, as in
    // drawGlossyBall.
    const QColor rim = withAlpha(s.dark.darker(170), 150);
    svg << QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" stroke=\"%4\" stroke-opacity=\"%5\" "
                          "stroke-width=\"%6\"/>\n")
               .arg(c.x())
               .arg(c.y())
               .arg(r - 0.2)
               .arg(hex(rim))
               .arg(rim.alphaF(), 0, 'g', 3)
               .arg(std::max(0.7, r * 0.035));
}

} // namespace

std::vector<Picture> iconPictures()
{
    return {iconPicture("icon", 32), iconPicture("icon_64", 64), iconPicture("icon_128", 128)};
}

Picture themeIcon(int size)
{
    return iconPicture(QStringLiteral("zorbatrix"), size);
}

QByteArray iconSvg()
{
    QString text;
    QTextStream svg(&text);
    // The same tile that drawIcon paints with u = 1.
    const QRectF tile(0.5, 0.5, kGrid - 1, kGrid - 1);
    // The stroke width is kEdge as it stands, with no one pixel floor, because the SVG viewer
    // scales it with the icon.
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n")
               .arg(kGrid)
        << "<title>Zorbatrix</title>\n"
        << QStringLiteral("<defs><linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%1\" "
                          "x2=\"0\" y2=\"%2\">")
               .arg(tile.top())
               .arg(tile.bottom())
        << stop(0, kTileTop) << stop(1, kTileBottom) << "</linearGradient></defs>\n"
        << QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"url(#tile)\" "
                          "stroke=\"%6\" stroke-width=\"%7\"/>\n")
               .arg(tile.x())
               .arg(tile.y())
               .arg(tile.width())
               .arg(tile.height())
               .arg(kCorner)
               .arg(hex(kTileEdge))
               .arg(kEdge);
    // The counter supplies each ball's id prefix.
    int n = 0;
    for (const IconBall& ball : kBalls)
        writeBall(svg, ball, n++);
    svg << "</svg>\n";
    // QTextStream buffers its output; flushing moves it all into text before the UTF-8 conversion.
    svg.flush();
    return text.toUtf8();
}

} // namespace art
