// Timings of the game's routines beyond the click paths: realign as the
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

// The game's outside world, doing nothing: the benchmarks time the game alone.
class QuietOutside : public Outside {
 public:
  void playsound(const std::string&) override {}
  void do_events() override {}
};

// A game whose field holds `widths` x `heights` shipped boards of balls of
// the shipped size, with the colour map grown to match and keeping its margin
// around the field.
struct LargeGame {
  static constexpr int kColumns = 11, kRows = 12;  // one shipped board

  LargeGame(int widths, int heights) {
    const Size field{kFieldSize.Width + (widths - 1) * kColumns * kBallSize.Width,
                     kFieldSize.Height + (heights - 1) * kRows * kBallSize.Height};
    const int margin_x = kColourMapWidth * kTwipsPerPixel - kFieldSize.Width;
    const int margin_y = kColourMapHeight * kTwipsPerPixel - kFieldSize.Height;
    GameSetup::board(game).picfield = field;
    GameSetup::Picture1(game) =
        ColourMap((field.Width + margin_x) / kTwipsPerPixel, (field.Height + margin_y) / kTwipsPerPixel);
    game.reset_field();
  }
  QuietOutside outside;
  SharedRandom random;
  Game game{outside, random};
};

// Argument k: a full board of k times the field's area (1, 2: twice as wide, 4: twice both ways).
void BM_RealignArea(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  LargeGame f(k >= 2 ? 2 : 1, k >= 4 ? 2 : 1);
  for (auto _ : state) {
    f.game.realign();
    benchmark::ClobberMemory();
  }
  state.counters["balls"] = f.game.board().count() - 1;
  state.counters["map_pixels"] = static_cast<double>(f.game.Picture1().width()) * f.game.Picture1().height();
}
BENCHMARK(BM_RealignArea)->Arg(1)->Arg(2)->Arg(4);

// One group filled white and back to its colour: two fills of the same region.
void BM_FloodFill(benchmark::State& state) {
  LargeGame f(1, 1);
  const Ball& ball = f.game.board().pcred[testing::ball_with_partner(f.game.board())];
  const double x = ball.Left, y = ball.Top + ball.Height / 2.0;
  const Rgb colour = *f.game.Picture1().point(x, y);
  for (auto _ : state) {
    GameSetup::Picture1(f.game).flood_fill_surface(x, y, kMarkColour);
    GameSetup::Picture1(f.game).flood_fill_surface(x, y, colour);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodFill);

// The collapse after a group near the bottom left was removed.
void BM_Collapse(benchmark::State& state) {
  LargeGame f(1, 1);
  const int index = testing::ball_with_partner(f.game.board());
  f.game.pcred_Click(index);
  Board removed = f.game.board();
  removed.for_each_ball([](Ball& ball) {
    if (ball.BorderStyle == 1) ball.Visible = false;
  });
  Board board = removed;
  for (auto _ : state) {
    state.PauseTiming();
    board = removed;
    state.ResumeTiming();
    collapse(board);
    benchmark::DoNotOptimize(board.pcred.data());
  }
}
BENCHMARK(BM_Collapse);

// Timer ticks on a dealt board: mostly nothing, now and then a bomb and a realign.
void BM_Tick(benchmark::State& state) {
  LargeGame f(1, 1);
  for (auto _ : state) {
    f.game.Timer1_Timer();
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
    f.game.reset_field();
    while (const int index = testing::ball_with_partner(f.game.board())) {
      f.game.pcred_Click(index);
      f.game.pcred_Click(index);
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
