#pragma once

#include <string>
#include <vector>

#include "board/keyboard_cursor.hpp"
#include "game/outcomes.hpp"

namespace zorbatrix {

// What a player who cannot see the window is told: sentences made from
// what each move of the game returned, and nothing else.
std::vector<std::string> news_of(const ClickOutcome& click);
std::vector<std::string> news_of(const RecordOutcome& record);
std::vector<std::string> news_of(const DealOutcome& deal);
// `bomb_place` is where the ball the tick changed stands.
std::vector<std::string> news_of(const TickOutcome& tick, FieldPlace bomb_place);

// "red ball", ..., "bomb": how a ball is named everywhere.
std::string ball_name(Sprite sprite);

// "column 3, row 5", counted from the top left from 1.
std::string place_name(FieldPlace place);

}  // namespace zorbatrix
