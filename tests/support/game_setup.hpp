#pragma once

// The one way a test or a benchmark arranges a game's state directly: a
// board written as letters, a score, a table, a panel left open. The game
// itself changes its state only by playing, and the window only reads it.
#include "game/game.hpp"

namespace zorbatrix {

class GameSetup {
 public:
  static Board& board(Game& game) { return game.board_; }
  static ColourMap& Picture1(Game& game) { return game.Picture1_; }
  static long long& lblscore(Game& game) { return game.lblscore_; }
  static long long& lblcur(Game& game) { return game.lblcur_; }
  static bool& lblcur_bonus_message(Game& game) { return game.lblcur_bonus_message_; }
  static TimerState& Timer1(Game& game) { return game.Timer1_; }
  static ScoreTable& List1(Game& game) { return game.List1_; }
  static bool& Picture3_Visible(Game& game) { return game.Picture3_Visible_; }
  static bool& pichiscore_Visible(Game& game) { return game.pichiscore_Visible_; }
};

}  // namespace zorbatrix
