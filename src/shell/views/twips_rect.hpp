#pragma once

#include <QRect>

#include "common/twips.hpp"
#include "common/window_layout.hpp"

namespace zorbatrix {

// The window is laid out in twips, one logical pixel to kTwipsPerPixel at
// scale 1; views/layout_scale.hpp takes the layout to the window as it is.
inline QRect twips_rect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }
inline QRect twips_rect(const TwipsRect& rect) { return twips_rect(rect.left, rect.top, rect.width, rect.height); }

}  // namespace zorbatrix
