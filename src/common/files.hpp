#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorbatrix {

// ---- Names ----

// The folder that holds `path`: "." for a bare name, "/" for a name at the root.
std::string folder_of(std::string_view path);
// The name of `path` within its folder.
std::string name_in_folder(std::string_view path);

// A temporary file is named by a prefix of the caller's and this many
// letters or digits of mkstemp's, which make the name new.
inline constexpr std::size_t kTemporaryTailLength = 6;
// `prefix` with the six "X" that mkstemp replaces.
std::string temporary_pattern(std::string_view prefix);
// Whether `tail` could be what mkstemp put in place of the six "X".
bool is_temporary_tail(std::string_view tail);
// The tail mkstemp gave `path`.
std::string_view temporary_tail(std::string_view path);

// ---- Reading ----

// One read(2) into `into`, made again when a signal interrupts it. The count
// of bytes read (0 at the end of the file); nothing on an error.
std::optional<std::size_t> read_some(int fd, std::span<std::byte> into);
// Reads until `into` is full or the file ends. The count of bytes read;
// nothing on an error.
std::optional<std::size_t> read_all(int fd, std::span<std::byte> into);

enum class Links { Follow, Refuse };

// A regular file opened for reading. Opening never waits (on a pipe or a
// device put in the file's place) and takes nothing but a regular file; all
// that follows reads what was opened, never the name again.
class RegularFile {
 public:
  explicit RegularFile(const std::string& path, Links links = Links::Follow);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // Whether a regular file is open.
  explicit operator bool() const { return fd_ >= 0; }
  // The C library's error number of what failed last: EINVAL when the name
  // stands for something other than a regular file, ELOOP for a link that
  // is refused, EFBIG for a file longer than asked for.
  int error() const { return error_; }
  // The file as it was when opened.
  const struct stat& status() const { return status_; }

  // Its first bytes, `most` of them or fewer where it is shorter; nothing
  // when it cannot be read.
  std::optional<std::string> head(std::size_t most);
  // All of it, when it holds no more than `most` bytes; nothing when it holds
  // more or cannot be read.
  std::optional<std::string> whole(std::size_t most);

 private:
  int fd_ = -1;
  int error_ = 0;
  struct stat status_ = {};
};

// The bytes of a regular file of at most `most` bytes; nothing for anything else.
std::optional<std::string> read_small_file(const std::string& path, std::size_t most, Links links = Links::Follow);

// ---- Writing ----

// Writes every byte, going on after short writes and signals. False, with
// errno set, when the file takes no more.
bool write_all(int fd, std::string_view bytes);

// The mode a new file gets where nothing else decides: what the user's umask
// lets through of read and write for all.
mode_t new_file_mode();

// How writing a new file went.
struct NewFile {
  std::string path;  // its name; empty when it could not be made at all
  int error = 0;     // the C library's error number of the step that failed; 0 when none did
  bool made() const { return !path.empty(); }
  explicit operator bool() const { return error == 0; }
};

// A new file `prefix` + a temporary tail, given `mode` and all of `bytes`,
// then flushed to disk and closed. On a failure it is removed again.
NewFile write_new_file(std::string_view prefix, std::string_view bytes, mode_t mode);

// Puts `bytes` under `target` through a new file beside it (`target` +
// `marker` + a temporary tail) renamed over it only once it is complete and
// on disk, then syncs the folder so the rename lasts too. The name itself is
// replaced, never what a link there points to. On a failure the new file is
// removed and `target` stays as it was.
NewFile replace_file(const std::string& target, std::string_view bytes, std::string_view marker, mode_t mode);

// Gives `from` the name `to` unless `to` exists; on a file system that
// cannot refuse to replace, through a hard link. False, with errno, when not.
bool rename_no_replace(const std::string& from, const std::string& to);

// Makes the names made or changed in a folder durable.
void sync_folder(const std::string& folder);

}  // namespace zorbatrix
