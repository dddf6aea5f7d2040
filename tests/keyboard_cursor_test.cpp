/*
 * Checks the keyboard cursor on boards set from text rows, where '.' marks an empty spot. Step
 * cases put the cursor on the ball at a start place, press each key of a string in turn and
 * compare every stop, spoken as "column,row". Settle cases check which ball a remembered place
 * resolves to after the field has changed beneath it. The last test checks how places are numbered
 * and that removed balls count as empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/keyboard_cursor.hpp"
#include "support/board_text.hpp"

namespace zorbatrix {
namespace {

using Rows = std::vector<std::string>;

// Places as the player hears them: "column,row", from the top left, from 1.
std::string said(const Board& board, int index) {
  // Index 0 stands for no ball, as ball_on and cursor_settle return it when nothing is found.
  if (index == 0) return "none";
  const FieldPlace p = place_of(board, board.balls[index]);
  return std::to_string(p.column) + "," + std::to_string(p.row);
}

CursorMove move_of(char key) {
  switch (key) {
    case 'L':
      return CursorMove::Left;
    case 'R':
      return CursorMove::Right;
    case 'U':
      return CursorMove::Up;
    case 'D':
      return CursorMove::Down;
    case 'H':
      return CursorMove::RowStart;
    default:
      // Any other character, not only 'E', falls through to RowEnd, so a mistyped key in a case
      // acts as End.
      return CursorMove::RowEnd;  // 'E'
  }
}

struct StepCase {
  const char* name;
  Rows board;  // the lowest rows of the field, top row first
  FieldPlace start;
  const char* keys;                // L R U D, H (Home), E (End)
  // There is one entry per key, since the vector comparison fails on any difference in count.
  std::vector<std::string> stops;  // one place after each key
};

class CursorSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(CursorSteps, StopOnTheNearestBallThatWay) {
  const StepCase& c = GetParam();
  Board board;
  testing::set_board(board, c.board);
  int at = ball_on(board, c.start);
  // The start place must hold a ball; the assertion ends the case before cursor_step can get index
  // 0.
  ASSERT_NE(at, 0);
  std::vector<std::string> stops;
  for (const char* key = c.keys; *key; ++key) {
    // Each step starts from the previous stop: "RRLE" on the full row goes 1 to 2 to 3 to 2, then
    // to the end at 11.
    at = cursor_step(board, at, move_of(*key));
    stops.push_back(said(board, at));
  }
  EXPECT_EQ(stops, c.stops);
}

// Row 12 is the bottom row, row 10 the third from the bottom.
INSTANTIATE_TEST_SUITE_P(
    Boards, CursorSteps,
    ::testing::Values(
        StepCase{"AlongAFullRow", {"RGBYPRGBYPR"}, {1, 12}, "RRLE", {"2,12", "3,12", "2,12", "11,12"}},
        StepCase{"StaysAtTheEdges", {"RGB"}, {1, 12}, "LDUH", {"1,12", "1,12", "1,12", "1,12"}},
        StepCase{"OverAHoleInTheRow", {"R.B..G", "RGBYPG"}, {1, 11}, "RRLL", {"3,11", "6,11", "3,11", "1,11"}},
        StepCase{"UpAndDownAColumn", {"R..", "G.Y", "BPY"}, {1, 12}, "UUUDD", {"1,11", "1,10", "1,10", "1,11", "1,12"}},
        StepCase{"UpOverAHoleInTheColumn", {"R", ".", "B"}, {1, 12}, "U", {"1,10"}},
        // Nothing that way in the row: the nearest column beyond, the ball
        // nearest the row.
        StepCase{"RightFromATallColumnToAShortOne", {"R..", "G..", "BPY"}, {1, 10}, "RD", {"2,12", "2,12"}},
        StepCase{"UpFromAShortColumnToTheNearestRowAbove", {"..R", "..G", "BPY"}, {1, 12}, "U", {"3,11"}},
        StepCase{"HomeAndEndOfAGappedRow", {"..B.G..P", "RGBYPRGB"}, {5, 11}, "HE", {"3,11", "8,11"}}),
    [](const ::testing::TestParamInfo<StepCase>& tested) { return std::string(tested.param.name); });

struct SettleCase {
  const char* name;
  Rows board;
  FieldPlace place;
  std::string stop;
};

class CursorSettles : public ::testing::TestWithParam<SettleCase> {};

TEST_P(CursorSettles, StaysOnItsPlaceOrGoesToTheNearestBall) {
  const SettleCase& c = GetParam();
  Board board;
  testing::set_board(board, c.board);
  // On an empty field cursor_settle gives 0, which said turns into "none".
  EXPECT_EQ(said(board, cursor_settle(board, c.place)), c.stop);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CursorSettles,
    ::testing::Values(SettleCase{"ABallStandsThere", {"RG", "BY"}, {2, 11}, "2,11"},
                      SettleCase{"TheColumnSankBelowIt", {"R.", "BY"}, {2, 11}, "2,12"},
                      SettleCase{"EqualDistancesTakeTheLowerBall", {"R..", "B.P", "BYP"}, {2, 11}, "2,12"},
                      SettleCase{"TheColumnsMovedLeft", {"RG"}, {5, 12}, "2,12"},
                      SettleCase{"AnEmptyField", {}, {3, 12}, "none"}),
    [](const ::testing::TestParamInfo<SettleCase>& tested) { return std::string(tested.param.name); });

TEST(CursorPlaces, CountFromTheTopLeftAndIgnoreRemovedBalls) {
  Board board;
  testing::set_board(board, {"R.", "BY"});
  // dealt_index takes a column, then a row counted up from the bottom, both from 0: (0,0) is the
  // bottom-left 'B' at 1,12.
  EXPECT_EQ(place_of(board, board.balls[testing::dealt_index(0, 0)]), (FieldPlace{1, 12}));
  EXPECT_EQ(place_of(board, board.balls[testing::dealt_index(1, 0)]), (FieldPlace{2, 12}));
  EXPECT_EQ(place_of(board, board.balls[testing::dealt_index(0, 1)]), (FieldPlace{1, 11}));
  EXPECT_EQ(ball_on(board, {2, 11}), 0);  // a removed ball stands nowhere
  // dealt_index(1, 1) is the '.' at 2,11; a step from a removed ball returns that same index.
  EXPECT_EQ(cursor_step(board, testing::dealt_index(1, 1), CursorMove::Left), testing::dealt_index(1, 1));
}

}  // namespace
}  // namespace zorbatrix
