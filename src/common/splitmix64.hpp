#pragma once

#include <cstdint>

namespace zorbatrix {

// splitmix64: a tiny generator of pure integer arithmetic, so every compiler
// and every build gives the same sequence from the same seed. One step
// advances `state` and returns the next 64-bit number.
constexpr std::uint64_t splitmix64(std::uint64_t& state) {
  state += 0x9E37'79B9'7F4A'7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
  return z ^ (z >> 31);
}

// The top 53 bits of a 64-bit number as a fraction in [0, 1).
constexpr double unit_fraction(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

}  // namespace zorbatrix
