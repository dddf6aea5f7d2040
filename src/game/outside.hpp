#pragma once

#include "game/cues.hpp"

namespace zorbatrix {

// The one thing a move asks of the world around it. The window answers for
// real; tests answer with a recording stand-in.
class Outside {
 public:
  virtual ~Outside() = default;

  // The pause in the middle of a click: its cues start, in order, each
  // cutting off the one before; then the ticks and painting waiting run
  // once, before the click looks at the board again.
  virtual void pause(const CueList& cues) = 0;
};

}  // namespace zorbatrix
