#pragma once

#include "common/number_format.hpp"

namespace zorbatrix {

// Positions and sizes are twips, 1/1440 inch: 15 to a pixel at 96 dots per
// inch. The colour map and the window's layout both stand on this.
inline constexpr int kTwipsPerPixel = 15;

// The pixel a twip position falls on: the nearest one, ties to even.
inline int px(double twips) { return static_cast<int>(round_half_even(twips / kTwipsPerPixel)); }

}  // namespace zorbatrix
