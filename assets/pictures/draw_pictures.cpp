// Draws all of the game's artwork as PNG files, once at 1x and once at 2x
// ("<name>@2x.png"), so the repository holds code instead of binary pictures.
// Every picture is painted in logical (1x) coordinates; the 2x pass only
// scales the painter, so the high-density files are real renders, not upscales.
//
// Usage: draw_pictures <output folder>   (run with QT_QPA_PLATFORM=offscreen)

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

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
const QColor kSteelLight(226, 232, 246);
const QColor kSteelDark(128, 142, 180);
const QColor kPaleTop(253, 253, 255);
const QColor kPaleBottom(226, 232, 244);

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QFont makeFont(const char* family, int pixelSize, QFont::Weight weight, bool italic = false,
               qreal letterSpacing = 0)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setItalic(italic);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setHintingPreference(QFont::PreferNoHinting); // same shapes at 1x and 2x
    return f;
}

// Text as an outline path, horizontally centred on centreX with the given baseline.
QPainterPath centredText(const QString& text, const QFont& font, qreal centreX, qreal baseline)
{
    QPainterPath path;
    path.addText(0, baseline, font, text);
    path.translate(centreX - path.boundingRect().center().x(), 0);
    return path;
}

QPainterPath roundedRect(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// ---------------------------------------------------------------- soft shadows

// One box-blur pass over a run of premultiplied pixels; outside counts as transparent.
void boxBlurRun(std::vector<QRgb>& px, int radius)
{
    const int n = int(px.size());
    const int window = 2 * radius + 1;
    std::vector<QRgb> out(px.size());
    int sa = 0, sr = 0, sg = 0, sb = 0;
    auto take = [&](int i, int sign) {
        if (i < 0 || i >= n)
            return;
        sa += sign * qAlpha(px[i]);
        sr += sign * qRed(px[i]);
        sg += sign * qGreen(px[i]);
        sb += sign * qBlue(px[i]);
    };
    for (int i = 0; i <= radius; ++i)
        take(i, +1);
    for (int i = 0; i < n; ++i) {
        out[i] = qRgba(sr / window, sg / window, sb / window, sa / window);
        take(i + radius + 1, +1);
        take(i - radius, -1);
    }
    px.swap(out);
}

// Three box passes each way come close enough to a Gaussian for shadows and glows.
void blur(QImage& img, int radius)
{
    if (radius < 1)
        return;
    const int w = img.width();
    const int h = img.height();
    std::vector<QRgb> run;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            run.assign(line, line + w);
            boxBlurRun(run, radius);
            std::copy(run.begin(), run.end(), line);
        }
        for (int x = 0; x < w; ++x) {
            run.resize(h);
            for (int y = 0; y < h; ++y)
                run[y] = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
            boxBlurRun(run, radius);
            for (int y = 0; y < h; ++y)
                reinterpret_cast<QRgb*>(img.scanLine(y))[x] = run[y];
        }
    }
}

// Paints a blurred copy of shape; the layer is rendered at device resolution
// so the 2x pictures get a proportionally wider, equally smooth blur.
void drawBlurred(QPainter& p, const QPainterPath& shape, QPointF offset, qreal blurRadius,
                 const QBrush& brush)
{
    const QTransform world = p.worldTransform();
    QImage layer(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setTransform(world);
        lp.translate(offset);
        lp.fillPath(shape, brush);
    }
    blur(layer, qRound(blurRadius * world.m11() / 2.0)); // three passes widen the box
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, layer);
    p.restore();
}

// ---------------------------------------------------------------- balls

void drawGlossyBall(QPainter& p, QPointF c, qreal r, const Shades& s)
{
    p.save();
    p.setPen(Qt::NoPen);
    QPainterPath disc;
    disc.addEllipse(c, r, r);

    // Body lit from the upper left.
    QRadialGradient body(c, r, c + QPointF(-0.32 * r, -0.42 * r));
    body.setColorAt(0.0, s.light);
    body.setColorAt(0.42, s.mid);
    body.setColorAt(0.86, s.dark);
    body.setColorAt(1.0, s.dark.darker(150));
    p.fillPath(disc, body);

    p.setClipPath(disc);
    // Light bouncing back from the surface below, typical of glossy spheres.
    QRadialGradient bounce(c + QPointF(0.12 * r, 0.95 * r), 0.8 * r);
    bounce.setColorAt(0.0, withAlpha(s.light, 120));
    bounce.setColorAt(1.0, withAlpha(s.light, 0));
    p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), bounce);

    // Window-like reflection across the top.
    const QRectF shine(c.x() - 0.66 * r, c.y() - 0.9 * r, 1.2 * r, 0.8 * r);
    QLinearGradient shineGrad(shine.topLeft(), shine.bottomLeft());
    shineGrad.setColorAt(0.0, QColor(255, 255, 255, 235));
    shineGrad.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setBrush(shineGrad);
    p.drawEllipse(shine);

    // Tiny hard glint sells the gloss at small sizes.
    QRadialGradient glint(c + QPointF(-0.36 * r, -0.52 * r), 0.16 * r);
    glint.setColorAt(0.0, QColor(255, 255, 255, 255));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    p.drawEllipse(c + QPointF(-0.36 * r, -0.52 * r), 0.16 * r, 0.16 * r);
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(s.dark.darker(170), 150), std::max(0.7, r * 0.035)));
    p.drawEllipse(c, r - 0.2, r - 0.2);
    p.restore();
}

