#include <cmath>

#include "board/colours.hpp"
#include "game/game.hpp"

namespace zorbatrix {

DealOutcome Game::reset_field() {
  Timer1.Interval = 500;
  start_screen_Visible = false;
  lblscore = 0;
  lblcur = 0;
  lblcur_bonus_message = false;

  board.destroy_balls();
  // A bomb of the old game must not haunt the ball that takes its index.
  board.bomnr = 0;
  Timer1.Tag = 0;
  cleanup_bonus_paid = false;

  const auto lefts = column_lefts(board);
  const auto tops = row_tops(board);
  for (int x : lefts) {
    for (int y : tops) {
      const int code = static_cast<int>(std::floor(kColourCount * random_.next()));
      Ball& ball = board.add_ball();
      ball.Tag = code;
      if (const auto picture = colour_sprite(code)) ball.Picture = *picture;  // always: code is below kColourCount
      ball.Left = x;
      ball.Top = y;
      ball.Visible = true;
    }
  }
  return {.balls = board.count() - 1, .field = realign()};
}

}  // namespace zorbatrix
