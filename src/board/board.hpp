#pragma once

#include <vector>

#include "board/ball.hpp"
#include "common/window_layout.hpp"

namespace zorbatrix {

// The ball template as the window lays it out.
inline constexpr Size kBallSize{kCellTwips, kCellTwips};

// The balls in their field. Element 0 is the
// template, never on the field; elements 1..N are the balls of the game,
// always contiguous, so count() is N + 1.
class Board {
 public:
  Board();

  std::vector<Ball> balls;
  Size field = kFieldSize;
  int bomb = 0;  // index of the ball showing the bomb, 0 when there is none

  int count() const { return static_cast<int>(balls.size()); }
  int cell_width() const { return balls[0].width; }
  int cell_height() const { return balls[0].height; }

  // Destroys balls 1..N from the highest index down; the template stays.
  void destroy_balls();
  // A copy of the template with the next free index: invisible, not placed.
  Ball& add_ball();

  template <class F>
  void for_each_ball(F&& f) {
    for (int i = 1; i < count(); ++i) f(balls[i]);
  }
  template <class F>
  void for_each_ball(F&& f) const {
    for (int i = 1; i < count(); ++i) f(balls[i]);
  }
  template <class F>
  void for_each_visible_ball(F&& f) {
    for (int i = 1; i < count(); ++i)
      if (balls[i].visible) f(balls[i]);
  }
  template <class F>
  void for_each_visible_ball(F&& f) const {
    for (int i = 1; i < count(); ++i)
      if (balls[i].visible) f(balls[i]);
  }
};

// Where balls are dealt, derived from the current sizes: column lefts
// 1, 1 + the cell width, ... up to the field width minus 100; row tops from
// the bottom (field height - cell height + 20) upwards by the cell height
// while not above -10.
std::vector<int> column_lefts(const Board& board);
std::vector<int> row_tops(const Board& board);

// A ball's grid place, as check_board and the collapse read it back from its position.
int column_number(const Board& board, const Ball& ball);
int row_number(const Board& board, const Ball& ball);

}  // namespace zorbatrix
