// The window's backdrop with its frames and score sheets, the playing
// field and the pop-up menu's panel.

#include "paint_kit.hpp"

#include "common/backdrop_pieces.hpp"
#include "common/backdrop_words.hpp"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace art {

namespace {

// ---------------------------------------------------------------- frames and panels

// Raised metal frame of the given width around inner, with a soft drop shadow.
void drawBevelFrame(QPainter& p, const QRectF& inner, qreal width)
{
    // The frame grows outward from inner: with the field frame's width of 8, outer is 8 px larger
    // on every side.
    const QRectF outer = inner.adjusted(-width, -width, width, width);
    const qreal radius = 6;
    // The shadow is drawn first so the metal covers it. The hole still leaves the shadow visible
    // inside inner, which drawBackdrop paints over afterwards.
    drawBlurred(p, roundedRect(outer, radius), QPointF(2, 4), 7, QColor(0, 0, 0, 170));

    QPainterPath ring = roundedRect(outer, radius);
    QPainterPath hole;
    hole.addRect(inner);
    // Subtracting the inner rect leaves only the ring, so the metal gradient never paints the
    // framed area.
    ring = ring.subtracted(hole);

    const auto metal = gradient(QLinearGradient(outer.topLeft(), outer.bottomLeft()),
                                {{0.0, kSteelLight}, {0.5, QColor(176, 188, 218)}, {1.0, kSteelDark}});
    p.fillPath(ring, metal);

    // Bevel: light from the upper left on the outer edge, the inner edge sunk.
    const auto raised =
        gradient(QLinearGradient(outer.topLeft(), outer.bottomRight()),
                 {{0.0, QColor(255, 255, 255, 230)}, {0.5, QColor(255, 255, 255, 0)}, {1.0, QColor(0, 0, 20, 150)}});
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(raised), 1.5));
    // Insetting by 1 and reducing the radius by 1 makes the highlight stroke follow the outer
    // rounded edge from just inside it.
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), radius - 1, radius - 1);

    const auto sunk =
        gradient(QLinearGradient(inner.topLeft(), inner.bottomRight()),
                 {{0.0, QColor(0, 0, 30, 170)}, {0.5, QColor(0, 0, 30, 60)}, {1.0, QColor(255, 255, 255, 200)}});
    p.setPen(QPen(QBrush(sunk), 1.5));
    // Growing inner by 1.25 centres the 1.5 px pen 1.25 px outside it. The stroke then covers 0.5
    // to 2 px out, staying on the ring rather than over the framed content.
    p.drawRect(inner.adjusted(-1.25, -1.25, 1.25, 1.25));

    // Engraved groove halfway across the frame.
    const QRectF groove = inner.adjusted(-width / 2, -width / 2, width / 2, width / 2);
    // The groove is a dark line with a white copy 0.8 px down and right, which together read as a
    // cut into the metal.
    p.setPen(QPen(QColor(40, 52, 90, 110), 1));
    p.drawRoundedRect(groove, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawRoundedRect(groove.translated(0.8, 0.8), 3, 3);

    p.setPen(QPen(QColor(10, 14, 40), 1));
    // The dark outline is inset half a pixel so its 1 px pen lands on pixel centres along the
    // outer edge, drawn last so it sits over the bevel highlight.
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

namespace words = zorbatrix::backdrop_words;

constexpr QRectF rectOf(const zorbatrix::PixelArea& area)
{
    // Converts a PixelArea's x, y, width and height into a QRectF; being constexpr, it also works
    // in constant expressions.
    return QRectF(area.x, area.y, area.width, area.height);
}

// A score-sheet panel: metal rim, coloured heading strip, pale writing area.
void drawPanel(QPainter& p, const words::Sheet& panel, const QString& heading, int headingPixelSize)
{
    constexpr qreal rim = words::kSheetRim;
    constexpr qreal radius = 6;
    const QRectF box = rectOf(panel.box);
    const qreal headingBottom = panel.heading_bottom;
    drawBlurred(p, roundedRect(box, radius), QPointF(2, 4), 6, QColor(0, 0, 0, 180));

    const auto metal =
        gradient(QLinearGradient(box.topLeft(), box.bottomLeft()), {{0.0, kSteelLight}, {1.0, kSteelDark}});
    p.setPen(QPen(QColor(10, 14, 40), 1));
    p.setBrush(metal);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QRectF strip = rectOf(words::heading_strip(panel));
    // The writing sheet spans the box inside the rim on the left, right and bottom, and starts
    // directly at heading_bottom, so the strip's own height does not affect where the sheet
    // begins.
    const QRectF sheet(box.left() + rim, headingBottom, box.width() - 2 * rim, box.bottom() - rim - headingBottom);

    // Only the strip's top corners are rounded, to follow the rim.
    p.save();
    // Clipping to the strip cuts off everything the fills below paint outside it.
    p.setClipRect(strip);
    const auto hot = gradient(QLinearGradient(strip.topLeft(), strip.bottomLeft()),
                              {{0.0, QColor(255, 160, 60)}, {0.5, QColor(236, 92, 24)}, {1.0, QColor(170, 40, 10)}});
    // The shape is extended by radius below the strip, so its lower rounded corners fall outside
    // the clip. Its corner radius is radius minus rim, so the curve runs parallel to the rim's 6
    // px outer corner.
    const QPainterPath stripShape = roundedRect(strip.adjusted(0, 0, 0, radius), radius - rim);
    p.fillPath(stripShape, hot);
    const auto gloss = gradient(QLinearGradient(strip.topLeft(), QPointF(strip.left(), strip.center().y())),
                                {{0.0, QColor(255, 255, 255, 120)}, {1.0, QColor(255, 255, 255, 20)}});
    // Intersecting with the strip's upper half confines the gloss to that half while keeping the
    // strip clip.
    p.setClipRect(QRectF(strip.topLeft(), QSizeF(strip.width(), strip.height() / 2)), Qt::IntersectClip);
    p.fillPath(stripShape, gloss);
    p.restore();

    // A heading longer in another language than in English is set smaller
    // rather than let run over the strip's ends.
    QFont font = makeFont("Lato", headingPixelSize, QFont::Black, false, 1.5);
    // Shrinks the font one pixel at a time until the heading fits with 4 px to spare at each end
    // of the strip, but never below 8 px; a heading still too wide at 8 px is drawn anyway. The
    // decrement changes headingPixelSize itself, so the baseline below uses the final size.
    while (headingPixelSize > 8 && centredText(heading, font, 0, 0).boundingRect().width() > strip.width() - 8)
        font = makeFont("Lato", --headingPixelSize, QFont::Black, false, 1.5);
    // Lowering the baseline by 0.36 of the pixel size puts the capitals around the strip's middle:
    // at size 12 the baseline sits 4.32 px below the strip's centre.
    const qreal baseline = strip.center().y() + headingPixelSize * 0.36;
    const QPainterPath text = centredText(heading, font, strip.center().x(), baseline);
    // A dark copy of the text 1 px lower shows beneath the white text as an edge along its bottom.
    p.fillPath(text.translated(0, 1), QColor(90, 20, 0, 200));
    p.fillPath(text, QColor(255, 255, 255));

    const auto paper =
        gradient(QLinearGradient(sheet.topLeft(), sheet.bottomLeft()), {{0.0, kPaleTop}, {1.0, kPaleBottom}});
    p.fillRect(sheet, paper);
    // The sheet sits just under the heading strip.
    const auto tuck = gradient(QLinearGradient(sheet.topLeft(), sheet.topLeft() + QPointF(0, 5)),
                               {{0.0, QColor(60, 30, 10, 80)}, {1.0, QColor(60, 30, 10, 0)}});
    p.fillRect(QRectF(sheet.topLeft(), QSizeF(sheet.width(), 5)), tuck);
    p.setPen(QPen(QColor(110, 30, 0), 1));
    // A dark line half a pixel above heading_bottom, across the strip's width, separates the
    // heading from the sheet.
    p.drawLine(QPointF(strip.left(), headingBottom - 0.5), QPointF(strip.right(), headingBottom - 0.5));
    p.setPen(QPen(QColor(60, 70, 110, 140), 1));
    p.setBrush(Qt::NoBrush);
    // Growing the outline by half a pixel on the left, right and bottom puts it just outside the
    // sheet there; its top edge stays at heading_bottom, under the divider line.
    p.drawRect(sheet.adjusted(-0.5, 0, 0.5, 0.5));
}

// ---------------------------------------------------------------- backdrop

namespace pieces = zorbatrix::backdrop_pieces;
constexpr QSize kBackdropSize(pieces::kWidth, pieces::kHeight);
constexpr QRectF kFieldArea(pieces::kField.x, pieces::kField.y, pieces::kField.width, pieces::kField.height);
constexpr qreal kFieldFrameWidth = 8;
constexpr qreal kMenuBarHeight = 27;

// Fills area with a vertical gradient, three coloured glows, a honeycomb of faint rings and 26
// soft coloured discs, in that order. The glow positions are absolute coordinates, so they match
// area only because drawBackdrop passes one at the origin.
void drawNightSky(QPainter& p, const QRectF& area)
{
    const auto base = gradient(QLinearGradient(area.topLeft(), area.bottomLeft()),
                               {{0.0, kSkyTop}, {0.55, kSkyMiddle}, {1.0, kNight}});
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
        // Each glow fades to its own colour at alpha 0, keeping its hue all the way out to its
        // radius.
        const auto rg = gradient(QRadialGradient(g.at, g.radius), {{0.0, g.colour}, {1.0, withAlpha(g.colour, 0)}});
        p.fillRect(area, rg);
    }

    // Faint rings in a packed pattern, echoing the balls.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    constexpr qreal step = 24;
    int row = 0;
    // Rows are step x 0.866 (about 20.8 px) apart and every other row shifts half a step, giving a
    // hexagonal packing. Rings of radius 0.42 x step (10.08 px) leave about 3.8 px between
    // neighbours. Both loops run a step past the edges, so rings are cut by the edges rather than
    // stopping short.
    for (qreal y = area.top(); y < area.bottom() + step; y += step * 0.866, ++row) {
        const qreal shift = (row % 2) ? step / 2 : 0;
        for (qreal x = area.left() - step + shift; x < area.right() + step; x += step)
            p.drawEllipse(QPointF(x, y), step * 0.42, step * 0.42);
    }
    p.restore();

    // Out-of-focus "bokeh" balls drifting in the background.
    QRandomGenerator rng(20240611);
    // A fixed seed gives the same discs on every paint. The index i % 5 cycles the five palettes,
    // so red, listed first, gets 6 of the 26 discs and each other colour 5.
    const Shades* palette[] = {&kRed, &kGreen, &kBlue, &kYellow, &kPurple};
    for (int i = 0; i < 26; ++i) {
        const QPointF at(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        // Disc radii run from 6 up to 28 px.
        const qreal r = 6 + rng.bounded(22.0);
        const QColor c = palette[i % 5]->mid;
        const auto rg = gradient(QRadialGradient(at, r),
                                 {{0.0, withAlpha(c, 70)}, {0.7, withAlpha(c, 40)}, {1.0, withAlpha(c, 0)}});
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(at, r, r);
    }
}

} // namespace

