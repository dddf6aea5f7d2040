#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "board/board.hpp"
#include "board/colour_map.hpp"
#include "common/random.hpp"
#include "common/rules.hpp"
#include "game/outcomes.hpp"
#include "scores/kept_entry.hpp"
#include "scores/save_state.hpp"
#include "scores/score_file.hpp"
#include "scores/score_table.hpp"

namespace zorbatrix {

// The game's clock: how often it ticks, and how long the bomb has stood.
struct Timer {
  int period_ms = kRules.tick_milliseconds;  // 0 stops the ticks
  int bomb_age = 0;                          // in ticks
};

// The colour map covers the field with room to spare: 7815 x 8295 twips.
inline constexpr int kColourMapWidth = 7815 / kTwipsPerPixel;
inline constexpr int kColourMapHeight = 8295 / kTwipsPerPixel;

// The whole game, without any window: the balls, the colour map, the
// numbers and panels the window shows, and the routines that change them.
// Every routine the window calls runs to its end and returns what it did;
// the window redraws, speaks and plays the cues from that, and makes the
// captions from this state. The game never calls back out.
class Game {
 public:
  explicit Game(Random& random);

  // ---- what the window shows ----
  const Board& board() const { return board_; }
  long long score() const { return score_; }
  // The value of the selection, 0 when none is pending.
  long long selection_value() const { return selection_value_; }
  // The cleanup bonus was just paid: the selection's caption shows its
  // message until the next click writes it.
  bool bonus_message_shown() const { return bonus_message_shown_; }
  const Timer& timer() const { return timer_; }
  const ScoreTable& table() const { return table_; }
  // The best kRules.ranks_shown entries, highest first, for the window's
  // rank, name and score columns; rows beyond them show fillers.
  const std::vector<ScoreEntry>& shown_entries() const { return shown_entries_; }
  bool start_screen_shown() const { return start_screen_shown_; }  // title, "Please visit :" and the banner
  bool game_over_shown() const { return game_over_shown_; }        // the game-over panel
  bool name_entry_shown() const { return name_entry_shown_; }      // the name entry inside it

  // ---- a game on the board ----
  // deal.cpp: a new game, deals a fresh board and checks it.
  DealOutcome deal();
  // click_ball.cpp: a click on ball `index` (from 1) selects its group,
  // removes the selected group or sets off the bomb.
  ClickOutcome click_ball(int index);
  // check_board.cpp: repaints the colour map from the balls, gives the cleanup
  // bonus and ends the game when no two equal balls touch.
  FieldOutcome check_board();
  // bomb_timer.cpp: every tick, now and then a ball turns into the bomb for
  // a few ticks.
  TickOutcome tick();

  // ---- the high-score table (game.cpp) ----
  // Fills the table from "HiScore.dat" at start-up; returns the entries read.
  int load_table();
  // Merges the file's entries into the table and stores the best it keeps; a
  // failed save leaves the file as it was and says why. Waits for another
  // game's lock at most `wait`.
  const SaveState& save_table(std::chrono::milliseconds wait = {});
  // Entries recorded that the file does not hold yet stay in the table and
  // go with the next save that gets through: the next entry, a retry, or
  // the end of the game. Where they stand after the last save:
  const SaveState& save_state() const { return save_; }
  // At start: entries that games kept beside the file go into it now, when
  // there are any; nothing to take in is no failure.
  const SaveState& take_in_kept();
  // Saves the entries still waiting, if any, waiting for the lock at most `wait`.
  const SaveState& retry_save(std::chrono::milliseconds wait = {});
  // OK on the game-over panel: records the name typed when the name entry
  // is open, starts a new game.
  RecordOutcome confirm_name(const std::string& typed_name);

 private:
  // check_board.cpp
  void end_game(FieldOutcome& field);
  void open_name_entry(FieldOutcome& field);
  // game.cpp: the best entries for the three columns.
  void lay_out_table();
  // game.cpp: the place from the top of an entry the table holds.
  int rank_of(const ScoreEntry& entry) const;
  // click_ball.cpp: what a click does at a point of the colour map: the
  // group there, or every ball within the blast.
  enum class Reach { Group, Blast };
  ClickOutcome take_at(double x, double y, bool remove, Reach reach);
  void clear_selection();
  void show_pending(long long value);
  // bomb_timer.cpp
  TickOutcome place_bomb();
  TickOutcome end_bomb();
  void restore_colour_picture(Ball& ball);

  // Only the routines above change the state. Tests arrange theirs, and
  // look at the colour map no player sees, through one peer:
  // GameSetup (tests/support/game_setup.hpp).
  friend class GameSetup;

  Board board_;
  ColourMap colour_map_{kColourMapWidth, kColourMapHeight};
  long long score_ = 0;
  long long selection_value_ = 0;
  bool bonus_message_shown_ = false;
  Timer timer_;
  ScoreTable table_;
  std::vector<ScoreEntry> shown_entries_;
  bool start_screen_shown_ = true;
  bool game_over_shown_ = false;
  bool name_entry_shown_ = false;
  Random& random_;
  // The score of the game that opened the name entry: OK records this one,
  // even after "New game" has reset the score behind the panel.
  long long finished_score_ = 0;
  SaveState save_;
  UnsavedEntries unsaved_;
};

}  // namespace zorbatrix
