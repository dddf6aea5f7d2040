#pragma once

#include <string>
#include <vector>

#include "common/phrase.hpp"
#include "game/game.hpp"

namespace zorbatrix {

// The texts the window shows for the game's numbers, made here and nowhere
// else. Numbers are written as plain decimal digits; a multi-line caption
// ends every line with "\n".

// `lblscore`: the score.
std::string score_caption(long long score);
// `lblcur`: the cleanup bonus message, the selection's value, or nothing;
// as a phrase for the window, which shows it in the player's language.
Phrase pending_phrase(long long value, bool bonus_message);
std::string pending_caption(long long value, bool bonus_message);

// The high-score columns, kShownRanks rows each: `Label3` the ranks
// ("1.  "), `Label1` the names, `Label2` the scores; rows without an entry
// show "________________" and "-".
std::string rank_column();
std::string name_column(const std::vector<ShownEntry>& entries);
std::string score_column(const std::vector<ShownEntry>& entries);

}  // namespace zorbatrix
