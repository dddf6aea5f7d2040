// The high-score line, written and read at its longest: a full table of
// sixteen eight-digit scores under fifteen-character names.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/random.hpp"
#include "scores/score_file.hpp"
#include "scores/score_line.hpp"

namespace zorbatrix {
namespace {

std::string longest_record() {
  std::vector<ScoreEntry> pairs;
  for (int i = 0; i < 16; ++i) pairs.push_back({99'999'999 - i, std::string(15, char('A' + i))});
  return score_record(pairs);
}

void BM_ScrambleLine(benchmark::State& state) {
  const std::string record = longest_record();
  SharedRandom random;
  for (auto _ : state) benchmark::DoNotOptimize(scramble_line(record, random));
  state.counters["record_chars"] = static_cast<double>(record.size());
}
BENCHMARK(BM_ScrambleLine);

void BM_UnscrambleLine(benchmark::State& state) {
  SharedRandom random;
  const std::string line = scramble_line(longest_record(), random);
  for (auto _ : state) benchmark::DoNotOptimize(unscramble_line(line));
  state.counters["line_chars"] = static_cast<double>(line.size());
}
BENCHMARK(BM_UnscrambleLine);

}  // namespace
}  // namespace zorbatrix
