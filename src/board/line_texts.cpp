#include "board/line_texts.hpp"

#include <algorithm>

namespace zorbatrix {

LineTexts::LineTexts() {
  rowline_.fill(std::string(kWidth, ' '));
  colline_.fill(std::string(kWidth, ' '));
}

void LineTexts::put(int colpos, int rowpos, char digit) {
  auto fits = [](int line, int column) { return line >= 0 && line < kLines && column >= 0 && column < kWidth; };
  if (fits(rowpos, colpos)) rowline_[rowpos][colpos] = digit;
  if (fits(colpos, rowpos)) colline_[colpos][rowpos] = digit;
}

std::string LineTexts::boardline() const {
  std::string line;
  line.reserve(std::size_t{kLines} * 2 * (kWidth + 1));
  for (int k = 0; k < kLines; ++k) {
    line += rowline_[k];
    line += '-';
    line += colline_[k];
    line += '-';
  }
  return line;
}

bool board_is_empty(std::string_view boardline) {
  return std::all_of(boardline.begin(), boardline.end(), [](char c) { return c == '-' || c == ' '; });
}

bool any_move_left(std::string_view boardline) {
  for (std::string_view pair : {"00", "11", "22", "33", "44"}) {
    if (boardline.find(pair) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace zorbatrix
