/*
 * Drives the game's bomb timer tick by tick with a scripted random source, so every draw a tick
 * takes is chosen by the test. The first draw of a tick decides whether a bomb is placed; when one
 * is, further draws pick the ball, and a draw out of range is drawn again. TimerFixture sets a
 * striped board, zeroes the bomb age and calls check_board before any tick, and map_at reads the
 * colour map inside a ball. Each test pushes exactly the draws its ticks use, since ScriptedRandom
 * throws on a draw it was not given.
 */
#include <gtest/gtest.h>

#include "board/colours.hpp"
#include "support/board_text.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"

namespace zorbatrix {
namespace {

using testing::ScriptedRandom;

constexpr double kPlace = 0.0;  // a tick's draw that places a bomb
constexpr double kQuiet = 0.5;  // a tick's draw that does not

struct TimerFixture {
  ScriptedRandom random;
  Game game{random};

  TimerFixture() {
    // Twelve identical rows of eleven letters, so a ball's colour follows from its index alone.
    testing::set_board(GameSetup::board(game), std::vector<std::string>(12, "RGBYPRGBYPR"));
    // The age starts at 0, and check_board starts the game, since ticks before a game draw
    // nothing.
    GameSetup::timer(game).bomb_age = 0;
    game.check_board();
  }
  Rgb map_at(int index) {
    const Ball& ball = game.board().balls[index];
    // Reads the colour map at a fixed offset from the ball's left and top.
    return *GameSetup::colour_map(game).point(ball.left + 105, ball.top + 105);
  }
};

TEST(Timer, BeforeTheFirstGameTicksDrawNothingAndChangeNothing) {
  ScriptedRandom empty;  // any draw would throw
  Game game(empty);
  game.tick();
  // With nothing pushed, reaching the end without a throw shows the tick took no draw.
  EXPECT_EQ(game.board().bomb, 0);
}

TEST(Timer, PlacesTheBombOnADrawnBallAndClearsItsMark) {
  TimerFixture f;
  // Both balls are marked; only the one that becomes the bomb must lose its mark.
  GameSetup::board(f.game).balls[65].framed = true;
  GameSetup::board(f.game).balls[66].framed = true;
  f.random.push(kPlace);
  f.random.push(0.001);  // k = -1: drawn again
  f.random.push(0.5);    // k = floor(0.5 * 133 - 2) + 1 = 65
  f.game.tick();
  EXPECT_EQ(f.game.board().bomb, 65);
  EXPECT_EQ(f.game.board().balls[65].sprite, Sprite::Bomb);
  EXPECT_EQ(f.game.board().balls[65].framed, 0);
  EXPECT_EQ(f.game.board().balls[66].framed, 1);
  EXPECT_EQ(f.map_at(65), kBombMapColour);
}

TEST(Timer, NeverChoosesTheLastBall) {
  TimerFixture f;
  f.random.push(kPlace);
  // 0.999999 gives floor(132.99987 - 2) + 1 = 131, so ball 132 is never drawn.
  f.random.push(0.999999);
  f.game.tick();
  EXPECT_EQ(f.game.board().bomb, 131);
}

TEST(Timer, RunsOutOnTheFifthTickAfterItWasPlaced) {
  TimerFixture f;
  f.random.push(kPlace);
  f.random.push(0.5);
  f.game.tick();
  // Four quiet ticks age the bomb from 1 to 4 while it stays on ball 65; the fifth removes it and
  // resets the age.
  for (int age = 1; age <= 4; ++age) {
    f.random.push(kQuiet);
    f.game.tick();
    EXPECT_EQ(f.game.timer().bomb_age, age);
    EXPECT_EQ(f.game.board().bomb, 65);
  }
  f.random.push(kQuiet);
  f.game.tick();
  EXPECT_EQ(f.game.board().bomb, 0);
  EXPECT_EQ(f.game.timer().bomb_age, 0);
  EXPECT_EQ(f.game.board().balls[65].sprite, Sprite::Red);  // column 5 of the stripes
  EXPECT_EQ(f.map_at(65), map_colour(0));
}

// The time the help tells is the time the timer keeps, for any lifetime.
TEST(Timer, StaysForTheTimeTheRulesTell) {
  TimerFixture f;
  f.random.push(kPlace);
  f.random.push(0.5);
  f.game.tick();
  int ticks = 0;
  // Each tick gets a quiet draw, so no new bomb restarts the count.
  while (f.game.board().bomb != 0) {
    f.random.push(kQuiet);
    f.game.tick();
    ++ticks;
  }
  EXPECT_EQ(ticks * kRules.tick_milliseconds, bomb_milliseconds());
}

TEST(Timer, ANewBombReplacesTheOldOneAndKeepsItsAge) {
  TimerFixture f;
  GameSetup::timer(f.game).bomb_age = 2;
  // Two ticks, two draws each: the first places the bomb on 65, the second on 12.
  for (double u : {kPlace, 0.5, kPlace, 0.1}) f.random.push(u);
  f.game.tick();
  f.game.tick();
  EXPECT_EQ(f.game.board().bomb, 12);  // floor(0.1 * 133 - 2) + 1
  EXPECT_NE(f.game.board().balls[65].sprite, Sprite::Bomb);
  // The age set to 2 is unchanged after both placements.
  EXPECT_EQ(f.game.timer().bomb_age, 2);
}

}  // namespace
}  // namespace zorbatrix
