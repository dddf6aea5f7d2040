// Feeds arbitrary bytes to the high-score reader as the content of
// "HiScore.dat". It must never crash or read out of bounds, and what it
// accepts must survive being stored again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.hpp"
#include "scores/score_file.hpp"
#include "scores/score_line.hpp"
#include "scores/score_table.hpp"

namespace {

using namespace zorbatrix;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "violated: %s\n", what);
  std::abort();
}

// The table's sixteen best, as they read back from a file.
std::vector<ScoreEntry> as_read_back(const std::vector<ScoreEntry>& best) {
  std::vector<ScoreEntry> pairs;
  for (const ScoreEntry& pair : best) {
    if (pair.score > 0) pairs.push_back(pair);
  }
  return pairs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SharedRandom random;
  const std::string_view head = std::string_view(reinterpret_cast<const char*>(data), size).substr(0, kLongestLineRead);

  // The line routine alone: a record short enough for the writer is
  // scrambled again and reads back to itself.
  const std::string_view line = head.substr(0, head.find_first_of("\r\n"));
  const std::string record = unscramble_line(line);
  if (record != score_line::kError && record.size() <= score_line::kLongestRecord) {
    require(unscramble_line(scramble_line(record, random)) == record, "a record reads back after scrambling");
  }

  // The file as the game takes it: loaded into the table, its best sixteen
  // saved again, and read back the same.
  const ScoreFileContents contents = score_file_contents(head);
  require(!contents.damaged || contents.pairs.empty(), "a damaged file gives no entries");
  ScoreTable table;
  for (const ScoreEntry& pair : contents.pairs) table.add_entry(pair.score, pair.name);
  const std::vector<ScoreEntry> best = table.best(16);
  const std::string stored = scramble_line(score_record(best), random) + "\r\n";
  const ScoreFileContents again = score_file_contents(stored);
  require(!again.damaged, "a saved table reads back undamaged");
  require(again.pairs == as_read_back(best), "a saved table reads back the same");
  return 0;
}
