#include <cmath>

#include "board/colours.hpp"
#include "game/game.hpp"

namespace zorbatrix {

DealOutcome Game::reset_field() {
  Timer1_.Interval = 500;
  start_screen_Visible_ = false;
  lblscore_ = 0;
  lblcur_ = 0;
  lblcur_bonus_message_ = false;

  board_.destroy_balls();
  // A bomb of the old game must not haunt the ball that takes its index.
  board_.bomnr = 0;
  Timer1_.Tag = 0;
  cleanup_bonus_paid_ = false;

  const auto lefts = column_lefts(board_);
  const auto tops = row_tops(board_);
  for (int x : lefts) {
    for (int y : tops) {
      const int code = static_cast<int>(std::floor(kColourCount * random_.next()));
      Ball& ball = board_.add_ball();
      ball.Tag = code;
      if (const auto picture = colour_sprite(code)) ball.Picture = *picture;  // always: code is below kColourCount
      ball.Left = x;
      ball.Top = y;
      ball.Visible = true;
    }
  }
  return {.balls = board_.count() - 1, .field = realign()};
}

}  // namespace zorbatrix
