#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zorbatrix {

// A file one of Qt's options names, which Qt reads whole as it starts.
struct NamedFile {
  std::string option;  // the option as given, without a joined value
  std::string path;
  std::size_t most = 0;  // the largest such a file sensibly is, in bytes
};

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
  std::vector<NamedFile> files;  // in the order given
};

CommandLine read_command_line(int argc, const char* const* argv);

// Why Qt must not be given the first of the named files that is no readable
// plain file of a sensible size (a device would be read on for ever), in one
// line; nothing when every one is fit.
std::optional<std::string> unfit_file(const CommandLine& asked);

}  // namespace zorbatrix
