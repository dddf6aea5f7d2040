// Timings of the board's hot paths against the floor of writing one byte
// per pixel over an area the size of the field.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "support/fakes.hpp"
#include "support/game_setup.hpp"

namespace zorbatrix {
namespace {

using testing::GameFixture;

constexpr int kFieldPixelsWide = 499;
constexpr int kFieldPixelsHigh = 543;

void BM_ColourMapWrite(benchmark::State& state) {
  std::vector<unsigned char> pixels(kFieldPixelsWide * kFieldPixelsHigh);
  unsigned char value = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), ++value, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ColourMapWrite);

void BM_Deal(benchmark::State& state) {
  GameFixture f;
  for (auto _ : state) {
    f.game.deal();
    benchmark::DoNotOptimize(f.game.board().balls.data());
  }
}
BENCHMARK(BM_Deal);

void BM_CheckBoard(benchmark::State& state) {
  GameFixture f;
  f.game.deal();
  for (auto _ : state) {
    f.game.check_board();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CheckBoard);

// Two balls of different groups of at least two: clicking them in turn
// selects one group, then the other, for ever.
std::pair<int, int> two_groups(GameFixture& f) {
  std::vector<int> seeds;
  Board probe = f.game.board();
  for (int i = 1; i < f.game.board().count() && seeds.size() < 2; ++i) {
    if (f.game.board().balls[i].framed) continue;
    if (f.game.click_ball(i).kind == ClickOutcome::Kind::Selected) seeds.push_back(i);
  }
  GameSetup::board(f.game) = probe;
  f.game.check_board();
  return {seeds.at(0), seeds.at(1)};
}

void BM_ClickSelect(benchmark::State& state) {
  GameFixture f;
  f.game.deal();
  const auto [a, b] = two_groups(f);
  bool first = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.game.click_ball(first ? a : b));
    first = !first;
  }
}
BENCHMARK(BM_ClickSelect);

void BM_ClickRemove(benchmark::State& state) {
  GameFixture f;
  f.game.deal();
  const auto [a, b] = two_groups(f);
  (void)b;
  f.game.click_ball(a);
  const Board selected = f.game.board();
  const long long value = f.game.selection_value();
  for (auto _ : state) {
    state.PauseTiming();
    GameSetup::board(f.game) = selected;
    GameSetup::selection_value(f.game) = value;
    f.game.check_board();
    state.ResumeTiming();
    benchmark::DoNotOptimize(f.game.click_ball(a));
  }
}
BENCHMARK(BM_ClickRemove);

}  // namespace
}  // namespace zorbatrix
