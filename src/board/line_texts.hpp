#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zorbatrix {

// The board written out as text: one 30-character line per row and per
// column with the balls' colour digits in place. Two equal balls touch
// exactly when their digits stand side by side in one of these lines.
class LineTexts {
 public:
  static constexpr int kLines = 21;
  static constexpr int kWidth = 30;

  LineTexts();

  // Places a ball's digit: character column + 1 of the row's line and
  // character row + 1 of the column's line. Places outside the texts are dropped.
  void put(int column, int row, char digit);

  // Row 0's line, "-", column 0's line, "-", row 1's line, ... column 20's line, "-".
  std::string board_line() const;

 private:
  std::array<std::string, kLines> row_lines_;
  std::array<std::string, kLines> column_lines_;
};

// No ball at all: the board line holds nothing but dashes and blanks.
bool board_is_empty(std::string_view board_line);
// Some two equal balls touch: a colour's digit twice in a row, "00", "11", ...,
// occurs in the board line.
bool any_move_left(std::string_view board_line);

}  // namespace zorbatrix
