#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "common/lenient_number.hpp"
#include "common/number_format.hpp"

namespace zorbatrix {

// One entry on its way to or from the file: the whole score, formatted only
// where the record is written, and the name text.
struct ScorePair {
  long long score = 0;
  std::string name;
  bool operator==(const ScorePair&) const = default;
};

// Table lines keep a score in eight digits; no game comes near that.
inline constexpr long long kHighestScore = 99'999'999;

// The whole score a score text stands for, read leniently and kept within
// the table's eight digits, whatever a damaged file put there.
inline long long score_value(std::string_view text) {
  return round_half_even(std::clamp(val(text), 0.0, static_cast<double>(kHighestScore)));
}

}  // namespace zorbatrix
