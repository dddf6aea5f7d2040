#pragma once

// The one way a test or a benchmark arranges a game's state directly (a
// board written as letters, a score, a table, a panel left open) and reads
// the colour map, which only the game's own rules look at. The game itself
// changes its state only by playing, and the window only reads it.
#include "game/game.hpp"

namespace zorbatrix {

class GameSetup {
 public:
  static Board& board(Game& game) { return game.board_; }
  static ColourMap& colour_map(Game& game) { return game.colour_map_; }
  static const ColourMap& colour_map(const Game& game) { return game.colour_map_; }
  static long long& score(Game& game) { return game.score_; }
  static long long& selection_value(Game& game) { return game.selection_value_; }
  static bool& bonus_message_shown(Game& game) { return game.bonus_message_shown_; }
  static Timer& timer(Game& game) { return game.timer_; }
  static ScoreTable& table(Game& game) { return game.table_; }
  static bool& game_over_shown(Game& game) { return game.game_over_shown_; }
  static bool& name_entry_shown(Game& game) { return game.name_entry_shown_; }
  // The columns laid out again from a table arranged above.
  static void lay_out_table(Game& game) { game.lay_out_table(); }
};

}  // namespace zorbatrix
