#pragma once

#include <cstdint>

namespace zorbatrix {

// A source of uniform numbers in [0, 1). The game draws every random
// number it needs from one of these, so a test can script the sequence.
class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;
};

// The program's one shared sequence. It always starts from the same state,
// so every start of the game deals the same first board, and it is pure
// integer arithmetic, so every compiler gives the same numbers.
class SharedRandom final : public Random {
 public:
  double next() override;

 private:
  std::uint64_t state_ = 0x5A0B'A7B1'C0DE'0104ULL;
};

}  // namespace zorbatrix
