#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zorbatrix {

// Numbers in files the game reads and writes (WAV headers, stored pictures)
// are kept least significant byte first, whatever the machine's own order.

// The number in the `width` bytes from `at` (at most four); the caller
// checks they are there.
constexpr std::uint32_t little_endian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | bytes[at + i];
  return value;
}

constexpr std::uint16_t little_endian16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(little_endian(bytes, at, 2));
}

constexpr std::uint32_t little_endian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return little_endian(bytes, at, 4);
}

// Writes `value` into the four bytes from `at`.
constexpr void put_little_endian32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace zorbatrix
