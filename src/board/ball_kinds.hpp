#pragma once

#include <array>
#include <cstddef>

#include "board/rgb.hpp"
#include "common/phrase.hpp"

namespace zorbatrix {

// Which picture a ball sprite shows: one for each row of kBallKinds, in its
// order, then the bomb.
enum class Sprite { Red, Green, Blue, Yellow, Purple, Bomb };

// The shape a ball carries in its centre when the player asks for symbols,
// so that no two kinds differ by colour alone.
enum class Symbol { None, Ring, Triangle, Plus, Square, Cross };

// Everything that makes one kind of ball.
struct BallKind {
  Sprite sprite = Sprite::Bomb;
  char letter = '\0';        // how a board is written as text, "RGB.."
  Rgb map_colour;            // its disc in the colour map
  const char* picture = "";  // its drawing, :/pictures/<picture>.pixels
  Marked name{"", ""};       // how a screen reader names a ball of it, and where it is
  Symbol symbol = Symbol::None;
};

// Every kind of ball a board is dealt; a ball's colour code is its row here.
// The map colours of yellow and purple differ from the balls' own on
// purpose: the map only needs colours that differ from each other.
inline constexpr std::array kBallKinds{
    BallKind{.sprite = Sprite::Red,
             .letter = 'R',
             .map_colour = {255, 0, 0},
             .picture = "ball_red",
             .name = MARKED_TEXT("news", "red ball, column %1, row %2"),
             .symbol = Symbol::Ring},
    BallKind{.sprite = Sprite::Green,
             .letter = 'G',
             .map_colour = {0, 255, 0},
             .picture = "ball_green",
             .name = MARKED_TEXT("news", "green ball, column %1, row %2"),
             .symbol = Symbol::Triangle},
    BallKind{.sprite = Sprite::Blue,
             .letter = 'B',
             .map_colour = {0, 0, 255},
             .picture = "ball_blue",
             .name = MARKED_TEXT("news", "blue ball, column %1, row %2"),
             .symbol = Symbol::Plus},
    BallKind{.sprite = Sprite::Yellow,
             .letter = 'Y',
             .map_colour = {255, 0, 255},
             .picture = "ball_yellow",
             .name = MARKED_TEXT("news", "yellow ball, column %1, row %2"),
             .symbol = Symbol::Square},
    BallKind{.sprite = Sprite::Purple,
             .letter = 'P',
             .map_colour = {255, 255, 0},
             .picture = "ball_purple",
             .name = MARKED_TEXT("news", "purple ball, column %1, row %2"),
             .symbol = Symbol::Cross},
};

// The bomb stands in for a ball of any kind for a while and keeps its own look.
inline constexpr BallKind kBomb{.sprite = Sprite::Bomb,
                                .map_colour = {100, 100, 100},
                                .picture = "bomb",
                                .name = MARKED_TEXT("news", "bomb, column %1, row %2"),
                                .symbol = Symbol::None};

inline constexpr std::size_t kSpriteCount = kBallKinds.size() + 1;

constexpr const BallKind& kind_of(Sprite sprite) {
  const auto row = static_cast<std::size_t>(sprite);
  return row < kBallKinds.size() ? kBallKinds[row] : kBomb;
}

constexpr bool sprites_follow_the_table() {
  for (std::size_t row = 0; row < kBallKinds.size(); ++row) {
    if (kBallKinds[row].sprite != static_cast<Sprite>(row)) return false;
  }
  return kBomb.sprite == static_cast<Sprite>(kBallKinds.size());
}
static_assert(sprites_follow_the_table(), "Sprite lists the kinds in the table's order, then the bomb");

}  // namespace zorbatrix
