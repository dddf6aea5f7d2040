/*
 * Builds the board's row and column texts from ball digits, then tests the joined text for an
 * empty board or two touching equal balls. put writes each digit into both a row line and a column
 * line, and board_line joins all of them into one string that the two free functions search.
 */
#include "board/line_texts.hpp"

#include <algorithm>

#include "board/colours.hpp"

namespace zorbatrix {

LineTexts::LineTexts() {
  // Every place starts blank, so board_is_empty sees only blanks and dashes until put writes a
  // digit.
  row_lines_.fill(std::string(kWidth, ' '));
  column_lines_.fill(std::string(kWidth, ' '));
}

void LineTexts::put(int column, int row, char digit) {
  auto fits = [](int line, int place) { return line >= 0 && line < kLines && place >= 0 && place < kWidth; };
  if (fits(row, column)) row_lines_[row][column] = digit;
  // The same ball also goes into its column's line at index row, so balls touching vertically sit
  // side by side there.
  if (fits(column, row)) column_lines_[column][row] = digit;
}

std::string LineTexts::board_line() const {
  std::string line;
  line.reserve(std::size_t{kLines} * 2 * (kWidth + 1));
  for (int k = 0; k < kLines; ++k) {
    line += row_lines_[k];
    // The dash keeps the last digit of one line from pairing with the first digit of the next.
    line += '-';
    line += column_lines_[k];
    line += '-';
  }
  return line;
}

bool board_is_empty(std::string_view board_line) {
  return std::all_of(board_line.begin(), board_line.end(), [](char c) { return c == '-' || c == ' '; });
}

bool any_move_left(std::string_view board_line) {
  for (int code = 0; code < kColourCount; ++code) {
    // Two copies of one colour's digit, searched for as a two-character substring.
    const char pair[] = {code_digit(code), code_digit(code)};
    if (board_line.find(std::string_view(pair, 2)) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace zorbatrix
