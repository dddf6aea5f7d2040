#include "board/board.hpp"

#include "common/number_format.hpp"

namespace zorbatrix {

Board::Board() {
  Ball templ;
  templ.index = 0;
  templ.Width = kBallSize.Width;
  templ.Height = kBallSize.Height;
  templ.Visible = false;
  templ.Picture = Sprite::Red;
  pcred.push_back(templ);
}

void Board::destroy_balls() { pcred.resize(1); }

Ball& Board::add_ball() {
  Ball ball = pcred[0];
  ball.index = count();
  ball.Visible = false;
  pcred.push_back(ball);
  return pcred.back();
}

std::vector<int> column_lefts(const Board& board) {
  std::vector<int> lefts;
  for (int x = 1; x <= board.picfield.Width - 100; x += board.W0()) lefts.push_back(x);
  return lefts;
}

std::vector<int> row_tops(const Board& board) {
  std::vector<int> tops;
  for (int y = board.picfield.Height - board.H0() + 20; y >= -10; y -= board.H0()) tops.push_back(y);
  return tops;
}

int column_number(const Board& board, const Ball& ball) {
  return static_cast<int>(round_half_even(static_cast<double>(ball.Left - 1) / board.W0()));
}

int row_number(const Board& board, const Ball& ball) {
  return static_cast<int>(round_half_even(static_cast<double>(board.picfield.Height - ball.Top) / ball.Height));
}

}  // namespace zorbatrix
