// Timings of the game's routines beyond the click paths: check_board as the
// field grows, the fill and the collapse on their own, the timer tick and
// whole games.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/collapse.hpp"
#include "board/colours.hpp"
#include "game/game.hpp"
#include "support/game_setup.hpp"
#include "support/group_probe.hpp"

namespace zorbatrix {
namespace {

// A game whose field holds `widths` x `heights` shipped boards of balls of
// the shipped size, with the colour map grown to match and keeping its margin
// around the field.
struct LargeGame {
  static constexpr int kColumns = 11, kRows = 12;  // one shipped board

  LargeGame(int widths, int heights) {
    const Size field{kFieldSize.width + (widths - 1) * kColumns * kBallSize.width,
                     kFieldSize.height + (heights - 1) * kRows * kBallSize.height};
    const int margin_x = kColourMapWidth * kTwipsPerPixel - kFieldSize.width;
    const int margin_y = kColourMapHeight * kTwipsPerPixel - kFieldSize.height;
    GameSetup::board(game).field = field;
    GameSetup::colour_map(game) =
        ColourMap((field.width + margin_x) / kTwipsPerPixel, (field.height + margin_y) / kTwipsPerPixel);
    game.deal();
  }
  SharedRandom random;
  Game game{random};
};

// Argument k: a full board of k times the field's area (1, 2: twice as wide, 4: twice both ways).
void BM_CheckBoardArea(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  LargeGame f(k >= 2 ? 2 : 1, k >= 4 ? 2 : 1);
  for (auto _ : state) {
    f.game.check_board();
    benchmark::ClobberMemory();
  }
  state.counters["balls"] = f.game.board().count() - 1;
  state.counters["map_pixels"] =
      static_cast<double>(GameSetup::colour_map(f.game).width()) * GameSetup::colour_map(f.game).height();
}
BENCHMARK(BM_CheckBoardArea)->Arg(1)->Arg(2)->Arg(4);

// One group filled white and back to its colour: two fills of the same region.
void BM_FloodFill(benchmark::State& state) {
  LargeGame f(1, 1);
  const Ball& ball = f.game.board().balls[testing::ball_with_partner(f.game.board())];
  const double x = ball.left, y = ball.top + ball.height / 2.0;
  const Rgb colour = *GameSetup::colour_map(f.game).point(x, y);
  for (auto _ : state) {
    GameSetup::colour_map(f.game).flood_fill_surface(x, y, kMarkColour);
    GameSetup::colour_map(f.game).flood_fill_surface(x, y, colour);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodFill);

// The collapse after a group near the bottom left was removed.
void BM_Collapse(benchmark::State& state) {
  LargeGame f(1, 1);
  const int index = testing::ball_with_partner(f.game.board());
  f.game.click_ball(index);
  Board removed = f.game.board();
  removed.for_each_ball([](Ball& ball) {
    if (ball.framed) ball.visible = false;
  });
  Board board = removed;
  for (auto _ : state) {
    state.PauseTiming();
    board = removed;
    state.ResumeTiming();
    collapse(board);
    benchmark::DoNotOptimize(board.balls.data());
  }
}
BENCHMARK(BM_Collapse);

// Timer ticks on a dealt board: mostly nothing, now and then a bomb and a check_board.
void BM_Tick(benchmark::State& state) {
  LargeGame f(1, 1);
  for (auto _ : state) {
    f.game.tick();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Tick);

// Whole games through the game object: deal, then remove the group of the
// first ball that has an equal neighbour until none has. Items are games.
void BM_PlayGame(benchmark::State& state) {
  LargeGame f(1, 1);
  std::int64_t games = 0, moves = 0;
  for (auto _ : state) {
    f.game.deal();
    while (const int index = testing::ball_with_partner(f.game.board())) {
      f.game.click_ball(index);
      f.game.click_ball(index);
      ++moves;
    }
    ++games;
  }
  state.SetItemsProcessed(games);
  state.counters["moves/game"] = static_cast<double>(moves) / static_cast<double>(games);
}
BENCHMARK(BM_PlayGame);

}  // namespace
}  // namespace zorbatrix
