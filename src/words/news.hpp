#pragma once

#include <vector>

#include "board/keyboard_cursor.hpp"
#include "common/phrase.hpp"
#include "game/outcomes.hpp"

namespace zorbatrix {

// What a player who cannot see the window is told: sentences made from
// what each move of the game returned, and nothing else.
std::vector<Phrase> news_of(const ClickOutcome& click);
std::vector<Phrase> news_of(const RecordOutcome& record);
std::vector<Phrase> news_of(const DealOutcome& deal);
// `bomb_place` is where the ball the tick changed stands.
std::vector<Phrase> news_of(const TickOutcome& tick, FieldPlace bomb_place);

// "red ball, column 3, row 5": how a ball is named everywhere, the colour
// first, then the place counted from the top left from 1.
Phrase ball_phrase(Sprite sprite, FieldPlace place);

}  // namespace zorbatrix
