// What every picture family shares: the palette, fonts and text outlines,
// soft shadows and the glossy ball that recurs all over the artwork.

#pragma once

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace art {

// ---------------------------------------------------------------- palette

struct Shades {
    QColor light;
    QColor mid;
    QColor dark;
};

const Shades kRed{QColor(255, 150, 140), QColor(226, 30, 36), QColor(112, 4, 10)};
const Shades kGreen{QColor(170, 246, 150), QColor(40, 178, 56), QColor(8, 84, 22)};
const Shades kBlue{QColor(150, 205, 255), QColor(32, 104, 228), QColor(10, 38, 118)};
const Shades kYellow{QColor(255, 255, 215), QColor(255, 222, 24), QColor(200, 134, 0)};
const Shades kPurple{QColor(228, 176, 255), QColor(148, 50, 210), QColor(62, 14, 104)};
const Shades kBombBlack{QColor(120, 128, 144), QColor(34, 38, 46), QColor(4, 5, 8)};

const QColor kNight(12, 18, 48);
// The backdrop's sky from its top down to kNight; the game carries it on
// beyond the backdrop's edges in a window of another shape.
const QColor kSkyTop(36, 50, 116);
const QColor kSkyMiddle(22, 30, 78);
const QColor kSteelLight(226, 232, 246);
const QColor kSteelDark(128, 142, 180);
const QColor kPaleTop(253, 253, 255);
const QColor kPaleBottom(226, 232, 244);

QColor withAlpha(QColor c, int alpha);

// A gradient with its colour stops, so each one reads as one expression:
// gradient(QLinearGradient(from, to), {{0.0, top}, {1.0, bottom}}).
template <typename Gradient> Gradient gradient(Gradient shape, const QGradientStops& stops)
{
    shape.setStops(stops);
    return shape;
}

QFont makeFont(const char* family, int pixelSize, QFont::Weight weight, bool italic = false, qreal letterSpacing = 0);

// Text as an outline path, horizontally centred on centreX with the given baseline.
QPainterPath centredText(const QString& text, const QFont& font, qreal centreX, qreal baseline);

QPainterPath roundedRect(const QRectF& r, qreal radius);

// Paints a blurred copy of shape; the layer is rendered at device resolution
// so the 2x pictures get a proportionally wider, equally smooth blur.
void drawBlurred(QPainter& p, const QPainterPath& shape, QPointF offset, qreal blurRadius, const QBrush& brush);

void drawGlossyBall(QPainter& p, QPointF c, qreal r, const Shades& s);

// The backdrop's menu bar along its top, `width` wide.
void drawMenuBar(QPainter& p, qreal width);

// ---------------------------------------------------------------- pictures

// One picture, painted in logical (1x) coordinates.
struct Picture {
    QString name;
    QSize size;
    bool opaque;
    std::function<void(QPainter&)> draw;
};

// The families, one file each.
std::vector<Picture> backgroundPictures(); // backdrop, field, menu
std::vector<Picture> ballPictures(); // five balls and the bomb
std::vector<Picture> bannerPictures(); // the sponsor's banner
std::vector<Picture> aboutPictures(); // the About window
std::vector<Picture> cursorPictures(); // the link hand
std::vector<Picture> iconPictures(); // the window icon in its sizes

// The icon for the desktop's icon theme: at one size, and scalable.
Picture themeIcon(int size);
QByteArray iconSvg();

} // namespace art
