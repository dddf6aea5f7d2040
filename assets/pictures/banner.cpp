// The sponsor's advertising banner.

#include "paint_kit.hpp"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

constexpr QSize kBannerSize(468, 60);
constexpr qreal kBannerBandTop = 36; // the game writes its address on the band below

void drawBanner(QPainter& p)
{
    // The top 36 px carry the painted ad; the band below is filled plainly at the end.
    const QRectF ad(0, 0, kBannerSize.width(), kBannerBandTop);
    const auto sky = gradient(QLinearGradient(ad.topLeft(), ad.topRight()),
                              {{0.0, QColor(40, 22, 100)},
                               {0.4, QColor(110, 40, 150)},
                               {0.78, QColor(226, 80, 90)},
                               {1.0, QColor(250, 170, 70)}});
    p.fillRect(ad, sky);

    // Light rays fanning out from behind the logo.
    p.save();
    // The clip keeps the 600 px rays from reaching the band below.
    p.setClipRect(ad);
    p.setPen(Qt::NoPen);
    const QPointF source(30, 18);
    // Twelve wedges, each 12 degrees wide and starting every 30 degrees, fan out from (30, 18),
    // behind the three logo balls. Their brightness fades over 300 px from that point.
    for (int i = 0; i < 12; ++i) {
        const qreal a0 = (i * 30) * M_PI / 180;
        const qreal a1 = a0 + 12 * M_PI / 180;
        QPainterPath ray(source);
        ray.lineTo(source + 600 * QPointF(std::cos(a0), std::sin(a0)));
        ray.lineTo(source + 600 * QPointF(std::cos(a1), std::sin(a1)));
        ray.closeSubpath();
        const auto fade =
            gradient(QRadialGradient(source, 300), {{0.0, QColor(255, 255, 255, 46)}, {1.0, QColor(255, 255, 255, 0)}});
        p.fillPath(ray, fade);
    }
    p.restore();

    const auto gloss = gradient(QLinearGradient(ad.topLeft(), QPointF(0, ad.height() / 2)),
                                {{0.0, QColor(255, 255, 255, 70)}, {1.0, QColor(255, 255, 255, 0)}});
    p.fillRect(QRectF(0, 0, ad.width(), ad.height() / 2), gloss);

    // The three balls form a triangle around the ray source: two at y 21, 22 px apart, and one
    // above between them.
    drawGlossyBall(p, QPointF(19, 21), 9, kRed);
    drawGlossyBall(p, QPointF(41, 21), 9, kBlue);
    drawGlossyBall(p, QPointF(30, 12), 9, kYellow);

    const QFont logoFont = makeFont("Lato", 19, QFont::Black, false, 0.3);
    QPainterPath logo;
    logo.addText(56, 26, logoFont, QStringLiteral("ZORBA GAMES"));
    drawBlurred(p, logo, QPointF(1, 1.5), 1.5, QColor(20, 0, 40, 220));
    p.fillPath(logo, QColor(255, 255, 255));

    // The slogan sits centred in the gap between the logo and the button.
    const QRectF button(378, 7, 82, 22);
    // The slogan is centred on the midpoint between the logo text's right edge and the button's
    // left edge at 378, so it moves with the logo's measured width.
    const qreal gapCentre = (logo.boundingRect().right() + button.left()) / 2;
    const QPainterPath slogan =
        centredText(QStringLiteral("Puzzles worth playing!"), makeFont("Lato", 14, QFont::Bold, true), gapCentre, 23);
    drawBlurred(p, slogan, QPointF(1, 1), 1.5, QColor(40, 0, 40, 200));
    p.fillPath(slogan, QColor(255, 240, 190));

    drawBlurred(p, roundedRect(button, 11), QPointF(0, 2), 2, QColor(60, 0, 0, 160));
    const auto gold =
        gradient(QLinearGradient(button.topLeft(), button.bottomLeft()),
                 {{0.0, QColor(255, 250, 200)}, {0.5, QColor(255, 214, 60)}, {1.0, QColor(232, 150, 10)}});
    p.setPen(QPen(QColor(120, 50, 0), 1));
    p.setBrush(gold);
    p.drawRoundedRect(button, 11, 11);
    // Setting the baseline 4.3 px below the button's centre puts the 12 px capitals near its
    // middle.
    p.fillPath(centredText(QStringLiteral("PLAY FREE"), makeFont("Lato", 12, QFont::Black, false, 0.6),
                           button.center().x(), button.center().y() + 4.3),
               QColor(70, 20, 0));

    // The band fills the remaining 24 px, topped by a 1 px light line at y 36.
    const QRectF band(0, kBannerBandTop, kBannerSize.width(), kBannerSize.height() - kBannerBandTop);
    p.fillRect(band, QColor(16, 18, 36));
    p.fillRect(QRectF(0, kBannerBandTop, band.width(), 1), QColor(255, 200, 90));
}

} // namespace

std::vector<Picture> bannerPictures()
{
    // Returns a single entry pairing "banner" and its 468 x 60 size with drawBanner.
    return {{"banner", kBannerSize, true, drawBanner}};
}

} // namespace art
