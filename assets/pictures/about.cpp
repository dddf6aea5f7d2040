// The About window's picture: a framed sunset photograph on paper.

#include "paint_kit.hpp"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace art {

namespace {

constexpr QSize kAboutSize(499, 543);
constexpr QRectF kPhotoFrame(122, 150, 338, 250); // inside the 468 wide About window
constexpr qreal kPhotoFrameWidth = 5;
constexpr qreal kPhotoMat = 14;

// Paints the photograph's scene into area from back to front: sky, sun glow and disc, clouds,
// three ridges, the lake with the sun's reflection, shore silhouettes, birds, then a vignette.
// Each later layer covers the earlier ones where they overlap.
void drawSunset(QPainter& p, const QRectF& area)
{
    // The clip keeps the glow, the ridges' 4 px overshoot and the vignette inside the photo. The
    // restore at the end also undoes the pen and brush set here, so drawAbout's later drawing
    // starts from its own state.
    p.save();
    p.setClipRect(area);
    // With the photo rect drawAbout passes (141, 169, 300 x 212), the horizon lands at 169 + 127.2
    // = 296.2 and the sun at (327, 276.2). Its 22 px disc therefore dips 1.8 px below the horizon,
    // where the ridges and the lake later cover it.
    const qreal horizon = area.top() + area.height() * 0.6;
    const QPointF sun(area.left() + area.width() * 0.62, horizon - 20);

    const auto sky = gradient(QLinearGradient(area.topLeft(), QPointF(area.left(), horizon)),
                              {{0.0, QColor(36, 18, 84)},
                               {0.4, QColor(120, 44, 120)},
                               {0.75, QColor(232, 96, 84)},
                               {1.0, QColor(255, 184, 88)}});
    p.fillRect(QRectF(area.topLeft(), QPointF(area.right(), horizon)), sky);

    const auto glow =
        gradient(QRadialGradient(sun, area.width() * 0.5),
                 {{0.0, QColor(255, 230, 150, 200)}, {0.25, QColor(255, 170, 90, 90)}, {1.0, QColor(255, 120, 80, 0)}});
    p.fillRect(area, glow);
    p.setPen(Qt::NoPen);
    const auto disc =
        gradient(QRadialGradient(sun, 22),
                 {{0.0, QColor(255, 255, 230)}, {0.8, QColor(255, 226, 140)}, {1.0, QColor(255, 200, 110)}});
    p.setBrush(disc);
    p.drawEllipse(sun, 22, 22);

    // Thin streaks of cloud lit from below.
    const struct {
        qreal x, y, w, h;
    } clouds[] = {{0.08, 0.18, 0.45, 0.05},
                  {0.45, 0.28, 0.5, 0.045},
                  {0.2, 0.36, 0.35, 0.035},
                  {0.62, 0.44, 0.32, 0.03},
                  {0.0, 0.48, 0.3, 0.03}};
    for (const auto& c : clouds) {
        // Cloud rects are fractions of area: the first, (0.08, 0.18, 0.45, 0.05), becomes 165,
        // 207.2, 135 x 10.6 on the 300 x 212 photo.
        const QRectF r(area.left() + c.x * area.width(), area.top() + c.y * area.height(), c.w * area.width(),
                       c.h * area.height());
        const auto lit = gradient(QLinearGradient(r.topLeft(), r.bottomLeft()),
                                  {{0.0, QColor(120, 50, 110, 150)}, {1.0, QColor(255, 150, 120, 190)}});
        QPainterPath streak;
        streak.addEllipse(r);
        drawBlurred(p, streak, QPointF(0, 0), 2, lit);
    }

    // Mountain ranges, further ones hazier.
    auto ridge = [&](qreal baseY, qreal amplitude, qreal seed, const QColor& colour) {
        QPainterPath path(QPointF(area.left(), horizon + 1));
        // Sampling every 4 px up to right + 4 carries the line past the right edge so the ridge
        // has no gap there; the clip trims the excess.
        for (qreal x = area.left(); x <= area.right() + 4; x += 4) {
            const qreal t = (x - area.left()) / area.width();
            const qreal y = baseY
                - amplitude
                    * (0.55 * std::sin(t * 7.0 + seed) + 0.3 * std::sin(t * 17.0 + seed * 2)
                       + 0.15 * std::sin(t * 41.0 + seed * 3) + 0.6);
            path.lineTo(x, y);
        }
        path.lineTo(area.right() + 4, horizon + 1);
        path.closeSubpath();
        p.fillPath(path, colour);
    };
    // Drawn far to near: the translucent first ridge lets the sky show through as haze, and each
    // nearer, darker ridge overlaps the one before it.
    ridge(horizon - 8, 28, 1.3, QColor(150, 70, 120, 190));
    ridge(horizon - 2, 20, 4.1, QColor(90, 36, 92));
    ridge(horizon + 1, 10, 2.2, QColor(54, 22, 66));

    // Lake mirroring the sky, with a rippled sun path.
    const QRectF lake(QPointF(area.left(), horizon), area.bottomRight());
    const auto water = gradient(QLinearGradient(lake.topLeft(), lake.bottomLeft()),
                                {{0.0, QColor(200, 100, 100)}, {0.4, QColor(110, 44, 110)}, {1.0, QColor(30, 16, 60)}});
    p.fillRect(lake, water);
    // A fixed seed makes the reflection and the reeds come out the same on every paint. The reeds
    // draw from this same generator after the streaks, so changing the streak loop also moves the
    // reeds.
    QRandomGenerator rng(77);
    for (qreal y = lake.top() + 3; y < lake.bottom(); y += 3.2) {
        const qreal depth = (y - lake.top()) / lake.height();
        // Streaks widen and fade with depth: at depth 0.5 the half width is 30 to 42 and alpha is
        // 100, and near the bottom alpha approaches 0.
        const qreal halfWidth = 10 + depth * 40 + rng.bounded(12.0);
        const qreal x = sun.x() + rng.bounded(10.0) - 5;
        p.fillRect(QRectF(x - halfWidth, y, 2 * halfWidth, 1.3), QColor(255, 220, 150, int(200 * (1 - depth))));
    }

    // Dark reeds and a tree on the near shore frame the scene.
    QPainterPath shore(QPointF(area.left(), area.bottom()));
    // The shore rises from the bottom-left corner to 55% down the lake, then curves back to the
    // bottom 150 px to the right, leaving the rest of the lake open.
    shore.lineTo(area.left(), lake.top() + lake.height() * 0.55);
    shore.cubicTo(area.left() + 60, lake.top() + lake.height() * 0.5, area.left() + 110,
                  lake.top() + lake.height() * 0.8, area.left() + 150, area.bottom());
    shore.closeSubpath();
    const QColor silhouette(22, 10, 30);
    p.fillPath(shore, silhouette);
    p.setPen(QPen(silhouette, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        // 14 reeds are spaced 5.5 px apart from left + 70. Each is 18 to 40 px tall, with its base
        // jittered between bottom - 8 and bottom - 2 and its tip leaning up to 3 px either way.
        const qreal x = area.left() + 70 + i * 5.5 + rng.bounded(3.0);
        const qreal h = 18 + rng.bounded(22.0);
        const qreal base = area.bottom() - 8 + rng.bounded(6.0);
        p.drawLine(QPointF(x, base), QPointF(x + rng.bounded(6.0) - 3, base - h));
    }
    p.setPen(QPen(silhouette, 3.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF trunkFoot(area.left() + 38, lake.top() + lake.height() * 0.58);
    // The tiers below start at trunkTop and step down 14 px each. The lowest tier's base sits at
    // +94, so 16 px of the 110 px trunk stays bare above its foot.
    const QPointF trunkTop = trunkFoot + QPointF(-4, -110);
    p.drawLine(trunkFoot, trunkTop);
    p.setPen(Qt::NoPen);
    p.setBrush(silhouette);
    for (int i = 0; i < 7; ++i) {
        const qreal y = trunkTop.y() + i * 14;
        // Each tier is a triangle whose half width grows by 6 px per step, from 12 to 48, with its
        // apex shifting 0.5 px right per tier.
        const qreal w = 12 + i * 6;
        QPainterPath tier(QPointF(trunkTop.x() + i * 0.5, y - 6));
        tier.lineTo(trunkTop.x() + w, y + 10);
        tier.lineTo(trunkTop.x() - w, y + 10);
        tier.closeSubpath();
        p.drawPath(tier);
    }

    // A few birds heading home.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 16, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF birds[] = {{0.42, 0.2}, {0.47, 0.16}, {0.5, 0.24}, {0.54, 0.19}};
    for (const QPointF& b : birds) {
        const QPointF at(area.left() + b.x() * area.width(), area.top() + b.y() * area.height());
        // Each bird is two quadratic curves meeting at its point, forming a shallow 10 px wide
        // wing shape whose tips sit 2 px above that point.
        QPainterPath wing(at + QPointF(-5, -2));
        wing.quadTo(at + QPointF(-2, -3), at);
        wing.quadTo(at + QPointF(2, -3), at + QPointF(5, -2));
        p.drawPath(wing);
    }

    // Lens vignette: the thing that makes it read as a photograph.
    const auto vignette = gradient(QRadialGradient(area.center(), area.width() * 0.7),
                                   {{0.6, QColor(0, 0, 0, 0)}, {1.0, QColor(0, 0, 0, 110)}});
    // The vignette stays transparent out to 60% of its 210 px radius (126 px) and darkens to alpha
    // 110 at 210 px. The photo's corners lie about 184 px from its centre, so they get most of the
    // darkening.
    p.fillRect(area, vignette);
    p.restore();
}

// Paints the whole About picture: paper with grain, the frame's shadow, the wood frame, the mat
// with its bevelled opening, the sunset photo, then glare over it. The order matters because each
// step paints over the previous one.
void drawAbout(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(kAboutSize));
    const auto paper = gradient(QLinearGradient(all.topLeft(), all.bottomLeft()),
                                {{0.0, QColor(253, 251, 245)}, {1.0, QColor(236, 230, 216)}});
    p.fillRect(all, paper);
    const auto warm = gradient(QRadialGradient(QPointF(240, 260), 420),
                               {{0.0, QColor(255, 255, 255, 140)}, {1.0, QColor(255, 255, 255, 0)}});
    p.fillRect(all, warm);

    // Paper grain, too faint to disturb the labels on top.
    QRandomGenerator rng(4711);
    p.setPen(Qt::NoPen);
    // Scatters 2500 one-pixel specks from a fixed seed, so the grain is identical on every paint;
    // bounded(2) picks either a faint brown or a faint white speck.
    for (int i = 0; i < 2500; ++i) {
        const QPointF at(rng.bounded(all.width()), rng.bounded(all.height()));
        p.fillRect(QRectF(at, QSizeF(1, 1)), rng.bounded(2) ? QColor(120, 100, 60, 12) : QColor(255, 255, 255, 40));
    }

    const QRectF frame = kPhotoFrame;
    // The shadow is drawn before the frame, so the frame covers all of it except the part pushed 3
    // px right and 6 px down.
    drawBlurred(p, roundedRect(frame, 1), QPointF(3, 6), 8, QColor(40, 30, 10, 150));

    const auto wood = gradient(QLinearGradient(frame.topLeft(), frame.bottomRight()),
                               {{0.0, QColor(74, 60, 52)}, {1.0, QColor(26, 20, 18)}});
    p.setPen(QPen(QColor(10, 8, 6), 1));
    p.setBrush(wood);
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawRect(frame.adjusted(1.5, 1.5, -1.5, -1.5));

    const QRectF mat = frame.adjusted(kPhotoFrameWidth, kPhotoFrameWidth, -kPhotoFrameWidth, -kPhotoFrameWidth);
    p.fillRect(mat, QColor(252, 251, 248));
    // With the frame at (122, 150, 338 x 250), the mat is inset 5 px to (127, 155, 328 x 240) and
    // the photo 14 px more to (141, 169, 300 x 212).
    const QRectF photo = mat.adjusted(kPhotoMat, kPhotoMat, -kPhotoMat, -kPhotoMat);
    // Bevelled cut of the mat around the photo.
    p.setPen(QPen(QColor(200, 194, 180), 1.5));
    // The bevel lines sit 1 px outside the photo: dark along the top and left, white along the
    // bottom and right.
    p.drawLine(photo.topLeft() + QPointF(-1, -1), photo.topRight() + QPointF(1, -1));
    p.drawLine(photo.topLeft() + QPointF(-1, -1), photo.bottomLeft() + QPointF(-1, 1));
    p.setPen(QPen(QColor(255, 255, 255), 1.5));
    p.drawLine(photo.bottomLeft() + QPointF(-1, 1), photo.bottomRight() + QPointF(1, 1));
    p.drawLine(photo.topRight() + QPointF(1, -1), photo.bottomRight() + QPointF(1, 1));
    const auto inside = gradient(QLinearGradient(mat.topLeft(), mat.topLeft() + QPointF(0, 6)),
                                 {{0.0, QColor(0, 0, 0, 50)}, {1.0, QColor(0, 0, 0, 0)}});
    // A 6 px shadow under the frame's upper edge fades down onto the mat.
    p.fillRect(QRectF(mat.topLeft(), QSizeF(mat.width(), 6)), inside);

    drawSunset(p, photo);

    // Glass glare across the upper corner of the picture.
    QPainterPath glare(photo.topLeft());
    // The glare triangle has corners at the photo's top left, 55% along its top edge and 70% down
    // its left edge. Its gradient fades out within 30% of the photo's width and height.
    glare.lineTo(photo.left() + photo.width() * 0.55, photo.top());
    glare.lineTo(photo.left(), photo.top() + photo.height() * 0.7);
    glare.closeSubpath();
    const auto glareGrad =
        gradient(QLinearGradient(photo.topLeft(), photo.topLeft() + QPointF(photo.width() * 0.3, photo.height() * 0.3)),
                 {{0.0, QColor(255, 255, 255, 60)}, {1.0, QColor(255, 255, 255, 0)}});
    p.fillPath(glare, glareGrad);
}

} // namespace

std::vector<Picture> aboutPictures()
{
    // Returns a single entry pairing the name "about" and kAboutSize with drawAbout as its
    // painter.
    return {{"about", kAboutSize, true, drawAbout}};
}

} // namespace art
