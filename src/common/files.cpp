/*
 * POSIX helpers for path names, for reading files with a size limit, and for writing files whole
 * or not at all. Reads go through read_some, which retries on EINTR, and read_all, which loops it
 * until the buffer fills or the file ends. RegularFile opens without blocking, checks the type
 * with fstat on the open descriptor, and keeps the errno of what failed in error_. write_new_file
 * makes an mkstemp file, then sets its mode, writes, fsyncs and closes it, unlinking it on a
 * failure; replace_file renames that file over its target and syncs the folder.
 */
#include "common/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace zorbatrix {

// ---- Names ----

std::string folder_of(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // A name directly under the root, "/game", has its slash at 0 and keeps "/" rather than an empty
  // folder; "a/b" gives "a".
  return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

std::string name_in_folder(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string temporary_pattern(std::string_view prefix) {
  return std::string(prefix) + std::string(kTemporaryTailLength, 'X');
}

bool is_temporary_tail(std::string_view tail) {
  return tail.size() == kTemporaryTailLength && std::all_of(tail.begin(), tail.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

std::string_view temporary_tail(std::string_view path) {
  // A path shorter than the tail comes back whole rather than as an out-of-range substr.
  return path.substr(path.size() - std::min(path.size(), kTemporaryTailLength));
}

// ---- Reading ----

std::optional<std::size_t> read_some(int fd, std::span<std::byte> into) {
  for (;;) {
    const ssize_t n = ::read(fd, into.data(), into.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return std::nullopt;
  }
}

std::optional<std::size_t> read_all(int fd, std::span<std::byte> into) {
  std::size_t got = 0;
  while (got < into.size()) {
    const auto n = read_some(fd, into.subspan(got));
    if (!n) return std::nullopt;
    if (*n == 0) break;
    got += *n;
  }
  return got;
}

RegularFile::RegularFile(const std::string& path, Links links) {
  // O_NONBLOCK keeps open from waiting on a FIFO; with Refuse, O_NOFOLLOW makes a final symbolic
  // link fail with ELOOP.
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    error_ = errno;
    return;
  }
  // fstat on the descriptor rather than the name, so the type checked is that of the file actually
  // opened.
  if (::fstat(fd, &status_) != 0) {
    error_ = errno;
  } else if (!S_ISREG(status_.st_mode)) {
    error_ = EINVAL;
  }
  if (error_ != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> RegularFile::head(std::size_t most) {
  if (fd_ < 0) return std::nullopt;
  std::string bytes(most, '\0');
  const auto got = read_all(fd_, std::as_writable_bytes(std::span(bytes)));
  if (!got) {
    error_ = errno;
    return std::nullopt;
  }
  bytes.resize(*got);
  return bytes;
}

std::optional<std::string> RegularFile::whole(std::size_t most) {
  if (fd_ < 0) return std::nullopt;
  // A negative st_size counts as 0, and the growing loop below then finds the real length.
  const auto size = static_cast<std::uintmax_t>(std::max<off_t>(status_.st_size, 0));
  if (size > most) {
    error_ = EFBIG;
    return std::nullopt;
  }
  // One byte more than the file should hold, so that its end is seen; more
  // room only where it has grown (or, like some files of the kernel's, says
  // no size at all).
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  std::size_t got = 0;
  for (;;) {
    const auto n = read_all(fd_, std::as_writable_bytes(std::span(bytes)).subspan(got));
    if (!n) {
      error_ = errno;
      return std::nullopt;
    }
    got += *n;
    // A read that stops short of the buffer has reached the end of the file.
    if (got < bytes.size()) break;
    if (got > most) {
      error_ = EFBIG;
      return std::nullopt;
    }
    // The buffer doubles, capped at most + 1 so that one more full read proves the file too long;
    // size 0 and most 100 give buffers of 1, 2, 4, ..., 64, then 101, and 101 bytes read fail with
    // EFBIG.
    bytes.resize(std::min(bytes.size() * 2, most + 1));
  }
  bytes.resize(got);
  return bytes;
}

std::optional<std::string> read_small_file(const std::string& path, std::size_t most, Links links) {
  RegularFile file(path, links);
  return file.whole(most);
}

// ---- Writing ----

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that takes no bytes would loop forever, so it is reported as a full device.
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

mode_t new_file_mode() {
  // umask can only be read by setting it, so it is set to 0 and at once put back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A umask of 022 gives 0644.
  return 0666 & ~mask;
}

NewFile write_new_file(std::string_view prefix, std::string_view bytes, mode_t mode) {
  std::string path = temporary_pattern(prefix);
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return {{}, errno};
  NewFile written{path, 0};
  // Only the first failing step's errno is kept, so a later failing close cannot overwrite it.
  const auto step = [&written](bool ok) {
    if (!ok && written.error == 0) written.error = errno;
    return ok;
  };
  // The && chain stops at the first failure; close below runs in every case.
  const bool ok = step(::fchmod(fd, mode) == 0) && step(write_all(fd, bytes)) && step(::fsync(fd) == 0);
  if (!step(::close(fd) == 0) || !ok) ::unlink(path.c_str());
  return written;
}

NewFile replace_file(const std::string& target, std::string_view bytes, std::string_view marker, mode_t mode) {
  NewFile written = write_new_file(target + std::string(marker), bytes, mode);
  if (!written) return written;
  if (::rename(written.path.c_str(), target.c_str()) != 0) {
    written.error = errno;
    ::unlink(written.path.c_str());
    return written;
  }
  sync_folder(folder_of(target));
  return written;
}

bool rename_no_replace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // It falls back only when renameat2 or RENAME_NOREPLACE is unsupported; EEXIST and other errors
  // are returned as they are.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // link fails with EEXIST when `to` exists, which gives the same refusal; once the new name holds
  // the file, the unlink result is ignored.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is left unsynced without any report.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace zorbatrix
