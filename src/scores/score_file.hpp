#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.hpp"
#include "scores/kept_entry.hpp"
#include "scores/score_entry.hpp"

namespace zorbatrix {

// The table outlives the program here, by bare name in the working directory.
inline constexpr const char* kScoreFileName = "HiScore.dat";
// Saves take turns through an advisory lock on this file beside the score file.
inline constexpr const char* kLockSuffix = ".lock";
// A file that read as damaged is kept under this name (then ".bad.2", ...)
// before a save replaces it.
inline constexpr const char* kDamagedSuffix = ".bad";
// Where no ".bad" name can take a damaged file, it goes aside as
// "HiScore.dat" + this + six random characters.
inline constexpr const char* kDamagedAsideMarker = ".bad-";
// Damaged copies kept at most; beyond them the oldest makes room.
inline constexpr int kKeptDamagedCopies = 99;
// A save writes "HiScore.dat" + this + six random characters first: a name
// no player would choose, so that only the game's own leftovers are removed.
inline constexpr const char* kTemporaryMarker = ".zorbatrix-save-";
// No more of the first line is ever read: one this long cannot pass the
// checks anyway, and a huge file must not stall the start or fill memory.
inline constexpr std::size_t kLongestLineRead = 32768;
// A save's temporary file older than this was left by a save that was
// killed: no save takes anywhere near as long.
inline constexpr int kAbandonedTemporarySeconds = 600;

// What the file gave: its entries, highest first, and whether a line was
// there that failed the checks (a file worth keeping for a repair).
struct ScoreFileContents {
  std::vector<ScoreEntry> pairs;
  bool damaged = false;
  // Something stands under the name that could not be read: never saved over.
  bool unreadable = false;
  std::string why;         // what kept it from being read
  std::uint64_t mark = 0;  // line_mark of its first line, 0 when it has none
};

// How a save went: empty `why` when the file now holds the table.
struct SaveOutcome {
  std::string why;
  // Another game held the lock all the time this save waited: worth
  // trying again soon.
  bool busy = false;
  int error = 0;  // the C library's error number behind `why`, 0 when none
  explicit operator bool() const { return why.empty(); }
};

// The entries of a file that begins with `head` (its first bytes, at most
// kLongestLineRead of them): only the first line counts.
ScoreFileContents score_file_contents(std::string_view head);

// The plain record for the given entries, highest first: each score in plain
// decimal, each field followed by a tab.
std::string score_record(const std::vector<ScoreEntry>& pairs);

// Reads "HiScore.dat", through a symbolic link if it is one. Absent, empty
// or damaged: no entries; unopenable or not a regular file: no entries and
// `unreadable`. The file is left as it is.
ScoreFileContents read_score_file();

// "HiScore.dat" with its symbolic links followed; empty, with errno set,
// when they go round in a loop.
std::string score_file_path();

// Everything one save found in the folder: the file's entries, then those of
// each complete temporary file that a killed save left behind.
using StoredTables = std::vector<std::vector<ScoreEntry>>;
// Folds what was found into the table in memory and gives the entries to
// store, highest first. `kept` holds the entries that other games could
// not save and kept beside the file: each is new, to be added once, and
// stays the table's own should this save not get through.
using MergeScores =
    std::function<std::vector<ScoreEntry>(const StoredTables& found, const std::vector<KeptFile>& kept)>;

// One save while other games may save in the same folder: under the lock,
// reads the file again, merges, writes. A file that cannot be read is never
// saved over; a damaged one is kept aside first (a hard link, so it takes
// no time, no room and keeps its permissions); the game's own old
// temporaries are removed once their entries are safe. Entries kept beside
// the file are taken in and their files removed, each exactly once; those
// named in `own_kept` (file names without a folder) hold entries the table
// has already. Waits for a lock that another game holds at most `wait`,
// then gives up `busy`.
SaveOutcome save_scores(const MergeScores& merge, Random& random, std::chrono::milliseconds wait = {},
                        const std::vector<std::string>& own_kept = {});

}  // namespace zorbatrix
