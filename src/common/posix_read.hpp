#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <span>

namespace zorbatrix {

// One read(2) into `into`, made again when a signal interrupts it. The count
// of bytes read (0 at the end of the file); nothing on an error.
inline std::optional<std::size_t> read_some(int fd, std::span<std::byte> into) {
  for (;;) {
    const ssize_t n = ::read(fd, into.data(), into.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return std::nullopt;
  }
}

// Reads until `into` is full or the file ends. The count of bytes read;
// nothing on an error.
inline std::optional<std::size_t> read_all(int fd, std::span<std::byte> into) {
  std::size_t got = 0;
  while (got < into.size()) {
    const auto n = read_some(fd, into.subspan(got));
    if (!n) return std::nullopt;
    if (*n == 0) break;
    got += *n;
  }
  return got;
}

}  // namespace zorbatrix
