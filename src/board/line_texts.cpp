#include "board/line_texts.hpp"

#include <algorithm>

#include "board/colours.hpp"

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
  for (int code = 0; code < kColourCount; ++code) {
    const char pair[] = {code_digit(code), code_digit(code)};
    if (boardline.find(std::string_view(pair, 2)) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace zorbatrix
