/*
 * Turns scores and high-score entries into the window's caption strings and screen-reader phrases.
 * The three column functions build parallel multi-line strings of kRules.ranks_shown lines each,
 * two of them through one template, so line r of the names lines up with line r of the ranks and
 * scores. table_row gives the same row as a single phrase for a screen reader.
 */
#include "words/captions.hpp"

#include "common/number_format.hpp"

namespace zorbatrix {

namespace {

// Stands in the name column for each row beyond the last entry, as kNoScore does in the score
// column.
constexpr const char* kNoName = "________________";
constexpr const char* kNoScore = "-";

template <class Cell>
std::string column(const std::vector<ScoreEntry>& entries, const char* filler, Cell cell) {
  std::string text;
  for (int r = 0; r < kRules.ranks_shown; ++r) {
    text += r < static_cast<int>(entries.size()) ? cell(entries[static_cast<std::size_t>(r)]) : filler;
    text += '\n';
  }
  return text;
}

}  // namespace

std::string score_caption(long long score) { return plain_decimal(score); }

Phrase pending_phrase(long long value, bool bonus_message) {
  // When bonus_message is set, value is not used: the message carries the fixed cleanup bonus.
  // Otherwise a value of 0 or less fills %1 with an empty string, so nothing shows.
  if (bonus_message) return {MARKED_TEXT("captions", "TOTAL CLEANUP BONUS +%1"), {plain_decimal(kRules.cleanup_bonus)}};
  // A bare number is the same in every language.
  return {{"", "%1"}, {value > 0 ? plain_decimal(value) : std::string()}};
}

std::string rank_column() {
  std::string text;
  for (int r = 1; r <= kRules.ranks_shown; ++r) text += plain_decimal(r) + ".  \n";
  return text;
}

std::string name_column(const std::vector<ScoreEntry>& entries) {
  return column(entries, kNoName, [](const ScoreEntry& entry) { return entry.name; });
}

std::string score_column(const std::vector<ScoreEntry>& entries) {
  return column(entries, kNoScore, [](const ScoreEntry& entry) { return plain_decimal(entry.score); });
}

Phrase table_row(int rank, const std::vector<ScoreEntry>& entries) {
  // rank counts from 1, so entries[rank - 1] is its entry; ranks past the stored entries read as
  // empty rows.
  if (rank > static_cast<int>(entries.size()))
    return {MARKED_TEXT("captions", "%1, no entry yet"), {plain_decimal(rank)}};
  const ScoreEntry& entry = entries[static_cast<std::size_t>(rank) - 1];
  return {MARKED_TEXT("captions", "%1, %2, %3 points"), {plain_decimal(rank), entry.name, plain_decimal(entry.score)}};
}

}  // namespace zorbatrix
