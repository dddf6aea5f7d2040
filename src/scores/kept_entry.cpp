#include "scores/kept_entry.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>

#include "common/files.hpp"

namespace zorbatrix {

namespace {

// A kept file holds one entry in a few short lines; anything longer is not one.
constexpr std::size_t kLongestKeptFile = 256;
constexpr std::size_t kMarkDigits = 16;
constexpr const char* kEndLine = "end";

std::string hex(std::uint64_t value, std::size_t digits) {
  std::string text(digits, '0');
  for (std::size_t i = digits; i-- > 0; value >>= 4) text[i] = "0123456789abcdef"[value & 0xF];
  return text;
}

std::optional<std::uint64_t> hex_value(std::string_view text) {
  std::uint64_t value = 0;
  if (text.size() != kMarkDigits) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What a kept file holds, read without following a link.
std::optional<std::string> kept_file_bytes(const std::string& path) {
  return read_small_file(path, kLongestKeptFile, Links::Refuse);
}

}  // namespace

std::uint64_t line_mark(std::string_view line) {
  // FNV-1a: the line's random noise alone tells saves apart.
  std::uint64_t mark = 0xcbf29ce484222325ULL;
  for (const char c : line) mark = (mark ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return mark == 0 ? 1 : mark;
}

std::string kept_file_text(const ScoreEntry& entry) {
  // The name as hex digits: whatever bytes a name holds, it stays one line.
  std::string name;
  for (const char c : entry.name) name += hex(static_cast<unsigned char>(c), 2);
  return std::string(kKeptHeading) + '\n' + std::to_string(entry.score) + '\n' + name + '\n' + kEndLine + '\n';
}

bool read_kept_text(std::string_view text, ScoreEntry& entry) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) return false;  // cut short
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (lines.size() != 4 || lines[0] != kKeptHeading || lines[3] != kEndLine || lines[2].size() % 2 != 0) return false;
  long long score = 0;
  const auto [end, error] = std::from_chars(lines[1].data(), lines[1].data() + lines[1].size(), score);
  if (error != std::errc() || end != lines[1].data() + lines[1].size() || score < 0 || score > kHighestScore)
    return false;
  std::string name;
  for (std::size_t i = 0; i < lines[2].size(); i += 2) {
    unsigned value = 0;
    const auto [at, bad] = std::from_chars(lines[2].data() + i, lines[2].data() + i + 2, value, 16);
    if (bad != std::errc() || at != lines[2].data() + i + 2) return false;
    name += static_cast<char>(value);
  }
  entry = {score, name};
  return true;
}

std::string keep_entry(const std::string& score_file, const ScoreEntry& entry, std::string& why) {
  // Readable by any game that may save here, as the score file is.
  const NewFile keeping = write_new_file(score_file + kKeepingMarker, kept_file_text(entry), new_file_mode());
  if (!keeping.made()) {
    why = "cannot keep the entry beside " + score_file + ": " + std::strerror(keeping.error);
    return {};
  }
  int error = keeping.error;
  if (keeping) {
    std::string kept = score_file + kKeptMarker + std::string(temporary_tail(keeping.path));
    if (rename_no_replace(keeping.path, kept)) {
      sync_folder(folder_of(score_file));
      return kept;
    }
    error = errno;
    ::unlink(keeping.path.c_str());
  }
  why = "cannot keep the entry in " + keeping.path + ": " + std::strerror(error);
  return {};
}

std::vector<KeptFile> kept_files(const std::string& score_file, int abandoned_seconds) {
  std::vector<KeptFile> found;
  const std::string folder = folder_of(score_file);
  const std::string file = name_in_folder(score_file);
  const std::string kept_prefix = file + kKeptMarker;
  const std::string keeping_prefix = file + kKeepingMarker;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  const time_t now = ::time(nullptr);
  while (const dirent* item = ::readdir(dir)) {
    const std::string_view name = item->d_name;
    const std::string path = folder + "/" + item->d_name;
    KeptFile kept;
    std::string_view tail;
    if (name.starts_with(keeping_prefix) && is_temporary_tail(name.substr(keeping_prefix.size()))) {
      struct stat st = {};
      if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime <= abandoned_seconds) continue;
      const auto text = kept_file_bytes(path);
      if (!text || !read_kept_text(*text, kept.entry)) {
        ::unlink(path.c_str());
        continue;
      }
      tail = name.substr(keeping_prefix.size());
    } else if (name.starts_with(kept_prefix)) {
      std::string_view rest = name.substr(kept_prefix.size());
      tail = rest.substr(0, kTemporaryTailLength);
      if (!is_temporary_tail(tail)) continue;
      rest.remove_prefix(std::min(rest.size(), kTemporaryTailLength));
      if (rest.starts_with(kTakenMarker)) {
        rest.remove_prefix(std::string_view(kTakenMarker).size());
        const auto mark = hex_value(rest.substr(0, kMarkDigits));
        if (!mark) continue;
        rest.remove_prefix(kMarkDigits);
        if (rest.starts_with(kTakenFromMarker)) {
          kept.from = hex_value(rest.substr(std::string_view(kTakenFromMarker).size()));
          if (!kept.from) continue;
        } else if (!rest.empty()) {
          continue;
        }
        kept.taken = true;
        kept.mark = *mark;
      } else if (!rest.empty()) {
        continue;
      }
      const auto text = kept_file_bytes(path);
      if (!text || !read_kept_text(*text, kept.entry)) continue;
    } else {
      continue;
    }
    kept.path = path;
    kept.kept = folder + "/" + kept_prefix + std::string(tail);
    found.push_back(std::move(kept));
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end(), [](const KeptFile& a, const KeptFile& b) { return a.path < b.path; });
  return found;
}