constexpr qreal kCell = 45;
constexpr QPointF kCellCentre(22.5, 22.5);
constexpr qreal kBallRadius = 21.5;

std::function<void(QPainter&)> ballPainter(const Shades& shades)
{
    return [&shades](QPainter& p) { drawGlossyBall(p, kCellCentre, kBallRadius, shades); };
}

// A lit spark: warm glow plus a star of short rays.
void drawSpark(QPainter& p, QPointF at, qreal size)
{
    p.save();
    QRadialGradient glow(at, size);
    glow.setColorAt(0.0, QColor(255, 255, 240, 255));
    glow.setColorAt(0.25, QColor(255, 226, 90, 230));
    glow.setColorAt(0.6, QColor(255, 130, 20, 120));
    glow.setColorAt(1.0, QColor(255, 80, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, size, size);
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
    p.rotate(40);
    const QRectF collar(-5.5, -3.5, 11, 6.5);
    QLinearGradient metal(collar.topLeft(), collar.topRight());
    metal.setColorAt(0.0, QColor(70, 74, 84));
    metal.setColorAt(0.35, QColor(210, 214, 224));
    metal.setColorAt(0.6, QColor(130, 136, 150));
    metal.setColorAt(1.0, QColor(50, 54, 62));
    p.setPen(QPen(QColor(10, 10, 14), 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(collar, 1.4, 1.4);
    p.restore();

    QPainterPath fuse(fuseStart);
    fuse.cubicTo(fuseStart + QPointF(0.5, -4.5), fuseEnd + QPointF(-4.0, 2.5), fuseEnd);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 38, 16), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);
    p.setPen(QPen(QColor(214, 176, 112), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);
    p.restore();

    drawSpark(p, fuseEnd, 6.0);
}

// ---------------------------------------------------------------- frames and panels

// Raised metal frame of the given width around inner, with a soft drop shadow.
void drawBevelFrame(QPainter& p, const QRectF& inner, qreal width)
{
    const QRectF outer = inner.adjusted(-width, -width, width, width);
    const qreal radius = 6;
    drawBlurred(p, roundedRect(outer, radius), QPointF(2, 4), 7, QColor(0, 0, 0, 170));

    QPainterPath ring = roundedRect(outer, radius);
    QPainterPath hole;
    hole.addRect(inner);
    ring = ring.subtracted(hole);

    QLinearGradient metal(outer.topLeft(), outer.bottomLeft());
    metal.setColorAt(0.0, kSteelLight);
    metal.setColorAt(0.5, QColor(176, 188, 218));
    metal.setColorAt(1.0, kSteelDark);
    p.fillPath(ring, metal);

    // Bevel: light from the upper left on the outer edge, the inner edge sunk.
    QLinearGradient raised(outer.topLeft(), outer.bottomRight());
    raised.setColorAt(0.0, QColor(255, 255, 255, 230));
    raised.setColorAt(0.5, QColor(255, 255, 255, 0));
    raised.setColorAt(1.0, QColor(0, 0, 20, 150));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(raised), 1.5));
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), radius - 1, radius - 1);

    QLinearGradient sunk(inner.topLeft(), inner.bottomRight());
    sunk.setColorAt(0.0, QColor(0, 0, 30, 170));
    sunk.setColorAt(0.5, QColor(0, 0, 30, 60));
    sunk.setColorAt(1.0, QColor(255, 255, 255, 200));
    p.setPen(QPen(QBrush(sunk), 1.5));
    p.drawRect(inner.adjusted(-1.25, -1.25, 1.25, 1.25));

    // Engraved groove halfway across the frame.
    const QRectF groove = inner.adjusted(-width / 2, -width / 2, width / 2, width / 2);
    p.setPen(QPen(QColor(40, 52, 90, 110), 1));
    p.drawRoundedRect(groove, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawRoundedRect(groove.translated(0.8, 0.8), 3, 3);

    p.setPen(QPen(QColor(10, 14, 40), 1));
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// A score-sheet panel: metal rim, coloured heading strip, pale writing area.
void drawPanel(QPainter& p, const QRectF& box, qreal headingBottom, const QString& heading,
               int headingPixelSize)
{
    constexpr qreal rim = 3;
    constexpr qreal radius = 6;
    drawBlurred(p, roundedRect(box, radius), QPointF(2, 4), 6, QColor(0, 0, 0, 180));

    QLinearGradient metal(box.topLeft(), box.bottomLeft());
    metal.setColorAt(0.0, kSteelLight);
    metal.setColorAt(1.0, kSteelDark);
    p.setPen(QPen(QColor(10, 14, 40), 1));
    p.setBrush(metal);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QRectF strip(box.left() + rim, box.top() + rim, box.width() - 2 * rim,
                       headingBottom - box.top() - rim);
    const QRectF sheet(box.left() + rim, headingBottom, box.width() - 2 * rim,
                       box.bottom() - rim - headingBottom);

    // Only the strip's top corners are rounded, to follow the rim.
    p.save();
    p.setClipRect(strip);
    QLinearGradient hot(strip.topLeft(), strip.bottomLeft());
    hot.setColorAt(0.0, QColor(255, 160, 60));
    hot.setColorAt(0.5, QColor(236, 92, 24));
    hot.setColorAt(1.0, QColor(170, 40, 10));
    const QPainterPath stripShape = roundedRect(strip.adjusted(0, 0, 0, radius), radius - rim);
    p.fillPath(stripShape, hot);
    QLinearGradient gloss(strip.topLeft(), QPointF(strip.left(), strip.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 20));
    p.setClipRect(QRectF(strip.topLeft(), QSizeF(strip.width(), strip.height() / 2)), Qt::IntersectClip);
    p.fillPath(stripShape, gloss);
    p.restore();

    const QFont font = makeFont("Lato", headingPixelSize, QFont::Black, false, 1.5);
    const qreal baseline = strip.center().y() + headingPixelSize * 0.36;
    const QPainterPath text = centredText(heading, font, strip.center().x(), baseline);
    p.fillPath(text.translated(0, 1), QColor(90, 20, 0, 200));
    p.fillPath(text, QColor(255, 255, 255));

    QLinearGradient paper(sheet.topLeft(), sheet.bottomLeft());
    paper.setColorAt(0.0, kPaleTop);
    paper.setColorAt(1.0, kPaleBottom);
    p.fillRect(sheet, paper);
    // The sheet sits just under the heading strip.
    QLinearGradient tuck(sheet.topLeft(), sheet.topLeft() + QPointF(0, 5));
    tuck.setColorAt(0.0, QColor(60, 30, 10, 80));
    tuck.setColorAt(1.0, QColor(60, 30, 10, 0));
    p.fillRect(QRectF(sheet.topLeft(), QSizeF(sheet.width(), 5)), tuck);
    p.setPen(QPen(QColor(110, 30, 0), 1));
    p.drawLine(QPointF(strip.left(), headingBottom - 0.5), QPointF(strip.right(), headingBottom - 0.5));
    p.setPen(QPen(QColor(60, 70, 110, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sheet.adjusted(-0.5, 0, 0.5, 0.5));
}

// ---------------------------------------------------------------- backdrop

constexpr QSize kBackdropSize(729, 605);
constexpr QRectF kFieldArea(24, 40, 499, 543);
constexpr qreal kFieldFrameWidth = 8;
constexpr qreal kMenuBarHeight = 27;
constexpr QRectF kScoreBox(538, 32, 170, 96);
constexpr qreal kScoreHeadingBottom = 50;
constexpr QRectF kHighScoreBox(538, 343, 170, 243);
constexpr qreal kHighScoreHeadingBottom = 366;
constexpr QRectF kEmblemArea(538, 136, 170, 198);

void drawNightSky(QPainter& p, const QRectF& area)
{
    QLinearGradient base(area.topLeft(), area.bottomLeft());
    base.setColorAt(0.0, QColor(36, 50, 116));
    base.setColorAt(0.55, QColor(22, 30, 78));
    base.setColorAt(1.0, kNight);
    p.fillRect(area, base);

    // Coloured glows so the dark reads as depth rather than a flat fill.
    struct Glow {
        QPointF at;
        qreal radius;
        QColor colour;
    };
    const Glow glows[] = {
        {{150, 120}, 420, QColor(120, 60, 200, 90)},
        {{640, 250}, 260, QColor(40, 170, 220, 80)},
        {{420, 600}, 360, QColor(200, 50, 160, 60)},
    };
    for (const Glow& g : glows) {
        QRadialGradient rg(g.at, g.radius);
        rg.setColorAt(0.0, g.colour);
        rg.setColorAt(1.0, withAlpha(g.colour, 0));
        p.fillRect(area, rg);
    }

    // Faint rings in a packed pattern, echoing the balls.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    constexpr qreal step = 24;
    int row = 0;
    for (qreal y = area.top(); y < area.bottom() + step; y += step * 0.866, ++row) {
        const qreal shift = (row % 2) ? step / 2 : 0;
        for (qreal x = area.left() - step + shift; x < area.right() + step; x += step)
            p.drawEllipse(QPointF(x, y), step * 0.42, step * 0.42);
    }
    p.restore();

    // Out-of-focus "bokeh" balls drifting in the background.
    QRandomGenerator rng(20240611);
    const Shades* palette[] = {&kRed, &kGreen, &kBlue, &kYellow, &kPurple};
    for (int i = 0; i < 26; ++i) {
        const QPointF at(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const qreal r = 6 + rng.bounded(22.0);
        const QColor c = palette[i % 5]->mid;
        QRadialGradient rg(at, r);
        rg.setColorAt(0.0, withAlpha(c, 70));
        rg.setColorAt(0.7, withAlpha(c, 40));
        rg.setColorAt(1.0, withAlpha(c, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(at, r, r);
    }
}

void drawMenuBar(QPainter& p, qreal width)
{
    const QRectF bar(0, 0, width, kMenuBarHeight);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0.0, QColor(252, 253, 255));
    g.setColorAt(0.5, QColor(234, 238, 248));
    g.setColorAt(1.0, QColor(206, 214, 234));
    p.fillRect(bar, g);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(width, 0.5));
    p.setPen(QPen(QColor(70, 84, 130), 1));
    p.drawLine(QPointF(0, bar.bottom() - 0.5), QPointF(width, bar.bottom() - 0.5));
    QLinearGradient fall(QPointF(0, bar.bottom()), QPointF(0, bar.bottom() + 5));
    fall.setColorAt(0.0, QColor(0, 0, 0, 110));
    fall.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, bar.bottom(), width, 5), fall);
}

// Logo for the free space in the right column: a small pyramid of balls and the name.
void drawEmblem(QPainter& p, const QRectF& area)
{
    const qreal cx = area.center().x();
    const qreal r = 15;
    const qreal rowStep = r * 1.72;
    const qreal baseRow = area.top() + 122;

    const QPointF haloCentre(cx, baseRow - rowStep);
    QRadialGradient halo(haloCentre, 95);
    halo.setColorAt(0.0, QColor(150, 190, 255, 90));
    halo.setColorAt(1.0, QColor(150, 190, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(haloCentre, 95, 95);

    struct Placed {
        qreal dx, row;
        const Shades* shades;
    };
    const Placed balls[] = {
        {0, 2, &kYellow},
        {-r, 1, &kRed},   {r, 1, &kBlue},
        {-2 * r, 0, &kGreen}, {0, 0, &kPurple}, {2 * r, 0, &kRed},
    };
    QPainterPath footprint;
    for (const Placed& b : balls)
        footprint.addEllipse(QPointF(cx + b.dx, baseRow - b.row * rowStep), r, r);
    drawBlurred(p, footprint, QPointF(0, 6), 6, QColor(0, 0, 0, 150));
    for (const Placed& b : balls)
        drawGlossyBall(p, QPointF(cx + b.dx, baseRow - b.row * rowStep), r, *b.shades);

    const QFont font = makeFont("Lato", 27, QFont::Black, false, 0.5);
    const QPainterPath name = centredText(QStringLiteral("ZORBATRIX"), font, cx, baseRow + r + 42);
    drawBlurred(p, name, QPointF(0, 2), 3, QColor(0, 0, 0, 200));
    const QRectF nb = name.boundingRect();
    QLinearGradient gold(nb.topLeft(), nb.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 246, 190));
    gold.setColorAt(0.5, QColor(255, 200, 60));
    gold.setColorAt(0.52, QColor(236, 150, 20));
    gold.setColorAt(1.0, QColor(255, 196, 70));
    p.setPen(QPen(QColor(70, 30, 0), 1.2));
    p.setBrush(gold);
    p.drawPath(name);

    const QFont tagFont = makeFont("Lato", 11, QFont::Bold, true, 1.0);
    p.fillPath(centredText(QStringLiteral("clear the board!"), tagFont, cx, nb.bottom() + 17),
               QColor(200, 215, 255, 220));
}

void drawBackdrop(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(kBackdropSize));
    drawNightSky(p, all);
    drawMenuBar(p, all.width());

    drawBevelFrame(p, kFieldArea, kFieldFrameWidth);
    p.fillRect(kFieldArea, QColor(232, 238, 248)); // covered by the field itself

    drawPanel(p, kScoreBox, kScoreHeadingBottom, QStringLiteral("SCORE"), 12);
    drawPanel(p, kHighScoreBox, kHighScoreHeadingBottom, QStringLiteral("HIGHSCORES"), 14);
    drawEmblem(p, kEmblemArea);
}

// ---------------------------------------------------------------- field and menu

constexpr QSize kFieldSize(499, 543);

void drawField(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(kFieldSize));
    QLinearGradient base(all.topLeft(), all.bottomRight());
    base.setColorAt(0.0, QColor(250, 251, 255));
    base.setColorAt(1.0, QColor(226, 233, 246));
    p.fillRect(all, base);

    QRadialGradient light(all.center() + QPointF(-60, -90), 420);
    light.setColorAt(0.0, QColor(255, 255, 255, 150));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(all, light);

    // Faint diagonal weave plus dots: texture without a grid the balls could misalign with.
    p.setPen(QPen(QColor(90, 110, 170, 14), 1));
    for (qreal d = -all.height(); d < all.width(); d += 18) {
        p.drawLine(QPointF(d, 0), QPointF(d + all.height(), all.height()));
        p.drawLine(QPointF(d + all.height(), 0), QPointF(d, all.height()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 110, 170, 26));
    int row = 0;
    for (qreal y = 9; y < all.height(); y += 18, ++row)
        for (qreal x = (row % 2) ? 9 : 0; x < all.width(); x += 18)
            p.drawEllipse(QPointF(x, y), 1.1, 1.1);

    // A hint of depth along the top and left edges.
    QLinearGradient top(QPointF(0, 0), QPointF(0, 10));
    top.setColorAt(0.0, QColor(30, 50, 110, 46));
    top.setColorAt(1.0, QColor(30, 50, 110, 0));
    p.fillRect(QRectF(0, 0, all.width(), 10), top);
    QLinearGradient left(QPointF(0, 0), QPointF(8, 0));
    left.setColorAt(0.0, QColor(30, 50, 110, 36));
    left.setColorAt(1.0, QColor(30, 50, 110, 0));
    p.fillRect(QRectF(0, 0, 8, all.height()), left);
}

constexpr QSize kMenuSize(204, 79);

void drawMenu(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(kMenuSize));
    QLinearGradient base(all.topLeft(), all.bottomLeft());
    base.setColorAt(0.0, QColor(255, 255, 255));
    base.setColorAt(1.0, QColor(228, 234, 246));
    p.fillRect(all, base);

    // Soft sheen across the panel, kept well away from text contrast.
    QLinearGradient sheen(QPointF(0, 0), QPointF(all.width(), all.height()));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.55, QColor(255, 255, 255, 120));
    sheen.setColorAt(0.6, QColor(255, 255, 255, 0));
    p.fillRect(all, sheen);

    // Faint ball watermark at the right end, where item text does not reach.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 100, 160, 30), 3));
    p.drawEllipse(QPointF(all.right() - 20, all.bottom() - 18), 26, 26);
    p.setPen(QPen(QColor(80, 100, 160, 20), 2));
    p.drawEllipse(QPointF(all.right() - 54, all.bottom() - 4), 14, 14);

    // No frame of its own: the panel draws its border, and the texture ends
    // behind the "Exit" item, where a dark edge would cut through the text.
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawLine(QPointF(1, 1.5), QPointF(all.right() - 1, 1.5));
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, all.bottom() - 1));
}

