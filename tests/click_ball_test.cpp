#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/board_text.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "words/captions.hpp"

namespace zorbatrix {
namespace {

using testing::board_rows;
using testing::dealt_index;
using testing::GameFixture;
using Rows = std::vector<std::string>;
using Sounds = std::vector<std::string>;

// A full board of 11 x 12 whose first n places, column by column from the
// bottom left, are one red group; every other place alternates green and
// blue like a chessboard, so nothing else joins.
Rows board_with_red_group(int n) {
  Rows rows(12, std::string(11, '.'));
  for (int c = 0; c < 11; ++c) {
    for (int r = 0; r < 12; ++r) {
      char& place = rows[11 - r][c];
      place = 12 * c + r < n ? 'R' : ((c + r) % 2 ? 'G' : 'B');
    }
  }
  return rows;
}

int visible_count(const Board& board) {
  int n = 0;
  board.for_each_visible_ball([&](const Ball&) { ++n; });
  return n;
}

TEST(Click, ALoneBallSelectsNothingAndDropsAnEarlierSelection) {
  GameFixture f;
  f.set_board({"GR", "RR", "BG"});
  f.click(dealt_index(0, 1));  // the red group of three
  ASSERT_EQ(f.game.selection_value(), 6);

  const auto outcome = f.click(dealt_index(1, 0));  // the lone green
  EXPECT_EQ(outcome.kind, ClickOutcome::Kind::Refused);
  EXPECT_EQ(f.game.selection_value(), 0);
  EXPECT_EQ(pending_caption(f.game.selection_value(), f.game.bonus_message_shown()), "");
  EXPECT_EQ(f.sounds, (Sounds{"select.wav", "wrong.wav"}));
  for (const auto& row : board_rows(f.game.board(), true)) EXPECT_EQ(row.find('#'), std::string::npos) << row;
}

struct GroupCase {
  int n;
  const char* shown;
  const char* cue;
};

class GroupOfN : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupOfN, ShowsItsValueThenRemovesItWithItsCue) {
  const GroupCase& c = GetParam();
  GameFixture f;
  f.set_board(board_with_red_group(c.n));
  GameSetup::score(f.game) = 1000;
  const auto positions_before = f.game.board().balls;

  const auto selected = f.click(dealt_index(0, 0));
  EXPECT_EQ(selected.kind, ClickOutcome::Kind::Selected);
  EXPECT_EQ(selected.members, c.n);
  EXPECT_EQ(f.game.selection_value(), std::stoll(c.shown));
  EXPECT_EQ(pending_caption(f.game.selection_value(), f.game.bonus_message_shown()), c.shown);
  for (int i = 1; i < f.game.board().count(); ++i) {
    const Ball& ball = f.game.board().balls[i];
    EXPECT_EQ(ball.framed, i <= c.n ? 1 : 0) << i;
    EXPECT_EQ(ball.left, positions_before[i].left);  // marking moves nothing
    EXPECT_EQ(ball.top, positions_before[i].top);
  }

  // Any member removes the whole group; the last one dealt will do.
  const auto removed = f.click(c.n);
  EXPECT_EQ(removed.kind, ClickOutcome::Kind::Removed);
  EXPECT_EQ(visible_count(f.game.board()), 132 - c.n);
  EXPECT_EQ(f.game.score(), 1000 + std::stoll(c.shown));
  EXPECT_EQ(score_caption(f.game.score()), std::to_string(1000 + std::stoll(c.shown)));
  EXPECT_EQ(f.game.selection_value(), 0);
  EXPECT_EQ(f.sounds, (Sounds{"select.wav", c.cue}));
}

INSTANTIATE_TEST_SUITE_P(Values, GroupOfN,
                         ::testing::Values(GroupCase{2, "2", "normal.wav"}, GroupCase{7, "42", "normal.wav"},
                                           GroupCase{8, "56", "bigrow3.wav"}, GroupCase{10, "90", "bigrow3.wav"},
                                           GroupCase{11, "110", "bigrow.wav"}, GroupCase{17, "272", "bigrow.wav"},
                                           GroupCase{18, "306", "bigrow2.wav"}),
                         [](const auto& tested) { return "Group" + std::to_string(tested.param.n); });

TEST(Click, ASecondGroupTakesOverTheSelection) {
  GameFixture f;
  f.set_board({"GGB", "RRB"});
  f.click(dealt_index(0, 0));
  f.click(dealt_index(2, 1));
  EXPECT_EQ(board_rows(f.game.board(), true).back(), "RR#........");
  EXPECT_EQ(board_rows(f.game.board(), true)[10], "GG#........");
  EXPECT_EQ(f.game.selection_value(), 2);
  EXPECT_EQ(f.sounds, (Sounds{"select.wav", "select.wav"}));
}

TEST(Click, RemovalCreditsTheValueShownNotTheGroupAsItIsNow) {
  // Two reds are selected (worth 2); then a third red appears beside them.
  GameFixture f;
  f.set_board({"RRG", "BGB"});
  f.click(dealt_index(0, 1));
  ASSERT_EQ(f.game.selection_value(), 2);
  GameSetup::board(f.game).balls[dealt_index(2, 1)].colour = 0;
  f.game.check_board();

  const auto removed = f.click(dealt_index(1, 1));
  EXPECT_EQ(removed.members, 3);
  EXPECT_EQ(f.game.score(), 2);
}

// The balls a blast takes around a bomb in the middle of a full board,
// as (column, row) offsets, rows counted downwards.
TEST(Bomb, BlastTakesItsShapeWhateverTheColours) {
  GameFixture f;
  Rows rows(12, "RGBYPRGBYPR");
  for (int r = 0; r < 12; ++r) std::rotate(rows[r].begin(), rows[r].begin() + r % 5, rows[r].end());
  f.set_board(rows);
  const int bc = 5, br = 6;  // the bomb's column and row from the bottom
  GameSetup::board(f.game).bomb = dealt_index(bc, br);
  f.game.check_board();

  const auto outcome = f.click(f.game.board().bomb);

  const std::set<std::pair<int, int>> expected = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0},
                                                  {0, 1},   {0, 2},  {1, -1}, {1, 0},  {1, 1}};
  std::set<std::pair<int, int>> taken;
  for (int c = 0; c < 11; ++c)
    for (int r = 0; r < 12; ++r)
      if (!f.game.board().balls[dealt_index(c, r)].visible) taken.insert({c - bc, br - r});
  EXPECT_EQ(taken, expected);
  EXPECT_EQ(outcome.kind, ClickOutcome::Kind::Blasted);
  EXPECT_EQ(outcome.members, 10);
  EXPECT_EQ(f.game.score(), 0);
  EXPECT_EQ(f.sounds, (Sounds{"boem.wav", "select.wav"}));
}

