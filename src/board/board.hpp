#pragma once

#include <vector>

#include "board/ball.hpp"

namespace zorbatrix {

struct Size {
  int Width = 0;
  int Height = 0;
};

// The field `picfield` and the ball template `pcred(0)` as the window lays them out.
inline constexpr Size kFieldSize{7485, 8145};
inline constexpr Size kBallSize{675, 675};

// The collection of ball sprites `pcred` in its field. Element 0 is the
// template, never on the field; elements 1..N are the balls of the game,
// always contiguous, so count() is N + 1.
class Board {
 public:
  Board();

  std::vector<Ball> pcred;
  Size picfield = kFieldSize;
  int bomnr = 0;  // index of the ball showing the bomb, 0 when there is none

  int count() const { return static_cast<int>(pcred.size()); }
  int W0() const { return pcred[0].Width; }
  int H0() const { return pcred[0].Height; }

  // Destroys balls 1..N from the highest index down; the template stays.
  void destroy_balls();
  // A copy of the template with the next free index: invisible, not placed.
  Ball& add_ball();

  template <class F>
  void for_each_ball(F&& f) {
    for (int i = 1; i < count(); ++i) f(pcred[i]);
  }
  template <class F>
  void for_each_ball(F&& f) const {
    for (int i = 1; i < count(); ++i) f(pcred[i]);
  }
  template <class F>
  void for_each_visible_ball(F&& f) {
    for (int i = 1; i < count(); ++i)
      if (pcred[i].Visible) f(pcred[i]);
  }
  template <class F>
  void for_each_visible_ball(F&& f) const {
    for (int i = 1; i < count(); ++i)
      if (pcred[i].Visible) f(pcred[i]);
  }
};

// Where balls are dealt, derived from the current sizes: column lefts
// 1, 1 + W0, ... up to the field width minus 100; row tops from the bottom
// (field height - H0 + 20) upwards by H0 while not above -10.
std::vector<int> column_lefts(const Board& board);
std::vector<int> row_tops(const Board& board);

// A ball's grid place, as realign and the collapse read it back from its position.
int column_number(const Board& board, const Ball& ball);
int row_number(const Board& board, const Ball& ball);

}  // namespace zorbatrix
