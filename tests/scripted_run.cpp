// One scripted run of the real game, start to end, as a player would go
// through it: a new game from the menu, moves, a bomb, play to the game
// over, a name entered, the About window shown, put away and closed, and a
// new game again; then the program ends. scripts/leak_check.sh runs it under
// LeakSanitizer. It fails (exit 1) when a step does not do what it should.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "shell/windows/about_window.hpp"
#include "shell/windows/main_window.hpp"
#include "support/fakes.hpp"
#include "support/group_probe.hpp"
#include "support/widget_driving.hpp"

using zorbatrix::ClickOutcome;
using zorbatrix::MainWindow;
using zorbatrix::testing::click_on;
using zorbatrix::testing::move_onto;

namespace {

bool failed = false;

void step(bool ok, const char* what) {
  std::fprintf(stderr, "%s: %s\n", ok ? "done" : "FAILED", what);
  failed = failed || !ok;
}

QWidget* control(QWidget* window, const char* name) { return window->findChild<QWidget*>(name); }

bool choose(MainWindow& window, int command) {
  return move_onto(control(&window, "Menu(0)")) &&
         move_onto(control(&window, qPrintable(QString("Menu(%1)").arg(command)))) &&
         click_on(control(&window, qPrintable(QString("Menu(%1)").arg(command))));
}

bool click_ball(MainWindow& window, int index) {
  return click_on(control(&window, qPrintable(QString("pcred(%1)").arg(index))));
}

bool remove_a_group(MainWindow& window) {
  const int index = zorbatrix::testing::ball_with_a_group(window.game());
  return index > 0 && click_ball(window, index) && click_ball(window, index);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // A folder of its own, so no high-score file of another run comes in or
  // is left behind; the cues are copied in from the folder named by the
  // first argument, if any.
  QTemporaryDir folder;
  if (!folder.isValid()) return 1;
  const QDir sounds(argc > 1 ? argv[1] : "");
  if (argc > 1)
    for (const QString& cue : sounds.entryList({"*.wav"})) QFile::copy(sounds.filePath(cue), folder.filePath(cue));
  QDir::setCurrent(folder.path());

  zorbatrix::testing::RecordingLinks links;
  {
    MainWindow window({}, &links);  // cues through the real sound player
    window.show();
    step(QTest::qWaitForWindowExposed(&window), "window shown");

    step(choose(window, 1), "new game from the menu");
    for (int move = 0; move < 3; ++move) step(remove_a_group(window), "a group removed");

    int ticks = 0;
    while (window.game().board().bomb == 0 && ticks++ < 20000) window.tick();
    const int bomb = window.game().board().bomb;
    step(bomb > 0 && window.game().board().balls[bomb].visible && click_ball(window, bomb), "a bomb blasted");

    int moves = 0;
    while (!window.game().game_over_shown() && moves++ < 132) remove_a_group(window);
    step(window.game().game_over_shown(), "played to the game over");

    auto* name = window.findChild<QLineEdit*>("Text1");
    step(name->isVisible(), "name entry open");
    QTest::keyClicks(name, "Leak Hunter");
    QTest::keyClick(name, Qt::Key_Return);
    step(window.game().table().count() == 1 && !window.game().game_over_shown(), "name recorded, next game dealt");

    step(choose(window, 2) && window.about_window() && window.about_window()->isVisible(), "About window shown");
    step(click_on(control(window.about_window(), "Label1")) && window.about_window()->isHidden(),
         "About window put away");
    step(choose(window, 2), "About window shown again");
    QPointer<zorbatrix::AboutWindow> about = window.about_window();
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    step(!about, "About window closed through its frame");

    step(choose(window, 1) && remove_a_group(window), "new game again, a group removed");
    window.close();
  }
  return failed ? 1 : 0;
}
