// From a resize of the real window to the end of the frame it causes, on
// Qt's offscreen platform: every control re-placed and the whole window
// painted, its pictures stretched (crisp:0), and then the frame once the
// size has settled, every picture drawn anew for the new scale (crisp:1).
// Each round comes from another scale, as dragging the window's corner
// does. Memory: the process's resident size
// with the window shown at that size.
//
//   build/bench/resize-to-frame [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "shell/windows/main_window.hpp"

namespace {

class NoLinks : public zorbatrix::LinkOpener {
 public:
  bool open(const std::string&) override { return true; }
};

// Resident and peak memory of the process, in MiB (Linux).
double status_mib(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ')[0].toDouble() / 1024;
  return 0;
}

// The one window the benchmarks share, made on first use; gone before the application.
std::unique_ptr<zorbatrix::MainWindow> shared_window;

zorbatrix::MainWindow& window() {
  static NoLinks links;
  if (!shared_window) {
    shared_window = std::make_unique<zorbatrix::MainWindow>([](const std::string&) {}, &links);
    shared_window->show();
    // Sizes are only timed on a window the platform shows.
    if (!QTest::qWaitForWindowExposed(shared_window.get())) std::abort();
    shared_window->run(zorbatrix::Command::NewGame);
  }
  return *shared_window;
}

// Resizes, then runs the event loop until the frame is painted: the
// pictures stand in, stretched, while the size may still change.
void resize_to_frame(zorbatrix::MainWindow& shown, QSize size) {
  shown.resize(size);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  shown.repaint();
}

// Then the frame the window paints once its size has settled, every picture
// drawn for it (the pause before it left out).
void crisp_frame(zorbatrix::MainWindow& shown) {
  shown.draw_crisp();
  shown.repaint();
}

// Arguments: the width and height the window is resized to, from a size a
// few pixels less (untimed); whether the crisp frame follows (1) or not (0).
void BM_ResizeToFrame(benchmark::State& state) {
  zorbatrix::MainWindow& shown = window();
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const bool crisp = state.range(2) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    resize_to_frame(shown, size - QSize(8, 8));
    crisp_frame(shown);
    state.ResumeTiming();
    resize_to_frame(shown, size);
    if (crisp) crisp_frame(shown);
  }
  state.counters["rss_mib"] = status_mib("VmRSS:");
  state.counters["peak_mib"] = status_mib("VmHWM:");
}
BENCHMARK(BM_ResizeToFrame)
    ->ArgNames({"w", "h", "crisp"})
    ->ArgsProduct({{729}, {603}, {0, 1}})    // scale 1, and just under
    ->ArgsProduct({{1458}, {1206}, {0, 1}})  // scale 2
    ->ArgsProduct({{3840}, {2160}, {0, 1}})  // a 4K screen, full
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window brought to 4K once, as a full-screen start does, and left there:
// what it holds in memory then.
void BM_MemoryAt4K(benchmark::State& state) {
  zorbatrix::MainWindow& shown = window();
  for (auto _ : state) {
    resize_to_frame(shown, QSize(3840, 2160));
    crisp_frame(shown);
  }
  state.counters["rss_mib"] = status_mib("VmRSS:");
  state.counters["peak_mib"] = status_mib("VmHWM:");
}
BENCHMARK(BM_MemoryAt4K)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  shared_window.reset();
  return 0;
}
