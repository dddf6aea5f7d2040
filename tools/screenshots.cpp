// Takes the README's screenshots from the real windows on a real X server
// (scripts/screenshots.sh runs it under Xvfb): the start screen, a selected
// group with its value, the keyboard cursor on a blue and on a purple ball,
// the selection with the pop-up menu open, the game-over panel with the
// name entry, the About window, the How-to-play window and the box of a
// save that failed. Every run plays the same games, so the pictures only
// change when the game's look does, but for the box, which names the
// working folder it ran in.
//
// Usage: zorbatrix-screenshots <output folder>   (in an empty working folder)
//        in the desktop's language, as the game takes it (LANGUAGE=de for German)
//        zorbatrix-screenshots <output folder> --kinds
// The second takes a fresh board without and with symbols, kinds-plain.png
// and kinds-symbols.png, and writes kinds.txt: one ball of each kind and its
// box in those pictures, for bench/kind_contrast.py.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <set>

#include "board/keyboard_cursor.hpp"
#include "scores/score_file.hpp"
#include "shell/desktop/console.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/field_view.hpp"
#include "shell/views/popup_menu.hpp"
#include "shell/windows/about_window.hpp"
#include "shell/windows/how_to_play.hpp"
#include "shell/windows/main_window.hpp"
#include "support/keyboard_driving.hpp"

using namespace zorbatrix;

