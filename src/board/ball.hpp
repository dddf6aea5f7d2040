#pragma once

namespace zorbatrix {

// Which picture a ball sprite shows.
enum class Sprite { Red, Green, Blue, Yellow, Purple, Bomb };

// One ball of the collection `pcred`. Positions are twips in the field.
struct Ball {
  int index = 0;
  int Tag = 0;  // colour code, 0..4
  int Left = 0;
  int Top = 0;
  int Width = 675;
  int Height = 675;
  bool Visible = false;
  int BorderStyle = 0;  // 1 while the ball belongs to the selected group
  Sprite Picture = Sprite::Red;
};

}  // namespace zorbatrix
