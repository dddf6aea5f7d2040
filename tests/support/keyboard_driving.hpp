#pragma once

// Driving the real main window with keys alone, as a player who cannot use
// a mouse would.
#include <QTest>
#include <QWidget>

#include "board/keyboard_cursor.hpp"
#include "shell/input/keyboard.hpp"
#include "shell/windows/main_window.hpp"
#include "support/widget_driving.hpp"

namespace zorbatrix::testing {

// A key pressed and let go, sent where the window system would send it;
// the player's next key comes after the menu is done sliding.
inline void key(MainWindow& window, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused ? focused : &window, k, mods);
  menu_slide_ends(&window);
}

// Moves the shown cursor onto ball `index` by arrow keys only.
inline bool walk_to(MainWindow& window, int index) {
  const Board& board = window.game().board();
  const FieldPlace goal = place_of(board, board.balls[index]);
  for (int step = 0; step < 40 && window.keyboard().cursor_ball() != index; ++step) {
    const int at = window.keyboard().cursor_ball();
    const FieldPlace here = place_of(board, board.balls[at]);
    if (here.column < goal.column)
      key(window, Qt::Key_Right);
    else if (here.column > goal.column)
      key(window, Qt::Key_Left);
    else if (here.row > goal.row)
      key(window, Qt::Key_Up);
    else
      key(window, Qt::Key_Down);
  }
  return window.keyboard().cursor_ball() == index;
}

}  // namespace zorbatrix::testing
