#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.hpp"
#include "scores/score_pair.hpp"

namespace zorbatrix {

// The table outlives the program here, by bare name in the working directory.
inline constexpr const char* kScoreFileName = "HiScore.dat";
// A file that read as damaged is kept here before the first save replaces it.
inline constexpr const char* kDamagedScoreFileName = "HiScore.dat.bad";
// No more of the first line is ever read: one this long cannot pass the
// checks anyway, and a huge file must not stall the start or fill memory.
inline constexpr std::size_t kLongestLineRead = 32768;

// What the file gave: its entries, highest first, and whether a line was
// there that failed the checks (a file worth keeping for a repair).
struct ScoreFileContents {
  std::vector<ScorePair> pairs;
  bool damaged = false;
};

// The entries of a file that begins with `head` (its first bytes, at most
// kLongestLineRead of them): only the first line counts.
ScoreFileContents score_file_contents(std::string_view head);

// The plain record for the given entries, highest first: each score in plain
// decimal, each field followed by a tab.
std::string score_record(const std::vector<ScorePair>& pairs);

// Reads "HiScore.dat". Absent, unopenable, not a regular file, empty or
// damaged: no entries, and the file is left as it is.
ScoreFileContents readscorefile();

// Stores the entries (highest first, at most 16) in "HiScore.dat". The new
// line goes to a temporary file beside it, which replaces the old file only
// once it is wholly on disk: on any failure the old file stays byte for byte.
// Returns whether the file now holds the entries.
bool writescorefile(const std::vector<ScorePair>& pairs, Random& random);

// Copies "HiScore.dat" to "HiScore.dat.bad", replacing any older copy only
// once the new one is complete. Returns whether the copy is there.
bool keep_damaged_score_file();

}  // namespace zorbatrix
