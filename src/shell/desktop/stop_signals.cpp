#include "shell/desktop/stop_signals.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace zorbatrix::stop_signals {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};
int wake_fds[2] = {-1, -1};
volatile std::sig_atomic_t ended_by = 0;

// Should the game be caught in something that keeps the event loop from
// coming round, the signal still ends it this long after: one is enough.
constexpr unsigned kSecondsToEnd = 5;

// Ends the process as the signal that asked for the end does.
[[noreturn]] void end_now() {
  const int number = ended_by;
  std::signal(number, SIG_DFL);
  sigset_t just_it;
  sigemptyset(&just_it);
  sigaddset(&just_it, number);
  ::pthread_sigmask(SIG_UNBLOCK, &just_it, nullptr);
  std::raise(number);
  ::_exit(128 + number);  // the shell's own way to tell it, should the signal not end us
}

void on_overdue(int) { end_now(); }

// Only what is safe in a signal handler: one write, the default action
// back for the next one, and the end at the latest in kSecondsToEnd.
void on_signal(int number) {
  const int saved = errno;
  if (ended_by == 0) {
    ended_by = number;
    struct sigaction overdue = {};
    overdue.sa_handler = on_overdue;
    sigemptyset(&overdue.sa_mask);
    ::sigaction(SIGALRM, &overdue, nullptr);
    ::alarm(kSecondsToEnd);
  }
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(wake_fds[0], &byte, 1);
  std::signal(number, SIG_DFL);
  errno = saved;
}

}  // namespace

void end_the_game_on_them() {
  if (wake_fds[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wake_fds) != 0) return;
  auto* notifier = new QSocketNotifier(wake_fds[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char bytes[16];
    while (::read(wake_fds[1], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::exit(0);
  });
  struct sigaction action = {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kSignals) {
    // A signal ignored when the game started (nohup) stays ignored.
    struct sigaction before = {};
    if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(number, &action, nullptr);
  }
}

void end_as_the_signal_says() {
  if (ended_by != 0) end_now();
}

}  // namespace zorbatrix::stop_signals
