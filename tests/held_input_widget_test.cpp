// Input that arrives while a click runs waits until the click is done, never
// running inside it, and must then run at once, not when some later event
// happens to wake the event loop. The events are posted the way the window
// system posts them, so they queue up exactly as a player's would.
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/views/twips_rect.hpp"
#include "shell/windows/main_window.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "support/group_probe.hpp"
#include "support/window_checks.hpp"

using zorbatrix::ClickOutcome;
using zorbatrix::GameSetup;
using zorbatrix::MainWindow;

using zorbatrix::testing::is_removal_cue;

class HeldInputTest : public QObject {
  Q_OBJECT
 private slots:
  void a_click_and_a_close_during_a_click_run_as_soon_as_it_is_done() {
    std::vector<std::string> cues;
    std::function<void()> during_removal;
    MainWindow window([&](const std::string& cue) {
      cues.push_back(cue);
      if (is_removal_cue(cue) && during_removal) std::exchange(during_removal, nullptr)();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.run(zorbatrix::Command::NewGame);        // a new game...
    GameSetup::timer(window.game()).period_ms = 0;  // ...without ticks: nothing else may wake the loop
    const int group = zorbatrix::testing::ball_with_a_group(window.game());
    QVERIFY(group > 0);
    auto* sprite = window.findChild<QWidget*>(QString("pcred(%1)").arg(group));
    QTest::mouseClick(sprite, Qt::LeftButton);
    QVERIFY(!cues.empty() && cues.back() == "select.wav");

    // While the removal runs, as its cue starts: a click on a ball that
    // stays, then a close request, both from the window system.
    QWidget* field = window.findChild<QWidget*>("picfield");
    QWindow* handle = window.windowHandle();
    during_removal = [&] {
      const zorbatrix::Game& game = window.game();
      int other = 0;
      for (int i = 1; i < game.board().count() && !other; ++i)
        if (game.board().balls[i].visible) other = i;
      const zorbatrix::Ball& ball = game.board().balls[other];
      const QPoint centre(zorbatrix::px(ball.left + ball.width / 2), zorbatrix::px(ball.top + ball.height / 2));
      const QPointF local = field->mapTo(&window, centre);
      const QPointF global = window.mapToGlobal(local);
      using Async = QWindowSystemInterface::AsynchronousDelivery;
      QWindowSystemInterface::handleMouseEvent<Async>(handle, local, global, Qt::LeftButton, Qt::LeftButton,
                                                      QEvent::MouseButtonPress);
      QWindowSystemInterface::handleMouseEvent<Async>(handle, local, global, Qt::NoButton, Qt::LeftButton,
                                                      QEvent::MouseButtonRelease);
      QWindowSystemInterface::handleCloseEvent<Async>(handle);
    };
    QTest::mouseClick(sprite, Qt::LeftButton);
    QVERIFY(!during_removal);
    const std::size_t cues_of_the_removal = cues.size();
    QVERIFY(window.isVisible());  // waited while the click ran

    // Only a guard: its tick would wake the loop too, so when it fires first
    // the held-back input was stranded.
    bool stranded = false;
    QTimer::singleShot(5000, &window, [&] {
      stranded = true;
      QApplication::exit(1);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!stranded);
    QVERIFY(!window.isVisible());
    QCOMPARE(cues.size(), cues_of_the_removal + 1);  // the second click was handled, then the close
    QVERIFY(cues.back() == "select.wav" || cues.back() == "wrong.wav");
  }
};

int main(int argc, char* argv[]) {
  // The plain Unix event loop sleeps, as the X11 one does, until something
  // wakes it: input held back and then forgotten waits there.
  qputenv("QT_NO_GLIB", "1");
  QApplication app(argc, argv);
  HeldInputTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "held_input_widget_test.moc"
