#include "scores/kept_entry.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>

#include "common/posix_read.hpp"

namespace zorbatrix {

namespace {

// A kept file holds one entry in a few short lines; anything longer is not one.
constexpr std::size_t kLongestKeptFile = 256;
constexpr std::size_t kTailLength = 6;  // what mkstemp puts for "XXXXXX"
constexpr std::size_t kMarkDigits = 16;
constexpr const char* kEndLine = "end";

std::string folder_part(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string hex(std::uint64_t value, std::size_t digits) {
  std::string text(digits, '0');
  for (std::size_t i = digits; i-- > 0; value >>= 4) text[i] = "0123456789abcdef"[value & 0xF];
  return text;
}

bool is_tail(std::string_view tail) {
  return tail.size() == kTailLength && std::all_of(tail.begin(), tail.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

std::optional<std::uint64_t> hex_value(std::string_view text) {
  std::uint64_t value = 0;
  if (text.size() != kMarkDigits) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The bytes of a small regular file, never waiting on a pipe or a device
// and never following a link; nothing for anything else.
std::optional<std::string> small_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st = {};
  std::string bytes(kLongestKeptFile + 1, '\0');
  std::optional<std::size_t> got;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) got = read_all(fd, std::as_writable_bytes(std::span(bytes)));
  ::close(fd);
  if (!got || *got > kLongestKeptFile) return std::nullopt;
  bytes.resize(*got);
  return bytes;
}

// Gives `from` the name `to` unless `to` exists; on a file system that
// cannot refuse to replace, as a hard link.
bool rename_no_replace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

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
  std::string temp = score_file + kKeepingMarker + "XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    why = "cannot keep the entry beside " + score_file + ": " + std::strerror(errno);
    return {};
  }
  const std::string text = kept_file_text(entry);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // Readable by any game that may save here, as the score file is.
  bool ok =
      ::fchmod(fd, 0666 & ~mask) == 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = ok && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  ok = ::close(fd) == 0 && ok;
  if (ok) {
    const std::string tail = temp.substr(temp.size() - kTailLength);
    std::string kept = score_file + kKeptMarker + tail;
    if (rename_no_replace(temp, kept)) {
      sync_folder(folder_part(score_file));
      return kept;
    }
  }
  if (error == 0) error = errno;
  ::unlink(temp.c_str());
  why = "cannot keep the entry in " + temp + ": " + std::strerror(error);
  return {};
}

std::vector<KeptFile> kept_files(const std::string& score_file, int abandoned_seconds) {
  std::vector<KeptFile> found;
  const std::string folder = folder_part(score_file);
  const std::string file = std::filesystem::path(score_file).filename().string();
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
    if (name.starts_with(keeping_prefix) && is_tail(name.substr(keeping_prefix.size()))) {
      struct stat st = {};
      if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime <= abandoned_seconds) continue;
      const auto text = small_file(path);
      if (!text || !read_kept_text(*text, kept.entry)) {
        ::unlink(path.c_str());
        continue;
      }
      tail = name.substr(keeping_prefix.size());
    } else if (name.starts_with(kept_prefix)) {
      std::string_view rest = name.substr(kept_prefix.size());
      tail = rest.substr(0, kTailLength);
      if (!is_tail(tail)) continue;
      rest.remove_prefix(std::min(rest.size(), kTailLength));
      if (rest.starts_with(kTakenMarker)) {
        const auto mark = hex_value(rest.substr(std::string_view(kTakenMarker).size()));
        if (!mark) continue;
        kept.taken = true;
        kept.mark = *mark;
      } else if (!rest.empty()) {
        continue;
      }
      const auto text = small_file(path);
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

bool mark_taken(KeptFile& kept, std::uint64_t mark) {
  const std::string to = kept.kept + kTakenMarker + hex(mark, kMarkDigits);
  if (to != kept.path && ::rename(kept.path.c_str(), to.c_str()) != 0) return false;
  kept.path = to;
  kept.taken = true;
  kept.mark = mark;
  return true;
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
    if (!unsaved.kept.empty()) names.push_back(std::filesystem::path(unsaved.kept).filename().string());
  return names;
}

}  // namespace zorbatrix
