#include "shell/command_line.hpp"

#include <algorithm>
#include <string_view>

namespace zorbatrix {

namespace {

// Qt's own options, as QGuiApplication, QApplication and the X11 plugin take
// them, with one dash or two. Refusing them would break a desktop's launcher
// or a player's habit that passes them to every Qt program.
// Those followed by their value as the next word:
constexpr std::string_view kQtWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowtitle", "qwindowicon",        "session",       "display", "geometry",
    "style",        "stylesheet",         "name",          "title",   "visual",
    "icon"};
// Those that stand alone:
constexpr std::string_view kQtAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
// Those whose value is joined to them (the Windows ones are harmless here):
constexpr std::string_view kQtJoined[] = {
    "qmljsdebugger=", "style=", "stylesheet=", "dialogs=", "fontengine=", "darkmode="};

template <std::size_t n>
bool among(std::string_view name, const std::string_view (&names)[n]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

template <std::size_t n>
bool begins_with_one_of(std::string_view name, const std::string_view (&prefixes)[n]) {
  return std::any_of(std::begin(prefixes), std::end(prefixes), [name](std::string_view prefix) {
    return name.starts_with(prefix) && name.size() > prefix.size();
  });
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
  CommandLine asked;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--symbols") {
      asked.symbols = true;
    } else if (word == "--no-symbols") {
      asked.symbols = false;
    } else if (word == "--help" || word == "-h") {
      asked.help = true;
    } else if (word == "--version") {
      asked.version = true;
    } else {
      // Qt reads "--platform" as "-platform".
      std::string_view name = word;
      if (name.starts_with("--")) name.remove_prefix(1);
      if (name.size() > 1 && name.front() == '-') {
        name.remove_prefix(1);
        if (among(name, kQtWithValue)) {
          // At the end of the line Qt takes the option without its value.
          if (i + 1 < argc) {
            if (name == "display") asked.display = argv[i + 1];
            if (name == "platform") asked.platform = argv[i + 1];
            ++i;
          }
          continue;
        }
        if (among(name, kQtAlone) || begins_with_one_of(name, kQtJoined)) continue;
      }
      if (!asked.unknown) asked.unknown = std::string(word);
    }
  }
  return asked;
}

}  // namespace zorbatrix
