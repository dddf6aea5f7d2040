#include "shell/keyboard.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "game/game.hpp"
#include "shell/about_window.hpp"
#include "shell/control_names.hpp"
#include "shell/controls.hpp"
#include "shell/cursor_ring.hpp"
#include "shell/field_view.hpp"
#include "shell/game_over_panel.hpp"
#include "shell/how_to_play.hpp"
#include "shell/popup_menu.hpp"

namespace zorbatrix {

namespace {

// The commands top to bottom as the panel shows them.
constexpr Command kMenuOrder[] = {Command::NewGame, Command::About, Command::CheckForUpdates, Command::Exit};

bool is_activate(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

struct Shortcut {
  int key;
  Qt::KeyboardModifiers modifiers;
  Command command;
};

// The window's shortcuts; the menu's and the field's own keys come after them.
constexpr Shortcut kShortcuts[] = {
    {Qt::Key_F2, Qt::NoModifier, Command::NewGame},       {Qt::Key_N, Qt::ControlModifier, Command::NewGame},
    {Qt::Key_F3, Qt::NoModifier, Command::ToggleSymbols}, {Qt::Key_F1, Qt::NoModifier, Command::HowToPlay},
    {Qt::Key_I, Qt::ControlModifier, Command::About},
};

// A function key counts whatever Ctrl, Alt or Shift is held with it; a
// letter only with exactly the ones its shortcut names.
const Shortcut* shortcut_for(int key, Qt::KeyboardModifiers modifiers) {
  const bool function_key = key >= Qt::Key_F1 && key <= Qt::Key_F35;
  for (const Shortcut& shortcut : kShortcuts)
    if (shortcut.key == key && (function_key || shortcut.modifiers == modifiers)) return &shortcut;
  return nullptr;
}

}  // namespace

Keyboard::Keyboard(QWidget& window, const Game& game, FieldView& field, PopupMenu& menu, GameOverPanel& game_over,
                   Runner run)
    : QObject(&window),
      window_(window),
      game_(game),
      field_(field),
      menu_(menu),
      game_over_(game_over),
      run_(std::move(run)) {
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
    run_(Command::Exit);
    return true;
  }
  if (widget->window() == &window_) return main_window_key(key);
  if (auto* about = qobject_cast<AboutWindow*>(widget->window())) return about_key(about, key);
  if (auto* help = qobject_cast<HowToPlayWindow*>(widget->window()); help && key->key() == Qt::Key_Escape) {
    help->close();
    return true;
  }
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
  if (const Shortcut* shortcut = shortcut_for(k, mods)) {
    run_(shortcut->command);
    return true;
  }
  if (game_.game_over_shown()) {
    // Without the name entry OK is the only thing to press; with it, the
    // name field has the keys and Enter presses OK there.
    if (!game_.name_entry_shown() && is_activate(k) && mods == Qt::NoModifier) {
      game_over_.press_ok();
      return true;
    }
    return false;
  }
  return field_key(key);
}

bool Keyboard::field_in_play() const { return !game_.start_screen_shown() && !game_.game_over_shown(); }

bool Keyboard::field_key(QKeyEvent* key) {
  if (!field_in_play() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  const Board& board = game_.board();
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
        if (BallSprite* sprite = field_.ball(ball_)) sprite->on_click();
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
  if (ball_) place_ = place_of(game_.board(), game_.board().balls[ball_]);
  place_ring();
  focus_cursor();
}

void Keyboard::place_ring() {
  BallSprite* sprite = shown_ ? field_.ball(ball_) : nullptr;
  if (!sprite) {
    if (ring_) ring_->hide();
    return;
  }
  if (!ring_) ring_ = new CursorRing(field_.panel());
  ring_->setGeometry(sprite->geometry());
  ring_->show();
  ring_->raise();
}

void Keyboard::focus_cursor() {
  if (!shown_ || !ball_ || !field_in_play() || menu_open()) return;
  BallSprite* sprite = field_.ball(ball_);
  if (!sprite || sprite->hasFocus()) return;
  sprite->setFocus(Qt::OtherFocusReason);
}

void Keyboard::board_changed() {
  if (game_.start_screen_shown()) return;
  // The cursor keeps its place; a ball that fell or slid there takes it over.
  if (shown_) {
    ball_ = cursor_settle(game_.board(), place_);
    place_ring();
    focus_cursor();
  }
}

// ---- the menu ----

bool Keyboard::menu_open() const { return menu_.open(); }

void Keyboard::open_menu() {
  // The pointer stays where it is: the keys, not the pointer, hold the menu open.
  menu_.forget_pointer();
  if (!menu_open()) menu_.hover(Command::Game);
  highlight(kMenuOrder[0]);
}

void Keyboard::highlight(Command item) {
  menu_item_ = item;
  menu_.forget_pointer();
  menu_.hover(item);
  menu_.item(item)->setFocus(Qt::OtherFocusReason);
}

void Keyboard::close_menu() {
  menu_item_ = Command::Game;
  menu_.hover_outside();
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
  if (is_activate(k) && menu_item_ != Command::Game) {
    const Command chosen = std::exchange(menu_item_, Command::Game);
    run_(chosen);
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
  if (focused && is_activate(key->key()) && focused->objectName() == QLatin1String(control_name::kAboutBanner)) {
    window->open_sponsor_page(1);
    return true;
  }
  return false;
}

}  // namespace zorbatrix
