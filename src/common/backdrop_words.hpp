#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/pixel_area.hpp"

// The places on the window's backdrop that hold words: the headings of the
// two score sheets and the line under the game's name. A game in another
// language paints its own words over them, cut from a backdrop drawn in that
// language and stacked top to bottom in one picture, backdrop_words_<language>.
// The picture generator draws the sheets and the emblem in the places given
// here, and refuses a translation whose words reach outside them.
namespace zorbatrix::backdrop_words {

// A score sheet: a box within a metal rim, its heading in a strip across
// the top down to `heading_bottom`, the writing area below.
struct Sheet {
  PixelArea box;
  int heading_bottom;
};

inline constexpr int kSheetRim = 3;
inline constexpr Sheet kScoreSheet{{538, 32, 170, 96}, 50};
inline constexpr Sheet kHighScoreSheet{{538, 343, 170, 243}, 366};
// Between the sheets: the game's emblem, its name and a line under it.
inline constexpr PixelArea kEmblemArea{538, 136, 170, 198};

constexpr PixelArea heading_strip(const Sheet& sheet) {
  return {sheet.box.x + kSheetRim, sheet.box.y + kSheetRim, sheet.box.width - 2 * kSheetRim,
          sheet.heading_bottom - sheet.box.y - kSheetRim};
}

inline constexpr std::array kAreas = {
    heading_strip(kScoreSheet),                            // "SCORE"
    PixelArea{kEmblemArea.x, 319, kEmblemArea.width, 20},  // "clear the board!"
    heading_strip(kHighScoreSheet),                        // "HIGHSCORES"
};

// Where an area starts in the stacked picture.
constexpr int stacked_top(std::size_t index) {
  int top = 0;
  for (std::size_t i = 0; i < index; ++i) top += kAreas[i].height;
  return top;
}

inline constexpr int kStackedWidth = std::ranges::max(kAreas, {}, &PixelArea::width).width;
inline constexpr int kStackedHeight = stacked_top(kAreas.size());

}  // namespace zorbatrix::backdrop_words
