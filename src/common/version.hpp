#pragma once

#include <string>

namespace zorbatrix::version {

inline constexpr int major = 1;
inline constexpr int minor = 0;
inline constexpr int revision = 4;

// "1.0.4": the numbers as plain decimals, joined by dots.
inline std::string text() {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

}  // namespace zorbatrix::version
