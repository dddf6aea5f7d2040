#include "shell/keyboard.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "shell/about_window.hpp"
#include "shell/controls.hpp"
#include "shell/cursor_ring.hpp"
#include "shell/main_window.hpp"

namespace zorbatrix {

namespace {

// The commands top to bottom as the panel shows them.
constexpr MenuCommand kMenuOrder[] = {MenuCommand::NewGame, MenuCommand::About, MenuCommand::CheckForUpdates,
                                      MenuCommand::Exit};

bool is_activate(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

Keyboard::Keyboard(MainWindow& window) : QObject(&window), window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

Keyboard::~Keyboard() = default;

bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !widget->isWidgetType()) return false;
  if (event->type() == QEvent::MouseButtonPress && widget->window() == &window_) {
    // A player back on the mouse sees the field as the mouse leaves it.
    if (shown_ && ring_) ring_->hide();
    shown_ = false;
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // A key goes first to the focused control, then up through its parents
  // while none takes it: only its first stop decides.
  QWidget* first = widget->window()->focusWidget();
  if (watched != (first ? first : widget->window())) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Ctrl+Q ends the game from any of its windows, a message box included.
  if (key->key() == Qt::Key_Q &&
      (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) == Qt::ControlModifier) {
    window_.run(MenuCommand::Exit);
    return true;
  }
  if (widget->window() == &window_) return main_window_key(key);
  if (auto* about = qobject_cast<AboutWindow*>(widget->window())) return about_key(about, key);
  return false;
}

bool Keyboard::main_window_key(QKeyEvent* key) {
  const int k = key->key();
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if (menu_open() && menu_key(key)) return true;
  if (k == Qt::Key_F10 || (k == Qt::Key_G && mods == Qt::AltModifier)) {
    open_menu();
    return true;
  }
  if (k == Qt::Key_F2 || (k == Qt::Key_N && mods == Qt::ControlModifier)) {
    window_.run(MenuCommand::NewGame);
    return true;
  }
  if (k == Qt::Key_F3) {
    window_.toggle_symbols();
    return true;
  }
  if (k == Qt::Key_F1) {
    window_.run(MenuCommand::About);
    return true;
  }
  const Game& game = window_.game();
  if (game.game_over_shown()) {
    // Without the name entry OK is the only thing to press; with it, the
    // name field has the keys and Enter presses OK there.
    if (!game.name_entry_shown() && is_activate(k) && mods == Qt::NoModifier) {
      window_.confirm_name();
      return true;
    }
    return false;
  }
  return field_key(key);
}

bool Keyboard::field_in_play() const {
  const Game& game = window_.game();
  return !game.start_screen_shown() && !game.game_over_shown();
}

bool Keyboard::field_key(QKeyEvent* key) {
  if (!field_in_play() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  const Board& board = window_.game().board();
  const int k = key->key();
  CursorMove move;
  switch (k) {
    case Qt::Key_Left:
      move = CursorMove::Left;
      break;
    case Qt::Key_Right:
      move = CursorMove::Right;
      break;
    case Qt::Key_Up:
      move = CursorMove::Up;
      break;
    case Qt::Key_Down:
      move = CursorMove::Down;
      break;
    case Qt::Key_Home:
      move = CursorMove::RowStart;
      break;
    case Qt::Key_End:
      move = CursorMove::RowEnd;
      break;
    default:
      if (!is_activate(k)) return false;
      if (!shown_) {
        show_cursor(cursor_settle(board, place_));
      } else if (ball_) {
        window_.click_ball(ball_);
      }
      return true;
  }
  // The first key only shows where the cursor is.
  const int from = cursor_settle(board, place_);
  show_cursor(shown_ ? cursor_step(board, from, move) : from);
  return true;
}

void Keyboard::show_cursor(int ball) {
  shown_ = true;
  ball_ = ball;
  if (ball_) place_ = place_of(window_.game().board(), window_.game().board().balls[ball_]);
  place_ring();
  focus_cursor();
}

void Keyboard::place_ring() {
  BallSprite* sprite = shown_ ? window_.ball_sprite(ball_) : nullptr;
  if (!sprite) {
    if (ring_) ring_->hide();
    return;
  }
  if (!ring_) ring_ = new CursorRing(window_.field());
  ring_->setGeometry(sprite->geometry());
  ring_->show();
  ring_->raise();
}

void Keyboard::focus_cursor() {
  if (!shown_ || !ball_ || !field_in_play() || menu_open()) return;
  BallSprite* sprite = window_.ball_sprite(ball_);
  if (!sprite || sprite->hasFocus()) return;
  sprite->setFocus(Qt::OtherFocusReason);
}

void Keyboard::board_changed() {
  const Game& game = window_.game();
  if (game.start_screen_shown()) return;
  // The cursor keeps its place; a ball that fell or slid there takes it over.
  if (shown_) {
    ball_ = cursor_settle(game.board(), place_);
    place_ring();
    focus_cursor();
  }
}

// ---- the menu ----

bool Keyboard::menu_open() const { return window_.menu_open(); }

void Keyboard::open_menu() {
  // The pointer stays where it is: the keys, not the pointer, hold the menu open.
  window_.forget_pointer();
  if (!menu_open()) window_.hover_menu(MenuCommand::Game);
  highlight(kMenuOrder[0]);
}

void Keyboard::highlight(MenuCommand item) {
  menu_item_ = item;
  window_.forget_pointer();
  window_.hover_menu(item);
  window_.menu_command(item)->setFocus(Qt::OtherFocusReason);
}

void Keyboard::close_menu() {
  menu_item_ = MenuCommand::Game;
  window_.hover_outside_menu();
}

bool Keyboard::menu_key(QKeyEvent* key) {
  const int k = key->key();
  if (k == Qt::Key_Escape || k == Qt::Key_F10) {
    close_menu();
    focus_cursor();
    return true;
  }
  if (k == Qt::Key_Up || k == Qt::Key_Down) {
    const int count = static_cast<int>(std::size(kMenuOrder));
    int at = 0;
    while (at < count && kMenuOrder[at] != menu_item_) ++at;
    at = at == count ? 0 : (at + (k == Qt::Key_Down ? 1 : count - 1)) % count;
    highlight(kMenuOrder[at]);
    return true;
  }
  if (is_activate(k) && menu_item_ != MenuCommand::Game) {
    const MenuCommand chosen = std::exchange(menu_item_, MenuCommand::Game);
    window_.run(chosen);
    focus_cursor();
    return true;
  }
  return false;
}

// ---- the About window ----

bool Keyboard::about_key(QWidget* about, QKeyEvent* key) {
  auto* window = static_cast<AboutWindow*>(about);
  if (key->key() == Qt::Key_Escape) {
    window->put_away();
    return true;
  }
  const QWidget* focused = window->focusWidget();
  if (focused && is_activate(key->key()) && focused->objectName() == "Picture1(1)") {
    window->open_sponsor_page(1);
    return true;
  }
  return false;
}

}  // namespace zorbatrix
