#pragma once

// The rules of the game in numbers, each written once. Change a rule here
// and everything that follows from it follows; the checks at the bottom
// stop a change that breaks a limit another part relies on. The help, the
// manual page, the README and the desktop's texts are filled from here too.

#include <algorithm>
#include <array>
#include <string_view>

#include "common/formula.hpp"

namespace zorbatrix {

struct Rules {
  // ---- play ----
  std::string_view group_value;          // what removing a group of n balls is worth, a formula in n
  std::array<int, 3> removal_cue_steps;  // a removal worth more than each plays the next bigger cue
  int cleanup_bonus;                     // points for clearing the whole field
  int tick_milliseconds;                 // the timer's period while a game runs
  int bomb_odds_in;                      // each tick draws a number below this...
  int bomb_odds_hits;                    // ...and places a bomb when it is below this
  int bomb_lifetime_ticks;               // the bomb goes out on the tick after it has aged past this
  double blast_radius;                   // twips around the bomb's click point
  // ---- the high-score table ----
  int ranks_shown;         // rows of the table in the window
  int ranks_that_qualify;  // a score enters a table shorter than this
  int entries_kept;        // entries "HiScore.dat" holds
  int longest_name;        // characters of a name kept
  int score_digits;        // digits of a score in a table line
};

inline constexpr Rules kRules{
    .group_value = "n * (n - 1)",
    .removal_cue_steps = {50, 100, 300},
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
constexpr long long group_value(long long balls, const Rules& rules = kRules) {
  return formula::value(rules.group_value, balls).value_or(0);
}

// How long a bomb stays: the tick that places it, the ticks that age it up
// to its lifetime, and the one that ends it.
constexpr int bomb_milliseconds(const Rules& rules = kRules) {
  return (rules.bomb_lifetime_ticks + 2) * rules.tick_milliseconds;
}

// ---- limits that follow from the rules ----

constexpr long long highest_score_for(int digits) { return digits == 0 ? 0 : highest_score_for(digits - 1) * 10 + 9; }
// A table line keeps a score in `score_digits` digits; no game comes near that.
inline constexpr long long kHighestScore = highest_score_for(kRules.score_digits);

static_assert(formula::value(kRules.group_value, 2).has_value(), "a group's value is a formula in n: n, + - * ( )");
static_assert(group_value(2) > 0,
              "a selection worth nothing cannot be removed: a group of two must be worth something");
static_assert(std::ranges::is_sorted(kRules.removal_cue_steps), "each cue step is above the one before");
static_assert(kRules.bomb_odds_hits < kRules.bomb_odds_in, "a bomb on every tick leaves no time to play");
static_assert(kRules.ranks_shown <= kRules.entries_kept, "the window shows only entries the file keeps");
static_assert(kRules.ranks_that_qualify <= kRules.entries_kept, "a qualifying entry must survive the save");
static_assert(kRules.score_digits >= 1 && kRules.score_digits <= 18, "a score fits a long long");

}  // namespace zorbatrix
