// Writes the game's keys (src/shell/key_list.hpp) in English for the
// documents that list them, so that none of them is kept by hand.
//
//   key_table --markdown                  the README's table, on stdout
//   key_table --man <template> <output>   the manual page, its {{keys}} line
//                                         replaced by one paragraph per key

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "shell/key_list.hpp"

namespace {

std::string markdown() {
  std::string table = "| key | does |\n|---|---|\n";
  for (const zorbatrix::KeyHelp& key : zorbatrix::key_list())
    table += std::string("| ") + key.keys.text + " | " + key.does.text + " |\n";
  return table;
}

// Text as roff reads it: a backslash escaped, and no line that starts with
// a control character. The texts' dashes are hyphens ("game-over"), as roff
// takes a plain one.
std::string roff(std::string_view text) {
  std::string out = "\\&";
  for (const char c : text) out += c == '\\' ? std::string("\\e") : std::string(1, c);
  return out;
}

std::string man_keys() {
  std::string section;
  for (const zorbatrix::KeyHelp& key : zorbatrix::key_list())
    section += ".TP\n.B " + roff(key.keys.text) + "\n" + roff(key.does.text) + "\n";
  return section;
}

bool man(const char* template_file, const char* output_file) {
  std::ifstream in(template_file);
  if (!in) {
    std::fprintf(stderr, "key_table: cannot read %s\n", template_file);
    return false;
  }
  std::ostringstream page;
  bool placed = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "{{keys}}") {
      page << man_keys();
      placed = true;
    } else {
      page << line << '\n';
    }
  }
  if (!placed) {
    std::fprintf(stderr, "key_table: %s has no {{keys}} line\n", template_file);
    return false;
  }
  std::ofstream out(output_file);
  out << page.str();
  out.close();
  if (!out) {
    std::fprintf(stderr, "key_table: cannot write %s\n", output_file);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--markdown" && argc == 2) {
    std::cout << markdown() << std::flush;
    return std::cout ? 0 : 1;
  }
  if (mode == "--man" && argc == 4) return man(argv[2], argv[3]) ? 0 : 1;
  std::fputs("usage: key_table --markdown | --man <template> <output>\n", stderr);
  return 2;
}
