#pragma once

#include <string>
#include <vector>

#include "common/phrase.hpp"
#include "game/game.hpp"

namespace zorbatrix {

// The texts the window shows for the game's numbers, made here and nowhere
// else. Numbers are written as plain decimal digits; a multi-line caption
// ends every line with "\n".

// The score, at the top right of the window.
std::string score_caption(long long score);
// Above the score: the cleanup bonus message, the selection's value, or
// nothing; as a phrase for the window, which shows it in the player's language.
Phrase pending_phrase(long long value, bool bonus_message);

// The high-score table's three columns, kRules.ranks_shown rows each: the
// ranks ("1.  "), the names and the scores; rows without an entry show
// "________________" and "-".
std::string rank_column();
std::string name_column(const std::vector<ScoreEntry>& entries);
std::string score_column(const std::vector<ScoreEntry>& entries);
// Row `rank` (from 1) of the table as a screen reader reads it:
// "1, Ann, 50 points", or "2, no entry yet" below the last entry.
Phrase table_row(int rank, const std::vector<ScoreEntry>& entries);

}  // namespace zorbatrix