// Paints a 27 px bar across width with a white top line and a dark bottom line on pixel centres.
// It then adds a 5 px shadow below the bar that darkens whatever was painted there, so it must
// come after the backdrop's sky.
void drawMenuBar(QPainter& p, qreal width)
{
    const QRectF bar(0, 0, width, kMenuBarHeight);
    const auto g = gradient(QLinearGradient(bar.topLeft(), bar.bottomLeft()),
                            {{0.0, QColor(252, 253, 255)}, {0.5, QColor(234, 238, 248)}, {1.0, QColor(206, 214, 234)}});
    p.fillRect(bar, g);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(width, 0.5));
    p.setPen(QPen(QColor(70, 84, 130), 1));
    p.drawLine(QPointF(0, bar.bottom() - 0.5), QPointF(width, bar.bottom() - 0.5));
    const auto fall = gradient(QLinearGradient(QPointF(0, bar.bottom()), QPointF(0, bar.bottom() + 5)),
                               {{0.0, QColor(0, 0, 0, 110)}, {1.0, QColor(0, 0, 0, 0)}});
    p.fillRect(QRectF(0, bar.bottom(), width, 5), fall);
}

namespace {

// Logo for the free space in the right column: a small pyramid of balls and the name.
void drawEmblem(QPainter& p, const QRectF& area)
{
    const qreal cx = area.center().x();
    const qreal r = 15;
    // Rows are 1.72 r = 25.8 px apart, less than the 30 px diameter, so each row overlaps the one
    // below. Within a row the balls are 2 r apart and just touch.
    const qreal rowStep = r * 1.72;
    // Only area's top and horizontal centre are used: the bottom row's centres sit 122 px below
    // the top, and area's height plays no part.
    const qreal baseRow = area.top() + 122;

    const QPointF haloCentre(cx, baseRow - rowStep);
    const auto halo =
        gradient(QRadialGradient(haloCentre, 95), {{0.0, QColor(150, 190, 255, 90)}, {1.0, QColor(150, 190, 255, 0)}});
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(haloCentre, 95, 95);

    struct Placed {
        qreal dx, row;
        const Shades* shades;
    };
    // The array lists the top row first, so the lower balls, drawn later, overlap the ones above
    // them. Row 0 holds three balls at -30, 0 and 30, row 1 two at -15 and 15, and row 2 one at 0.
    const Placed balls[] = {
        {0, 2, &kYellow}, {-r, 1, &kRed}, {r, 1, &kBlue}, {-2 * r, 0, &kGreen}, {0, 0, &kPurple}, {2 * r, 0, &kRed},
    };
    // All six circles go into one path, so the shadow is blurred once as a single shape instead of
    // growing darker where separate shadows would overlap.
    QPainterPath footprint;
    for (const Placed& b : balls)
        footprint.addEllipse(QPointF(cx + b.dx, baseRow - b.row * rowStep), r, r);
    drawBlurred(p, footprint, QPointF(0, 6), 6, QColor(0, 0, 0, 150));
    for (const Placed& b : balls)
        drawGlossyBall(p, QPointF(cx + b.dx, baseRow - b.row * rowStep), r, *b.shades);

    const QFont font = makeFont("Lato", 27, QFont::Black, false, 0.5);
    // The name's baseline sits 42 px below the bottom row's lower edge.
    const QPainterPath name = centredText(QStringLiteral("ZORBATRIX"), font, cx, baseRow + r + 42);
    drawBlurred(p, name, QPointF(0, 2), 3, QColor(0, 0, 0, 200));
    const QRectF nb = name.boundingRect();
    // The stops at 0.5 and 0.52 change colour over 2% of the text height, making a hard band
    // across the middle of the letters.
    const auto gold = gradient(QLinearGradient(nb.topLeft(), nb.bottomLeft()),
                               {{0.0, QColor(255, 246, 190)},
                                {0.5, QColor(255, 200, 60)},
                                {0.52, QColor(236, 150, 20)},
                                {1.0, QColor(255, 196, 70)}});
    p.setPen(QPen(QColor(70, 30, 0), 1.2));
    p.setBrush(gold);
    p.drawPath(name);

    const QFont tagFont = makeFont("Lato", 11, QFont::Bold, true, 1.0);
    // The tagline sits 17 px below the name's bounding box and is translated under the same
    // "Backdrop" context as the panel headings.
    p.fillPath(centredText(QCoreApplication::translate("Backdrop", "clear the board!"), tagFont, cx, nb.bottom() + 17),
               QColor(200, 215, 255, 220));
}

// Order matters here: the sky first, then the menu bar's shadow over the sky, then the field frame
// whose hole is filled next, and finally the panels and emblem on top.
void drawBackdrop(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(kBackdropSize));
    drawNightSky(p, all);
    drawMenuBar(p, all.width());

