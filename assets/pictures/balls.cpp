// A ball of every kind and the bomb, one cell each.

#include "paint_kit.hpp"

#include "board/ball_kinds.hpp"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

constexpr qreal kCell = 45;
constexpr QPointF kCellCentre(22.5, 22.5);
// A radius of 21.5 around the cell centre leaves 1 px between the ball and each side of the 45 px
// cell.
constexpr qreal kBallRadius = 21.5;

// The glass each kind of ball is made of.
const Shades& shadesOf(zorbatrix::Sprite sprite)
{
    using zorbatrix::Sprite;
    // Sprite::Bomb breaks out of the switch, and so does any value the switch does not list; both
    // fall through to kBombBlack.
    switch (sprite) {
    case Sprite::Red:
        return kRed;
    case Sprite::Green:
        return kGreen;
    case Sprite::Blue:
        return kBlue;
    case Sprite::Yellow:
        return kYellow;
    case Sprite::Purple:
        return kPurple;
    case Sprite::Bomb:
        break;
    }
    return kBombBlack;
}

std::function<void(QPainter&)> ballPainter(const Shades& shades)
{
    // The lambda holds a reference to shades, not a copy, so the object passed in must outlive the
    // returned painter. shadesOf only returns named constants.
    return [&shades](QPainter& p) { drawGlossyBall(p, kCellCentre, kBallRadius, shades); };
}

// A lit spark: warm glow plus a star of short rays.
void drawSpark(QPainter& p, QPointF at, qreal size)
{
    p.save();
    const auto glow = gradient(QRadialGradient(at, size),
                               {{0.0, QColor(255, 255, 240, 255)},
                                {0.25, QColor(255, 226, 90, 230)},
                                {0.6, QColor(255, 130, 20, 120)},
                                {1.0, QColor(255, 80, 0, 0)}});
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, size, size);
    // Draws eight rays 45 degrees apart, turned by 0.2 rad. Even rays reach 0.95 of size and odd
    // rays 0.6, each starting a quarter of size from the centre.
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * M_PI / 4 + 0.2;
        const qreal len = (i % 2 == 0) ? size * 0.95 : size * 0.6;
        const QPointF dir(std::cos(angle), std::sin(angle));
        p.setPen(QPen(QColor(255, 250, 200, 230), size * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at + dir * size * 0.25, at + dir * len);
    }
    p.restore();
}

void drawBomb(QPainter& p)
{
    const QPointF centre(21, 25.5);
    const qreal radius = 17.5;
    // The collar sits on the upper right of the body, 50 degrees above horizontal.
    const QPointF up(std::cos(-50 * M_PI / 180), std::sin(-50 * M_PI / 180));
    const QPointF collarCentre = centre + up * (radius - 1.5);
    const QPointF fuseStart = collarCentre + up * 3.0;
    const QPointF fuseEnd(38.5, 6.0);

    drawGlossyBall(p, centre, radius, kBombBlack);

    p.save();
    p.translate(collarCentre);
    // Rotating by 40 degrees, 90 more than the -50 direction, lays the collar's long side across
    // the line pointing out of the body.
    p.rotate(40);
    const QRectF collar(-5.5, -3.5, 11, 6.5);
    const auto metal = gradient(QLinearGradient(collar.topLeft(), collar.topRight()),
                                {{0.0, QColor(70, 74, 84)},
                                 {0.35, QColor(210, 214, 224)},
                                 {0.6, QColor(130, 136, 150)},
                                 {1.0, QColor(50, 54, 62)}});
    p.setPen(QPen(QColor(10, 10, 14), 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(collar, 1.4, 1.4);
    p.restore();

    QPainterPath fuse(fuseStart);
    fuse.cubicTo(fuseStart + QPointF(0.5, -4.5), fuseEnd + QPointF(-4.0, 2.5), fuseEnd);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The fuse is stroked twice, a dark 3 px cord under a light 1.6 px core, so the cord shows a
    // dark outline.
    p.setPen(QPen(QColor(60, 38, 16), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);
    p.setPen(QPen(QColor(214, 176, 112), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);
    p.restore();

    // The spark is drawn last so it sits over the end of the fuse.
    drawSpark(p, fuseEnd, 6.0);
}

} // namespace

std::vector<Picture> ballPictures()
{
    const QSize cell{int(kCell), int(kCell)};
    std::vector<Picture> pictures;
    // One picture per kBallKinds entry in that order, then the bomb last; all are 45 x 45 and use
    // the false flag.
    for (const zorbatrix::BallKind& kind : zorbatrix::kBallKinds)
        pictures.push_back({kind.picture, cell, false, ballPainter(shadesOf(kind.sprite))});
    pictures.push_back({zorbatrix::kBomb.picture, cell, false, drawBomb});
    return pictures;
}

} // namespace art
