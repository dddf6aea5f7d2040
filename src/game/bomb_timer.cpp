#include <cmath>

#include "board/colours.hpp"
#include "game/game.hpp"

namespace zorbatrix {

namespace {
constexpr int kFewestSprites = 5;  // fewer: no board has been dealt yet
constexpr int kChances = 900;      // a bomb is placed on 8 ticks in 900
constexpr int kPlacingDraws = 8;
constexpr int kBombLifetime = 3;  // ticks of age before the bomb runs out
}  // namespace

TickOutcome Game::Timer1_Timer() {
  const int N = board_.count();
  if (N < kFewestSprites) return {};
  const int r = static_cast<int>(std::floor(kChances * random_.next()));
  if (r < kPlacingDraws) return place_bomb();
  if (board_.bomnr > 0) {
    if (Timer1_.Tag > kBombLifetime) return end_bomb();
    ++Timer1_.Tag;
  }
  return {};
}

TickOutcome Game::end_bomb() {
  Ball& ball = board_.pcred[board_.bomnr];
  restore_colour_picture(ball);
  board_.bomnr = 0;
  const FieldOutcome field = realign();
  const TickOutcome outcome{
      .kind = TickOutcome::Kind::WentOut, .ball = ball.index, .seen = ball.Visible, .score = lblscore_, .field = field};
  Timer1_.Tag = 0;
  return outcome;
}

TickOutcome Game::place_bomb() {
  if (board_.bomnr > 0) restore_colour_picture(board_.pcred[board_.bomnr]);
  // Any ball but the last; a removed ball may be drawn too, and its bomb is never seen.
  const int N = board_.count();
  int k = 0;
  while (k <= 0) k = static_cast<int>(std::floor(random_.next() * N - 2)) + 1;
  Ball& ball = board_.pcred[k];
  ball.Picture = Sprite::Bomb;
  board_.bomnr = k;
  ball.BorderStyle = 0;
  const FieldOutcome field = realign();
  return {.kind = TickOutcome::Kind::Placed, .ball = k, .seen = ball.Visible, .score = lblscore_, .field = field};
}

void Game::restore_colour_picture(Ball& ball) {
  if (const auto picture = colour_sprite(ball.Tag)) ball.Picture = *picture;
}

}  // namespace zorbatrix
