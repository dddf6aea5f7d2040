#pragma once

#include <functional>
#include <vector>

#include "shell/views/controls.hpp"

namespace zorbatrix {

class Game;

// The field and its balls, one sprite for each ball the game dealt.
class FieldView {
 public:
  using Clicker = std::function<void(int index)>;

  // `click` runs with a ball's number when the ball is clicked;
  // `pointer_moved` as the pointer moves over the bare field.
  FieldView(QWidget* window, Clicker click, Handler pointer_moved);

  void show(const Game& game);
  // A symbol on every ball, for players who cannot tell the colours apart.
  void set_symbols(bool on);
  bool symbols() const { return symbols_; }

  Panel* panel() const { return panel_; }
  // The sprite of ball `index` (from 1), or null.
  BallSprite* ball(int index) const;

 private:
  Panel* panel_;
  Clicker click_;
  std::vector<BallSprite*> balls_;  // balls 1 .. N
  bool symbols_ = false;
};

}  // namespace zorbatrix
