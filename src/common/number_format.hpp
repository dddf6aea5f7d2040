#pragma once

#include <string>

namespace zorbatrix {

// Plain decimal digits: no blanks, no grouping, a minus sign only when negative.
std::string plain_decimal(long long value);

// At least `digits` digits with leading zeros: zero_padded(42, 3) is "042",
// the "0##" and "0#######" forms.
std::string zero_padded(long long value, int digits);

// Rounds to the nearest integer, ties to the even one (4.5 -> 4, 5.5 -> 6).
long long round_half_even(double x);

}  // namespace zorbatrix
