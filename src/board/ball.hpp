#pragma once

#include "board/ball_kinds.hpp"

namespace zorbatrix {

// A ball's square, and so the grid's cell, in twips.
inline constexpr int kCellTwips = 675;

// One ball. Positions are twips in the field.
struct Ball {
  int index = 0;
  int colour = 0;  // its row in kBallKinds
  int left = 0;
  int top = 0;
  int width = kCellTwips;
  int height = kCellTwips;
  bool visible = false;
  bool framed = false;  // the ball belongs to the selected group
  Sprite sprite = Sprite::Red;
};

}  // namespace zorbatrix
