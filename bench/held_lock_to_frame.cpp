// Enter on the name entry while another holder keeps "HiScore.dat.lock":
// the time until the click's handler returns and until the window's next
// paint, over a few games played to their end, offscreen, in a fresh
// folder. The save is put off and tried again from a timer, so neither
// may wait for the lock.
//
//   build/bench/held-lock-to-frame [games]   (default 10)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/views/controls.hpp"
#include "shell/windows/main_window.hpp"
#include "support/group_probe.hpp"
#include "support/whole_game.hpp"
#include "support/widget_driving.hpp"

using zorbatrix::MainWindow;
using zorbatrix::testing::play_to_the_end;

namespace {

class PaintCount : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QTemporaryDir folder;
  if (!folder.isValid() || chdir(folder.path().toLocal8Bit().constData()) != 0) return 1;

  zorbatrix::testing::RecordingLinks links;
  MainWindow window([](const std::string&) {}, &links);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  const int held = ::open("HiScore.dat.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (held < 0 || ::flock(held, LOCK_EX) != 0) return 1;

  PaintCount paints;
  app.installEventFilter(&paints);
  std::vector<double> handler_ms, paint_ms;
  while (static_cast<int>(handler_ms.size()) < games) {
    if (!play_to_the_end(window)) return 1;
    auto* field = window.findChild<QLineEdit*>("Text1");
    if (!field->isVisible()) continue;  // a score too low for the table
    QTest::keyClicks(field, "Ann");
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(field, Qt::Key_Return);
    handler_ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    paints.count = 0;
    window.update();
    while (paints.count == 0) QCoreApplication::processEvents();
    paint_ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (!window.game().save_state().lock_held) return 1;  // the lock was not felt
  }
  std::printf("%d games, Enter while another holder keeps the lock (offscreen), medians and worst\n", games);
  std::printf("Enter to its handler's return   %8.2f ms %8.2f ms\n", median(handler_ms),
              *std::max_element(handler_ms.begin(), handler_ms.end()));
  std::printf("Enter to the next paint         %8.2f ms %8.2f ms\n", median(paint_ms),
              *std::max_element(paint_ms.begin(), paint_ms.end()));
  ::close(held);
  return 0;
}
