#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/captions.hpp"
#include "support/board_text.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"

namespace zorbatrix {
namespace {

using testing::GameFixture;
using Sounds = std::vector<std::string>;

TEST(Realign, ClearingTheLastBallGivesTheBonusAndEndsTheGameInOneCall) {
  GameFixture f;
  testing::set_board(GameSetup::board(f.game), {});
  GameSetup::lblscore(f.game) = 40;
  f.game.realign();
  EXPECT_EQ(f.game.lblcur(), 0);
  EXPECT_TRUE(f.game.lblcur_bonus_message());
  EXPECT_EQ(pending_caption(f.game.lblcur(), f.game.lblcur_bonus_message()), "TOTAL CLEANUP BONUS +100");
  EXPECT_EQ(f.game.lblscore(), 140);
  EXPECT_EQ(score_caption(f.game.lblscore()), "140");
  EXPECT_EQ(f.game.Timer1().Interval, 0);
  EXPECT_TRUE(f.game.Picture3_Visible());
}

TEST(Realign, BallsTouchingOnlyDiagonallyEndTheGameWithoutBonus) {
  GameFixture f;
  testing::set_board(GameSetup::board(f.game), {"RG", "GR"});
  GameSetup::lblscore(f.game) = 12;
  GameSetup::lblcur(f.game) = 6;
  f.game.realign();
  EXPECT_EQ(f.game.lblscore(), 12);
  EXPECT_EQ(f.game.lblcur(), 6);
  EXPECT_FALSE(f.game.lblcur_bonus_message());
  EXPECT_EQ(f.game.Timer1().Interval, 0);
  EXPECT_TRUE(f.game.Picture3_Visible());
}

TEST(Realign, APairInARowOrAColumnKeepsTheGameGoing) {
  for (const auto& rows : std::vector<std::vector<std::string>>{{"RGBB"}, {"Y", "Y"}, {"GRGB", "RGRB"}}) {
    GameFixture f;
    testing::set_board(GameSetup::board(f.game), rows);
    f.game.realign();
    EXPECT_EQ(f.game.Timer1().Interval, 500) << rows[0];
    EXPECT_FALSE(f.game.Picture3_Visible()) << rows[0];
  }
}

TEST(Realign, TheBombCountsWithItsOwnColour) {
  GameFixture f;
  testing::set_board(GameSetup::board(f.game), {"rR", "GB"});
  f.game.realign();
  EXPECT_FALSE(f.game.Picture3_Visible());
  EXPECT_EQ(f.game.Picture1().point(1 + 105, 6815 + 105), kBombMapColour);
}

TEST(Realign, MovesNoBallAndMarksNothing) {
  GameFixture f;
  f.game.reset_field();
  const auto before = f.game.board().pcred;
  f.game.realign();
  for (int i = 1; i < f.game.board().count(); ++i) {
    EXPECT_EQ(f.game.board().pcred[i].Left, before[i].Left);
    EXPECT_EQ(f.game.board().pcred[i].Top, before[i].Top);
  }
}

// The end of a game against the high-score table: who gets the name entry
// and which cue is heard.
struct QualifyCase {
  const char* name;
  long long score;
  std::vector<long long> table;  // scores listed
  bool name_entry;
  Sounds sounds;
};

class EndOfGame : public ::testing::TestWithParam<QualifyCase> {};

TEST_P(EndOfGame, QualifiesAgainstTheLowestListedScore) {
  const QualifyCase& c = GetParam();
  GameFixture f;
  for (std::size_t i = 0; i < c.table.size(); ++i)
    GameSetup::List1(f.game).add_entry(c.table[i], "P" + std::to_string(i));
  GameSetup::lblscore(f.game) = c.score;
  f.set_board({"RG"});
  EXPECT_TRUE(f.game.Picture3_Visible());
  EXPECT_EQ(f.game.pichiscore_Visible(), c.name_entry);
  EXPECT_EQ(f.outside.sounds, c.sounds);

  // A click on a lone ball looks at the board again and tells the window
  // whether the name entry opened, so that it focuses the name field.
  const ClickOutcome outcome = f.game.pcred_Click(testing::dealt_index(0, 0));
  EXPECT_EQ(outcome.field.name_entry_opened, c.name_entry);
  Sounds heard = c.sounds;
  heard.push_back("wrong.wav");
  heard.insert(heard.end(), c.sounds.begin(), c.sounds.end());
  EXPECT_EQ(f.outside.sounds, heard);
}

std::vector<long long> scores(int count, long long lowest) {
  std::vector<long long> table;
  for (int i = 0; i < count; ++i) table.push_back(lowest + 10 * i);
  return table;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndOfGame,
    ::testing::Values(QualifyCase{"ZeroScoreShowsThePanelOnly", 0, scores(3, 100), false, {}},
                      QualifyCase{"EmptyListOpensTheEntrySilently", 5, {}, true, {}},
                      QualifyCase{"FourteenEntriesTakeAnyScore", 5, scores(14, 100), true, {"congrats.wav"}},
                      QualifyCase{"FifteenEntriesEqualToTheLowest", 100, scores(15, 100), false, {"lostgame.wav"}},
                      QualifyCase{"FifteenEntriesOneMore", 101, scores(15, 100), true, {"congrats.wav"}},
                      QualifyCase{"SixteenEntriesEqualToTheLowest", 100, scores(16, 100), false, {"lostgame.wav"}},
                      QualifyCase{"SixteenEntriesOneMore", 101, scores(16, 100), true, {"congrats.wav"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Realign, EveryLaterCallThatFindsNoMoveEndsTheGameAgain) {
  GameFixture f;
  testing::set_board(GameSetup::board(f.game), {"RG"});
  GameSetup::lblscore(f.game) = 30;
  GameSetup::List1(f.game).add_entry(10, "Ann");
  f.game.realign();
  f.game.realign();
  EXPECT_EQ(f.outside.sounds, (Sounds{"congrats.wav", "congrats.wav"}));
}

// A tick that runs while the last group's removal lets events run places a
// bomb on the emptied board and so looks at it first; the removal's own
// look afterwards must not pay the bonus a second time.
TEST(CleanupBonus, IsPaidOnceWhenATickFindsTheEmptiedBoardFirst) {
  testing::RecordingOutside outside;
  testing::ScriptedRandom random({0.0, 0.5});  // the tick places a bomb on ball 65
  Game game(outside, random);
  testing::set_board(GameSetup::board(game), {"RR"});
  GameSetup::List1(game).add_entry(1, "Ann");  // each opening of the name entry is heard
  game.realign();
  game.pcred_Click(testing::dealt_index(0, 0));
  ASSERT_EQ(game.lblcur(), 2);

  int ticks = 0;
  outside.during_events = [&] {
    game.Timer1_Timer();
    ++ticks;
  };
  outside.sounds.clear();
  const ClickOutcome outcome = game.pcred_Click(testing::dealt_index(0, 0));

  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(game.board().bomnr, 65);
  EXPECT_EQ(game.lblscore(), 102);
  EXPECT_EQ(game.lblcur(), 0);
  EXPECT_TRUE(game.lblcur_bonus_message());
  // The end of the game is still run by both looks: the name entry opens twice.
  EXPECT_EQ(outside.sounds, (Sounds{"normal.wav", "congrats.wav", "congrats.wav"}));
  EXPECT_TRUE(outcome.field.name_entry_opened);
}

TEST(CleanupBonus, EveryNewDealCanEarnItAgain) {
  GameFixture f;
  for (int deal = 0; deal < 2; ++deal) {
    f.game.reset_field();
    testing::set_board(GameSetup::board(f.game), {});
    f.game.realign();
    f.game.realign();
    EXPECT_EQ(f.game.lblscore(), 100) << deal;
  }
}

}  // namespace
}  // namespace zorbatrix
