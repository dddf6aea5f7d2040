#pragma once

#include <string_view>

namespace zorbatrix {

// Reads a number the way captions, tags and score lines are read back:
// leading blanks are skipped, the longest leading decimal number (sign,
// digits, optional fraction) is taken, anything else reads as 0.
double lenient_number(std::string_view text);

}  // namespace zorbatrix
