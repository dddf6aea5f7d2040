#include "shell/desktop/console.hpp"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// libwayland writes its complaints ("XDG_RUNTIME_DIR is invalid") straight
// to stderr, through a handler of its own; Qt loads it with its Wayland
// plugin. Loaded here first, its lines go with Qt's: held while the game
// starts, on stderr as before once it stands.
constexpr const char* kWaylandLibrary = "libwayland-client.so.0";
constexpr const char* kWaylandCategory = "wayland";
using WaylandLog = void (*)(const char* format, va_list arguments);

void wayland_said(const char* format, va_list arguments) {
  if (!starting) {
    std::vfprintf(stderr, format, arguments);
    return;
  }
  char line[1024];
  std::vsnprintf(line, sizeof line, format, arguments);
  held().append({QtWarningMsg, kWaylandCategory, QString::fromLocal8Bit(line).trimmed()});
}

void hold_wayland_lines() {
  static bool done = false;
  if (std::exchange(done, true)) return;
  void* wayland = ::dlopen(kWaylandLibrary, RTLD_LAZY | RTLD_LOCAL);
  if (wayland == nullptr) return;  // no Wayland on this machine: nothing to say either
  using SetHandler = void (*)(WaylandLog);
  auto set_handler = reinterpret_cast<SetHandler>(::dlsym(wayland, "wl_log_set_handler_client"));
  if (set_handler != nullptr) set_handler(wayland_said);
  // Stays loaded: the handler is ours for the rest of the run.
}

[[noreturn]] void cannot_start(const QString& why) {
  std::fprintf(stderr, "zorbatrix: cannot start: %s\n", qPrintable(why.section('\n', 0, 0)));
  std::fflush(stderr);
  std::_Exit(kCannotStartStatus);
}

// The Debian package that ships each of Qt's window-system plugins, for the
// player to install when one is missing; null for a name Qt has no plugin of.
const char* package_of(const QByteArray& plugin) {
  struct Shipped {
    const char* plugin;
    const char* package;
  };
  static constexpr Shipped kShipped[] = {
      {"xcb", "libqt6gui6"},           {"offscreen", "libqt6gui6"},    {"minimal", "libqt6gui6"},
      {"linuxfb", "libqt6gui6"},       {"vkkhrdisplay", "libqt6gui6"}, {"eglfs", "libqt6opengl6"},
      {"minimalegl", "libqt6opengl6"}, {"vnc", "qt6-qpa-plugins"},
  };
  // wayland, wayland-egl, wayland-brcm and the rest all come with Qt's Wayland module.
  if (plugin.startsWith("wayland")) return "qt6-wayland";
  for (const Shipped& shipped : kShipped)
    if (plugin == shipped.plugin) return shipped.package;
  return nullptr;
}

struct MissingPlugin {
  QByteArray name;
  QString folder;  // where Qt was told to look (-platformpluginpath and the like), empty for its own place
};

// The window-system plugin Qt was asked for, when it was not there to load.
std::optional<MissingPlugin> missing_plugin() {
  static const QRegularExpression said(
      QStringLiteral(R"re(^Could not find the Qt platform plugin "([^"]*)" in "([^"]*)")re"));
  for (const Held& message : held()) {
    const QRegularExpressionMatch match = said.match(message.text);
    if (!match.hasMatch()) continue;
    QByteArray name = match.captured(1).toUtf8();
    if (name.isEmpty()) name = asked_platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : asked_platform;
    return MissingPlugin{name.isEmpty() ? QByteArray("?") : name, match.captured(2)};
  }
  return std::nullopt;
}

[[noreturn]] void no_plugin(const MissingPlugin& missing) {
  // Qt looks in a folder it was told of before its own place, and says only
  // the first; the package brings the plugin to its own place.
  const QByteArray where =
      missing.folder.isEmpty() ? QByteArray() : " (looked for in " + missing.folder.toLocal8Bit() + " too)";
  if (const char* package = package_of(missing.name)) {
    std::fprintf(stderr,
                 "zorbatrix: cannot start: Qt's window system plugin \"%s\" is not installed%s; "
                 "install the package %s\n",
                 missing.name.constData(), where.constData(), package);
  } else {
    std::fprintf(stderr, "zorbatrix: cannot start: Qt has no window system plugin \"%s\"%s\n", missing.name.constData(),
                 where.constData());
  }
  std::fflush(stderr);
  std::_Exit(kCannotStartStatus);
}

[[noreturn]] void no_display() {
  if (const std::optional<MissingPlugin> missing = missing_plugin()) no_plugin(*missing);
  const QByteArray display = asked_display.isEmpty() ? qgetenv("DISPLAY") : asked_display;
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  const QByteArray platform = asked_platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : asked_platform;
  if (platform.startsWith("wayland") && asked_display.isEmpty()) {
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
    // What Qt and its window system say while they connect means nothing
    // on its own; held until the start succeeds (then shown) or fails
    // (then the game's one line says it).
    if (type == QtFatalMsg) {
      if (text.contains("platform plugin")) no_display();
      cannot_start(text);
    }
    held().append({type, context.category, text});
    return;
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
  hold_wayland_lines();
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
