// Loaded into a Qt Widgets program with LD_PRELOAD by bench/startup.sh, so
// the game and the bare window are measured the same way and the game needs
// no switch of its own. It notes when the first frame of the first window
// has been painted and flushed, waits until one second after the launch,
// writes both figures and ends the process.
//
// FIRST_FRAME_T0   launch time, seconds since the epoch ("1765584000.123456"),
//                  taken by the script just before exec
// FIRST_FRAME_OUT  file that receives "first_frame_ms <ms> vmhwm_kib <KiB>"
// FIRST_FRAME_GRAB optional PNG file that receives the window as painted,
//                  for comparing builds
#include <locale.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr double kMemoryReadAfterSeconds = 1.0;

double now_seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The program measured runs in the player's locale (a German one writes
// "0,5"); the figures handed to and from the script are always written "0.5".
locale_t c_numbers() {
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  return c;
}

double launch_seconds() {
  const char* t0 = std::getenv("FIRST_FRAME_T0");
  if (t0 == nullptr) return now_seconds();
  const locale_t before = uselocale(c_numbers());
  const double seconds = std::strtod(t0, nullptr);
  uselocale(before);
  return seconds;
}

long peak_resident_kib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

void report_and_exit(double first_frame_ms) {
  const long hwm = peak_resident_kib();
  const char* out = std::getenv("FIRST_FRAME_OUT");
  std::FILE* file = out != nullptr ? std::fopen(out, "a") : stderr;
  if (file != nullptr) {
    uselocale(c_numbers());
    std::fprintf(file, "first_frame_ms %.3f vmhwm_kib %ld\n", first_frame_ms, hwm);
    if (file != stderr) std::fclose(file);
  }
  // Measured: nothing of the program's own shutdown belongs to the figures.
  std::_Exit(0);
}

class FirstFrameWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->isWindow()) {
        seen_ = true;
        // The window and all its children paint in one pass, then the
        // pass is flushed to the display; a zero timer runs after both.
        QTimer::singleShot(0, this, [widget] {
          if (const char* grab = std::getenv("FIRST_FRAME_GRAB")) widget->grab().save(grab);
          const double launched = launch_seconds();
          const double first_frame_ms = (now_seconds() - launched) * 1000.0;
          const double left = launched + kMemoryReadAfterSeconds - now_seconds();
          QTimer::singleShot(left > 0 ? static_cast<int>(left * 1000.0) : 0,
                             [first_frame_ms] { report_and_exit(first_frame_ms); });
        });
      }
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void install_watch() { QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(qApp)); }

// Runs when the program constructs its QApplication.
const bool registered = [] {
  qAddPreRoutine(install_watch);
  return true;
}();

}  // namespace
