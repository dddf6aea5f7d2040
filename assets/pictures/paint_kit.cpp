#include "paint_kit.hpp"

#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QFont makeFont(const char* family, int pixelSize, QFont::Weight weight, bool italic, qreal letterSpacing)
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

namespace {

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
    // Straight at the pixels: scanLine() would check the image is unshared at every call.
    auto* const bits = reinterpret_cast<QRgb*>(img.bits());
    const qsizetype stride = img.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<QRgb> run;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            QRgb* line = bits + y * stride;
            run.assign(line, line + w);
            boxBlurRun(run, radius);
            std::copy(run.begin(), run.end(), line);
        }
        for (int x = 0; x < w; ++x) {
            run.resize(h);
            for (int y = 0; y < h; ++y)
                run[y] = bits[y * stride + x];
            boxBlurRun(run, radius);
            for (int y = 0; y < h; ++y)
                bits[y * stride + x] = run[y];
        }
    }
}

} // namespace

void drawBlurred(QPainter& p, const QPainterPath& shape, QPointF offset, qreal blurRadius, const QBrush& brush)
{
    const QTransform world = p.worldTransform();
    const int radius = qRound(blurRadius * world.m11() / 2.0); // three passes widen the box
    // Only the part of the picture the blur can reach: three passes spread
    // the shape by three radii, and beyond that the layer stays transparent.
    const int reach = 3 * radius + 2;
    const QRect layerArea = world.mapRect(shape.boundingRect().translated(offset))
                                .toAlignedRect()
                                .adjusted(-reach, -reach, reach, reach)
                                .intersected(QRect(0, 0, p.device()->width(), p.device()->height()));
    if (layerArea.isEmpty())
        return;
    // The shape is painted where it lies on the whole picture, so that its
    // edges and gradients come out as they would there, then cut out.
    QImage whole(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
    QImage layer;
    {
        QPainter lp(&whole);
        lp.setCompositionMode(QPainter::CompositionMode_Source);
        lp.fillRect(layerArea, Qt::transparent);
        lp.setCompositionMode(QPainter::CompositionMode_SourceOver);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setClipRect(layerArea);
        lp.setTransform(world);
        lp.translate(offset);
        lp.fillPath(shape, brush);
    }
    layer = whole.copy(layerArea);
    blur(layer, radius);
    p.save();
    p.resetTransform();
    p.drawImage(layerArea.topLeft(), layer);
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
    const auto body = gradient(QRadialGradient(c, r, c + QPointF(-0.32 * r, -0.42 * r)),
                               {{0.0, s.light}, {0.42, s.mid}, {0.86, s.dark}, {1.0, s.dark.darker(150)}});
    p.fillPath(disc, body);

    p.setClipPath(disc);
    // Light bouncing back from the surface below, typical of glossy spheres.
    const auto bounce = gradient(QRadialGradient(c + QPointF(0.12 * r, 0.95 * r), 0.8 * r),
                                 {{0.0, withAlpha(s.light, 120)}, {1.0, withAlpha(s.light, 0)}});
    p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), bounce);

    // Window-like reflection across the top.
    const QRectF shine(c.x() - 0.66 * r, c.y() - 0.9 * r, 1.2 * r, 0.8 * r);
    const auto shineGrad = gradient(QLinearGradient(shine.topLeft(), shine.bottomLeft()),
                                    {{0.0, QColor(255, 255, 255, 235)}, {1.0, QColor(255, 255, 255, 10)}});
    p.setBrush(shineGrad);
    p.drawEllipse(shine);

    // Tiny hard glint sells the gloss at small sizes.
    const auto glint = gradient(QRadialGradient(c + QPointF(-0.36 * r, -0.52 * r), 0.16 * r),
                                {{0.0, QColor(255, 255, 255, 255)}, {1.0, QColor(255, 255, 255, 0)}});
    p.setBrush(glint);
    p.drawEllipse(c + QPointF(-0.36 * r, -0.52 * r), 0.16 * r, 0.16 * r);
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(s.dark.darker(170), 150), std::max(0.7, r * 0.035)));
    p.drawEllipse(c, r - 0.2, r - 0.2);
    p.restore();
}

} // namespace art
