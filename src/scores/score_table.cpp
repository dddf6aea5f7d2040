#include "scores/score_table.hpp"

#include <algorithm>
#include <cctype>

#include "common/lenient_number.hpp"
#include "common/number_format.hpp"

namespace zorbatrix {

namespace {

constexpr std::size_t kNameLength = 15;

bool less_ignoring_case(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

std::string trim_spaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string entry_line(long long score, const std::string& name) {
  return zero_padded(score, 8) + '\t' + trim_spaces(name.substr(0, kNameLength));
}

void ScoreTable::add_line(const std::string& line) {
  lines_.insert(std::upper_bound(lines_.begin(), lines_.end(), line, less_ignoring_case), line);
}

void ScoreTable::add_entry(long long score, const std::string& name) {
  add_line(entry_line(score, name));
}

double ScoreTable::lowest_score() const {
  if (lines_.empty()) return 0;
  const std::string& first = lines_.front();
  return val(first.substr(0, first.find('\t')));
}

}  // namespace zorbatrix
