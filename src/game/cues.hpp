#pragma once

#include <array>
#include <vector>

namespace zorbatrix::cue {

// The nine cue sounds, by the file name the game plays. The build reads the
// names from this list too: assets/sounds makes one file for each.
inline constexpr const char* select = "select.wav";
inline constexpr const char* wrong = "wrong.wav";
inline constexpr const char* normal = "normal.wav";
inline constexpr const char* bigrow3 = "bigrow3.wav";
inline constexpr const char* bigrow = "bigrow.wav";
inline constexpr const char* bigrow2 = "bigrow2.wav";
inline constexpr const char* boem = "boem.wav";
inline constexpr const char* congrats = "congrats.wav";
inline constexpr const char* lostgame = "lostgame.wav";

inline constexpr std::array all{select, wrong, normal, bigrow3, bigrow, bigrow2, boem, congrats, lostgame};

// What a removal plays, growing with the value credited: the first below
// the rules' first cue step, then one more for each step passed.
inline constexpr std::array removal{normal, bigrow3, bigrow, bigrow2};

}  // namespace zorbatrix::cue

namespace zorbatrix {

// Cues in the order they start; a cue cuts off the one before.
using CueList = std::vector<const char*>;

}  // namespace zorbatrix