TEST(Bomb, ABlastThatTakesOnlyTheBombIsRefused) {
  GameFixture f;
  f.set_board({"g", ".", ".", "R"});
  f.click(dealt_index(0, 3));
  EXPECT_FALSE(f.game.board().balls[dealt_index(0, 3)].visible);
  EXPECT_EQ(f.sounds, (Sounds{"boem.wav", "wrong.wav"}));
}

TEST(Bomb, ABlastCreditsAPendingValueSilentlyAndLeavesTheRestOfTheGroup) {
  // Four greens selected (worth 12) along the bottom; the bomb stands well
  // to their right, out of their reach.
  GameFixture f;
  f.set_board({"BRBRBRBRB..", "RBRBRBRBR..", "GGGGB...bR."});
  GameSetup::score(f.game) = 5;
  f.click(dealt_index(0, 0));
  ASSERT_EQ(f.game.selection_value(), 12);

  f.click(f.game.board().bomb);

  EXPECT_EQ(f.game.score(), 17);
  EXPECT_EQ(f.game.selection_value(), 0);
  EXPECT_EQ(f.sounds, (Sounds{"select.wav", "boem.wav"}));
  int greens_left = 0, marked = 0;
  f.game.board().for_each_visible_ball([&](const Ball& ball) {
    greens_left += ball.colour == 1;
    marked += ball.framed;
  });
  EXPECT_EQ(greens_left, 4);  // the blast at column 8 reaches columns 7 to 9 only
  EXPECT_EQ(marked, 0);
}

TEST(Bomb, ABlastReachingIntoASelectionRemovesOnlyWhatTheDiscCovers) {
  GameFixture f;
  f.set_board({"GGGGbB"});
  f.click(dealt_index(0, 0));
  ASSERT_EQ(f.game.selection_value(), 12);
  f.click(f.game.board().bomb);
  // The bomb, the green to its left and the blue to its right go; all fall to the right.
  EXPECT_EQ(board_rows(f.game.board()).back(), "........GGG");
  EXPECT_EQ(f.game.score(), 12);
}

// Playing whole games by always removing the first group found: after each
// removal every column rests on the bottom without gaps and the occupied
// columns are packed against the right edge.
TEST(Click, WholeGamesKeepTheBoardPacked) {
  GameFixture f;
  for (int game = 0; game < 5; ++game) {
    f.ok();  // OK on the game-over panel deals the next board
    int moves = 0;
    while (!f.game.game_over_shown()) {
      int selected = 0;
      for (int i = 1; i < f.game.board().count() && !selected; ++i) {
        if (f.game.board().balls[i].visible && f.click(i).kind == ClickOutcome::Kind::Selected) selected = i;
      }
      ASSERT_NE(selected, 0) << "no group found, yet the game goes on";
      const long long score_before = f.game.score();
      const long long value = f.game.selection_value();
      f.click(selected);
      ++moves;
      if (f.game.selection_value() == 0 && !f.game.bonus_message_shown()) {
        EXPECT_EQ(f.game.score(), score_before + value);
      }

      const auto rows = board_rows(f.game.board());
      bool seen_occupied = false;
      for (int c = 0; c < 11; ++c) {
        std::string column;
        for (const auto& row : rows) column += row[c];
        const auto first_ball = column.find_first_not_of('.');
        const bool occupied = first_ball != std::string::npos;
        EXPECT_TRUE(!seen_occupied || occupied) << "an empty column right of an occupied one";
        seen_occupied = seen_occupied || occupied;
        if (occupied) {
          EXPECT_EQ(column.find('.', first_ball), std::string::npos) << "a gap in column " << c;
        }
      }
      if (visible_count(f.game.board()) > 0) {
        EXPECT_NE(rows.back()[10], '.');
      }
    }
    EXPECT_GT(moves, 5);
    EXPECT_EQ(f.game.timer().period_ms, 0);
  }
}

}  // namespace
}  // namespace zorbatrix
