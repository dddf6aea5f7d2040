/*
 * Tests of Game::deal, which fills every cell of the field with one ball, laid out column by
 * column from the bottom, each colour taken from one random draw. Each test feeds a Game either
 * scripted draws or a fixture's generator, deals, and checks the board. Through GameSetup the
 * tests stage mid-game state first, so they can check what a new deal resets and what it leaves
 * alone.
 */
#include <gtest/gtest.h>

#include "board/colours.hpp"
#include "support/board_text.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "words/captions.hpp"

namespace zorbatrix {
namespace {

using testing::dealt_index;
using testing::GameFixture;
using testing::ScriptedRandom;

TEST(Deal, DealsColumnByColumnFromTheBottomUp) {
  ScriptedRandom random;
  // The draw is (i % 5) / 5 + 0.1999, so five times it truncates to i % 5. For example, i = 3
  // gives 0.7999, and 3.9995 truncates to 3.
  for (int i = 0; i < 132; ++i) random.push((i % 5) / 5.0 + 0.1999);  // codes 0,1,2,3,4,0,...
  Game game(random);
  game.deal();

  // 11 columns × 12 rows make 132 balls; slot 0 makes 133 and stays invisible.
  ASSERT_EQ(game.board().count(), 133);
  for (int c = 0; c < 11; ++c) {
    for (int r = 0; r < 12; ++r) {
      const int index = dealt_index(c, r);
      const Ball& ball = game.board().balls[index];
      EXPECT_EQ(ball.index, index);
      EXPECT_EQ(ball.left, 1 + 675 * c) << index;
      // Cells are 675 units apart. Row 0 is the bottom one, at top 7490, and each row up lies 675
      // higher.
      EXPECT_EQ(ball.top, 7490 - 675 * r) << index;
      EXPECT_TRUE(ball.visible);
      EXPECT_EQ(ball.framed, 0);
      // Draws are used in deal order and the indices count up in that same order from 1, so ball i
      // gets code (i - 1) % 5.
      const int code = (index - 1) % 5;
      EXPECT_EQ(ball.colour, code) << index;
      EXPECT_EQ(ball.sprite, *colour_sprite(code)) << index;
    }
  }
  EXPECT_FALSE(game.board().balls[0].visible);
}

TEST(Deal, TakesTheColourAsTheWholePartOfFiveTimesTheDraw) {
  // The pairs sit on both sides of each boundary: 0.1999 gives 0 and 0.2 gives 1; 0.7999 gives 3
  // and 0.8 gives 4.
  const std::pair<double, int> draws[] = {{0.0, 0},    {0.1999, 0}, {0.2, 1},    {0.5, 2},
                                          {0.7999, 3}, {0.8, 4},    {0.99999, 4}};
  ScriptedRandom random;
  for (int i = 0; i < 132; ++i) random.push(draws[i % 7].first);
  Game game(random);
  game.deal();
  for (int i = 1; i <= 132; ++i) EXPECT_EQ(game.board().balls[i].colour, draws[(i - 1) % 7].second) << i;
}

TEST(Deal, TwoStartsDealTheSameBoard) {
  GameFixture first, second;
  first.game.deal();
  second.game.deal();
  for (int i = 1; i <= 132; ++i) EXPECT_EQ(first.game.board().balls[i].colour, second.game.board().balls[i].colour);
  // and the deal really uses the random numbers
  first.game.deal();
  int differing = 0;
  for (int i = 1; i <= 132; ++i) differing += first.game.board().balls[i].colour != second.game.board().balls[i].colour;
  EXPECT_GT(differing, 50);
}

TEST(Deal, AWiderFieldGetsATwelfthColumn) {
  GameFixture f;
  // One more cell width fits a twelfth column. Its left edge is 1 + 675 × 11 = 7426, and row 11's
  // top is 7490 − 675 × 11 = 65.
  GameSetup::board(f.game).field.width += 675;
  f.game.deal();
  ASSERT_EQ(f.game.board().count(), 1 + 12 * 12);
  EXPECT_EQ(f.game.board().balls[dealt_index(11, 0)].left, 7426);
  EXPECT_EQ(f.game.board().balls[dealt_index(11, 11)].top, 65);
}

TEST(Deal, ANewGameMidGameDiscardsEveryBall) {
  GameFixture f;
  f.game.deal();
  Board& board = GameSetup::board(f.game);
  board.balls[5].visible = false;
  board.balls[6].framed = true;
  board.balls[7].left = 999;
  board.bomb = 9;
  board.balls[9].sprite = Sprite::Bomb;
  // Period 0 and bomb age 3 differ from the 500 and 0 that a deal sets.
  GameSetup::timer(f.game) = {0, 3};
  GameSetup::score(f.game) = 420;
  GameSetup::selection_value(f.game) = 56;
  GameSetup::bonus_message_shown(f.game) = true;

  f.game.deal();

  ASSERT_EQ(board.count(), 133);
  board.for_each_ball([](const Ball& ball) {
    EXPECT_TRUE(ball.visible);
    EXPECT_EQ(ball.framed, 0);
    EXPECT_NE(ball.sprite, Sprite::Bomb);
  });
  // The moved ball goes back to column 0's left edge.
  EXPECT_EQ(board.balls[7].left, 1);
  EXPECT_EQ(board.bomb, 0);
  EXPECT_EQ(f.game.timer().period_ms, 500);
  EXPECT_EQ(f.game.timer().bomb_age, 0);
  EXPECT_EQ(f.game.score(), 0);
  EXPECT_EQ(f.game.selection_value(), 0);
  EXPECT_FALSE(f.game.bonus_message_shown());
  EXPECT_EQ(score_caption(f.game.score()), "0");
  EXPECT_EQ(pending_caption(f.game.selection_value(), f.game.bonus_message_shown()), "");
  EXPECT_FALSE(f.game.start_screen_shown());
}

// A deal clears the board but does not hide the game-over or name-entry panels.
TEST(Deal, LeavesAShownGameOverPanelInFront) {
  GameFixture f;
  GameSetup::game_over_shown(f.game) = true;
  GameSetup::name_entry_shown(f.game) = true;
  f.game.deal();
  EXPECT_TRUE(f.game.game_over_shown());
  EXPECT_TRUE(f.game.name_entry_shown());
}

}  // namespace
}  // namespace zorbatrix
