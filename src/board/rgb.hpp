/*
 * A colour as three 8-bit channels, compared member by member.
 */
#pragma once

#include <cstdint>

namespace zorbatrix {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

}  // namespace zorbatrix
