#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scores/player_name.hpp"
#include "scores/score_entry.hpp"

namespace zorbatrix {

// The high-score table: lines "0#######<tab>name", kept in
// ascending order of the whole line with letter case ignored, so line 0
// holds the lowest score.
class ScoreTable {
 public:
  void clear() { entries_.clear(); }
  // Adds the entry at its sorted place (after any that compares equal). This
  // is where every name enters the table, so this is where it is cleaned.
  // Returns the entry as added.
  ScoreEntry add_entry(long long score, std::string_view name, NameFrom from = NameFrom::File);
  // Adds the entries of a stored table (highest first) that this table does
  // not hold yet: an entry held already counts once. Entries that compare
  // equal stand in the order they were stored in, across any number of saves.
  void merge(const std::vector<ScoreEntry>& highest_first);

  int count() const { return static_cast<int>(entries_.size()); }
  const ScoreEntry& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  // The entry as the list holds it: "0#######<tab>name".
  std::string line(int index) const { return entry_line(entry(index)); }

  // The score of line 0: the lowest score listed, 0 when the table is empty.
  long long lowest_score() const { return entries_.empty() ? 0 : entries_.front().score; }

  // The highest `count` entries, highest first, as the file takes them.
  std::vector<ScoreEntry> best(int count) const;

  static std::string entry_line(const ScoreEntry& entry);

 private:
  void insert(ScoreEntry entry);

  std::vector<ScoreEntry> entries_;
};

}  // namespace zorbatrix
