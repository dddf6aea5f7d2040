#include "shell/input/keyboard.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "commands/key_list.hpp"
#include "game/game.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/cursor_ring.hpp"
#include "shell/views/field_view.hpp"
#include "shell/views/game_over_panel.hpp"
#include "shell/views/layout_scale.hpp"
#include "shell/views/popup_menu.hpp"

namespace zorbatrix {

namespace {

// The keys that press the focused control: a menu item, the About window's link.
bool is_activate(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

struct Bound {
  QKeyCombination keys;
  KeyAction action;
};

// Every key of the key list with what it does, read once.
const std::vector<Bound>& bound_keys() {
  static const std::vector<Bound> all = [] {
    std::vector<Bound> bound;
    for (const KeyBinding& row : key_list())
      for (const QKeyCombination keys : keys_named(row)) bound.push_back({keys, row.action});
    return bound;
  }();
  return all;
}

// Whether `key` is one of `action`'s, whatever modifiers are held.
bool binds(KeyAction action, int key) {
  return std::ranges::any_of(bound_keys(),
                             [&](const Bound& bound) { return bound.action == action && bound.keys.key() == key; });
}

// Whether `key` with `modifiers` is one of `action`'s: a function key counts
// whatever Ctrl, Alt or Shift is held with it; any other only with exactly
// the ones its binding names.
bool is_shortcut(KeyAction action, int key, Qt::KeyboardModifiers modifiers) {
  const bool function_key = key >= Qt::Key_F1 && key <= Qt::Key_F35;
  return std::ranges::any_of(bound_keys(), [&](const Bound& bound) {
    return bound.action == action && bound.keys.key() == key &&
           (function_key || bound.keys.keyboardModifiers() == modifiers);
  });
}

// The modifiers a shortcut looks at.
Qt::KeyboardModifiers held(const QKeyEvent* key) {
  return key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
}

// The main window's commands that a key runs at once.
struct KeyCommand {
  KeyAction action;
  Command command;
};
constexpr KeyCommand kKeyCommands[] = {{KeyAction::NewGame, Command::NewGame},
                                       {KeyAction::ToggleSymbols, Command::ToggleSymbols},
                                       {KeyAction::FullScreen, Command::FullScreen},
                                       {KeyAction::HowToPlay, Command::HowToPlay},
                                       {KeyAction::About, Command::About}};

// Where each key of the cursor's rows moves it.
std::optional<CursorMove> move_of(int key) {
  switch (key) {
    case Qt::Key_Left:
      return CursorMove::Left;
    case Qt::Key_Right:
      return CursorMove::Right;
    case Qt::Key_Up:
      return CursorMove::Up;
    case Qt::Key_Down:
      return CursorMove::Down;
    case Qt::Key_Home:
      return CursorMove::RowStart;
    case Qt::Key_End:
      return CursorMove::RowEnd;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::vector<QKeyCombination> keys_named(const KeyBinding& row) {
  std::vector<QKeyCombination> keys;
  for (const QString& name : QString::fromLatin1(row.keys.text).split(QStringLiteral(", "))) {
    if (name == QLatin1String("arrow keys")) {
      keys.insert(keys.end(), {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
      continue;
    }
    // A keyboard's Enter is the key Qt calls Return; Qt's Enter is the keypad's.
    if (name == QLatin1String("Enter")) keys.emplace_back(Qt::Key_Return);
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    keys.push_back(sequence.isEmpty() ? QKeyCombination(Qt::Key_unknown) : sequence[0]);
  }
  return keys;
}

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

void Keyboard::serve(QWidget& window, std::function<void()> put_away, std::function<bool()> press_focused) {
  std::erase_if(served_, [](const Served& served) { return !served.window; });
  served_.push_back({&window, std::move(put_away), std::move(press_focused)});
}

void Keyboard::expect_keys_in(QWidget& window) {
  expected_ = &window;
  expected_since_.start();
}

// The window a key that reached `reached` is meant for: the one the game
// brought to the front, until the window system has made it the active one.
QWidget* Keyboard::meant_for(QWidget* reached) {
  if (!expected_) return reached;
  if (expected_->isActiveWindow() || !expected_->isVisible() || expected_since_.hasExpired(kActivationWaitMs)) {
    expected_.clear();
    return reached;
  }
  return expected_;
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !widget->isWidgetType()) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    expected_.clear();  // the player has moved on to the mouse
    if (widget->window() != &window_) return false;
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
  QWidget* meant = meant_for(widget->window());
  if (window_key(meant, key)) return true;
  if (meant == widget->window()) return false;
  // A key none of the game's own goes on to the control it was meant for.
  QKeyEvent passed(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
  QCoreApplication::sendEvent(meant->focusWidget() ? meant->focusWidget() : meant, &passed);
  return true;
}

bool Keyboard::window_key(QWidget* window, QKeyEvent* key) {
  // Exit ends the game from any of its windows, a message box included.
  if (is_shortcut(KeyAction::Exit, key->key(), held(key))) {
    run_(Command::Exit);
    return true;
  }
  if (window == &window_) return main_window_key(key);
  for (Served& served : served_)
    if (served.window == window) return served_key(served, key);
  return false;
}

bool Keyboard::served_key(Served& served, QKeyEvent* key) {
  const int k = key->key();
  const Qt::KeyboardModifiers mods = held(key);
  if (binds(KeyAction::CloseWindow, k)) {
    served.put_away();
    if (window_.isVisible()) expect_keys_in(window_);
    return true;
  }
  if (is_shortcut(KeyAction::OpenMenu, k, mods)) {
    // The menu is the main window's: it comes to the front with it.
    window_.raise();
    window_.activateWindow();
    expect_keys_in(window_);
    open_menu();
    return true;
  }
  if (run_shortcut(k, mods)) return true;
  return is_activate(k) && served.press_focused && served.press_focused();
}

// A key of the main window's commands runs its command, from any window served.
bool Keyboard::run_shortcut(int k, Qt::KeyboardModifiers mods) {
  for (const KeyCommand& shortcut : kKeyCommands) {
    if (is_shortcut(shortcut.action, k, mods)) {
      run_(shortcut.command);
      return true;
    }
  }
  return false;
}

bool Keyboard::main_window_key(QKeyEvent* key) {
  const int k = key->key();
  const Qt::KeyboardModifiers mods = held(key);
  if (menu_open() && menu_key(key)) return true;
  if (is_shortcut(KeyAction::OpenMenu, k, mods)) {
    open_menu();
    return true;
  }
  if (run_shortcut(k, mods)) return true;
  // Escape leaves full screen once nothing else is open for it to close.
  if (binds(KeyAction::CloseWindow, k) && mods == Qt::NoModifier && window_.isFullScreen()) {
    run_(Command::LeaveFullScreen);
    return true;
  }
  if (game_.game_over_shown()) {
    // Without the name entry OK is the only thing to press; with it, the
    // name field has the keys and Enter presses OK there.
    if (!game_.name_entry_shown() && is_shortcut(KeyAction::PressOk, k, mods)) {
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
  if (binds(KeyAction::ClickCursor, k)) {
    if (!shown_) {
      show_cursor(cursor_settle(board, place_));
    } else if (ball_) {
      if (BallSprite* sprite = field_.ball(ball_)) sprite->on_click();
    }
    return true;
  }
  const std::optional<CursorMove> move = binds(KeyAction::MoveCursor, k) ? move_of(k) : std::nullopt;
  if (!move) return false;
  // The first key only shows where the cursor is.
  const int from = cursor_settle(board, place_);
  show_cursor(shown_ ? cursor_step(board, from, *move) : from);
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
  place(ring_, layout_rect(sprite));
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
  highlight(kMenuTopToBottom[0]);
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
    const int count = static_cast<int>(std::size(kMenuTopToBottom));
    int at = 0;
    while (at < count && kMenuTopToBottom[at] != menu_item_) ++at;
    at = at == count ? 0 : (at + (k == Qt::Key_Down ? 1 : count - 1)) % count;
    highlight(kMenuTopToBottom[at]);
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

}  // namespace zorbatrix
