// Writes the game's keys (src/commands/key_list.hpp) and rules
// (src/common/rules.hpp) in English into the documents that tell them, so
// that none of them is kept by hand.
//
//   doc_texts --keys                     the README's table of keys, on stdout
//   doc_texts --rules                    the README's "## Rules" section, on stdout
//   doc_texts --readme <README.md>       puts both into the README in place
//   doc_texts --man <template> <output>  the manual page: its {{keys}} line
//                                        becomes one paragraph per key, and
//                                        each {{rule}} the rule as written there

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/key_list.hpp"
#include "common/formula.hpp"
#include "common/rules.hpp"

namespace {

using zorbatrix::kRules;

constexpr std::size_t kReadmeWidth = 76;  // the README's prose is wrapped at this column

// ---- the rules ----

// A time in seconds as the documents write it: 2.5, or 3 when it is whole.
std::string seconds(int milliseconds) {
  std::string text = std::to_string(milliseconds / 1000);
  if (int rest = milliseconds % 1000; rest != 0) {
    std::string fraction = std::to_string(1000 + rest).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text;
}

// The numbers the documents tell, by the names their templates use.
std::map<std::string, std::string> rule_values(std::string_view times, std::string_view minus) {
  return {
      {"group_value", zorbatrix::formula::written(kRules.group_value, times, minus)},
      {"two_balls", std::to_string(zorbatrix::group_value(2))},
      {"five_balls", std::to_string(zorbatrix::group_value(5))},
      {"ten_balls", std::to_string(zorbatrix::group_value(10))},
      {"bomb_seconds", seconds(zorbatrix::bomb_milliseconds())},
      {"cleanup_bonus", std::to_string(kRules.cleanup_bonus)},
      {"ranks_that_qualify", std::to_string(kRules.ranks_that_qualify)},
      {"longest_name", std::to_string(kRules.longest_name)},
  };
}

// `text` with each {{name}} of `values` put in; false when it names another.
bool fill_in(std::string& text, const std::map<std::string, std::string>& values) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t open; (open = text.find("{{", at)) != std::string::npos;) {
    const std::size_t close = text.find("}}", open);
    if (close == std::string::npos) break;
    const auto value = values.find(text.substr(open + 2, close - open - 2));
    if (value == values.end()) {
      std::fprintf(stderr, "doc_texts: no rule %s\n", text.substr(open, close + 2 - open).c_str());
      return false;
    }
    out += text.substr(at, open - at) + value->second;
    at = close + 2;
  }
  text = out + text.substr(at);
  return true;
}

// The README's rules, one paragraph a string.
constexpr const char* kReadmeRules[] = {
    "Click a ball to select its group, the balls of its colour joined to it left, right, above and below: its "
    "balls get a frame, and above the score you see what removing the group is worth, {{group_value}} points for "
    "n balls. Two balls are worth {{two_balls}} points, five balls {{five_balls}}, ten balls {{ten_balls}}. Click "
    "the group again to remove it: the balls above fall into the gap, and emptied columns gather at the left. A "
    "ball on its own cannot be removed.",
    "Now and then a ball turns into a bomb for about {{bomb_seconds}} seconds: click it to blast away the balls "
    "around it, whatever their colour. A blast scores what the selected group is worth, and nothing without a "
    "selection.",
    "Clearing the whole field earns {{cleanup_bonus}} extra points. The game is over when no two balls of the same "
    "colour touch. A score good enough for the table of the best {{ranks_that_qualify}} asks for your name, of up "
    "to {{longest_name}} characters.",
};

// `text` broken at blanks into lines of at most `width` characters.
std::string wrapped(const std::string& text, std::size_t width) {
  std::istringstream words(text);
  std::string out, line;
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line + "\n";
}

std::string readme_rules() {
  std::string section = "## Rules\n";
  for (const char* paragraph : kReadmeRules) {
    std::string text = paragraph;
    fill_in(text, rule_values("x", "-"));  // every name is in the table
    section += "\n" + wrapped(text, kReadmeWidth);
  }
  return section + "\n" +
         wrapped(
             "These numbers are the game's own, from `src/common/rules.hpp`, written here by `build/doc_texts "
             "--readme README.md` as they are into the How-to-play window and the manual page: a rule is changed "
             "there, never here.",
             kReadmeWidth);
}

// ---- the keys ----

std::string keys_markdown() {
  std::string table = "| key | does |\n|---|---|\n";
  for (const zorbatrix::KeyBinding& key : zorbatrix::key_list())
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
  for (const zorbatrix::KeyBinding& key : zorbatrix::key_list())
    section += ".TP\n.B " + roff(key.keys.text) + "\n" + roff(key.does.text) + "\n";
  return section;
}

// ---- the files ----

bool read(const char* name, std::vector<std::string>& lines) {
  std::ifstream in(name);
  if (!in) {
    std::fprintf(stderr, "doc_texts: cannot read %s\n", name);
    return false;
  }
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return true;
}

bool write(const char* name, const std::string& text) {
  std::ofstream out(name);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "doc_texts: cannot write %s\n", name);
  return static_cast<bool>(out);
}

bool man(const char* template_file, const char* output_file) {
  std::vector<std::string> lines;
  if (!read(template_file, lines)) return false;
  const auto values = rule_values("\\(mu", "\\-");
  std::string page;
  bool placed = false;
  for (std::string& line : lines) {
    if (line == "{{keys}}") {
      page += man_keys();
      placed = true;
    } else if (fill_in(line, values)) {
      page += line + "\n";
    } else {
      return false;
    }
  }
  if (!placed) {
    std::fprintf(stderr, "doc_texts: %s has no {{keys}} line\n", template_file);
    return false;
  }
  return write(output_file, page);
}

// The README with its table of keys (from its "| key | does |" heading to
// the first line that is no row) and its "## Rules" section (to the next
// heading of its level) as the game has them.
bool readme(const char* file) {
  std::vector<std::string> lines;
  if (!read(file, lines)) return false;
  std::string text;
  bool keys = false, rules = false;
  for (std::size_t i = 0; i < lines.size();) {
    if (lines[i] == "| key | does |") {
      text += keys_markdown();
      while (i < lines.size() && lines[i].starts_with("|")) ++i;
      keys = true;
    } else if (lines[i] == "## Rules") {
      text += readme_rules() + "\n";
      ++i;
      while (i < lines.size() && !lines[i].starts_with("## ")) ++i;
      rules = true;
    } else {
      text += lines[i++] + "\n";
    }
  }
  if (!keys || !rules) {
    std::fprintf(stderr, "doc_texts: %s has no %s\n", file, keys ? "\"## Rules\" section" : "\"| key | does |\" table");
    return false;
  }
  return write(file, text);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if ((mode == "--keys" || mode == "--rules") && argc == 2) {
    std::cout << (mode == "--keys" ? keys_markdown() : readme_rules()) << std::flush;
    return std::cout ? 0 : 1;
  }
  if (mode == "--readme" && argc == 3) return readme(argv[2]) ? 0 : 1;
  if (mode == "--man" && argc == 4) return man(argv[2], argv[3]) ? 0 : 1;
  std::fputs("usage: doc_texts --keys | --rules | --readme <README.md> | --man <template> <output>\n", stderr);
  return 2;
}
