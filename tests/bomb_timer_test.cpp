#include <gtest/gtest.h>

#include "board/colours.hpp"
#include "support/board_text.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"

namespace zorbatrix {
namespace {

using testing::RecordingOutside;
using testing::ScriptedRandom;

constexpr double kPlace = 0.0;  // a tick's draw that places a bomb
constexpr double kQuiet = 0.5;  // a tick's draw that does not

struct TimerFixture {
  RecordingOutside outside;
  ScriptedRandom random;
  Game game{outside, random};

  TimerFixture() {
    testing::set_board(GameSetup::board(game), std::vector<std::string>(12, "RGBYPRGBYPR"));
    GameSetup::Timer1(game).Tag = 0;
    game.realign();
  }
  Rgb map_at(int index) {
    const Ball& ball = game.board().pcred[index];
    return *game.Picture1().point(ball.Left + 105, ball.Top + 105);
  }
};

TEST(BombTimer, BeforeTheFirstGameTicksDrawNothingAndChangeNothing) {
  RecordingOutside outside;
  ScriptedRandom empty;  // any draw would throw
  Game game(outside, empty);
  game.Timer1_Timer();
  EXPECT_EQ(game.board().bomnr, 0);
}

TEST(BombTimer, PlacesTheBombOnADrawnBallAndClearsItsMark) {
  TimerFixture f;
  GameSetup::board(f.game).pcred[65].BorderStyle = 1;
  GameSetup::board(f.game).pcred[66].BorderStyle = 1;
  f.random.push(kPlace);
  f.random.push(0.001);  // k = -1: drawn again
  f.random.push(0.5);    // k = floor(0.5 * 133 - 2) + 1 = 65
  f.game.Timer1_Timer();
  EXPECT_EQ(f.game.board().bomnr, 65);
  EXPECT_EQ(f.game.board().pcred[65].Picture, Sprite::Bomb);
  EXPECT_EQ(f.game.board().pcred[65].BorderStyle, 0);
  EXPECT_EQ(f.game.board().pcred[66].BorderStyle, 1);
  EXPECT_EQ(f.map_at(65), kBombMapColour);
}

TEST(BombTimer, NeverChoosesTheLastBall) {
  TimerFixture f;
  f.random.push(kPlace);
  f.random.push(0.999999);
  f.game.Timer1_Timer();
  EXPECT_EQ(f.game.board().bomnr, 131);
}

TEST(BombTimer, RunsOutOnTheFifthTickAfterItWasPlaced) {
  TimerFixture f;
  f.random.push(kPlace);
  f.random.push(0.5);
  f.game.Timer1_Timer();
  for (int age = 1; age <= 4; ++age) {
    f.random.push(kQuiet);
    f.game.Timer1_Timer();
    EXPECT_EQ(f.game.Timer1().Tag, age);
    EXPECT_EQ(f.game.board().bomnr, 65);
  }
  f.random.push(kQuiet);
  f.game.Timer1_Timer();
  EXPECT_EQ(f.game.board().bomnr, 0);
  EXPECT_EQ(f.game.Timer1().Tag, 0);
  EXPECT_EQ(f.game.board().pcred[65].Picture, Sprite::Red);  // column 5 of the stripes
  EXPECT_EQ(f.map_at(65), map_colour(0));
}

TEST(BombTimer, ANewBombReplacesTheOldOneAndKeepsItsAge) {
  TimerFixture f;
  GameSetup::Timer1(f.game).Tag = 2;
  for (double u : {kPlace, 0.5, kPlace, 0.1}) f.random.push(u);
  f.game.Timer1_Timer();
  f.game.Timer1_Timer();
  EXPECT_EQ(f.game.board().bomnr, 12);  // floor(0.1 * 133 - 2) + 1
  EXPECT_NE(f.game.board().pcred[65].Picture, Sprite::Bomb);
  EXPECT_EQ(f.game.Timer1().Tag, 2);
}

}  // namespace
}  // namespace zorbatrix
