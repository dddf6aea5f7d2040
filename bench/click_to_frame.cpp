// A removing click in the real window, from the mouse press to the end of
// the repaint it causes, against one forced full repaint of the window, both
// measured in the same run on Qt's offscreen platform.
//
//   build/bench/click-to-frame [rounds] [sound]   (default 200 rounds, no sound)
//
// With "sound" the cues are played for real, from the working folder, by
// the sound module beside the program (bench/hostile_click_to_frame.sh).
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "shell/views/controls.hpp"
#include "shell/windows/main_window.hpp"
#include "support/group_probe.hpp"

using zorbatrix::BallSprite;
using zorbatrix::Board;
using zorbatrix::MainWindow;

namespace {

class NoLinks : public zorbatrix::LinkOpener {
 public:
  bool open(const std::string&) override { return true; }
};

// Runs everything pending, the repaints included.
void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Counts the paint events of every widget.
class PaintCount : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// CPU time of this thread: on a shared machine it leaves out the time the
// thread waited for a core, which wall time does not.
double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

  NoLinks links;
  // By default cues are handed to no sound at all: the sound works on
  // threads of its own and never on the click's path.
  const bool with_sound = argc > 2 && std::string(argv[2]) == "sound";
  const MainWindow::CuePlayer cues = with_sound ? MainWindow::CuePlayer{} : [](const std::string&) {};
  MainWindow window(cues, &links);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  window.run(zorbatrix::Command::NewGame);  // New game
  settle();

  PaintCount paints;
  app.installEventFilter(&paints);
  int click_paints = 0, late_paints = 0;
  std::vector<double> click_ms, repaint_ms, click_cpu_ms, repaint_cpu_ms;
  QElapsedTimer clock;
  double cpu_start = 0;
  while (static_cast<int>(click_ms.size()) < rounds) {
    const int index = zorbatrix::testing::ball_with_partner(window.game().board());
    if (index == 0) {  // game over: OK deals the next board
      window.confirm_name();
      settle();
      continue;
    }
    auto* ball = window.findChild<BallSprite*>(QString("pcred(%1)").arg(index));
    const QPoint spot = ball->rect().center();
    QTest::mouseClick(ball, Qt::LeftButton, {}, spot);  // selects the group
    settle();

    paints.count = 0;
    clock.start();
    cpu_start = thread_cpu_ms();
    QTest::mousePress(ball, Qt::LeftButton, {}, spot);
    QTest::mouseRelease(ball, Qt::LeftButton, {}, spot);  // removes it
    settle();
    click_cpu_ms.push_back(thread_cpu_ms() - cpu_start);
    click_ms.push_back(clock.nsecsElapsed() / 1e6);
    click_paints += paints.count;
    paints.count = 0;
    settle();
    late_paints += paints.count;  // the click's repaint was over when the clock stopped

    clock.start();
    cpu_start = thread_cpu_ms();
    window.repaint();
    repaint_cpu_ms.push_back(thread_cpu_ms() - cpu_start);
    repaint_ms.push_back(clock.nsecsElapsed() / 1e6);
    settle();
  }

  std::printf("medians of %d removing clicks and %d full repaints, alternately, offscreen\n", rounds, rounds);
  std::printf("%-40s %12s %12s\n", "", "wall (ms)", "CPU (ms)");
  std::printf("%-40s %12.3f %12.3f\n", "removing click: press to repaint done", median(click_ms), median(click_cpu_ms));
  std::printf("%-40s %12.3f %12.3f\n", "full repaint of the window", median(repaint_ms), median(repaint_cpu_ms));
  std::printf("%-40s %11.2fx %11.2fx\n", "click vs full repaint", median(click_ms) / median(repaint_ms),
              median(click_cpu_ms) / median(repaint_cpu_ms));
  std::printf("paint events: %d within the timed clicks, %d after them\n", click_paints, late_paints);
  return 0;
}
