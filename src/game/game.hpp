#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "board/board.hpp"
#include "board/colour_map.hpp"
#include "common/random.hpp"
#include "game/outcomes.hpp"
#include "game/outside.hpp"
#include "scores/pending_save.hpp"
#include "scores/score_table.hpp"

namespace zorbatrix {

struct TimerState {
  int Interval = 500;  // milliseconds; 0 stops the ticks
  int Tag = 0;         // the bomb's age in ticks
};

// The colour map covers the field with room to spare: 7815 x 8295 twips.
inline constexpr int kColourMapWidth = 7815 / kTwipsPerPixel;
inline constexpr int kColourMapHeight = 8295 / kTwipsPerPixel;

// Points for clearing the whole field.
inline constexpr int kCleanupBonus = 100;
// Rows of the high-score display.
inline constexpr int kShownRanks = 15;

// One row of the high-score display: rank, name and score side by side.
struct ShownEntry {
  std::string name;
  long long score = 0;
  bool operator==(const ShownEntry&) const = default;
};

// The whole game, without any window: the balls, the colour map, the
// numbers and panels the window shows, and the routines that change them.
// Every routine the window calls returns what it did; the window redraws
// and tells the player from that, and makes the captions from this state.
class Game {
 public:
  Game(Outside& outside, Random& random);

  // ---- what the window shows ----
  const Board& board() const { return board_; }
  const ColourMap& Picture1() const { return Picture1_; }
  long long lblscore() const { return lblscore_; }  // the score
  // The value of the selection, 0 when none is pending.
  long long lblcur() const { return lblcur_; }
  // The cleanup bonus was just paid: `lblcur` shows its message until the
  // next click writes it.
  bool lblcur_bonus_message() const { return lblcur_bonus_message_; }
  const TimerState& Timer1() const { return Timer1_; }
  const ScoreTable& List1() const { return List1_; }
  // The best fifteen entries, highest first, as putpunten laid them out for
  // the rank, name and score columns (`Label3`, `Label1`, `Label2`); rows
  // beyond them show fillers.
  const std::vector<ShownEntry>& shown_entries() const { return shown_entries_; }
  bool start_screen_Visible() const { return start_screen_Visible_; }  // title, "Please visit :" and the banner
  bool Picture3_Visible() const { return Picture3_Visible_; }          // game-over panel
  bool pichiscore_Visible() const { return pichiscore_Visible_; }      // name entry inside it

  // ---- a game on the board ----
  // reset_field.cpp: a new game, deals a fresh board and checks it.
  DealOutcome reset_field();
  // vul.cpp: a click on ball `Index` selects its group, removes the selected
  // group or sets off the bomb; vul does the work.
  ClickOutcome pcred_Click(int Index);
  ClickOutcome vul(double X, double Y, bool exec, int soort = 0);
  // realign.cpp: repaints the colour map from the balls, gives the cleanup
  // bonus and ends the game when no two equal balls touch.
  FieldOutcome realign();
  // bomb_timer.cpp: every tick, now and then a ball turns into the bomb for
  // a few ticks.
  TickOutcome Timer1_Timer();

  // ---- the high-score table (game.cpp) ----
  // Fills the table from "HiScore.dat" at start-up and shows it.
  void gethiscore();
  // Lays out the best fifteen entries for the three columns.
  void putpunten();
  // Merges the file's entries into the table and stores the best sixteen; a
  // failed save leaves the file as it was and says why, unless another
  // game holds the lock: then the outcome is `busy`. Waits for that lock at
  // most `wait`.
  SaveOutcome savepunten(std::chrono::milliseconds wait = {});
  // Entries recorded that the file does not hold yet stay in the table and
  // go with the next save that gets through: the next entry, a retry, or
  // the end of the game.
  bool save_pending() const { return save_.pending; }
  bool save_waiting() const { return save_.pending && save_.busy; }
  const PendingSave& pending_save() const { return save_; }
  // Saves the pending entries, if any, waiting for the lock at most `wait`.
  SaveOutcome retry_save(std::chrono::milliseconds wait = {});
  // OK on the game-over panel: records the name typed in `Text1` when the
  // name entry is open, starts a new game.
  RecordOutcome Command2_Click(const std::string& Text1);

 private:
  // realign.cpp
  void end_game(FieldOutcome& field);
  void open_name_entry(FieldOutcome& field);
  // game.cpp: the place from the top of an entry the table holds.
  int rank_of(const ScoreEntry& entry) const;
  // vul.cpp
  void clear_selection();
  void show_pending(long long value);
  // bomb_timer.cpp
  TickOutcome place_bomb();
  TickOutcome end_bomb();
  void restore_colour_picture(Ball& ball);

  // Only the routines above change the state; tests arrange theirs
  // through GameSetup (tests/support/game_setup.hpp).
  friend class GameSetup;

  Board board_;
  ColourMap Picture1_{kColourMapWidth, kColourMapHeight};
  long long lblscore_ = 0;
  long long lblcur_ = 0;
  bool lblcur_bonus_message_ = false;
  TimerState Timer1_;
  ScoreTable List1_;
  std::vector<ShownEntry> shown_entries_;
  bool start_screen_Visible_ = true;
  bool Picture3_Visible_ = false;
  bool pichiscore_Visible_ = false;
  // Set once the cleanup bonus is paid; a fresh deal clears it. A tick that
  // runs while a removal lets events run may find the emptied board first,
  // and the removal's own look at the board must not pay it again.
  bool cleanup_bonus_paid_ = false;

  Outside& outside_;
  Random& random_;
  // The score of the game that opened the name entry: OK records this one,
  // even after "New game" has reset the score behind the panel.
  long long finished_score_ = 0;
  PendingSave save_;
};

}  // namespace zorbatrix
