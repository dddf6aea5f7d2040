#include "scores/score_table.hpp"

#include <algorithm>

#include "common/lenient_number.hpp"
#include "common/number_format.hpp"

namespace zorbatrix {

namespace {

constexpr std::size_t kNameLength = 15;

// Lower case of an ASCII or Latin-1 letter, accented ones included, by the
// game's own table: the machine's locale never changes the order.
unsigned char lower(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<unsigned char>(u + 0x20);
  return u;
}

bool less_ignoring_case(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

// A tab would split the name in the file, a line break the display's rows.
bool is_control(unsigned char c) { return c < 32 || (c >= 127 && c <= 159); }

std::string without_controls(std::string text) {
  std::erase_if(text, [](char c) { return is_control(static_cast<unsigned char>(c)); });
  return text;
}

std::string trim_spaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string clean_name(const std::string& name) {
  return trim_spaces(without_controls(name).substr(0, kNameLength));
}

std::string entry_line(long long score, const std::string& name) {
  return zero_padded(score, 8) + '\t' + clean_name(name);
}

void ScoreTable::add_line(const std::string& line) {
  lines_.insert(std::upper_bound(lines_.begin(), lines_.end(), line, less_ignoring_case), line);
}

void ScoreTable::add_entry(long long score, const std::string& name) {
  add_line(entry_line(score, name));
}

void ScoreTable::merge(const std::vector<ScorePair>& highest_first) {
  std::vector<bool> matched(lines_.size(), false);
  std::vector<std::string> added;
  for (const ScorePair& pair : highest_first) {
    const std::string line = entry_line(score_value(pair.score), pair.name);
    std::size_t i = 0;
    while (i < lines_.size() && (matched[i] || lines_[i] != line)) ++i;
    if (i < lines_.size()) {
      matched[i] = true;
    } else {
      added.push_back(line);
    }
  }
  // Lowest first: each line then goes above those that compare equal to it,
  // as it stood when the table was stored.
  for (auto line = added.rbegin(); line != added.rend(); ++line) add_line(*line);
}

double ScoreTable::lowest_score() const {
  if (lines_.empty()) return 0;
  const std::string& first = lines_.front();
  return val(first.substr(0, first.find('\t')));
}

std::vector<ScorePair> ScoreTable::best(int count) const {
  std::vector<ScorePair> pairs;
  for (auto line = lines_.rbegin(); line != lines_.rend() && static_cast<int>(pairs.size()) < count; ++line) {
    const auto tab = line->find('\t');
    pairs.push_back({line->substr(0, tab), tab == std::string::npos ? "" : line->substr(tab + 1)});
  }
  return pairs;
}

}  // namespace zorbatrix
