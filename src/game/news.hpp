#pragma once

#include <string>
#include <vector>

#include "game/game.hpp"

namespace zorbatrix {

// What a player who cannot see the window is told after a change: the game
// state worth telling, kept from one change to the next.
struct GameNews {
  long long score = 0;
  long long pending = 0;       // the selection's value
  bool bonus_message = false;  // the cleanup bonus shows in its place
  int bomb = 0;                // the visible bomb's index, 0 when none shows
  bool game_over = false;
  bool name_entry = false;
  int table_lines = 0;
  bool dealt = false;

  static GameNews of(const Game& game);
};

// Sentences for what changed from `before` to `game`; `click` is the
// outcome of the ball click that made the change, if one did.
std::vector<std::string> news_since(const GameNews& before, const Game& game, const ClickOutcome* click);

// "red ball", ..., "bomb": how a ball is named everywhere.
std::string ball_name(Sprite sprite);

// "column 3, row 5", counted from the top left from 1.
std::string place_name(const Board& board, const Ball& ball);

}  // namespace zorbatrix
