#pragma once

#include <optional>
#include <string>

namespace zorbatrix {

// What the player asked for on the command line. Qt's own options
// (-platform and the like) are left to Qt; any other word is refused.
struct CommandLine {
  std::optional<bool> symbols;  // --symbols or --no-symbols, the last one given
  bool help = false;            // --help or -h
  bool version = false;         // --version
  // The first word that is neither the game's option nor Qt's (a plain word
  // too: the game opens no files).
  std::optional<std::string> unknown;
  // Qt's own -display and -platform (or --display, --platform), seen so
  // that a failed start can say what failed.
  std::string display;
  std::string platform;
};

CommandLine read_command_line(int argc, const char* const* argv);

}  // namespace zorbatrix
