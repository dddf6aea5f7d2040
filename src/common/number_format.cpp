/*
 * Turns integers into decimal strings, optionally zero-padded after the sign, and rounds doubles
 * to the nearest integer.
 */
#include "common/number_format.hpp"

#include <cmath>

namespace zorbatrix {

std::string plain_decimal(long long value) { return std::to_string(value); }

std::string zero_padded(long long value, int digits) {
  // The sign goes in front of the padding: zero_padded(-7, 3) gives "-007".
  std::string sign = value < 0 ? "-" : "";
  std::string body = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(body.size()) < digits) {
    body.insert(0, static_cast<std::size_t>(digits) - body.size(), '0');
  }
  return sign + body;
}

long long round_half_even(double x) {
  return static_cast<long long>(std::nearbyint(x));  // default rounding mode: ties to even
}

}  // namespace zorbatrix
