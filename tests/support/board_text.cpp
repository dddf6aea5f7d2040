/*
 * Converts between boards written as letter rows and real Board state for tests. set_board clears
 * the board and deals every grid place a ball, column by column from the bottom, hiding those
 * given '.'. board_rows maps each visible ball's position back to a grid place and writes its
 * letter.
 */
#include "support/board_text.hpp"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "board/colours.hpp"
#include "common/number_format.hpp"

namespace zorbatrix::testing {

namespace {

constexpr int kColumns = 11;
constexpr int kRows = 12;

// Matches case-insensitively against kBallKinds; the code is the matching index, and unknown
// letters throw.
int code_of(char letter) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (int code = 0; code < kColourCount; ++code) {
    if (kBallKinds[static_cast<std::size_t>(code)].letter == upper) return code;
  }
  throw std::invalid_argument("not a ball letter");
}

}  // namespace

void set_board(Board& board, const std::vector<std::string>& rows) {
  if (rows.size() > kRows) throw std::invalid_argument("too many rows");
  board.destroy_balls();
  board.bomb = 0;
  const auto lefts = column_lefts(board);
  const auto tops = row_tops(board);
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      Ball& ball = board.add_ball();
      ball.left = lefts[c];
      ball.top = tops[r];
      ball.colour = 0;
      // Text rows run top first while r counts from the bottom: with 3 rows, r=0 reads rows[2].
      // Missing rows or short rows read as '.'.
      const int text_row = static_cast<int>(rows.size()) - 1 - r;
      const char letter = text_row >= 0 && c < static_cast<int>(rows[text_row].size()) ? rows[text_row][c] : '.';
      if (letter == '.') continue;
      const int code = code_of(letter);
      ball.colour = code;
      ball.sprite = *colour_sprite(code);
      ball.visible = true;
      if (std::islower(static_cast<unsigned char>(letter))) {
        // A later lowercase letter replaces an earlier bomb; with none, bomb stays 0.
        board.bomb = ball.index;
        ball.sprite = Sprite::Bomb;
      }
    }
  }
}

std::vector<std::string> board_rows(const Board& board, bool marks) {
  std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
  board.for_each_visible_ball([&](const Ball& ball) {
    // Inverts the dealt positions at 675 units per place: left 1 gives column 0, left 676 gives
    // column 1.
    const auto c = round_half_even((ball.left - 1) / 675.0);
    const auto r = round_half_even((board.field.height - ball.top + 20) / 675.0) - 1;
    if (c < 0 || c >= kColumns || r < 0 || r >= kRows) throw std::logic_error("ball off the grid");
    char& place = rows[kRows - 1 - r][c];
    if (place != '.') throw std::logic_error("two balls in one place");
    const int code = ball.colour;
    place = marks && ball.framed ? '#' : kBallKinds[static_cast<std::size_t>(code)].letter;
  });
  return rows;
}

}  // namespace zorbatrix::testing
