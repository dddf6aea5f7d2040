#include "shell/keyboard.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "shell/about_window.hpp"
#include "shell/announcer.hpp"
#include "shell/controls.hpp"
#include "shell/main_window.hpp"

namespace zorbatrix {

// A ring around the ball under the keyboard cursor: a white circle on a
// black one, seen on every colour and unlike the square selection frame.
class CursorRing : public QWidget {
 public:
  explicit CursorRing(QWidget* field) : QWidget(field) {
    setObjectName("keyboard cursor");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(ring);
  }
};

namespace {

// The commands top to bottom as the panel shows them.
constexpr int kMenuOrder[] = {1, 2, 4, 3};

bool is_activate(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

Keyboard::Keyboard(MainWindow& window) : QObject(&window), window_(window) {
  announcer_ = new Announcer(&window);
  window.setAccessibleDescription(
      "F2 deals a new game, the arrow keys move over the balls, Space clicks one, F10 opens the menu.");
  told_ = GameNews::of(window.game());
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
    window_.Menu_Click(1);
    return true;
  }
  if (k == Qt::Key_F1) {
    window_.Menu_Click(2);
    return true;
  }
  if (k == Qt::Key_Q && mods == Qt::ControlModifier) {
    window_.Menu_Click(3);
    return true;
  }
  if (window_.Picture3->isVisible()) {
    // Without the name entry OK is the only thing to press; with it, the
    // name field has the keys and Enter presses OK there.
    if (!window_.pichiscore->isVisible() && is_activate(k) && mods == Qt::NoModifier) {
      window_.Command2_0->click();
      return true;
    }
    return false;
  }
  return field_key(key);
}

bool Keyboard::field_in_play() const { return !window_.game().start_screen_Visible && !window_.Picture3->isVisible(); }

bool Keyboard::field_key(QKeyEvent* key) {
  if (!field_in_play() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  const Board& board = window_.game().board;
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
        window_.pcred_Click(ball_);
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
  if (ball_) place_ = place_of(window_.game().board, window_.game().board.pcred[ball_]);
  place_ring();
  focus_cursor();
}

void Keyboard::place_ring() {
  if (!shown_ || !ball_ || ball_ > static_cast<int>(window_.balls_.size())) {
    if (ring_) ring_->hide();
    return;
  }
  if (!ring_) ring_ = new CursorRing(window_.picfield);
  ring_->setGeometry(window_.balls_[ball_ - 1]->geometry());
  ring_->show();
  ring_->raise();
}

void Keyboard::focus_cursor() {
  if (!shown_ || !ball_ || !field_in_play() || menu_open()) return;
  BallSprite* sprite = window_.balls_[ball_ - 1];
  if (sprite->hasFocus()) return;
  sprite->setFocus(Qt::OtherFocusReason);
}

void Keyboard::board_changed() {
  const Game& game = window_.game();
  if (game.start_screen_Visible) return;
  // The cursor keeps its place; a ball that fell or slid there takes it over.
  if (shown_) {
    ball_ = cursor_settle(game.board, place_);
    place_ring();
    focus_cursor();
  }
  if (!in_click_) tell(nullptr);
}

void Keyboard::click_ended(const ClickOutcome& outcome) {
  in_click_ = false;
  tell(&outcome);
}

void Keyboard::tell(const ClickOutcome* click) {
  const Game& game = window_.game();
  const std::vector<std::string> said = news_since(told_, game, click);
  told_ = GameNews::of(game);
  const bool fresh_deal =
      std::any_of(said.begin(), said.end(), [](const std::string& s) { return s.starts_with("New game"); });
  QString sentence;
  for (const std::string& s : said) sentence += (sentence.isEmpty() ? "" : " ") + QString::fromStdString(s);
  constexpr int kAfterTheDeal = 2000;  // ms: Orca takes its time over the deal's events
  if (!sentence.isEmpty()) announcer_->say(sentence, fresh_deal ? kAfterTheDeal : 0);
}

// ---- the menu ----

bool Keyboard::menu_open() const { return window_.Menu[0]->text_colour() == QColor(Qt::white); }

void Keyboard::open_menu() {
  // The pointer stays where it is: the keys, not the pointer, hold the menu open.
  window_.pointer_.reset();
  if (!menu_open()) window_.Menu_MouseMove(0);
  highlight(kMenuOrder[0]);
}

void Keyboard::highlight(int item) {
  menu_item_ = item;
  window_.pointer_.reset();
  window_.Menu_MouseMove(item);
  window_.Menu[item]->setFocus(Qt::OtherFocusReason);
}

void Keyboard::close_menu() {
  menu_item_ = 0;
  window_.Menu_MouseMove(MainWindow::kOutsideMenu);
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
  if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && menu_item_) {
    const int chosen = std::exchange(menu_item_, 0);
    window_.Menu_Click(chosen);
    focus_cursor();
    return true;
  }
  return false;
}

// ---- the About window ----

bool Keyboard::about_key(QWidget* about, QKeyEvent* key) {
  auto* window = static_cast<AboutWindow*>(about);
  if (key->key() == Qt::Key_Escape) {
    window->Form_Click();
    return true;
  }
  const QWidget* focused = window->focusWidget();
  if (focused && is_activate(key->key()) && focused->objectName() == "Picture1(1)") {
    window->Picture1_Click(1);
    return true;
  }
  return false;
}

}  // namespace zorbatrix
