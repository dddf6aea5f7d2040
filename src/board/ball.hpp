#pragma once

#include "board/ball_kinds.hpp"

namespace zorbatrix {

// One ball of the collection `pcred`. Positions are twips in the field.
struct Ball {
  int index = 0;
  int Tag = 0;  // colour code: its row in kBallKinds
  int Left = 0;
  int Top = 0;
  int Width = 675;
  int Height = 675;
  bool Visible = false;
  int BorderStyle = 0;  // 1 while the ball belongs to the selected group
  Sprite Picture = Sprite::Red;
};

}  // namespace zorbatrix
