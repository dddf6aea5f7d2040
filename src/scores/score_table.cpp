#include "scores/score_table.hpp"

#include <algorithm>
#include <cctype>

#include "common/number_format.hpp"

namespace zorbatrix {

namespace {

constexpr int kScoreDigits = 8;

// Lower case of a Latin-1 letter, accented ones included.
unsigned char lower(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<unsigned char>(u + 0x20);
  return static_cast<unsigned char>(std::tolower(u));
}

bool less_ignoring_case(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

}  // namespace

std::string ScoreTable::entry_line(const ScoreEntry& entry) {
  return zero_padded(entry.score, kScoreDigits) + '\t' + entry.name;
}

void ScoreTable::add_entry(long long score, std::string_view name, NameFrom from) {
  ScoreEntry entry{score, clean_name(name, from)};
  const std::string line = entry_line(entry);
  const auto place = std::upper_bound(entries_.begin(), entries_.end(), line,
                                      [](const std::string& text, const ScoreEntry& other) {
                                        return less_ignoring_case(text, entry_line(other));
                                      });
  entries_.insert(place, std::move(entry));
}

std::vector<ScorePair> ScoreTable::best(int count) const {
  std::vector<ScorePair> pairs;
  for (auto entry = entries_.rbegin(); entry != entries_.rend() && static_cast<int>(pairs.size()) < count; ++entry) {
    pairs.push_back({zero_padded(entry->score, kScoreDigits), entry->name});
  }
  return pairs;
}

}  // namespace zorbatrix
