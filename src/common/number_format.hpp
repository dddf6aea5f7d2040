#pragma once

#include <string>

namespace zorbatrix {

// Plain decimal digits: no blanks, no grouping, a minus sign only when negative.
std::string plain_decimal(long long value);

// At least `digits` digits with leading zeros: zero_padded(42, 3) is "042",
// the "0##" and "0#######" forms.
std::string zero_padded(long long value, int digits);

// A ball's colour code as kept in its tag: one blank, then the digit.
std::string tag_form(int code);

// Rounds to the nearest integer, ties to the even one (4.5 -> 4, 5.5 -> 6).
long long round_half_even(double x);

}  // namespace zorbatrix
