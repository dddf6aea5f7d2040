// The mouse cursor over links.

#include "paint_kit.hpp"

#include <QTransform>

namespace art {

namespace {

constexpr QSize kHandSize(32, 32);

// Pointing hand; the fingertip's outline covers pixel (12, 1), the hot spot.
// Edges sit on half pixels so the one pixel outline stays crisp at 1x.
void drawHand(QPainter& p)
{
    auto capsule = [](const QRectF& r) {
        QPainterPath path;
        path.addRoundedRect(r, r.width() / 2, r.width() / 2);
        return path;
    };
    // index finger; its tip is flat for one pixel so the hot spot is solid black.
    QPainterPath hand = roundedRect(QRectF(9.5, 1.5, 6, 20), 2.5);
    hand = hand.united(capsule(QRectF(15.5, 10.5, 5, 12))); // curled middle,
    hand = hand.united(capsule(QRectF(20.5, 12.5, 5, 11))); // ring
    hand = hand.united(capsule(QRectF(25.5, 14.5, 4, 10))); // and little finger

    // Thumb: a capsule tilted up and out to the left.
    QPainterPath thumb = capsule(QRectF(-2.5, -5.5, 5, 11));
    thumb = QTransform().translate(7.5, 20.5).rotate(-45).map(thumb);
    hand = hand.united(thumb);

    QPainterPath palm;
    palm.moveTo(9.5, 15.5);
    palm.lineTo(29.5, 18.5);
    palm.lineTo(29.5, 23.5);
    palm.cubicTo(29.5, 25.5, 28, 26.5, 27.5, 27.5);
    palm.lineTo(11.5, 27.5);
    palm.cubicTo(10.5, 26, 8.5, 25, 6.5, 23.5);
    palm.closeSubpath();
    hand = hand.united(palm);
    hand = hand.united(roundedRect(QRectF(11.5, 27.5, 16, 3), 0.5)); // cuff
    hand = hand.simplified();

    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);

    // Creases between the curled fingers, and the cuff's seam.
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(15.5, 13), QPointF(15.5, 18));
    p.drawLine(QPointF(20.5, 15), QPointF(20.5, 19));
    p.drawLine(QPointF(25.5, 17), QPointF(25.5, 20));
    p.drawLine(QPointF(11.5, 27.5), QPointF(27.5, 27.5));
}

} // namespace

std::vector<Picture> cursorPictures()
{
    return {{"hand", kHandSize, false, drawHand}};
}

} // namespace art
