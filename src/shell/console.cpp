#include "shell/console.hpp"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zorbatrix::console {

namespace {

constexpr int kCannotStartStatus = 1;

QtMessageHandler qt_handler = nullptr;
bool starting = false;
// What the command line asked Qt for, in place of the environment's.
QByteArray asked_display;
QByteArray asked_platform;

struct Held {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QList<Held>& held() {
  static QList<Held> messages;
  return messages;
}

// Qt makes its runtime folder itself when the session has none (a login
// through su, a bare X server) and says so every start; the player has
// nothing to do about it and the game never uses that folder.
bool is_session_notice(const QString& text) {
  return text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set") ||
         text.startsWith("QStandardPaths: runtime directory") ||
         text.startsWith("QStandardPaths: wrong permissions on runtime directory");
}

bool is_platform_category(const char* category) { return category && qstrncmp(category, "qt.qpa.", 7) == 0; }

[[noreturn]] void cannot_start(const QString& why) {
  std::fprintf(stderr, "zorbatrix: cannot start: %s\n", qPrintable(why.section('\n', 0, 0)));
  std::fflush(stderr);
  std::_Exit(kCannotStartStatus);
}

// The platform Qt was asked for, when its plugin was not there to load.
QByteArray missing_platform() {
  for (const Held& message : held())
    if (message.text.startsWith("Could not find the Qt platform plugin")) {
      const QByteArray platform = asked_platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : asked_platform;
      return platform.isEmpty() ? QByteArray("?") : platform;
    }
  return {};
}

[[noreturn]] void no_display() {
  const QByteArray display = asked_display.isEmpty() ? qgetenv("DISPLAY") : asked_display;
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  const QByteArray platform = asked_platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : asked_platform;
  if (const QByteArray missing = missing_platform(); !missing.isEmpty()) {
    std::fprintf(stderr, "zorbatrix: cannot start: Qt has no window system plugin \"%s\"\n", missing.constData());
  } else if (platform.startsWith("wayland") && asked_display.isEmpty()) {
    std::fprintf(stderr, "zorbatrix: cannot open the Wayland display %s\n",
                 (wayland.isEmpty() ? QByteArray("wayland-0") : wayland).constData());
  } else if (display.isEmpty() && wayland.isEmpty()) {
    std::fputs("zorbatrix: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set\n", stderr);
  } else {
    std::fprintf(stderr, "zorbatrix: cannot open the display %s\n",
                 (display.isEmpty() ? wayland : display).constData());
  }
  std::fflush(stderr);
  // Qt is half way through starting; nothing it holds needs tidying up.
  std::_Exit(kCannotStartStatus);
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (is_session_notice(text)) return;
  // Once the window stands, what Qt says in passing (no browser for a link,
  // a screen reader that went away) is nothing the player can act on; the
  // game tells what matters itself, in the window and through warn().
  if (!starting && type != QtFatalMsg) return;
  if (starting) {
    // The platform plugin's complaints while it connects mean nothing on
    // their own; held until the start succeeds or fails.
    if (type == QtFatalMsg) {
      if (text.contains("platform plugin")) no_display();
      cannot_start(text);
    }
    if (is_platform_category(context.category)) {
      held().append({type, context.category, text});
      return;
    }
  }
  qt_handler(type, context, text);
}

}  // namespace

void asked_for(const std::string& display, const std::string& platform) {
  asked_display = QByteArray::fromStdString(display);
  asked_platform = QByteArray::fromStdString(platform);
}

void begin_start_up() {
  starting = true;
  qt_handler = qInstallMessageHandler(handle);
}

void end_start_up() {
  starting = false;
  const QList<Held> messages = std::exchange(held(), {});
  for (const Held& message : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_handler(message.type, context, message.text);
  }
}

void warn(const std::string& text) {
  std::fprintf(stderr, "zorbatrix: %s\n", text.c_str());
  std::fflush(stderr);
}

}  // namespace zorbatrix::console
