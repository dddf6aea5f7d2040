// From a resize of the real window to the end of the frame it causes, on
// Qt's offscreen platform: every control re-placed, every picture drawn
// anew for the new scale, the whole window painted. Each round changes the
// scale (the size and a few pixels less, by turns), as dragging the
// window's corner does. Memory: the process's resident size with the
// window shown at that size.
//
//   build/bench/resize-to-frame [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTest>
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
    if (line.startsWith(field)) return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ')[0].toDouble() / 1024;
  return 0;
}

zorbatrix::MainWindow& window() {
  static NoLinks links;
  static const auto shown = [] {
    auto made = std::make_unique<zorbatrix::MainWindow>([](const std::string&) {}, &links);
    made->show();
    QTest::qWaitForWindowExposed(made.get());
    made->run(zorbatrix::Command::NewGame);
    return made;
  }();
  return *shown;
}

// Resizes, then runs the event loop until the frame is painted.
void resize_to_frame(zorbatrix::MainWindow& shown, QSize size) {
  shown.resize(size);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  shown.repaint();
}

// Arguments: the width and height the window is resized to.
void BM_ResizeToFrame(benchmark::State& state) {
  zorbatrix::MainWindow& shown = window();
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const QSize nearby = size - QSize(8, 8);
  bool there = false;
  for (auto _ : state) {
    resize_to_frame(shown, there ? nearby : size);
    there = !there;
  }
  resize_to_frame(shown, size);
  state.counters["rss_mib"] = status_mib("VmRSS:");
  state.counters["peak_mib"] = status_mib("VmHWM:");
}
BENCHMARK(BM_ResizeToFrame)
    ->ArgNames({"w", "h"})
    ->Args({729, 603})     // scale 1, and just under
    ->Args({1458, 1206})   // scale 2
    ->Args({3840, 2160})   // a 4K screen, full
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window brought to 4K once, as a full-screen start does, and left there:
// what it holds in memory then.
void BM_MemoryAt4K(benchmark::State& state) {
  zorbatrix::MainWindow& shown = window();
  for (auto _ : state) resize_to_frame(shown, QSize(3840, 2160));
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
  return 0;
}
