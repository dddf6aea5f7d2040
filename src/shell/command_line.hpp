#pragma once

#include <optional>
#include <string>

namespace zorbatrix {

// What the player asked for on the command line. Anything else there is
// left to Qt, which takes its own options (-platform and the like).
struct CommandLine {
  std::optional<bool> symbols;  // --symbols or --no-symbols, the last one given
  bool help = false;            // --help or -h
  // Qt's own -display and -platform (or --display, --platform), seen so
  // that a failed start can say what failed.
  std::string display;
  std::string platform;
};

CommandLine read_command_line(int argc, const char* const* argv);

}  // namespace zorbatrix
