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

[[noreturn]] void no_display() {
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (display.isEmpty() && wayland.isEmpty()) {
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
