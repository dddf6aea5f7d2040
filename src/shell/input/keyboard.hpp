#pragma once

#include <QElapsedTimer>
#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "board/keyboard_cursor.hpp"
#include "commands/command.hpp"
#include "commands/key_list.hpp"

class QKeyEvent;

namespace zorbatrix {

class CursorRing;
class FieldView;
class Game;
class GameOverPanel;
class PopupMenu;

// The keys a row of the key list binds: its English names as Qt reads key
// names, "arrow keys" for the four arrows, and Enter on the main keyboard
// and on the keypad alike.
std::vector<QKeyCombination> keys_named(const KeyBinding& row);

// Playing without a mouse: a cursor over the field, the menu, the
// shortcuts, the game-over panel, the About and How-to-play windows from
// the keyboard.
// A key runs a command, or does what a click on the control would do, through
// the same handlers. Nothing of it shows until a key is pressed.
class Keyboard : public QObject {
 public:
  using Runner = std::function<void(Command)>;

  Keyboard(QWidget& window, const Game& game, FieldView& field, PopupMenu& menu, GameOverPanel& game_over, Runner run);
  ~Keyboard() override;

  // Another window of the game (How to play, About) takes the game's keys
  // too: Exit, the main window's commands and its menu; the key that
  // closes windows calls `put_away`, and Enter or Space call
  // `press_focused`, which says whether it pressed something.
  void serve(QWidget& window, std::function<void()> put_away, std::function<bool()> press_focused = {});
  // The game has just brought `window` to the front: keys typed before the
  // window system makes it the active one are meant for it, not for the
  // window they reach.
  void expect_keys_in(QWidget& window);

  // After every change the window shows: the cursor settles on the board
  // as it is now.
  void board_changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Served {
    QPointer<QWidget> window;
    std::function<void()> put_away;
    std::function<bool()> press_focused;
  };
  // How long keys wait for a window the game brought to the front.
  static constexpr int kActivationWaitMs = 1000;

  QWidget* meant_for(QWidget* reached);
  bool window_key(QWidget* window, QKeyEvent* key);
  bool served_key(Served& served, QKeyEvent* key);
  bool run_shortcut(int k, Qt::KeyboardModifiers mods);
  bool main_window_key(QKeyEvent* key);
  bool menu_key(QKeyEvent* key);
  bool field_key(QKeyEvent* key);
  void open_menu();
  void highlight(Command item);
  void close_menu();
  bool menu_open() const;
  void show_cursor(int ball);
  void place_ring();
  void focus_cursor();
  bool field_in_play() const;

  QWidget& window_;
  const Game& game_;
  FieldView& field_;
  PopupMenu& menu_;
  GameOverPanel& game_over_;
  Runner run_;
  QPointer<CursorRing> ring_;
  FieldPlace place_{1, 12};
  int ball_ = 0;
  bool shown_ = false;
  std::vector<Served> served_;
  QPointer<QWidget> expected_;
  QElapsedTimer expected_since_;
  Command menu_item_ = Command::Game;  // the command the keys highlight; Game while they do not drive the menu
};

}  // namespace zorbatrix
