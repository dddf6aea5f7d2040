#include <cmath>

#include "board/colours.hpp"
#include "game/game.hpp"

namespace zorbatrix {

namespace {
constexpr int kFewestSprites = 5;  // fewer: no board has been dealt yet
}  // namespace

TickOutcome Game::tick() {
  const int N = board_.count();
  // A tick of a stopped timer, one already due as the game ended, does nothing.
  if (N < kFewestSprites || timer_.period_ms <= 0) return {};
  const int r = static_cast<int>(std::floor(kRules.bomb_odds_in * random_.next()));
  if (r < kRules.bomb_odds_hits) return place_bomb();
  if (board_.bomb > 0) {
    if (timer_.bomb_age > kRules.bomb_lifetime_ticks) return end_bomb();
    ++timer_.bomb_age;
  }
  return {};
}

TickOutcome Game::end_bomb() {
  Ball& ball = board_.balls[board_.bomb];
  restore_colour_picture(ball);
  board_.bomb = 0;
  const FieldOutcome field = check_board();
  const TickOutcome outcome{
      .kind = TickOutcome::Kind::WentOut, .ball = ball.index, .seen = ball.visible, .score = score_, .field = field};
  timer_.bomb_age = 0;
  return outcome;
}

TickOutcome Game::place_bomb() {
  if (board_.bomb > 0) restore_colour_picture(board_.balls[board_.bomb]);
  // Any ball but the last; a removed ball may be drawn too, and its bomb is never seen.
  const int N = board_.count();
  int k = 0;
  while (k <= 0) k = static_cast<int>(std::floor(random_.next() * N - 2)) + 1;
  Ball& ball = board_.balls[k];
  ball.sprite = Sprite::Bomb;
  board_.bomb = k;
  ball.framed = false;
  const FieldOutcome field = check_board();
  return {.kind = TickOutcome::Kind::Placed, .ball = k, .seen = ball.visible, .score = score_, .field = field};
}

void Game::restore_colour_picture(Ball& ball) {
  if (const auto picture = colour_sprite(ball.colour)) ball.sprite = *picture;
}

}  // namespace zorbatrix
