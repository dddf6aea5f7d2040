#pragma once

// Driving the real main window with keys alone, as a player who cannot use
// a mouse would.
#include <QTest>
#include <QWidget>

#include "board/keyboard_cursor.hpp"
#include "shell/views/field_view.hpp"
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

// The cursor as a player sees it: the ball the ring is drawn around, 0
// while no ring shows.
inline int cursor_ball(MainWindow& window) {
  const auto* ring = window.field().panel()->findChild<QWidget*>("keyboard cursor");
  if (!ring || !ring->isVisible()) return 0;
  for (int i = 1; i < window.game().board().count(); ++i) {
    const BallSprite* sprite = window.field().ball(i);
    if (sprite && sprite->isVisible() && sprite->geometry() == ring->geometry()) return i;
  }
  return 0;
}

// Moves the shown cursor onto ball `index` by arrow keys only.
inline bool walk_to(MainWindow& window, int index) {
  const Board& board = window.game().board();
  const FieldPlace goal = place_of(board, board.balls[index]);
  for (int step = 0; step < 40 && cursor_ball(window) != index; ++step) {
    const int at = cursor_ball(window);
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
  return cursor_ball(window) == index;
}

}  // namespace zorbatrix::testing
