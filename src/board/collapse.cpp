#include "board/collapse.hpp"

#include <deque>
#include <string>
#include <vector>

#include "common/lenient_number.hpp"
#include "common/number_format.hpp"

namespace zorbatrix {

namespace {

constexpr int kCellChars = 3;    // a ball's index as "0##"
constexpr int kRowTexts = 21;    // row numbers 0..20
constexpr int kTopSlotTop = 60;  // Top of the highest slot after a collapse

// Where a slot starts in a text map, or how long a run of slots is.
std::size_t cell_chars(long long slots) {
  return static_cast<std::size_t>(kCellChars) * static_cast<std::size_t>(slots);
}

std::string cell(const std::string& text, int slot) { return text.substr(cell_chars(slot), kCellChars); }

}  // namespace

void collapse(Board& board) {
  const int cell_width = board.cell_width();
  const int cell_height = board.cell_height();
  const int C = board.field.width / cell_width;
  // The slots per column come from the field's width, as the board was
  // designed; with the shipped sizes that equals the rows dealt.
  const int R = board.field.width / cell_height + 1;

  // Write every visible ball's index into a text map of rows and columns.
  std::vector<std::string> rows(kRowTexts);
  for (int r = 0; r <= R && r < kRowTexts; ++r) rows[r] = std::string(cell_chars(C + 1), ' ');
  board.for_each_visible_ball([&](const Ball& ball) {
    const auto r = round_half_even(static_cast<double>(board.field.height - ball.top + 20) / cell_height);
    const auto c = round_half_even(static_cast<double>(ball.left - 1) / cell_width);
    // A ball off the map, or an index beyond three digits, stays where it is.
    if (r < 0 || r > R || r >= kRowTexts || c < 0 || c > C || ball.index > 999) return;
    rows[r].replace(cell_chars(c), kCellChars, zero_padded(ball.index, kCellChars));
  });

  // Read it back column by column with the gaps squeezed out; emptied
  // columns go to the front of the list, occupied ones keep their order.
  const std::string empty_column(cell_chars(R), ' ');
  std::deque<std::string> columns;
  for (int c = 0; c < C; ++c) {
    std::string gathered;
    for (int r = R; r >= 1; --r) {
      if (r >= kRowTexts) continue;
      const std::string index = cell(rows[r], c);
      if (index != "   ") gathered += index;
    }
    if (gathered.empty()) {
      columns.push_front(empty_column);
    } else {
      columns.push_back(std::string(empty_column.size() - gathered.size(), ' ') + gathered);
    }
  }

  // Place the balls slot by slot, top to bottom, left to right.
  for (int k = 1; k <= R; ++k) {
    for (int p = 0; p < C; ++p) {
      const int index = static_cast<int>(lenient_number(cell(columns[p], k - 1)));
      if (index == 0) continue;  // a blank slot
      Ball& ball = board.balls[index];
      ball.left = 1 + p * cell_width;
      ball.top = kTopSlotTop + (k - 1) * cell_height;
    }
  }
}

}  // namespace zorbatrix
