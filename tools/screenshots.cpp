// Takes the README's screenshots from the real windows on a real X server
// (scripts/screenshots.sh runs it under Xvfb): the start screen, a selected
// group with its value, the same with the pop-up menu open, the game-over
// panel with the name entry and the About window. Every run plays the same games, so the pictures only change
// when the game's look does.
//
// Usage: zorbatrix-screenshots <output folder>   (in an empty working folder)

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "shell/about_window.hpp"
#include "shell/console.hpp"
#include "shell/controls.hpp"
#include "shell/main_window.hpp"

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
  void open(const std::string&) override {}
};

// The ball whose group is the largest, or 0 when no group is left.
int largest_group(const Game& game) {
  int best = 0, best_size = 1;
  for (int i = 1; i < game.board.count(); ++i) {
    if (!game.board.pcred[i].Visible) continue;
    Game probe = game;
    probe.pcred_Click(i);
    int size = 0;
    for (const Ball& ball : probe.board.pcred) size += ball.BorderStyle == 1;
    if (size > best_size) best = i, best_size = size;
  }
  return best;
}

void play_until_game_over(MainWindow& window) {
  while (!window.game().Picture3_Visible) {
    const int index = largest_group(window.game());
    if (index == 0) break;
    window.pcred_Click(index);
    window.pcred_Click(index);
  }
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

}  // namespace

int main(int argc, char* argv[]) {
  console::begin_start_up();
  QApplication app(argc, argv);
  console::end_start_up();
  if (argc != 2) {
    std::fprintf(stderr, "usage: zorbatrix-screenshots <output folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  Links links;
  MainWindow window([](const std::string&) {}, &links);
  window.findChild<QTimer*>("Timer1")->installEventFilter(new NoTicks(&window));
  window.move(0, 0);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  bool ok = shoot(&window, out, "start");

  // A first game, ended and entered into the table, so the next game over
  // shows a table that is not empty.
  window.Menu_Click(1);
  play_until_game_over(window);
  QTest::keyClicks(window.findChild<QLineEdit*>("Text1"), "Marieke");
  window.Command2_Click(0);

  window.pcred_Click(largest_group(window.game()));
  ok = ok && shoot(&window, out, "selection");
  window.Menu_MouseMove(1);  // the pointer on "New game"
  ok = ok && shoot(&window, out, "menu");
  window.Menu_MouseMove(88);

  play_until_game_over(window);
  QTest::keyClicks(window.findChild<QLineEdit*>("Text1"), "Player");
  ok = ok && shoot(&window, out, "game-over");

  window.Menu_Click(2);
  AboutWindow* about = window.about_window();
  if (!about || !QTest::qWaitForWindowExposed(about)) return 1;
  ok = ok && shoot(about, out, "about");
  return ok ? 0 : 1;
}
