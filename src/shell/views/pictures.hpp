#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QRect>

#include "board/ball.hpp"

class QPainter;

namespace zorbatrix::pictures {

// The artwork: as laid out (scale 1), the drawings compiled into the program,
// Qt picking the @2x one on high-density screens; at any other scale of the
// layout, drawn anew for the device pixels it covers (kept for that scale).
QPixmap field(qreal scale = 1);       // the playing field
QPixmap menu_panel(qreal scale = 1);  // the pop-up menu
QPixmap banner(qreal scale = 1);      // the sponsor's banner
QPixmap about();                      // the About window
QPixmap sprite(Sprite sprite, qreal scale = 1);
QCursor link_cursor();
// While `hold` stands, a picture not yet drawn for the scale asked is the
// compiled-in one stretched: a window being resized stays quick, and draws
// crisp once its size settles.
void hold_new_drawings(bool hold);
// The main window's backdrop, with its words in the language in use, its
// top-left corner at the painter's origin.
void paint_backdrop(QPainter& painter, qreal scale = 1);
// The backdrop's sky and menu bar carried on over `area` of a window of
// `width`, around the backdrop at `stage`, drawn at `scale`.
void paint_surround(QPainter& painter, const QRect& area, int width, const QRect& stage, qreal scale);
QIcon icon();

}  // namespace zorbatrix::pictures
