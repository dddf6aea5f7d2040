#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zorbatrix {

// Numbers in files the game reads and writes (WAV headers, stored pictures)
// are kept least significant byte first, whatever the machine's own order.

// The 32-bit number in the four bytes from `at`; the caller checks they are there.
constexpr std::uint32_t little_endian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | bytes[at + i];
  return value;
}

// Writes `value` into the four bytes from `at`.
constexpr void put_little_endian32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace zorbatrix
