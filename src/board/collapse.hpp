#pragma once

#include "board/board.hpp"

namespace zorbatrix {

// After a removal: the visible balls fall to the bottom of their columns,
// emptied columns gather at the left and the occupied ones close ranks
// against the right edge. A ball's Left and Top are written only when they
// change, since every write repaints the sprite.
void collapse(Board& board);

}  // namespace zorbatrix
