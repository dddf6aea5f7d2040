#include "shell/desktop/command_line.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// Qt's options that name a file, and the largest file each sensibly takes.
constexpr std::size_t kMiB = std::size_t{1024} * 1024;
struct FileOption {
  std::string_view name;
  std::size_t most;
};
constexpr FileOption kQtFileOptions[] = {{"stylesheet", kMiB}, {"qwindowicon", 16 * kMiB}, {"icon", 16 * kMiB}};

void note_file(CommandLine& asked, std::string_view word, std::string_view name, std::string_view path) {
  for (const FileOption& option : kQtFileOptions)
    if (option.name == name) asked.files.push_back({std::string(word), std::string(path), option.most});
}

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
            note_file(asked, word, name, argv[i + 1]);
            ++i;
          }
          continue;
        }
        if (among(name, kQtAlone)) continue;
        if (begins_with_one_of(name, kQtJoined)) {
          const auto equals = word.find('=');
          note_file(asked, word.substr(0, equals), name.substr(0, name.find('=')), word.substr(equals + 1));
          continue;
        }
      }
      if (!asked.unknown) asked.unknown = std::string(word);
    }
  }
  return asked;
}

std::optional<std::string> unfit_file(const CommandLine& asked) {
  for (const NamedFile& file : asked.files) {
    const std::string named = file.option + " \"" + file.path + "\": ";
    // Opening never waits, on a pipe or a device put in the file's place.
    const int fd = ::open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return named + std::strerror(errno);
    struct stat st = {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!plain) return named + "not a plain file";
    if (static_cast<std::size_t>(st.st_size) > file.most)
      return named + "larger than " + std::to_string(file.most / kMiB) + " MiB";
  }
  return std::nullopt;
}

}  // namespace zorbatrix
