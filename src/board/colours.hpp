#pragma once

#include <optional>

#include "board/ball.hpp"
#include "board/rgb.hpp"

namespace zorbatrix {

inline constexpr int kColourCount = static_cast<int>(kBallKinds.size());

inline constexpr Rgb kMarkColour{255, 255, 255};
inline constexpr Rgb kBombMapColour = kBomb.map_colour;
// The map's background: none of the map colours and not white.
inline constexpr Rgb kMapBackground{0, 0, 0};

constexpr bool is_colour_code(int code) { return code >= 0 && code < kColourCount; }

// The colour a ball of this code has in the colour map.
constexpr Rgb map_colour(int code) { return kBallKinds[static_cast<std::size_t>(code)].map_colour; }

// The picture a ball of this code shows; nothing for a code outside the table.
constexpr std::optional<Sprite> colour_sprite(int code) {
  if (!is_colour_code(code)) return std::nullopt;
  return kBallKinds[static_cast<std::size_t>(code)].sprite;
}

// The code as the board's line texts write it: one digit.
constexpr char code_digit(int code) { return static_cast<char>('0' + code); }
static_assert(kColourCount <= 10, "each colour code is written as one digit");

}  // namespace zorbatrix
