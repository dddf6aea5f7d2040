#include "scores/score_table.hpp"

#include <algorithm>

#include "common/number_format.hpp"

namespace zorbatrix {

namespace {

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

}  // namespace

std::string ScoreTable::entry_line(const ScoreEntry& entry) {
  return zero_padded(entry.score, kRules.score_digits) + '\t' + entry.name;
}

void ScoreTable::insert(ScoreEntry entry) {
  const std::string line = entry_line(entry);
  const auto place = std::upper_bound(
      entries_.begin(), entries_.end(), line,
      [](const std::string& text, const ScoreEntry& other) { return less_ignoring_case(text, entry_line(other)); });
  entries_.insert(place, std::move(entry));
}

ScoreEntry ScoreTable::add_entry(long long score, std::string_view name, NameFrom from) {
  ScoreEntry entry{score, clean_name(name, from)};
  insert(entry);
  return entry;
}

void ScoreTable::merge(const std::vector<ScoreEntry>& highest_first) {
  std::vector<bool> matched(entries_.size(), false);
  std::vector<ScoreEntry> added;
  for (const ScoreEntry& pair : highest_first) {
    ScoreEntry entry{pair.score, clean_name(pair.name, NameFrom::File)};
    std::size_t i = 0;
    while (i < entries_.size() && (matched[i] || entries_[i] != entry)) ++i;
    if (i < entries_.size()) {
      matched[i] = true;
    } else {
      added.push_back(std::move(entry));
    }
  }
  // Lowest first: each entry then goes above those that compare equal to it,
  // as it stood when the table was stored.
  std::reverse(added.begin(), added.end());
  for (ScoreEntry& entry : added) insert(std::move(entry));
}

std::vector<ScoreEntry> ScoreTable::best(int count) const {
  std::vector<ScoreEntry> pairs;
  for (auto entry = entries_.rbegin(); entry != entries_.rend() && static_cast<int>(pairs.size()) < count; ++entry) {
    pairs.push_back({entry->score, entry->name});
  }
  return pairs;
}

}  // namespace zorbatrix
