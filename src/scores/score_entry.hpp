#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "common/lenient_number.hpp"
#include "common/number_format.hpp"
#include "common/rules.hpp"

namespace zorbatrix {

// One entry of the table, of the file and of the window's columns: the
// whole score, formatted only where it is shown or written, and the name.
struct ScoreEntry {
  long long score = 0;
  std::string name;
  bool operator==(const ScoreEntry&) const = default;
};

// The whole score a score text stands for, read leniently and kept within
// the table's digits, whatever a damaged file put there.
inline long long score_value(std::string_view text) {
  return round_half_even(std::clamp(lenient_number(text), 0.0, static_cast<double>(kHighestScore)));
}

}  // namespace zorbatrix
