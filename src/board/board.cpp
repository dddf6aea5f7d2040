/*
 * Keeps the game's balls in a vector whose element 0 is a template, and turns ball positions in
 * twips into grid columns and rows. New balls copy that template, so the cell size the grid uses
 * always comes from it.
 */
#include "board/board.hpp"

#include "common/number_format.hpp"

namespace zorbatrix {

Board::Board() {
  Ball templ;
  templ.index = 0;
  templ.width = kBallSize.width;
  templ.height = kBallSize.height;
  templ.visible = false;
  templ.sprite = Sprite::Red;
  balls.push_back(templ);
}

void Board::destroy_balls() { balls.resize(1); }

Ball& Board::add_ball() {
  // Copying element 0 gives the new ball the template's width, height and sprite. Its index equals
  // the vector's length before the push, so indices stay equal to positions.
  Ball ball = balls[0];
  ball.index = count();
  ball.visible = false;
  balls.push_back(ball);
  return balls.back();
}

std::vector<int> column_lefts(const Board& board) {
  std::vector<int> lefts;
  for (int x = 1; x <= board.field.width - 100; x += board.cell_width()) lefts.push_back(x);
  return lefts;
}

std::vector<int> row_tops(const Board& board) {
  std::vector<int> tops;
  for (int y = board.field.height - board.cell_height() + 20; y >= -10; y -= board.cell_height()) tops.push_back(y);
  return tops;
}

int column_number(const Board& board, const Ball& ball) {
  // Example: with 675-twip cells, a left of 676 gives 675 / 675 = 1, the second column counted
  // from 0.
  return static_cast<int>(round_half_even(static_cast<double>(ball.left - 1) / board.cell_width()));
}

int row_number(const Board& board, const Ball& ball) {
  return static_cast<int>(round_half_even(static_cast<double>(board.field.height - ball.top) / ball.height));
}

}  // namespace zorbatrix