// ---------------------------------------------------------------- banner

constexpr QSize kBannerSize(468, 60);
constexpr qreal kBannerBandTop = 36; // the game writes its address on the band below

void drawBanner(QPainter& p)
{
    const QRectF ad(0, 0, kBannerSize.width(), kBannerBandTop);
    QLinearGradient sky(ad.topLeft(), ad.topRight());
    sky.setColorAt(0.0, QColor(40, 22, 100));
    sky.setColorAt(0.4, QColor(110, 40, 150));
    sky.setColorAt(0.78, QColor(226, 80, 90));
    sky.setColorAt(1.0, QColor(250, 170, 70));
    p.fillRect(ad, sky);

    // Light rays fanning out from behind the logo.
    p.save();
    p.setClipRect(ad);
    p.setPen(Qt::NoPen);
    const QPointF source(30, 18);
    for (int i = 0; i < 12; ++i) {
        const qreal a0 = (i * 30) * M_PI / 180;
        const qreal a1 = a0 + 12 * M_PI / 180;
        QPainterPath ray(source);
        ray.lineTo(source + 600 * QPointF(std::cos(a0), std::sin(a0)));
        ray.lineTo(source + 600 * QPointF(std::cos(a1), std::sin(a1)));
        ray.closeSubpath();
        QRadialGradient fade(source, 300);
        fade.setColorAt(0.0, QColor(255, 255, 255, 46));
        fade.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillPath(ray, fade);
    }
    p.restore();

    QLinearGradient gloss(ad.topLeft(), QPointF(0, ad.height() / 2));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, ad.width(), ad.height() / 2), gloss);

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
    const qreal gapCentre = (logo.boundingRect().right() + button.left()) / 2;
    const QPainterPath slogan = centredText(QStringLiteral("Puzzles worth playing!"),
                                            makeFont("Lato", 14, QFont::Bold, true), gapCentre, 23);
    drawBlurred(p, slogan, QPointF(1, 1), 1.5, QColor(40, 0, 40, 200));
    p.fillPath(slogan, QColor(255, 240, 190));

    drawBlurred(p, roundedRect(button, 11), QPointF(0, 2), 2, QColor(60, 0, 0, 160));
    QLinearGradient gold(button.topLeft(), button.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 250, 200));
    gold.setColorAt(0.5, QColor(255, 214, 60));
    gold.setColorAt(1.0, QColor(232, 150, 10));
    p.setPen(QPen(QColor(120, 50, 0), 1));
    p.setBrush(gold);
    p.drawRoundedRect(button, 11, 11);
    p.fillPath(centredText(QStringLiteral("PLAY FREE"), makeFont("Lato", 12, QFont::Black, false, 0.6),
                           button.center().x(), button.center().y() + 4.3),
               QColor(70, 20, 0));

    const QRectF band(0, kBannerBandTop, kBannerSize.width(), kBannerSize.height() - kBannerBandTop);
    p.fillRect(band, QColor(16, 18, 36));
    p.fillRect(QRectF(0, kBannerBandTop, band.width(), 1), QColor(255, 200, 90));
}