    drawBevelFrame(p, kFieldArea, kFieldFrameWidth);
    // Besides being covered by the field, this fill hides the frame's blurred shadow, which the
    // ring's hole leaves showing inside the field area.
    p.fillRect(kFieldArea, QColor(232, 238, 248)); // covered by the field itself

    // Headings start at 12 and 14 px; drawPanel shrinks them if a translation is too wide for the
    // strip.
    drawPanel(p, words::kScoreSheet, QCoreApplication::translate("Backdrop", "SCORE"), 12);
    drawPanel(p, words::kHighScoreSheet, QCoreApplication::translate("Backdrop", "HIGHSCORES"), 14);
    drawEmblem(p, rectOf(words::kEmblemArea));
}

// ---------------------------------------------------------------- field and menu

constexpr QSize kFieldSize(pieces::kField.width, pieces::kField.height);

// Paints the field at its own size, with the origin at its top left, independent of where
// kFieldArea puts it in the backdrop.
void drawField(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(kFieldSize));
    const auto base = gradient(QLinearGradient(all.topLeft(), all.bottomRight()),
                               {{0.0, QColor(250, 251, 255)}, {1.0, QColor(226, 233, 246)}});
    p.fillRect(all, base);

    const auto light = gradient(QRadialGradient(all.center() + QPointF(-60, -90), 420),
                                {{0.0, QColor(255, 255, 255, 150)}, {1.0, QColor(255, 255, 255, 0)}});
    p.fillRect(all, light);

    // Faint diagonal weave plus dots: texture without a grid the balls could misalign with.
    p.setPen(QPen(QColor(90, 110, 170, 14), 1));
    // Each pass draws one 45 degree line down-right and one down-left, spaced 18 px apart.
    // Starting at minus the height lets down-right lines that begin left of the picture still
    // cross its lower left part.
    for (qreal d = -all.height(); d < all.width(); d += 18) {
        p.drawLine(QPointF(d, 0), QPointF(d + all.height(), all.height()));
        p.drawLine(QPointF(d + all.height(), 0), QPointF(d, all.height()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 110, 170, 26));
    int row = 0;
    // Dots sit 18 px apart in rows 18 px apart, starting 9 px down, with every other row shifted 9
    // px so they stagger.
    for (qreal y = 9; y < all.height(); y += 18, ++row)
        for (qreal x = (row % 2) ? 9 : 0; x < all.width(); x += 18)
            p.drawEllipse(QPointF(x, y), 1.1, 1.1);

    // A hint of depth along the top and left edges.
    const auto top = gradient(QLinearGradient(QPointF(0, 0), QPointF(0, 10)),
                              {{0.0, QColor(30, 50, 110, 46)}, {1.0, QColor(30, 50, 110, 0)}});
    // Edge shading is 10 px deep along the top and 8 px along the left.
    p.fillRect(QRectF(0, 0, all.width(), 10), top);
    const auto left = gradient(QLinearGradient(QPointF(0, 0), QPointF(8, 0)),
                               {{0.0, QColor(30, 50, 110, 36)}, {1.0, QColor(30, 50, 110, 0)}});
    p.fillRect(QRectF(0, 0, 8, all.height()), left);
}

