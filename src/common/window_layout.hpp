#pragma once

#include "common/twips.hpp"

// Where the main window puts what every part of the game must agree on: its
// size, the field's place and size, and the backdrop behind them. In twips,
// as the window is laid out.
namespace zorbatrix {

struct Size {
  int width = 0;
  int height = 0;
};

// The window's client area: 729 x 603 pixels.
inline constexpr Size kClientSize{10935, 9045};

// The backdrop is drawn two rows taller than the client area, 729 x 605
// pixels; the window shows its top 603 rows and the bottom two never show.
inline constexpr Size kBackdropSize{10935, 9075};
static_assert(kBackdropSize.width == kClientSize.width && kBackdropSize.height >= kClientSize.height,
              "the backdrop must cover the whole client area");

// The field the balls stand on, and where the window places it.
inline constexpr Size kFieldSize{7485, 8145};
inline constexpr int kFieldLeft = 360;
inline constexpr int kFieldTop = 600;

}  // namespace zorbatrix
