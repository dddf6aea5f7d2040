#pragma once

#include <array>
#include <cstddef>

#include "common/pixel_area.hpp"

// The places on the window's backdrop that hold words: the headings of the
// two score sheets and the line under the game's name. A game in another
// language paints its own words over them, cut from a backdrop drawn in that
// language and stacked top to bottom in one picture, backdrop_words_<language>.
// The picture generator refuses a translation whose words reach outside them.
namespace zorbatrix::backdrop_words {

inline constexpr std::array kAreas = {
    PixelArea{541, 35, 164, 15},   // "SCORE"
    PixelArea{538, 319, 170, 20},  // "clear the board!"
    PixelArea{541, 346, 164, 20},  // "HIGHSCORES"
};

// Where an area starts in the stacked picture.
constexpr int stacked_top(std::size_t index) {
  int top = 0;
  for (std::size_t i = 0; i < index; ++i) top += kAreas[i].height;
  return top;
}

inline constexpr int kStackedWidth = 170;
inline constexpr int kStackedHeight = stacked_top(kAreas.size());

}  // namespace zorbatrix::backdrop_words