bool mark_taken(KeptFile& kept, std::uint64_t mark, std::optional<std::uint64_t> from) {
  std::string to = kept.kept + kTakenMarker + hex(mark, kMarkDigits);
  if (from) to += kTakenFromMarker + hex(*from, kMarkDigits);
  if (to != kept.path && ::rename(kept.path.c_str(), to.c_str()) != 0) return false;
  kept.path = to;
  kept.taken = true;
  kept.mark = mark;
  kept.from = from;
  return true;
}

std::vector<bool> stored_already(const std::vector<KeptFile>& kept, std::uint64_t line,
                                 const std::vector<ScoreEntry>& entries) {
  std::vector<bool> stored(kept.size(), false);
  std::vector<bool> counted(entries.size(), false);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const KeptFile& file = kept[k];
    // Not taken, or the save that took it never got as far as its line.
    if (!file.taken || file.mark == 0) continue;
    if (file.mark == line) {
      stored[k] = true;
      continue;
    }
    // The file still holds the line that save was to replace.
    if (file.from == line) continue;
    // A game that knows no kept files rewrote the file since, keeping what
    // it found: the entry is stored when the file holds it. Each entry held
    // answers for one kept file, as two players may score the same.
    for (std::size_t e = 0; e < entries.size() && !stored[k]; ++e) {
      if (counted[e] || entries[e] != file.entry) continue;
      counted[e] = true;
      stored[k] = true;
    }
  }
  return stored;
}

std::string UnsavedEntries::keep(const std::string& score_file) {
  std::string why;
  // Where the name stands for a folder, a pipe or a device, nothing is made
  // beside what it names: the entries wait in memory.
  struct stat st = {};
  if (::stat(score_file.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !all_kept())
    return score_file + " is not a plain file: nothing is kept beside it";
  for (Unsaved& unsaved : entries_) {
    if (!unsaved.kept.empty()) continue;
    std::string failed;
    unsaved.kept = keep_entry(score_file, unsaved.entry, failed);
    if (unsaved.kept.empty() && why.empty()) why = failed;
  }
  return why;
}

bool UnsavedEntries::players_entry() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Unsaved& u) { return u.players; });
}

bool UnsavedEntries::all_kept() const {
  return std::all_of(entries_.begin(), entries_.end(), [](const Unsaved& u) { return !u.kept.empty(); });
}

std::vector<std::string> UnsavedEntries::kept_names() const {
  std::vector<std::string> names;
  for (const Unsaved& unsaved : entries_)
    if (!unsaved.kept.empty()) names.push_back(name_in_folder(unsaved.kept));
  return names;
}

}  // namespace zorbatrix
