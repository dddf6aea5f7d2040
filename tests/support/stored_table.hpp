#pragma once

#include <unistd.h>

#include <string>
#include <vector>

#include "common/random.hpp"
#include "scores/score_entry.hpp"
#include "scores/score_file.hpp"

namespace zorbatrix::testing {

// Stores exactly these entries in "HiScore.dat" as a game's save does, in
// place of whatever the file held, and removes the lock the save leaves
// beside it, so that a folder a test looks into holds only what it made.
inline SaveOutcome store_table(const std::vector<ScoreEntry>& entries, Random& random) {
  const SaveOutcome saved =
      save_scores([&entries](const StoredTables&, const std::vector<KeptFile>&) { return entries; }, random);
  ::unlink((std::string(kScoreFileName) + kLockSuffix).c_str());
  return saved;
}

// Where the first damaged file is kept.
inline const std::string kDamagedFile = std::string(kScoreFileName) + kDamagedSuffix;

}  // namespace zorbatrix::testing
