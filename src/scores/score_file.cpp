#include "scores/score_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <functional>
#include <optional>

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
std::optional<std::vector<ScorePair>> pairs_of(std::string_view record) {
  const auto fields = split_at_tabs(record);
  if (!is_number(fields[0]) || val(fields[0]) != score_line::kHeaderNumber) return std::nullopt;
  std::vector<ScorePair> pairs;
  // The text after the last tab is never a field of an entry.
  for (std::size_t i = 1; i + 2 <= fields.size() - 1; i += 2) {
    if (!is_number(fields[i])) return std::nullopt;
    if (val(fields[i]) <= 0) continue;
    pairs.push_back({std::string(fields[i]), std::string(fields[i + 1])});
  }
  return pairs;
}

// ---- Writing ----

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The mode a new file gets: the old file's, or what the user's umask allows.
mode_t mode_for(const char* target) {
  struct stat old {};
  if (::stat(target, &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Fills a fresh file beside `target` and renames it over `target` only once
// it is complete and on disk. On any failure the fresh file is removed and
// `target` stays as it was.
bool replace_file(const char* target, const std::function<bool(int fd)>& fill) {
  std::string temp = std::string(target) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode_for(target)) == 0 && fill(fd) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself is made durable with the folder.
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

// Opens a regular file for reading; never waits on a pipe or a device.
int open_regular(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

ScoreFileContents score_file_contents(std::string_view head) {
  const std::string_view line = first_line(head.substr(0, kLongestLineRead));
  if (line.empty()) return {};
  auto pairs = pairs_of(unscrambleline(line));
  if (!pairs) return {{}, true};
  return {std::move(*pairs), false};
}

std::string score_record(const std::vector<ScorePair>& pairs) {
  std::string record = plain_decimal(score_line::kHeaderNumber) + kTab;
  for (const ScorePair& pair : pairs) {
    record += plain_decimal(score_value(pair.score)) + kTab + pair.name + kTab;
  }
  return record;
}

ScoreFileContents readscorefile() {
  const int fd = open_regular(kScoreFileName);
  if (fd < 0) return {};
  std::string head(kLongestLineRead, '\0');
  std::size_t got = 0;
  while (got < head.size()) {
    const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return {};
    }
    if (n == 0) break;
    const bool line_ends = std::string_view(head.data() + got, static_cast<std::size_t>(n)).find_first_of("\r\n") !=
                           std::string_view::npos;
    got += static_cast<std::size_t>(n);
    if (line_ends) break;
  }
  ::close(fd);
  head.resize(got);
  return score_file_contents(head);
}

bool writescorefile(const std::vector<ScorePair>& pairs, Random& random) {
  const std::string record = score_record(pairs);
  for (int attempt = 0; attempt < kScrambleAttempts; ++attempt) {
    const std::string line = scrambleline(record, random);
    if (unscrambleline(line) != record) continue;
    return replace_file(kScoreFileName, [&](int fd) { return write_all(fd, line + kLineEnd); });
  }
  return false;
}

bool keep_damaged_score_file() {
  const int source = open_regular(kScoreFileName);
  if (source < 0) return false;
  const bool kept = replace_file(kDamagedScoreFileName, [source](int fd) {
    std::array<char, 65536> buffer{};
    for (;;) {
      const ssize_t n = ::read(source, buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) return true;
      if (!write_all(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return false;
    }
  });
  ::close(source);
  return kept;
}

}  // namespace zorbatrix
