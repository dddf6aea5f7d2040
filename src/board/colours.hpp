#pragma once

#include <cstdint>
#include <optional>

#include "board/ball.hpp"

namespace zorbatrix {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr int kColourCount = 5;  // codes 0..4: red, green, blue, yellow, purple

inline constexpr Rgb kMarkColour{255, 255, 255};
inline constexpr Rgb kBombMapColour{100, 100, 100};
// The map's background: none of the six map colours and not white.
inline constexpr Rgb kMapBackground{0, 0, 0};

// The colour a ball of this code has in the colour map. Yellow balls are
// magenta there and purple ones yellow: the map only needs distinct colours.
constexpr Rgb map_colour(int code) {
  constexpr Rgb table[kColourCount] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 0, 255}, {255, 255, 0}};
  return table[code];
}

constexpr bool is_colour_code(int code) { return code >= 0 && code < kColourCount; }

// The picture a ball of this code shows; nothing for a code outside 0..4.
constexpr std::optional<Sprite> colour_sprite(int code) {
  if (!is_colour_code(code)) return std::nullopt;
  constexpr Sprite table[kColourCount] = {Sprite::Red, Sprite::Green, Sprite::Blue, Sprite::Yellow, Sprite::Purple};
  return table[code];
}

}  // namespace zorbatrix
