// Writes seed files for the fuzz target: score files as the game writes
// them, from an empty table to the longest one.
#include <fstream>
#include <string>
#include <vector>

#include "common/random.hpp"
#include "scores/score_file.hpp"
#include "scores/score_line.hpp"

int main(int argc, char** argv) {
  using namespace zorbatrix;
  if (argc != 2) return 2;
  const std::string folder = argv[1];
  SharedRandom random;
  std::vector<ScoreEntry> longest;
  for (int i = 0; i < 16; ++i) longest.push_back({99'999'999 - 1'000 * i, std::string(15, 'A' + i)});
  const std::vector<std::pair<std::string, std::vector<ScoreEntry>>> tables = {
      {"empty", {}},
      {"one", {{1234, "Anonymous"}}},
      {"three", {{17000, "Ann"}, {350, "Bob Lee"}, {2, "cy"}}},
      {"latin1", {{880, "Aaaaaaaaaaaaaa\xE9"}, {40, "\xC9milie \xFC"}}},
      {"zero_score", {{120, "kept"}, {0, "left out"}}},
      {"longest", longest},
  };
  for (const auto& [name, pairs] : tables) {
    std::ofstream(folder + "/" + name, std::ios::binary) << scramble_line(score_record(pairs), random) << "\r\n";
  }
  // Only the first line counts.
  std::ofstream(folder + "/two_lines", std::ios::binary)
      << scramble_line(score_record({{77, "first"}}), random) << "\r\n"
      << scramble_line(score_record({{88, "second"}}), random) << "\r\n";
  return 0;
}
