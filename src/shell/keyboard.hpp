#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "board/keyboard_cursor.hpp"
#include "shell/menu_command.hpp"

class QKeyEvent;

namespace zorbatrix {

class MainWindow;
class CursorRing;

// Playing without a mouse: a cursor over the field, the menu, the
// shortcuts, the game-over panel and the About window from the keyboard.
// The keys reach the game through the window's own handlers, so a key
// does what a click does. Nothing of it shows until a key is pressed.
class Keyboard : public QObject {
 public:
  explicit Keyboard(MainWindow& window);
  ~Keyboard() override;

  // After every change the window shows: the cursor settles on the board
  // as it is now.
  void board_changed();

  int cursor_ball() const { return ball_; }
  bool cursor_shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool main_window_key(QKeyEvent* key);
  bool menu_key(QKeyEvent* key);
  bool field_key(QKeyEvent* key);
  bool about_key(QWidget* about, QKeyEvent* key);
  void open_menu();
  void highlight(MenuCommand item);
  void close_menu();
  bool menu_open() const;
  void show_cursor(int ball);
  void place_ring();
  void focus_cursor();
  bool field_in_play() const;

  MainWindow& window_;
  QPointer<CursorRing> ring_;
  FieldPlace place_{1, 12};
  int ball_ = 0;
  bool shown_ = false;
  MenuCommand menu_item_ = MenuCommand::Game;  // the command the keys highlight; Game while they do not drive the menu
};

}  // namespace zorbatrix
