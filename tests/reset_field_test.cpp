/*
 * Checks reset_field's deal and the state it resets. Scripted draws pin each ball's colour code
 * and show the order of the deal; the default fixture shows two fresh games dealing alike. A full
 * deal is 11 columns by 12 rows: 132 balls plus slot 0, which stays hidden. A ball's position
 * follows from its column and row in steps of 675. Widening the field adds a column, and a deal in
 * mid-game clears selection, bomb, timer tag and scores but leaves a shown game-over panel up.
 */
#include <gtest/gtest.h>

#include "board/colours.hpp"
#include "game/captions.hpp"
#include "support/board_text.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"

namespace zorbatrix {
namespace {

using testing::dealt_index;
using testing::GameFixture;
using testing::RecordingOutside;
using testing::ScriptedRandom;

TEST(ResetField, DealsColumnByColumnFromTheBottomUp) {
  RecordingOutside outside;
  ScriptedRandom random;
  // Draw i sits in the i%5 fifth, just below the next boundary. For i = 2 the draw is 0.4 + 0.1999
  // = 0.5999, and five times that is 2.9995, giving code 2.
  for (int i = 0; i < 132; ++i) random.push((i % 5) / 5.0 + 0.1999);  // codes 0,1,2,3,4,0,...
  Game game(outside, random);
  game.reset_field();

  // 133 slots: the 132 dealt balls plus the unused slot 0.
  ASSERT_EQ(game.board().count(), 133);
  for (int c = 0; c < 11; ++c) {
    for (int r = 0; r < 12; ++r) {
      const int index = dealt_index(c, r);
      const Ball& ball = game.board().pcred[index];
      EXPECT_EQ(ball.index, index);
      EXPECT_EQ(ball.Left, 1 + 675 * c) << index;
      // Row 0 sits at the bottom with Top 7490, and row 11 sits at 7490 − 7425 = 65.
      EXPECT_EQ(ball.Top, 7490 - 675 * r) << index;
      EXPECT_TRUE(ball.Visible);
      EXPECT_EQ(ball.BorderStyle, 0);
      // The code follows the dealt index, which proves the deal consumes draws in index order.
      const int code = (index - 1) % 5;
      EXPECT_EQ(ball.Tag, code) << index;
      EXPECT_EQ(ball.Picture, *colour_sprite(code)) << index;
    }
  }
  EXPECT_FALSE(game.board().pcred[0].Visible);
}

TEST(ResetField, TakesTheColourAsTheWholePartOfFiveTimesTheDraw) {
  // Pairs of draw and expected code, set at the fifths' boundaries. Five times 0.1999 is 0.9995,
  // which truncates to 0, while 0.2 gives 1. Likewise 0.7999 gives 3 and 0.8 gives 4.
  const std::pair<double, int> draws[] = {{0.0, 0},    {0.1999, 0}, {0.2, 1},    {0.5, 2},
                                          {0.7999, 3}, {0.8, 4},    {0.99999, 4}};
  RecordingOutside outside;
  ScriptedRandom random;
  for (int i = 0; i < 132; ++i) random.push(draws[i % 7].first);
  Game game(outside, random);
  game.reset_field();
  for (int i = 1; i <= 132; ++i) EXPECT_EQ(game.board().pcred[i].Tag, draws[(i - 1) % 7].second) << i;
}

TEST(ResetField, TwoStartsDealTheSameBoard) {
  GameFixture first, second;
  first.game.reset_field();
  second.game.reset_field();
  for (int i = 1; i <= 132; ++i) EXPECT_EQ(first.game.board().pcred[i].Tag, second.game.board().pcred[i].Tag);
  // and the deal really uses the random numbers
  first.game.reset_field();
  int differing = 0;
  for (int i = 1; i <= 132; ++i) differing += first.game.board().pcred[i].Tag != second.game.board().pcred[i].Tag;
  EXPECT_GT(differing, 50);
}

TEST(ResetField, AWiderFieldGetsATwelfthColumn) {
  GameFixture f;
  // Widening by one column step makes room for column 11 at Left 1 + 675·11 = 7426.
  GameSetup::board(f.game).picfield.Width += 675;
  f.game.reset_field();
  ASSERT_EQ(f.game.board().count(), 1 + 12 * 12);
  EXPECT_EQ(f.game.board().pcred[dealt_index(11, 0)].Left, 7426);
  // The extra column keeps twelve rows, so its top ball still sits at 65.
  EXPECT_EQ(f.game.board().pcred[dealt_index(11, 11)].Top, 65);
}

TEST(ResetField, ANewGameMidGameDiscardsEveryBall) {
  GameFixture f;
  f.game.reset_field();
  Board& board = GameSetup::board(f.game);
  // Every kind of state a deal must reset is changed first: visibility, border, position, bomb,
  // timer and captions.
  board.pcred[5].Visible = false;
  board.pcred[6].BorderStyle = 1;
  board.pcred[7].Left = 999;
  board.bomnr = 9;
  board.pcred[9].Picture = Sprite::Bomb;
  GameSetup::Timer1(f.game) = {0, 3};
  GameSetup::lblscore(f.game) = 420;
  GameSetup::lblcur(f.game) = 56;
  GameSetup::lblcur_bonus_message(f.game) = true;

  f.game.reset_field();

  ASSERT_EQ(board.count(), 133);
  board.for_each_ball([](const Ball& ball) {
    EXPECT_TRUE(ball.Visible);
    EXPECT_EQ(ball.BorderStyle, 0);
    EXPECT_NE(ball.Picture, Sprite::Bomb);
  });
  // Ball 7 is put back at column 0's Left of 1.
  EXPECT_EQ(board.pcred[7].Left, 1);
  EXPECT_EQ(board.bomnr, 0);
  // The deal restarts the timer at 500 and clears its tag.
  EXPECT_EQ(f.game.Timer1().Interval, 500);
  EXPECT_EQ(f.game.Timer1().Tag, 0);
  EXPECT_EQ(f.game.lblscore(), 0);
  EXPECT_EQ(f.game.lblcur(), 0);
  EXPECT_FALSE(f.game.lblcur_bonus_message());
  EXPECT_EQ(score_caption(f.game.lblscore()), "0");
  EXPECT_EQ(pending_caption(f.game.lblcur(), f.game.lblcur_bonus_message()), "");
  EXPECT_FALSE(f.game.start_screen_Visible());
}

TEST(ResetField, LeavesAShownGameOverPanelInFront) {
  GameFixture f;
  // reset_field does not hide either panel, so a game-over panel that is shown stays in front.
  GameSetup::Picture3_Visible(f.game) = true;
  GameSetup::pichiscore_Visible(f.game) = true;
  f.game.reset_field();
  EXPECT_TRUE(f.game.Picture3_Visible());
  EXPECT_TRUE(f.game.pichiscore_Visible());
}

}  // namespace
}  // namespace zorbatrix
