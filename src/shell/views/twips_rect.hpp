#pragma once

#include <QRect>

#include "common/twips.hpp"

namespace zorbatrix {

// The window is laid out in twips, one logical pixel to kTwipsPerPixel.
inline QRect twips_rect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

}  // namespace zorbatrix
