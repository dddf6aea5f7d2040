#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scores/score_entry.hpp"

namespace zorbatrix {

// An entry that cannot go into the score file at once waits on disk in a
// file of its own beside it, "<file>.kept-XXXXXX", until a save takes it
// in: this game's next try, another game's save, or the next start. The
// file opens with kKeptHeading, so no game reads it as a score file, and
// its name is none that earlier versions take for their own leftovers.
inline constexpr const char* kKeptMarker = ".kept-";
// Written first under this name, then renamed: a kept file is whole or absent.
inline constexpr const char* kKeepingMarker = ".keeping-";
// A save that takes a kept file in first renames it "<kept>.into-<mark>",
// the mark of the line it is about to store, then adds ".from-<mark>", the
// mark of the line the file held: should that save be stopped after storing
// the line and before removing the kept file, the next save finds the new
// mark in the file and knows the entry went in already, or the old one and
// knows it did not.
inline constexpr const char* kTakenMarker = ".into-";
inline constexpr const char* kTakenFromMarker = ".from-";
inline constexpr const char* kKeptHeading = "Zorbatrix kept entry 1";

// One kept file found beside the score file.
struct KeptFile {
  std::string path;  // where it stands now
  std::string kept;  // the name it was kept under, "<file>.kept-XXXXXX"
  ScoreEntry entry;
  bool taken = false;      // renamed by a save that took it in
  std::uint64_t mark = 0;  // the mark of that save's line; 0 while unknown
  // The mark of the line the file held when that save marked it, 0 for no
  // line; nothing when the name does not say.
  std::optional<std::uint64_t> from;
};

// The mark of a stored line (never 0): the lines differ from save to save,
// so this tells one save's line from another's.
std::uint64_t line_mark(std::string_view line);

// What a kept file holds, and the entry read back from it; nothing for
// anything else.
std::string kept_file_text(const ScoreEntry& entry);
bool read_kept_text(std::string_view text, ScoreEntry& entry);

// Keeps `entry` beside `score_file`: written whole to a new file, made
// durable and only then given its name. The name, or empty with `why`.
std::string keep_entry(const std::string& score_file, const ScoreEntry& entry, std::string& why);

// Every kept file beside `score_file`, taken or not, in name order. A
// "<file>.keeping-XXXXXX" older than `abandoned_seconds` (a keep that was
// killed) counts as kept when it is whole and is removed when it is not.
std::vector<KeptFile> kept_files(const std::string& score_file, int abandoned_seconds);

// Renames a kept file to its taken name for `mark` (0: taken, line not
// known yet), replacing the line marked `from`. False, with errno, when it
// cannot be renamed.
bool mark_taken(KeptFile& kept, std::uint64_t mark, std::optional<std::uint64_t> from = std::nullopt);

// Which of the kept files hold an entry a save has stored already, while
// the score file holds the line marked `line` (0 for none) with `entries`.
std::vector<bool> stored_already(const std::vector<KeptFile>& kept, std::uint64_t line,
                                 const std::vector<ScoreEntry>& entries);

// The entries this game recorded that the file does not hold yet, and the
// kept file of each that waits on disk.
class UnsavedEntries {
 public:
  // The player's entry, not kept yet.
  void recorded(const ScoreEntry& entry) { entries_.push_back({entry, {}, true}); }
  // Another game's kept entry that a save added to the table and then could
  // not store: it waits in that file still, now this table's own.
  void adopted(const KeptFile& kept) { entries_.push_back({kept.entry, kept.kept, false}); }
  // Keeps on disk each entry that is not kept yet. Empty when all are kept,
  // else why one is not.
  std::string keep(const std::string& score_file);
  // A save got through: the file holds them all, and the save removed
  // their kept files.
  void saved() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  // Whether any of them is the player's own, recorded in this game.
  bool players_entry() const;
  bool all_kept() const;
  // The names they were kept under, without their folder.
  std::vector<std::string> kept_names() const;

 private:
  struct Unsaved {
    ScoreEntry entry;
    std::string kept;  // its kept file, empty while it is in memory only
    bool players = false;
  };
  std::vector<Unsaved> entries_;
};

}  // namespace zorbatrix
