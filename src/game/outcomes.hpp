#pragma once

#include <string>

#include "game/cues.hpp"
#include "scores/save_state.hpp"
#include "scores/score_table.hpp"

namespace zorbatrix {

// What check_board found on the board it repainted.
struct FieldOutcome {
  bool bonus_paid = false;  // the field was cleared just now and the bonus paid
  bool game_over = false;   // the game-over panel opened just now
  // The finished score qualifies: the name field wants its text selected
  // and the keyboard focus.
  bool name_entry_opened = false;
  // Heard when the game ends: the name entry opened on a table that has
  // entries ("congrats.wav"), or the score fell short ("lostgame.wav").
  const char* cue = nullptr;
};

// What one click on a ball did.
struct ClickOutcome {
  enum class Kind { Ignored, Selected, Refused, Removed, Blasted };
  Kind kind = Kind::Refused;
  int members = 0;        // balls caught by the fill or the blast
  long long pending = 0;  // the selection's value after the click
  long long gained = 0;   // points the removal or the blast credited
  long long score = 0;    // the score after the click, bonus and all
  CueList cues{};         // the click's own, before the end of the game's
  FieldOutcome field;
};

// What one tick did with the bomb.
struct TickOutcome {
  enum class Kind { Nothing, Placed, WentOut };
  Kind kind = Kind::Nothing;
  int ball = 0;         // the ball that became the bomb, or that shows its colour again
  bool seen = false;    // that ball stands on the field: a removed ball's bomb is never seen
  long long score = 0;  // after the tick
  FieldOutcome field;
};

// What a deal did.
struct DealOutcome {
  int balls = 0;
  FieldOutcome field;  // a dealt board may hold no move at all
};

// What OK on the game-over panel did.
struct RecordOutcome {
  bool recorded = false;  // the name entry was open, so an entry was added
  ScoreEntry entry;       // the entry as the table keeps it: the name cleaned
  int rank = 0;           // its place from the top, 1 the best, after the save's merge
  // Where the entries stand after the save the entry set off (saved when
  // nothing was recorded); one not saved stays in the table and goes with
  // the next save that gets through.
  SaveState save;
  DealOutcome deal;  // OK always deals the next board
};

}  // namespace zorbatrix
