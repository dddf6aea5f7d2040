#pragma once

#include <string>

#include "board/board.hpp"
#include "board/colour_map.hpp"
#include "common/random.hpp"
#include "game/outside.hpp"
#include "scores/score_table.hpp"

namespace zorbatrix {

struct TimerState {
  int Interval = 500;  // milliseconds; 0 stops the ticks
  std::string Tag;     // the bomb's age in ticks
};

// What one click on a ball did.
struct ClickOutcome {
  enum class Kind { Ignored, Selected, Refused, Removed, Blasted };
  Kind kind = Kind::Refused;
  int members = 0;  // balls caught by the fill or the blast
};

// The colour map covers the field with room to spare: 7815 x 8295 twips.
inline constexpr int kColourMapWidth = 7815 / ColourMap::kTwipsPerPixel;
inline constexpr int kColourMapHeight = 8295 / ColourMap::kTwipsPerPixel;

// The whole game, without any window: the balls, the colour map, the
// captions and panels the window shows, and the routines that change them.
// The window mirrors this state after every call it forwards.
class Game {
 public:
  Game(Outside& outside, Random& random);

  Board board;
  ColourMap Picture1{kColourMapWidth, kColourMapHeight};

  std::string lblscore = "0";  // the score
  std::string lblcur;          // value of the selection, or the bonus message
  TimerState Timer1;
  ScoreTable List1;
  std::string Label3, Label1, Label2;  // high-score columns: rank, name, score

  bool start_screen_Visible = true;  // title, "Please visit :" and the banner
  bool Picture3_Visible = false;     // game-over panel
  bool pichiscore_Visible = false;   // name entry inside it
  std::string Text1;                 // the name field
  // Why the last save did not store the table; the window tells the player
  // once and empties it.
  std::string save_failure;

  // Set once the cleanup bonus is paid; a fresh deal clears it. A tick that
  // runs while a removal lets events run may find the emptied board first,
  // and the removal's own look at the board must not pay it again.
  bool cleanup_bonus_paid = false;

  // A new game: deals a fresh board and checks it.
  void reset_field();
  // Repaints the colour map from the balls, gives the cleanup bonus and ends
  // the game when no two equal balls touch.
  void realign();
  // Fills the table from "HiScore.dat" at start-up and shows it.
  void gethiscore();
  // Writes the best fifteen entries into the three columns.
  void putpunten();
  // Merges the file's entries into the table and stores the best sixteen; a
  // failed save leaves the file as it was and says why in `save_failure`.
  void savepunten();

  ClickOutcome pcred_Click(int Index);
  ClickOutcome vul(double X, double Y, bool exec, int soort = 0);

  // Every tick: now and then a ball turns into the bomb for a few ticks.
  void Timer1_Timer();
  // OK on the game-over panel: records a qualifying name, starts a new game.
  void Command2_Click();

 private:
  void end_game();
  void open_name_entry();
  void clear_selection();
  void place_bomb();
  void restore_colour_picture(Ball& ball);
  int colour_code(const Ball& ball) const;

  Outside& outside_;
  Random& random_;
  // The score of the game that opened the name entry: OK records this one,
  // even after "New game" has reset the score behind the panel.
  long long finished_score_ = 0;
};

}  // namespace zorbatrix
