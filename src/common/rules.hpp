#pragma once

// The rules of the game in numbers, each written once. Change a rule here
// and everything that follows from it follows; the checks at the bottom
// stop a change that breaks a limit another part relies on.

namespace zorbatrix {

struct Rules {
  // ---- play ----
  int cleanup_bonus;        // points for clearing the whole field
  int tick_milliseconds;    // the timer's period while a game runs
  int bomb_odds_in;         // each tick draws a number below this...
  int bomb_odds_hits;       // ...and places a bomb when it is below this
  int bomb_lifetime_ticks;  // the bomb goes out on the tick after it has aged past this
  double blast_radius;      // twips around the bomb's click point
  // ---- the high-score table ----
  int ranks_shown;         // rows of the table in the window
  int ranks_that_qualify;  // a score enters a table shorter than this
  int entries_kept;        // entries "HiScore.dat" holds
  int longest_name;        // characters of a name kept
  int score_digits;        // digits of a score in a table line
};

inline constexpr Rules kRules{
    .cleanup_bonus = 100,
    .tick_milliseconds = 500,
    .bomb_odds_in = 900,
    .bomb_odds_hits = 8,
    .bomb_lifetime_ticks = 3,
    .blast_radius = 1200,
    .ranks_shown = 15,
    .ranks_that_qualify = 15,
    .entries_kept = 16,
    .longest_name = 15,
    .score_digits = 8,
};

// What removing a group of `balls` balls is worth.
constexpr long long group_value(long long balls) { return balls * (balls - 1); }

// ---- limits that follow from the rules ----

constexpr long long highest_score_for(int digits) { return digits == 0 ? 0 : highest_score_for(digits - 1) * 10 + 9; }
// A table line keeps a score in `score_digits` digits; no game comes near that.
inline constexpr long long kHighestScore = highest_score_for(kRules.score_digits);

static_assert(kRules.bomb_odds_hits < kRules.bomb_odds_in, "a bomb on every tick leaves no time to play");
static_assert(kRules.ranks_shown <= kRules.entries_kept, "the window shows only entries the file keeps");
static_assert(kRules.ranks_that_qualify <= kRules.entries_kept, "a qualifying entry must survive the save");
static_assert(kRules.score_digits >= 1 && kRules.score_digits <= 18, "a score fits a long long");

}  // namespace zorbatrix
