#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/collapse.hpp"
#include "support/board_text.hpp"

namespace zorbatrix {
namespace {

using testing::board_rows;
using testing::dealt_index;
using testing::set_board;
using Rows = std::vector<std::string>;

// A full board whose columns can be told apart: column c is all one letter.
Rows striped_board() { return Rows(12, "RGBYPRGBYPR"); }

void remove(Board& board, const std::vector<int>& indices) {
  for (int i : indices) board.balls[i].visible = false;
}

TEST(Collapse, BallsAboveAGapFallAndTheFirstCollapseSettlesEveryRow) {
  Board board;
  set_board(board, striped_board());
  remove(board, {15, 16});  // column 1, rows 2 and 3 from the bottom
  collapse(board);

  EXPECT_EQ(board.balls[24].top, 1410);  // the top ball of column 1 lands in slot 3
  EXPECT_EQ(board.balls[13].top, 7485);
  EXPECT_EQ(board.balls[17].top, 6135);
  EXPECT_EQ(board.balls[15].top, 7490 - 675 * 2);  // removed balls stay where they were
  for (int c = 0; c < 11; ++c) {
    for (int r = 0; r < 12; ++r) {
      const Ball& ball = board.balls[dealt_index(c, r)];
      if (!ball.visible) continue;
      EXPECT_EQ(ball.left, 1 + 675 * c);                  // no column emptied: nobody moves sideways
      EXPECT_EQ((ball.top - 60) % 675, 0) << ball.index;  // dealt rows lie 5 twips lower
    }
  }
}

TEST(Collapse, AfterTheFirstOnlyDisplacedBallsChange) {
  Board board;
  set_board(board, striped_board());
  remove(board, {15});
  collapse(board);
  const auto before = board.balls;
  remove(board, {dealt_index(6, 0)});
  collapse(board);
  for (int i = 1; i < board.count(); ++i) {
    const bool above_gap = i > dealt_index(6, 0) && i <= dealt_index(6, 11);
    EXPECT_EQ(board.balls[i].top != before[i].top, above_gap && board.balls[i].visible) << i;
    EXPECT_EQ(board.balls[i].left, before[i].left) << i;
  }
}

struct ColumnsCase {
  const char* name;
  std::vector<int> emptied;  // columns whose balls are all removed
  std::string bottom_row;    // the bottom row afterwards
};

class EmptiedColumns : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(EmptiedColumns, GatherAtTheLeft) {
  const ColumnsCase& c = GetParam();
  Board board;
  set_board(board, striped_board());
  for (int column : c.emptied)
    for (int r = 0; r < 12; ++r) board.balls[dealt_index(column, r)].visible = false;
  collapse(board);
  const Rows rows = board_rows(board);
  for (const auto& row : rows) EXPECT_EQ(row, c.bottom_row);  // full columns: every row alike
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptiedColumns,
                         ::testing::Values(ColumnsCase{"ColumnFour", {4}, ".RGBYRGBYPR"},
                                           ColumnsCase{"TwoColumns", {2, 7}, "..RGYPRGYPR"},
                                           ColumnsCase{"AlreadyAtTheLeft", {0}, ".GBYPRGBYPR"},
                                           ColumnsCase{"TheRightmost", {10}, ".RGBYPRGBYP"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Collapse, ABlastAcrossThreeColumnsClosesEachGapSeparately) {
  Board board;
  set_board(board, {"RGB", "RGB", "RGB", "RGB"});
  remove(board, {dealt_index(0, 1), dealt_index(0, 2), dealt_index(1, 1), dealt_index(2, 2)});
  collapse(board);
  const Rows rows = board_rows(board);
  EXPECT_EQ(rows[8], "...........");
  EXPECT_EQ(rows[9], ".........GB");
  EXPECT_EQ(rows[10], "........RGB");
  EXPECT_EQ(rows[11], "........RGB");
}

}  // namespace
}  // namespace zorbatrix