// ---------------------------------------------------------------- cursor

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
    // Index finger; its tip is flat for one pixel so the hot spot is solid black.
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

// ---------------------------------------------------------------- icon

void drawIcon(QPainter& p, qreal size)
{
    const qreal u = size / 32; // designed on a 32 pixel grid
    const QRectF tile(0.5 * u, 0.5 * u, size - u, size - u);
    QLinearGradient deep(tile.topLeft(), tile.bottomLeft());
    deep.setColorAt(0.0, QColor(60, 80, 170));
    deep.setColorAt(1.0, QColor(16, 22, 64));
    p.setPen(QPen(QColor(8, 10, 30), std::max(1.0, u * 0.8)));
    p.setBrush(deep);
    p.drawRoundedRect(tile, 6 * u, 6 * u);

    const qreal r = 7.1 * u;
    drawGlossyBall(p, QPointF(9.2 * u, 22.6 * u), r, kGreen);
    drawGlossyBall(p, QPointF(22.8 * u, 22.6 * u), r, kBlue);
    drawGlossyBall(p, QPointF(16 * u, 16.0 * u), r, kPurple);
    drawGlossyBall(p, QPointF(9.2 * u, 9.4 * u), r, kRed);
    drawGlossyBall(p, QPointF(22.8 * u, 9.4 * u), r, kYellow);
}

