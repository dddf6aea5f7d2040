#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "board/ball.hpp"

class QPainter;

namespace zorbatrix::pictures {

// The artwork compiled into the program; Qt picks the @2x drawing on
// high-density screens.
QPixmap field();       // the playing field
QPixmap menu_panel();  // the pop-up menu
QPixmap banner();      // the sponsor's banner
QPixmap about();       // the About window
QPixmap sprite(Sprite sprite);
QCursor link_cursor();
// The main window's backdrop, with its words in the language in use.
void paint_backdrop(QPainter& painter);
QIcon icon();

}  // namespace zorbatrix::pictures
