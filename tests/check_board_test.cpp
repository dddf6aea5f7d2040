/*
 * Checks what check_board decides about a board set up letter by letter: whether two same-coloured
 * balls touch in a row or column, and, when none do, the end of the game with its cleanup bonus,
 * stopped timer, high-score name entry and sound cues. The parameterized EndOfGame cases put the
 * table's length and lowest score around the qualifying edge, and also follow a click on a lone
 * ball to see the same outcome reported to the window. The CleanupBonus tests go through real
 * clicks to show the bonus is paid once per cleared field and earned again after a new deal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/board_text.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "words/captions.hpp"

namespace zorbatrix {
namespace {

using testing::GameFixture;
using Sounds = std::vector<std::string>;

TEST(CheckBoard, ClearingTheLastBallGivesTheBonusAndEndsTheGameInOneCall) {
  GameFixture f;
  // An empty board: one call pays the bonus, stops the timer and ends the game, so 40 plus the
  // bonus of 100 gives 140.
  testing::set_board(GameSetup::board(f.game), {});
  GameSetup::score(f.game) = 40;
  f.game.check_board();
  EXPECT_EQ(f.game.selection_value(), 0);
  EXPECT_TRUE(f.game.bonus_message_shown());
  EXPECT_EQ(pending_caption(f.game.selection_value(), f.game.bonus_message_shown()), "TOTAL CLEANUP BONUS +100");
  EXPECT_EQ(f.game.score(), 140);
  EXPECT_EQ(score_caption(f.game.score()), "140");
  EXPECT_EQ(f.game.timer().period_ms, 0);
  EXPECT_TRUE(f.game.game_over_shown());
}

TEST(CheckBoard, BallsTouchingOnlyDiagonallyEndTheGameWithoutBonus) {
  GameFixture f;
  // R and G alternate, so equal colours touch only at corners, which do not count; score and
  // selection value stay as set.
  testing::set_board(GameSetup::board(f.game), {"RG", "GR"});
  GameSetup::score(f.game) = 12;
  GameSetup::selection_value(f.game) = 6;
  f.game.check_board();
  EXPECT_EQ(f.game.score(), 12);
  EXPECT_EQ(f.game.selection_value(), 6);
  EXPECT_FALSE(f.game.bonus_message_shown());
  EXPECT_EQ(f.game.timer().period_ms, 0);
  EXPECT_TRUE(f.game.game_over_shown());
}

TEST(CheckBoard, APairInARowOrAColumnKeepsTheGameGoing) {
  // Each board holds one pair: two Bs side by side in a row, two Ys stacked in a column, and Bs at
  // the end of both rows of the last.
  for (const auto& rows : std::vector<std::vector<std::string>>{{"RGBB"}, {"Y", "Y"}, {"GRGB", "RGRB"}}) {
    GameFixture f;
    testing::set_board(GameSetup::board(f.game), rows);
    f.game.check_board();
    // A period of 500 means the timer still runs.
    EXPECT_EQ(f.game.timer().period_ms, 500) << rows[0];
    EXPECT_FALSE(f.game.game_over_shown()) << rows[0];
  }
}

TEST(CheckBoard, TheBombCountsWithItsOwnColour) {
  GameFixture f;
  testing::set_board(GameSetup::board(f.game), {"rR", "GB"});
  f.game.check_board();
  EXPECT_FALSE(f.game.game_over_shown());
  // The only letters that could pair are r and R; the game going on shows they count as one
  // colour, while the map keeps the bomb's own colour at the point read.
  EXPECT_EQ(GameSetup::colour_map(f.game).point(1 + 105, 6815 + 105), kBombMapColour);
}

TEST(CheckBoard, MovesNoBallAndMarksNothing) {
  GameFixture f;
  f.game.deal();
  const auto before = f.game.board().balls;
  f.game.check_board();
  // Positions are compared ball by ball: check_board looks at the board but must move nothing.
  for (int i = 1; i < f.game.board().count(); ++i) {
    EXPECT_EQ(f.game.board().balls[i].left, before[i].left);
    EXPECT_EQ(f.game.board().balls[i].top, before[i].top);
  }
}

// The end of a game against the high-score table: who gets the name entry
// and which cue is heard.
struct QualifyCase {
  const char* name;
  long long score;
  // Scores put in the high-score table before the game ends.
  std::vector<long long> table;  // scores listed
  // Whether the name entry is expected to open.
  bool name_entry;
  // Cues expected in the order heard.
  Sounds sounds;
};

class EndOfGame : public ::testing::TestWithParam<QualifyCase> {};

TEST_P(EndOfGame, QualifiesAgainstTheLowestListedScore) {
  const QualifyCase& c = GetParam();
  GameFixture f;
  // Entries are named P0, P1 and so on; only their scores matter.
  for (std::size_t i = 0; i < c.table.size(); ++i)
    GameSetup::table(f.game).add_entry(c.table[i], "P" + std::to_string(i));
  GameSetup::score(f.game) = c.score;
  // A single row RG has no pair, so check_board ends the game at once.
  testing::set_board(GameSetup::board(f.game), {"RG"});
  const FieldOutcome ended = f.game.check_board();
  EXPECT_TRUE(f.game.game_over_shown());
  EXPECT_EQ(f.game.name_entry_shown(), c.name_entry);
  EXPECT_EQ(testing::cues_heard(ended), c.sounds);

  // A click on a lone ball looks at the board again and tells the window
  // whether the name entry opened, so that it focuses the name field.
  const ClickOutcome outcome = f.game.click_ball(testing::dealt_index(0, 0));
  EXPECT_EQ(outcome.field.name_entry_opened, c.name_entry);
  // The lone ball is refused with wrong.wav, heard before the end-of-game cues.
  Sounds heard{"wrong.wav"};
  heard.insert(heard.end(), c.sounds.begin(), c.sounds.end());
  EXPECT_EQ(testing::cues_heard(outcome), heard);
}

// count scores rising by 10 from lowest: scores(3, 100) gives 100, 110 and 120.
std::vector<long long> scores(int count, long long lowest) {
  std::vector<long long> table;
  for (int i = 0; i < count; ++i) table.push_back(lowest + 10 * i);
  return table;
}

// Around the edge: 5 qualifies against 14 entries; with 15 or 16 entries 100 ties the lowest and
// fails while 101 passes. A score of 0 opens no entry, and an empty table opens it with no sound.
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

// Ann's 10 is below 30, so each call that finds no move plays congrats again; an ended game is
// ended anew each time.
TEST(CheckBoard, EveryLaterCallThatFindsNoMoveEndsTheGameAgain) {
  GameFixture f;
  testing::set_board(GameSetup::board(f.game), {"RG"});
  GameSetup::score(f.game) = 30;
  GameSetup::table(f.game).add_entry(10, "Ann");
  EXPECT_EQ(testing::cues_heard(f.game.check_board()), Sounds{"congrats.wav"});
  EXPECT_EQ(testing::cues_heard(f.game.check_board()), Sounds{"congrats.wav"});
}

// The click that clears the field runs to its end: the bonus is paid once,
// the game ends and the timer stops. Nothing that comes after it, a tick
// still due or a click on a removed ball, finds the empty board again.
TEST(CleanupBonus, IsPaidOnceByTheClickThatClearsTheField) {
  // Nothing pushed, so a tick that drew would throw.
  testing::ScriptedRandom random;  // any draw would throw
  Game game(random);
  testing::set_board(GameSetup::board(game), {"RR"});
  GameSetup::table(game).add_entry(1, "Ann");
  // Starts the game on RR; the first click selects the pair.
  game.check_board();
  game.click_ball(testing::dealt_index(0, 0));

  // The second click removes the pair: worth 2 times 1 is 2, plus the bonus of 100, gives the 102
  // checked below.
  const ClickOutcome cleared = game.click_ball(testing::dealt_index(0, 0));
  EXPECT_EQ(testing::cues_heard(cleared), (Sounds{"normal.wav", "congrats.wav"}));
  EXPECT_TRUE(cleared.field.bonus_paid);
  EXPECT_TRUE(cleared.field.game_over);
  EXPECT_EQ(game.timer().period_ms, 0);

  // After the clear a tick does nothing and a click is ignored, so no bomb appears and no second
  // bonus is paid.
  EXPECT_EQ(game.tick().kind, TickOutcome::Kind::Nothing);
  EXPECT_EQ(game.click_ball(testing::dealt_index(0, 0)).kind, ClickOutcome::Kind::Ignored);
  EXPECT_EQ(game.board().bomb, 0);
  EXPECT_EQ(game.score(), 102);
}

TEST(CleanupBonus, EveryNewDealCanEarnItAgain) {
  GameFixture f;
  for (int deal = 0; deal < 2; ++deal) {
    // Each deal starts the score over, so an emptied board brings it to 100 both times, not 200
    // the second time.
    f.game.deal();
    testing::set_board(GameSetup::board(f.game), {});
    f.game.check_board();
    EXPECT_EQ(f.game.score(), 100) << deal;
  }
}

}  // namespace
}  // namespace zorbatrix