// ---------------------------------------------------------------- about

constexpr QSize kAboutSize(499, 543);
constexpr QRectF kPhotoFrame(122, 150, 338, 250); // inside the 468 wide About window
constexpr qreal kPhotoFrameWidth = 5;
constexpr qreal kPhotoMat = 14;

void drawSunset(QPainter& p, const QRectF& area)
{
    p.save();
    p.setClipRect(area);
    const qreal horizon = area.top() + area.height() * 0.6;
    const QPointF sun(area.left() + area.width() * 0.62, horizon - 20);

    QLinearGradient sky(area.topLeft(), QPointF(area.left(), horizon));
    sky.setColorAt(0.0, QColor(36, 18, 84));
    sky.setColorAt(0.4, QColor(120, 44, 120));
    sky.setColorAt(0.75, QColor(232, 96, 84));
    sky.setColorAt(1.0, QColor(255, 184, 88));
    p.fillRect(QRectF(area.topLeft(), QPointF(area.right(), horizon)), sky);

    QRadialGradient glow(sun, area.width() * 0.5);
    glow.setColorAt(0.0, QColor(255, 230, 150, 200));
    glow.setColorAt(0.25, QColor(255, 170, 90, 90));
    glow.setColorAt(1.0, QColor(255, 120, 80, 0));
    p.fillRect(area, glow);
    p.setPen(Qt::NoPen);
    QRadialGradient disc(sun, 22);
    disc.setColorAt(0.0, QColor(255, 255, 230));
    disc.setColorAt(0.8, QColor(255, 226, 140));
    disc.setColorAt(1.0, QColor(255, 200, 110));
    p.setBrush(disc);
    p.drawEllipse(sun, 22, 22);

    // Thin streaks of cloud lit from below.
    const struct {
        qreal x, y, w, h;
    } clouds[] = {{0.08, 0.18, 0.45, 0.05}, {0.45, 0.28, 0.5, 0.045}, {0.2, 0.36, 0.35, 0.035},
                  {0.62, 0.44, 0.32, 0.03}, {0.0, 0.48, 0.3, 0.03}};
    for (const auto& c : clouds) {
        const QRectF r(area.left() + c.x * area.width(), area.top() + c.y * area.height(),
                       c.w * area.width(), c.h * area.height());
        QLinearGradient lit(r.topLeft(), r.bottomLeft());
        lit.setColorAt(0.0, QColor(120, 50, 110, 150));
        lit.setColorAt(1.0, QColor(255, 150, 120, 190));
        QPainterPath streak;
        streak.addEllipse(r);
        drawBlurred(p, streak, QPointF(0, 0), 2, lit);
    }

    // Mountain ranges, further ones hazier.
    auto ridge = [&](qreal baseY, qreal amplitude, qreal seed, const QColor& colour) {
        QPainterPath path(QPointF(area.left(), horizon + 1));
        for (qreal x = area.left(); x <= area.right() + 4; x += 4) {
            const qreal t = (x - area.left()) / area.width();
            const qreal y = baseY - amplitude * (0.55 * std::sin(t * 7.0 + seed) + 0.3 * std::sin(t * 17.0 + seed * 2)
                                                 + 0.15 * std::sin(t * 41.0 + seed * 3) + 0.6);
            path.lineTo(x, y);
        }
        path.lineTo(area.right() + 4, horizon + 1);
        path.closeSubpath();
        p.fillPath(path, colour);
    };
    ridge(horizon - 8, 28, 1.3, QColor(150, 70, 120, 190));
    ridge(horizon - 2, 20, 4.1, QColor(90, 36, 92));
    ridge(horizon + 1, 10, 2.2, QColor(54, 22, 66));

    // Lake mirroring the sky, with a rippled sun path.
    const QRectF lake(QPointF(area.left(), horizon), area.bottomRight());
    QLinearGradient water(lake.topLeft(), lake.bottomLeft());
    water.setColorAt(0.0, QColor(200, 100, 100));
    water.setColorAt(0.4, QColor(110, 44, 110));
    water.setColorAt(1.0, QColor(30, 16, 60));
    p.fillRect(lake, water);
    QRandomGenerator rng(77);
    for (qreal y = lake.top() + 3; y < lake.bottom(); y += 3.2) {
        const qreal depth = (y - lake.top()) / lake.height();
        const qreal halfWidth = 10 + depth * 40 + rng.bounded(12.0);
        const qreal x = sun.x() + rng.bounded(10.0) - 5;
        p.fillRect(QRectF(x - halfWidth, y, 2 * halfWidth, 1.3), QColor(255, 220, 150, int(200 * (1 - depth))));
    }

    // Dark reeds and a tree on the near shore frame the scene.
    QPainterPath shore(QPointF(area.left(), area.bottom()));
    shore.lineTo(area.left(), lake.top() + lake.height() * 0.55);
    shore.cubicTo(area.left() + 60, lake.top() + lake.height() * 0.5, area.left() + 110, lake.top() + lake.height() * 0.8,
                  area.left() + 150, area.bottom());
    shore.closeSubpath();
    const QColor silhouette(22, 10, 30);
    p.fillPath(shore, silhouette);
    p.setPen(QPen(silhouette, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        const qreal x = area.left() + 70 + i * 5.5 + rng.bounded(3.0);
        const qreal h = 18 + rng.bounded(22.0);
        const qreal base = area.bottom() - 8 + rng.bounded(6.0);
        p.drawLine(QPointF(x, base), QPointF(x + rng.bounded(6.0) - 3, base - h));
    }
    p.setPen(QPen(silhouette, 3.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF trunkFoot(area.left() + 38, lake.top() + lake.height() * 0.58);
    const QPointF trunkTop = trunkFoot + QPointF(-4, -110);
    p.drawLine(trunkFoot, trunkTop);
    p.setPen(Qt::NoPen);
    p.setBrush(silhouette);
    for (int i = 0; i < 7; ++i) {
        const qreal y = trunkTop.y() + i * 14;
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
        QPainterPath wing(at + QPointF(-5, -2));
        wing.quadTo(at + QPointF(-2, -3), at);
        wing.quadTo(at + QPointF(2, -3), at + QPointF(5, -2));
        p.drawPath(wing);
    }

    // Lens vignette: the thing that makes it read as a photograph.
    QRadialGradient vignette(area.center(), area.width() * 0.7);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(area, vignette);
    p.restore();
}

void drawAbout(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(kAboutSize));
    QLinearGradient paper(all.topLeft(), all.bottomLeft());
    paper.setColorAt(0.0, QColor(253, 251, 245));
    paper.setColorAt(1.0, QColor(236, 230, 216));
    p.fillRect(all, paper);
    QRadialGradient warm(QPointF(240, 260), 420);
    warm.setColorAt(0.0, QColor(255, 255, 255, 140));
    warm.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(all, warm);

    // Paper grain, too faint to disturb the labels on top.
    QRandomGenerator rng(4711);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2500; ++i) {
        const QPointF at(rng.bounded(all.width()), rng.bounded(all.height()));
        p.fillRect(QRectF(at, QSizeF(1, 1)), rng.bounded(2) ? QColor(120, 100, 60, 12) : QColor(255, 255, 255, 40));
    }

    const QRectF frame = kPhotoFrame;
    drawBlurred(p, roundedRect(frame, 1), QPointF(3, 6), 8, QColor(40, 30, 10, 150));

    QLinearGradient wood(frame.topLeft(), frame.bottomRight());
    wood.setColorAt(0.0, QColor(74, 60, 52));
    wood.setColorAt(1.0, QColor(26, 20, 18));
    p.setPen(QPen(QColor(10, 8, 6), 1));
    p.setBrush(wood);
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawRect(frame.adjusted(1.5, 1.5, -1.5, -1.5));

    const QRectF mat = frame.adjusted(kPhotoFrameWidth, kPhotoFrameWidth, -kPhotoFrameWidth, -kPhotoFrameWidth);
    p.fillRect(mat, QColor(252, 251, 248));
    const QRectF photo = mat.adjusted(kPhotoMat, kPhotoMat, -kPhotoMat, -kPhotoMat);
    // Bevelled cut of the mat around the photo.
    p.setPen(QPen(QColor(200, 194, 180), 1.5));
    p.drawLine(photo.topLeft() + QPointF(-1, -1), photo.topRight() + QPointF(1, -1));
    p.drawLine(photo.topLeft() + QPointF(-1, -1), photo.bottomLeft() + QPointF(-1, 1));
    p.setPen(QPen(QColor(255, 255, 255), 1.5));
    p.drawLine(photo.bottomLeft() + QPointF(-1, 1), photo.bottomRight() + QPointF(1, 1));
    p.drawLine(photo.topRight() + QPointF(1, -1), photo.bottomRight() + QPointF(1, 1));
    QLinearGradient inside(mat.topLeft(), mat.topLeft() + QPointF(0, 6));
    inside.setColorAt(0.0, QColor(0, 0, 0, 50));
    inside.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(mat.topLeft(), QSizeF(mat.width(), 6)), inside);

    drawSunset(p, photo);

    // Glass glare across the upper corner of the picture.
    QPainterPath glare(photo.topLeft());
    glare.lineTo(photo.left() + photo.width() * 0.55, photo.top());
    glare.lineTo(photo.left(), photo.top() + photo.height() * 0.7);
    glare.closeSubpath();
    QLinearGradient glareGrad(photo.topLeft(), photo.topLeft() + QPointF(photo.width() * 0.3, photo.height() * 0.3));
    glareGrad.setColorAt(0.0, QColor(255, 255, 255, 60));
    glareGrad.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(glare, glareGrad);
}

