#pragma once

#include "board/board.hpp"

namespace zorbatrix {

// A place on the field as a player counts it: column from the left, row
// from the top, both from 1.
struct FieldPlace {
  int column = 0;
  int row = 0;
  bool operator==(const FieldPlace&) const = default;
};

enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd };

// The place a visible ball stands on.
FieldPlace place_of(const Board& board, const Ball& ball);

// The visible ball standing on `place`, or 0.
int ball_on(const Board& board, FieldPlace place);

// Where the keyboard cursor stops when it moves from the visible ball
// `from`: the nearest ball that way in the same row or column, over empty
// places; where that line holds none, the nearest ball in the nearest line
// beyond. Home and End go to the first and last ball of the row. Returns
// `from` when nothing lies that way.
int cursor_step(const Board& board, int from, CursorMove move);

// Where the cursor goes once the board has changed under it: the ball now
// standing on `place`, else the nearest ball (the lower, then the left one
// among equals); 0 when the field is empty.
int cursor_settle(const Board& board, FieldPlace place);

}  // namespace zorbatrix
