#pragma once

#include "board/board.hpp"

namespace zorbatrix {

// After a removal: the visible balls fall to the bottom of their columns,
// emptied columns gather at the left and the occupied ones close ranks
// against the right edge.
void collapse(Board& board);

}  // namespace zorbatrix
