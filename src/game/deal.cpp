#include <cmath>

#include "board/colours.hpp"
#include "game/game.hpp"

namespace zorbatrix {

DealOutcome Game::deal() {
  timer_.period_ms = kRules.tick_milliseconds;
  start_screen_shown_ = false;
  score_ = 0;
  selection_value_ = 0;
  bonus_message_shown_ = false;

  board_.destroy_balls();
  // A bomb of the old game must not haunt the ball that takes its index.
  board_.bomb = 0;
  timer_.bomb_age = 0;

  const auto lefts = column_lefts(board_);
  const auto tops = row_tops(board_);
  for (int x : lefts) {
    for (int y : tops) {
      const int code = static_cast<int>(std::floor(kColourCount * random_.next()));
      Ball& ball = board_.add_ball();
      ball.colour = code;
      if (const auto picture = colour_sprite(code)) ball.sprite = *picture;  // always: code is below kColourCount
      ball.left = x;
      ball.top = y;
      ball.visible = true;
    }
  }
  return {.balls = board_.count() - 1, .field = check_board()};
}

}  // namespace zorbatrix