constexpr QSize kMenuSize(204, 79);

void drawMenu(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(kMenuSize));
    const auto base = gradient(QLinearGradient(all.topLeft(), all.bottomLeft()),
                               {{0.0, QColor(255, 255, 255)}, {1.0, QColor(228, 234, 246)}});
    p.fillRect(all, base);

    // Soft sheen across the panel, kept well away from text contrast.
    const auto sheen = gradient(
        QLinearGradient(QPointF(0, 0), QPointF(all.width(), all.height())),
        {{0.0, QColor(255, 255, 255, 0)}, {0.55, QColor(255, 255, 255, 120)}, {0.6, QColor(255, 255, 255, 0)}});
    // The sheen is a narrow diagonal band, brightest at 55% of the diagonal and gone by 60%.
    p.fillRect(all, sheen);

    // Faint ball watermark at the right end, where item text does not reach.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 100, 160, 30), 3));
    // Both circles overlap the bottom-right corner, so the picture's edges cut them off.
    p.drawEllipse(QPointF(all.right() - 20, all.bottom() - 18), 26, 26);
    p.setPen(QPen(QColor(80, 100, 160, 20), 2));
    p.drawEllipse(QPointF(all.right() - 54, all.bottom() - 4), 14, 14);

    // No frame of its own: the panel draws its border, and the texture ends
    // behind the "Exit" item, where a dark edge would cut through the text.
    p.setPen(QPen(QColor(255, 255, 255), 1));
    // White highlight lines run along the top and left on half pixels, stopping 1 px short of the
    // corners.
    p.drawLine(QPointF(1, 1.5), QPointF(all.right() - 1, 1.5));
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, all.bottom() - 1));
}

} // namespace

std::vector<Picture> backgroundPictures()
{
    // Three entries, each with its own name, size and painter; all set the flag to true.
    return {
        {"backdrop", kBackdropSize, true, drawBackdrop},
        {"field", kFieldSize, true, drawField},
        {"menu", kMenuSize, true, drawMenu},
    };
}

} // namespace art
