#include "scores/score_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>

#include "common/files.hpp"
#include "common/lenient_number.hpp"
#include "common/number_format.hpp"
#include "scores/score_line.hpp"

namespace zorbatrix {

namespace {

constexpr char kTab = '\t';
constexpr const char* kLineEnd = "\r\n";
// Should a drawn line ever fail to read back, the writer draws again, this often.
constexpr int kScrambleAttempts = 4;

// ---- Reading ----

std::string_view first_line(std::string_view head) { return head.substr(0, head.find_first_of("\r\n")); }

std::vector<std::string_view> split_at_tabs(std::string_view record) {
  std::vector<std::string_view> fields;
  for (std::size_t from = 0;;) {
    const std::size_t tab = record.find(kTab, from);
    fields.push_back(record.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
    if (tab == std::string_view::npos) return fields;
    from = tab + 1;
  }
}

// A number and nothing else: blanks around it, a sign, digits, a fraction.
bool is_number(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  int digits = 0;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits > 0;
}

// The entries of a plain record, or nothing when it is not a record of ours.
std::optional<std::vector<ScoreEntry>> pairs_of(std::string_view record) {
  const auto fields = split_at_tabs(record);
  if (!is_number(fields[0]) || lenient_number(fields[0]) != score_line::kHeaderNumber) return std::nullopt;
  std::vector<ScoreEntry> pairs;
  // The text after the last tab is never a field of an entry.
  for (std::size_t i = 1; i + 2 <= fields.size() - 1; i += 2) {
    if (!is_number(fields[i])) return std::nullopt;
    if (lenient_number(fields[i]) <= 0) continue;
    pairs.push_back({score_value(fields[i]), std::string(fields[i + 1])});
  }
  return pairs;
}

// ---- Where the file is ----

// The file a name stands for: symbolic links followed, also to a target that
// does not exist yet, so that a save replaces the file the link names and
// keeps the link. Empty, with errno set, when the links go round in a loop.
std::string resolved(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(n));
    path = target.front() == '/' || path.find('/') == std::string::npos ? target : folder_of(path) + "/" + target;
  }
  errno = ELOOP;
  return {};
}

std::string failure(const std::string& what, int error) { return what + ": " + std::strerror(error); }
SaveOutcome failed(const std::string& what, int error) { return {failure(what, error), false, error}; }

// ---- Reading ----

ScoreFileContents read_file(const std::string& path) {
  RegularFile file(path);
  if (!file) {
    const int error = file.error();
    if (error == ENOENT) return {};
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
      return {{}, false, true, failure(path + " cannot be read", error)};
    return {{}, false, true, path + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a plain file")};
  }
  const auto head = file.head(kLongestLineRead);
  if (!head) return {{}, false, true, failure(path + " cannot be read", file.error())};
  return score_file_contents(*head);
}

// ---- Writing ----

// The mode a new file gets: the old file's, or what the user's umask allows.
mode_t mode_for(const char* target) {
  struct stat old = {};
  if (::stat(target, &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  return new_file_mode();
}

// Writes the bytes to a fresh file beside `target`, in the old file's mode,
// and renames it over `target` only once it is complete and on disk. On any
// failure `target` stays as it was, and the answer says why.
SaveOutcome replace_score_file(const std::string& target, std::string_view bytes) {
  const NewFile written = replace_file(target, bytes, kTemporaryMarker, mode_for(target.c_str()));
  if (!written.made()) return failed("cannot create a file in " + folder_of(target), written.error);
  if (!written) return failed("cannot write " + target, written.error);
  return {};
}

constexpr const char* kTooLong = "the table is too long for the file";

// The stored line for the entries, checked by reading it back.
std::optional<std::string> line_for(const std::vector<ScoreEntry>& pairs, Random& random) {
  const std::string record = score_record(pairs);
  for (int attempt = 0; attempt < kScrambleAttempts; ++attempt) {
    std::string line = scramble_line(record, random);
    if (unscramble_line(line) == record) return line;
  }
  return std::nullopt;
}

// ---- Saving alongside other games ----

// Opens a lock file that is a plain file and no link, making it when it is
// missing; -1 otherwise. Never waits on a pipe.
int open_lock_file(const std::string& name) {
  int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd < 0) fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat st = {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    fd = -1;
  }
  return fd;
}

// Holds the save's advisory locks while it lives: on the folder that holds
// the score file, which any game that can save there can open, and on the
// lock file beside the score file, which games of earlier versions take
// alone. A lock file that cannot be opened, or is a link or no plain file,
// no longer lets a save go on unlocked: the folder's lock still keeps saves
// apart. A save with neither lock does not write.
class SaveLock {
 public:
  SaveLock(const std::string& score_file, std::chrono::milliseconds wait) {
    fds_[0] = ::open(folder_of(score_file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fds_[1] = open_lock_file(score_file + kLockSuffix);
    if (fds_[0] < 0 && fds_[1] < 0) {
      error_ = errno;
      why_ = failure("cannot lock " + folder_of(score_file) + " or " + score_file + kLockSuffix, error_);
      return;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    for (const int fd : fds_) {
      if (fd < 0) continue;
      while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
          error_ = errno;
          why_ = failure("cannot lock " + score_file + kLockSuffix, error_);
          release();
          return;
        }
        if (std::chrono::steady_clock::now() >= until) {
          busy_ = true;
          why_ = score_file + kLockSuffix + " is held by another game that does not let it go";
          release();
          return;
        }
        ::usleep(kPollMilliseconds * 1000);
      }
    }
  }
  ~SaveLock() { release(); }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  // Empty when the lock is held; else why not.
  const std::string& why() const { return why_; }
  int error() const { return error_; }
  // Another save holds the lock: worth trying again soon.
  bool busy() const { return busy_; }

 private:
  static constexpr int kPollMilliseconds = 10;

  void release() {
    for (int& fd : fds_) {
      if (fd >= 0) ::close(fd);  // closing lets the lock go
      fd = -1;
    }
  }
  std::array<int, 2> fds_{-1, -1};
  std::string why_;
  int error_ = 0;
  bool busy_ = false;
};

std::string damaged_copy_name(const std::string& target, int n) {
  return target + kDamagedSuffix + (n == 1 ? "" : "." + std::to_string(n));
}

// Moves a damaged file aside under "<file>.bad-XXXXXX", a name no player
// gives a file, when no ".bad" name can take it. A file moved so already
// is not moved again.
SaveOutcome move_damaged_aside(const std::string& target, const struct stat& damaged) {
  const std::string prefix = name_in_folder(target) + kDamagedAsideMarker;
  if (DIR* dir = ::opendir(folder_of(target).c_str())) {
    bool kept = false;
    while (const dirent* entry = ::readdir(dir)) {
      struct stat st = {};
      kept = kept || (std::string_view(entry->d_name).starts_with(prefix) &&
                      ::lstat((folder_of(target) + "/" + entry->d_name).c_str(), &st) == 0 &&
                      st.st_dev == damaged.st_dev && st.st_ino == damaged.st_ino);
    }
    ::closedir(dir);
    if (kept) return {};
  }
  std::string aside = temporary_pattern(target + kDamagedAsideMarker);
  const int fd = ::mkstemp(aside.data());
  if (fd < 0) return failed("cannot keep the damaged " + target + " beside it", errno);
  ::close(fd);
  if (::rename(target.c_str(), aside.c_str()) == 0) return {};
  const int error = errno;
  ::unlink(aside.c_str());
  return failed("cannot keep the damaged " + target + " as " + aside, error);
}

// Keeps a damaged file under the first free name "<file>.bad", "<file>.bad.2",
// ...: a hard link to it, so no byte is copied and its owner and mode stay;
// where the file system has no hard links, the file itself is renamed. A
// file kept already is not kept twice. With every name taken, the oldest
// copy (by its time of change) gives its name to the newest; where none can
// (the names are folders or links), the file is moved aside: a save is
// never refused for the copies it keeps.
SaveOutcome keep_damaged(const std::string& target) {
  struct stat damaged = {};
  if (::stat(target.c_str(), &damaged) != 0) return failed("cannot keep the damaged " + target, errno);
  int free_slot = 0;
  int oldest = 0;
  struct timespec oldest_time = {};
  for (int n = 1; n <= kKeptDamagedCopies; ++n) {
    struct stat st = {};
    if (::lstat(damaged_copy_name(target, n).c_str(), &st) != 0) {
      if (free_slot == 0) free_slot = n;
      continue;
    }
    if (st.st_dev == damaged.st_dev && st.st_ino == damaged.st_ino) return {};
    const bool older = st.st_mtim.tv_sec < oldest_time.tv_sec ||
                       (st.st_mtim.tv_sec == oldest_time.tv_sec && st.st_mtim.tv_nsec < oldest_time.tv_nsec);
    if (S_ISREG(st.st_mode) && (oldest == 0 || older)) {
      oldest = n;
      oldest_time = st.st_mtim;
    }
  }
  int slot = free_slot;
  if (slot == 0 && oldest != 0 && ::unlink(damaged_copy_name(target, oldest).c_str()) == 0) slot = oldest;
  if (slot != 0) {
    const std::string kept = damaged_copy_name(target, slot);
    if (::link(target.c_str(), kept.c_str()) == 0) return {};
    if (::rename(target.c_str(), kept.c_str()) == 0) return {};
  }
  return move_damaged_aside(target, damaged);
}

// What a name beside the score file says of it: a temporary file of this
// game's saves ("<file>.zorbatrix-save-XXXXXX"), one that earlier versions
// may have left ("<file>.XXXXXX", a name a player may choose as well; one of
// lower-case letters alone is passed over, as it always was), or neither.
enum class Leftover { None, Ours, Earlier };
Leftover leftover_kind(std::string_view name, const std::string& file) {
  if (!name.starts_with(file)) return Leftover::None;
  name.remove_prefix(file.size());
  if (name.starts_with(kTemporaryMarker) && is_temporary_tail(name.substr(std::string_view(kTemporaryMarker).size())))
    return Leftover::Ours;
  const std::string_view tail = name.substr(std::min<std::size_t>(1, name.size()));
  const bool lower_only = std::all_of(tail.begin(), tail.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  if (name.starts_with('.') && is_temporary_tail(tail) && !lower_only) return Leftover::Earlier;
  return Leftover::None;
}

struct Leftovers {
  std::vector<std::string> ours;     // removed once their entries are safe
  std::vector<std::string> earlier;  // read for their entries, never removed
};

// The temporary files beside `target` left by saves that were killed.
Leftovers abandoned_temporaries(const std::string& target) {
  Leftovers found;
  const std::string folder = folder_of(target);
  const std::string file = name_in_folder(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const Leftover kind = leftover_kind(entry->d_name, file);
    if (kind == Leftover::None) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime <= kAbandonedTemporarySeconds)
      continue;
    (kind == Leftover::Ours ? found.ours : found.earlier).push_back(path);
  }
  ::closedir(dir);
  std::sort(found.ours.begin(), found.ours.end());
  std::sort(found.earlier.begin(), found.earlier.end());
  return found;
}

// Where a name stands for something other than a plain file (a folder, a
// device, a pipe), nothing may be made beside it, not even the lock file.
std::optional<std::string> not_a_plain_file(const std::string& target) {
  struct stat st = {};
  if (::stat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
  return target + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a plain file");
}

}  // namespace

ScoreFileContents score_file_contents(std::string_view head) {
  const std::string_view line = first_line(head.substr(0, kLongestLineRead));
  if (line.empty()) return {};
  ScoreFileContents contents;
  contents.mark = line_mark(line);
  auto pairs = pairs_of(unscramble_line(line));
  if (pairs) {
    contents.pairs = std::move(*pairs);
  } else {
    contents.damaged = true;
  }
  return contents;
}

std::string score_record(const std::vector<ScoreEntry>& pairs) {
  std::string record = plain_decimal(score_line::kHeaderNumber) + kTab;
  for (const ScoreEntry& pair : pairs) {
    record += plain_decimal(std::clamp(pair.score, 0LL, kHighestScore)) + kTab + pair.name + kTab;
  }
  return record;
}

ScoreFileContents read_score_file() {
  const std::string target = resolved(kScoreFileName);
  if (target.empty()) return {{}, false, true, failure(kScoreFileName, errno)};
  return read_file(target);
}

SaveOutcome save_scores(const MergeScores& merge, Random& random, std::chrono::milliseconds wait,
                        const std::vector<std::string>& own_kept) {
  const std::string target = resolved(kScoreFileName);
  if (target.empty()) return failed(kScoreFileName, errno);
  if (auto why = not_a_plain_file(target)) return {*why};
  const SaveLock lock(target, wait);
  if (!lock.why().empty()) return {lock.why(), lock.busy(), lock.error()};
  const ScoreFileContents now = read_file(target);
  if (now.unreadable) return {now.why};
  if (now.damaged) {
    if (SaveOutcome kept = keep_damaged(target); !kept) return kept;
  }
  StoredTables found{now.pairs};
  const Leftovers leftovers = abandoned_temporaries(target);
  for (const auto* kind : {&leftovers.ours, &leftovers.earlier}) {
    for (const std::string& leftover : *kind) {
      const ScoreFileContents contents = read_file(leftover);
      if (!contents.damaged && !contents.unreadable) found.push_back(contents.pairs);
    }
  }
  std::vector<KeptFile> taking;
  std::vector<KeptFile> added;
  std::vector<KeptFile> found_kept = kept_files(target, kAbandonedTemporarySeconds);
  const std::vector<bool> stored = stored_already(found_kept, now.mark, now.pairs);
  for (std::size_t k = 0; k < found_kept.size(); ++k) {
    KeptFile& kept = found_kept[k];
    // A save stopped just before removing it had stored its entry already.
    if (stored[k]) {
      ::unlink(kept.path.c_str());
      continue;
    }
    // Only a file this save can rename is taken in: one it could not remove
    // afterwards would bring its entry in again and again.
    if (!mark_taken(kept, 0)) continue;
    const bool own = std::find(own_kept.begin(), own_kept.end(), name_in_folder(kept.kept)) != own_kept.end();
    if (!own) added.push_back(kept);
    taking.push_back(std::move(kept));
  }
  const auto line = line_for(merge(found, added), random);
  if (!line) return {kTooLong};
  const std::uint64_t mark = line_mark(*line);
  for (KeptFile& kept : taking)
    if (!mark_taken(kept, mark, now.mark)) return failed("cannot take in " + kept.path, errno);
  if (!taking.empty()) sync_folder(folder_of(target));
  SaveOutcome saved = replace_score_file(target, *line + kLineEnd);
  // A leftover's entries are safe in the file now, and so are the kept ones.
  if (saved) {
    for (const std::string& leftover : leftovers.ours) ::unlink(leftover.c_str());
    for (const KeptFile& kept : taking) ::unlink(kept.path.c_str());
  } else {
    // Never stored: whatever rewrites the file next, no save takes them
    // for stored.
    for (KeptFile& kept : taking) mark_taken(kept, 0);
  }
  return saved;
}

std::string score_file_path() { return resolved(kScoreFileName); }

}  // namespace zorbatrix
