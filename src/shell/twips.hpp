#pragma once

#include <QRect>

#include "board/colour_map.hpp"
#include "common/number_format.hpp"

namespace zorbatrix {

// The window is laid out in twips, 15 to a logical pixel.
inline int px(double twips) {
  return static_cast<int>(round_half_even(twips / ColourMap::kTwipsPerPixel));
}

inline QRect twips_rect(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

}  // namespace zorbatrix
