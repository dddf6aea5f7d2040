#pragma once

#include <string>
#include <vector>

#include "scores/score_pair.hpp"

namespace zorbatrix {

// The high-score table `List1`: lines "0#######<tab>name", kept in
// ascending order of the whole line with letter case ignored, so line 0
// holds the lowest score.
class ScoreTable {
 public:
  void clear() { lines_.clear(); }
  // Adds a line at its sorted place (after any line that compares equal).
  void add_line(const std::string& line);
  // Adds the entry line for a score and a name (first 15 characters, trimmed).
  void add_entry(long long score, const std::string& name);
  // Adds the entries of a stored table (highest first) that this table does
  // not hold yet: an entry held already counts once. Lines that compare equal
  // stand in the order they were stored in, across any number of saves.
  void merge(const std::vector<ScorePair>& highest_first);

  int count() const { return static_cast<int>(lines_.size()); }
  const std::string& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }

  // The score part of line 0, read leniently: the lowest score listed.
  double lowest_score() const;

  // The highest `count` entries, highest first, split at their tabs.
  std::vector<ScorePair> best(int count) const;

 private:
  std::vector<std::string> lines_;
};

// A name as the table keeps it: control characters left out, then the first
// 15 characters with the spaces around them removed. Names are single-byte
// (Latin-1) text.
std::string clean_name(const std::string& name);

// The entry line for a score and a name.
std::string entry_line(long long score, const std::string& name);

}  // namespace zorbatrix
