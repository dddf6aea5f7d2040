#include "shell/command_line.hpp"

#include <string_view>

namespace zorbatrix {

CommandLine read_command_line(int argc, const char* const* argv) {
  CommandLine asked;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--symbols") asked.symbols = true;
    if (word == "--no-symbols") asked.symbols = false;
    if (word == "--help" || word == "-h") asked.help = true;
    if (i + 1 < argc && (word == "-display" || word == "--display")) asked.display = argv[i + 1];
    if (i + 1 < argc && (word == "-platform" || word == "--platform")) asked.platform = argv[i + 1];
  }
  return asked;
}

}  // namespace zorbatrix
