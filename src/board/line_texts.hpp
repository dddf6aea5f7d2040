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

  // Places a ball's digit: character colpos + 1 of rowline(rowpos) and
  // character rowpos + 1 of colline(colpos). Places outside the texts are dropped.
  void put(int colpos, int rowpos, char digit);

  const std::string& rowline(int k) const { return rowline_[k]; }
  const std::string& colline(int k) const { return colline_[k]; }

  // rowline(0), "-", colline(0), "-", rowline(1), ... colline(20), "-".
  std::string boardline() const;

 private:
  std::array<std::string, kLines> rowline_;
  std::array<std::string, kLines> colline_;
};

// No ball at all: the board line holds nothing but dashes and blanks.
bool board_is_empty(std::string_view boardline);
// Some two equal balls touch: a colour's digit twice in a row, "00", "11", ...,
// occurs in the board line.
bool any_move_left(std::string_view boardline);

}  // namespace zorbatrix
