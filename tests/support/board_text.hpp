#pragma once

#include <string>
#include <vector>

#include "board/board.hpp"

namespace zorbatrix::testing {

// Boards written as rows of letters, top row first, the last row lying on
// the bottom of the field and each row starting in the leftmost column:
//   R G B Y P  a ball of that colour;  r g b y p  the same ball as the bomb;
//   .          no ball (a removed, hidden ball).
// Every place of the 11 x 12 grid gets its ball at the dealt position with
// the dealt index 1 + 12c + r, so indices are as in a real game.
void set_board(Board& board, const std::vector<std::string>& rows);

// The visible balls as rows of letters, all 12 rows of 11 places, read back
// from their positions. Marked balls show as '#' when `marks` is set.
std::vector<std::string> board_rows(const Board& board, bool marks = false);

// index of the ball that a board written by set_board has at column c,
// row r counted from the bottom (both from 0).
inline int dealt_index(int c, int r) { return 1 + 12 * c + r; }

}  // namespace zorbatrix::testing
