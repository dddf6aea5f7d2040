#pragma once

#include <string>

namespace zorbatrix {

// What the game asks of the world around it. The window answers for real;
// tests answer with a recording stand-in.
class Outside {
 public:
  virtual ~Outside() = default;

  // Starts a cue by bare file name and returns at once; silence when it cannot play.
  virtual void playsound(const std::string& snd) = 0;
  // Lets pending timer ticks and painting run once, in the middle of a move.
  virtual void do_events() = 0;
};

}  // namespace zorbatrix
