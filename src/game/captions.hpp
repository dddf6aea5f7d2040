#pragma once

#include <string>
#include <vector>

#include "common/phrase.hpp"
#include "game/game.hpp"

namespace zorbatrix {

// The texts the window shows for the game's numbers, made here and nowhere
// else. Numbers are written as plain decimal digits; a multi-line caption
// ends every line with "\n".

// `score_label`: the score.
std::string score_caption(long long score);
// `worth_label`: the cleanup bonus message, the selection's value, or nothing;
// as a phrase for the window, which shows it in the player's language.
Phrase pending_phrase(long long value, bool bonus_message);

// The high-score columns, kRules.ranks_shown rows each: `ranks_label` the ranks
// ("1.  "), `names_label` the names, `scores_label` the scores; rows without an entry
// show "________________" and "-".
std::string rank_column();
std::string name_column(const std::vector<ScoreEntry>& entries);
std::string score_column(const std::vector<ScoreEntry>& entries);
// Row `rank` (from 1) of the table as a screen reader reads it:
// "1, Ann, 50 points", or "2, no entry yet" below the last entry.
Phrase table_row(int rank, const std::vector<ScoreEntry>& entries);

}  // namespace zorbatrix