namespace {

// Time for the X server to show what the window has drawn.
constexpr int kSettleMs = 300;

// Timer ticks would place bombs at moments that differ from run to run.
class NoTicks : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

class Links : public LinkOpener {
 public:
  // The screenshots open no browser, and show no box saying one failed.
  bool open(const std::string&) override { return true; }
};

// The ball whose group is the largest, or 0 when no group is left.
int largest_group(const Game& game) {
  int best = 0, best_size = 1;
  for (int i = 1; i < game.board().count(); ++i) {
    if (!game.board().balls[i].visible) continue;
    Game probe = game;
    probe.click_ball(i);
    int size = 0;
    for (const Ball& ball : probe.board().balls) size += ball.framed;
    if (size > best_size) best = i, best_size = size;
  }
  return best;
}

void play_until_game_over(MainWindow& window) {
  while (!window.game().game_over_shown()) {
    const int index = largest_group(window.game());
    if (index == 0) break;
    window.click_ball(index);
    window.click_ball(index);
  }
}

// Walks the keyboard cursor by arrow keys onto the lowest, then rightmost
// ball of that kind, where the field's shading is darkest.
bool cursor_on(MainWindow& window, Sprite kind) {
  const Board& board = window.game().board();
  int target = 0;
  FieldPlace best{0, 0};
  for (int i = 1; i < board.count(); ++i) {
    if (!board.balls[i].visible || board.balls[i].sprite != kind) continue;
    const FieldPlace at = place_of(board, board.balls[i]);
    if (at.row > best.row || (at.row == best.row && at.column > best.column)) target = i, best = at;
  }
  if (!target) return false;
  if (!testing::cursor_ball(window)) testing::key(window, Qt::Key_Right);  // the first key only shows the cursor
  return testing::walk_to(window, target);
}

bool shoot(QWidget* window, const QDir& out, const char* name) {
  window->raise();
  QTest::qWait(kSettleMs);
  const QPixmap picture = window->screen()->grabWindow(window->winId());
  const QString file = out.filePath(QString("%1.png").arg(name));
  if (picture.isNull() || !picture.save(file)) {
    std::fprintf(stderr, "zorbatrix-screenshots: cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}

// One ball of each kind, neither framed nor under the cursor: "<kind> x y w h"
// in the picture's own pixels.
bool write_kinds(MainWindow& window, const QDir& out) {
  const QString file = out.filePath("kinds.txt");
  std::FILE* list = std::fopen(qPrintable(file), "w");
  if (!list) return false;
  const Board& board = window.game().board();
  const qreal ratio = window.devicePixelRatioF();
  std::set<Sprite> listed;
  for (int i = 1; i < board.count(); ++i) {
    const Ball& ball = board.balls[i];
    if (!ball.visible || ball.framed || ball.sprite == Sprite::Bomb || listed.count(ball.sprite)) continue;
    listed.insert(ball.sprite);
    const BallSprite* sprite = window.field().ball(i);
    const QRect box(sprite->mapTo(&window, QPoint(0, 0)), sprite->size());
    // "red ball, column %1, row %2" lists the kind as "red".
    const QByteArray kind = QString(kind_of(ball.sprite).name.text).section(' ', 0, 0).toUtf8();
    std::fprintf(list, "%s %d %d %d %d\n", kind.constData(), qRound(box.x() * ratio), qRound(box.y() * ratio),
                 qRound(box.width() * ratio), qRound(box.height() * ratio));
  }
  return std::fclose(list) == 0;
}

int kinds(MainWindow& window, const QDir& out) {
  window.run(zorbatrix::Command::NewGame);
  bool ok = shoot(&window, out, "kinds-plain");
  window.set_symbols(true);
  ok = ok && shoot(&window, out, "kinds-symbols") && write_kinds(window, out);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  console::begin_start_up();
  QApplication app(argc, argv);
  console::end_start_up();
  const bool kinds_only = argc == 3 && QString(argv[2]) == "--kinds";
  if (argc != 2 && !kinds_only) {
    std::fprintf(stderr, "usage: zorbatrix-screenshots <output folder> [--kinds]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  translations::use(QLocale::system().uiLanguages(), {ZORBATRIX_QM_FOLDER});
  Links links;
  MainWindow window([](const std::string&) {}, &links);
  window.findChild<QTimer*>("Timer1")->installEventFilter(new NoTicks(&window));
  window.move(0, 0);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  if (kinds_only) return kinds(window, out);
  bool ok = shoot(&window, out, "start");

  // A first game, ended and entered into the table, so the next game over
  // shows a table that is not empty.
  window.run(zorbatrix::Command::NewGame);
  play_until_game_over(window);
  QTest::keyClicks(window.findChild<QLineEdit*>("Text1"), "Marieke");
  window.confirm_name();

  // The keyboard cursor on a blue ball and on a purple one; the mouse's
  // click that follows puts the cursor away again.
  ok = ok && cursor_on(window, Sprite::Blue) && shoot(&window, out, "cursor-blue");
  ok = ok && cursor_on(window, Sprite::Purple) && shoot(&window, out, "cursor-purple");
  QTest::mouseClick(window.findChild<QWidget*>(QString("pcred(%1)").arg(largest_group(window.game()))), Qt::LeftButton);
  ok = ok && shoot(&window, out, "selection");
  window.set_symbols(true);
  ok = ok && shoot(&window, out, "symbols");
  window.set_symbols(false);
  window.menu().hover(zorbatrix::Command::NewGame);  // the pointer on "New game"
  ok = ok && shoot(&window, out, "menu");
  window.menu().hover_outside();

  play_until_game_over(window);
  QTest::keyClicks(window.findChild<QLineEdit*>("Text1"), "Player");
  ok = ok && shoot(&window, out, "game-over");

  window.run(zorbatrix::Command::About);
  AboutWindow* about = window.about_window();
  if (!about || !QTest::qWaitForWindowExposed(about)) return 1;
  ok = ok && shoot(about, out, "about");
  about->put_away();

  window.run(zorbatrix::Command::HowToPlay);
  zorbatrix::HowToPlayWindow* help = window.how_to_play();
  if (!help || !QTest::qWaitForWindowExposed(help)) return 1;
  ok = ok && shoot(help, out, "how-to-play");
  help->close();

  // A save that fails: a folder stands where the high-score file goes.
  if (!QDir().remove(zorbatrix::kScoreFileName) || !QDir().mkdir(zorbatrix::kScoreFileName)) return 1;
  window.confirm_name();
  auto* failed = window.findChild<QMessageBox*>(zorbatrix::control_name::kSaveFailed);
  if (!failed || !QTest::qWaitForWindowExposed(failed)) return 1;
  ok = ok && shoot(failed, out, "save-failed");
  return ok ? 0 : 1;
}