// ---------------------------------------------------------------- output

struct Picture {
    QString name;
    QSize size;
    bool opaque;
    std::function<void(QPainter&)> draw;
};

std::vector<Picture> allPictures()
{
    const QSize cell{int(kCell), int(kCell)};
    std::vector<Picture> pictures = {
        {"backdrop", kBackdropSize, true, drawBackdrop},
        {"field", kFieldSize, true, drawField},
        {"menu", kMenuSize, true, drawMenu},
        {"ball_red", cell, false, ballPainter(kRed)},
        {"ball_green", cell, false, ballPainter(kGreen)},
        {"ball_blue", cell, false, ballPainter(kBlue)},
        {"ball_yellow", cell, false, ballPainter(kYellow)},
        {"ball_purple", cell, false, ballPainter(kPurple)},
        {"bomb", cell, false, drawBomb},
        {"banner", kBannerSize, true, drawBanner},
        {"hand", kHandSize, false, drawHand},
        {"about", kAboutSize, true, drawAbout},
    };
    for (int size : {32, 64, 128}) {
        const QString name = size == 32 ? QStringLiteral("icon") : QStringLiteral("icon_%1").arg(size);
        pictures.push_back({name, QSize(size, size), false, [size](QPainter& p) { drawIcon(p, size); }});
    }
    return pictures;
}

QImage render(const Picture& picture, int scale)
{
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        p.scale(scale, scale);
        picture.draw(p);
    }
    return picture.opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
}

// The same picture as the window paints it: "ZBPX", width, height and QImage
// format as 32-bit little-endian numbers, then the rows of 32-bit pixels
// without padding. The game shows these (the resource compiler compresses
// them), since decoding the PNG of the backdrop alone took longer than a bare
// window needs to open; the PNG files stay for the icon and for viewing.
bool savePixels(const QImage& image, const QString& file)
{
    const QImage pixels = image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes("ZBPX");
    for (quint32 v : {quint32(pixels.width()), quint32(pixels.height()), quint32(pixels.format())}) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((v >> shift) & 0xFF));
    }
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return out.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output folder>\n");
        return 2;
    }
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (const Picture& picture : allPictures()) {
        for (int scale : {1, 2}) {
            const QString file = out.filePath(picture.name + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale))
                                              + QStringLiteral(".png"));
            const QImage image = render(picture, scale);
            const QString pixels = file.chopped(4) + QStringLiteral(".pixels");
            if (!image.save(file, "PNG") || !savePixels(image, pixels)) {
                std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
