/*
 * Tests the high-score table through the game object. It covers how entries are laid out in the
 * rank, name and score columns, and how a finished game's name entry records, cleans, shows and
 * saves a name that the next start reads back. Tests that load or save the table first open a
 * ScratchFolder. A game is ended through finish_with; name_entry_shown then tells whether the
 * score qualifies, and f.ok() confirms the typed name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/score_file.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "support/scratch_folder.hpp"
#include "support/stored_table.hpp"
#include "words/captions.hpp"

namespace zorbatrix {
namespace {

using testing::GameFixture;
using testing::ScratchFolder;
using testing::store_table;

// The rows of one column as the window shows it, each ended by a line break.
std::vector<std::string> rows(const std::string& column) {
  std::vector<std::string> rows;
  // Splits on '\n', so an empty column gives no rows.
  for (std::size_t from = 0; from < column.size();) {
    const std::size_t end = column.find('\n', from);
    // A last piece without its line break replaces the whole result with one marker row, so any
    // comparison fails instead of losing that piece; "a\nb" gives only the marker.
    if (end == std::string::npos) return {"(a row without its line end)"};
    rows.push_back(column.substr(from, end - from));
    from = end + 1;
  }
  return rows;
}
std::vector<std::string> names(const Game& game) { return rows(name_column(game.shown_entries())); }
std::vector<std::string> scores(const Game& game) { return rows(score_column(game.shown_entries())); }

// Ends the running game with `score`: the board holds no move.
void finish_with(GameFixture& f, long long score) {
  // The score is set directly, then a one-row board with two different colour codes leaves no
  // group, which the tests rely on to end the game.
  GameSetup::score(f.game) = score;
  f.set_board({"RG"});
}

TEST(Display, TheEmptyTableShowsRanksAndFillers) {
  ScratchFolder folder;
  GameFixture f;
  f.game.load_table();
  std::vector<std::string> ranks;
  // Fifteen rank rows, "1.  " to "15.  ", whatever the table holds.
  for (int r = 1; r <= 15; ++r) ranks.push_back(std::to_string(r) + ".  ");
  EXPECT_TRUE(f.game.shown_entries().empty());
  EXPECT_EQ(rows(rank_column()), ranks);
  EXPECT_EQ(names(f.game), std::vector<std::string>(15, "________________"));
  EXPECT_EQ(scores(f.game), std::vector<std::string>(15, "-"));
}

TEST(Display, EntriesStandHighestFirstAndEqualScoresByNameIgnoringCase) {
  GameFixture f;
  for (const auto& [score, name] : std::vector<std::pair<long long, std::string>>{
           {50, "bob"}, {900, "Ann"}, {50, "Carl"}, {50, "al"}, {50, "Bea"}}) {
    GameSetup::table(f.game).add_entry(score, name);
  }
  GameSetup::lay_out_table(f.game);
  // Ties sort descending by name ignoring case ("carl" > "bob" > "bea" > "al"); plain byte order
  // would put "bob" and "al" ahead of "Carl" and "Bea".
  EXPECT_EQ(f.game.shown_entries(),
            (std::vector<ScoreEntry>{{900, "Ann"}, {50, "Carl"}, {50, "bob"}, {50, "Bea"}, {50, "al"}}));
  const auto shown_names = names(f.game);
  const auto shown_scores = scores(f.game);
  ASSERT_EQ(shown_names.size(), 15u);
  EXPECT_EQ(std::vector<std::string>(shown_names.begin(), shown_names.begin() + 6),
            (std::vector<std::string>{"Ann", "Carl", "bob", "Bea", "al", "________________"}));
  EXPECT_EQ(std::vector<std::string>(shown_scores.begin(), shown_scores.begin() + 6),
            (std::vector<std::string>{"900", "50", "50", "50", "50", "-"}));
}

TEST(NameEntry, SixteenFromTheFileAndOneGameMakeSeventeenShowFifteenAndSaveSixteen) {
  ScratchFolder folder;
  {
    std::vector<ScoreEntry> sixteen;
    // Scores run 1000, 990, … 850 for P0 to P15, so 995 lands between P0 and P1.
    for (int i = 0; i < 16; ++i) sixteen.push_back({1000 - 10 * i, "P" + std::to_string(i)});
    SharedRandom random;
    ASSERT_TRUE(store_table(sixteen, random));
  }
  GameFixture f;
  f.game.load_table();
  ASSERT_EQ(f.game.table().count(), 16);

  finish_with(f, 995);
  ASSERT_TRUE(f.game.name_entry_shown());
  f.name_field = "Newcomer";
  f.ok();

  EXPECT_EQ(f.game.table().count(), 17);
  EXPECT_EQ(f.game.table().line(0), "00000850\tP15");  // the lowest stays in memory
  const auto shown = names(f.game);
  EXPECT_EQ(shown[0], "P0");
  EXPECT_EQ(shown[1], "Newcomer");
  // Fifteen shown rows are P0, Newcomer, then P1 to P13, so P14 and P15 are cut off.
  EXPECT_EQ(shown[14], "P13");
  const auto saved = read_score_file().pairs;
  ASSERT_EQ(saved.size(), 16u);
  EXPECT_EQ(saved[1], (ScoreEntry{995, "Newcomer"}));
  // The file keeps sixteen of the seventeen: P15 (850) drops out and P14 (860) is last.
  EXPECT_EQ(saved.back(), (ScoreEntry{860, "P14"}));
}

TEST(NameEntry, OkWithTheNameEntryHiddenRecordsNothingAndDealsANewBoard) {
  ScratchFolder folder;
  GameFixture f;
  f.game.load_table();
  finish_with(f, 0);  // a score of 0 never qualifies
  ASSERT_TRUE(f.game.game_over_shown());
  ASSERT_FALSE(f.game.name_entry_shown());
  f.ok();
  EXPECT_EQ(f.game.table().count(), 0);
  EXPECT_FALSE(f.game.game_over_shown());
  // A freshly dealt board: 132 balls plus one more slot counted.
  EXPECT_EQ(f.game.board().count(), 1 + 132);
  // Nothing qualified, so no score file is written.
  EXPECT_FALSE(std::filesystem::exists(kScoreFileName));
}

// The name as it is recorded, shown and read back at the next start.
struct NameCase {
  // Also names the test case through the lambda below.
  const char* what;
  std::string typed;  // single-byte Latin-1, as the window hands it over
  std::string recorded;
};

class RecordedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(RecordedName, IsShownAndComesBackFromTheFile) {
  ScratchFolder folder;
  const NameCase& c = GetParam();
  {
    GameFixture f;
    f.game.load_table();
    finish_with(f, 120);
    f.name_field = c.typed;
    f.ok();
    // The recorded name in memory, after cleaning, in the file's line format.
    EXPECT_EQ(f.game.table().line(0), "00000120\t" + c.recorded);
    EXPECT_EQ(names(f.game)[0], c.recorded);
  }
  // A second game object started in the same folder reads the saved file back.
  GameFixture next_start;
  next_start.game.load_table();
  ASSERT_EQ(next_start.game.table().count(), 1);
  EXPECT_EQ(next_start.game.table().line(0), "00000120\t" + c.recorded);
}

// Empty, blank or control-only input becomes "Anonymous". Outer spaces are trimmed and inner ones
// kept. Tab, CR, LF, 0x7F and 0x85 are dropped. The Latin-1 byte 0xE9 and markup pass unchanged,
// and seventeen letters are cut to fifteen.
INSTANTIATE_TEST_SUITE_P(Cases, RecordedName,
                         ::testing::Values(NameCase{"Empty", "", "Anonymous"}, NameCase{"Spaces", "    ", "Anonymous"},
                                           NameCase{"SpacesAround", "  Ann Lee  ", "Ann Lee"},
                                           NameCase{"ControlCharacters",
                                                    "A\tB\rC\nD\x7F"
                                                    "E\x85",
                                                    "ABCDE"},
                                           NameCase{"OnlyControlCharacters", "\t\t", "Anonymous"},
                                           NameCase{"Latin1Letters", "Aaaaaaaaaaaaaa\xE9", "Aaaaaaaaaaaaaa\xE9"},
                                           NameCase{"Markup", "<b>x</b>", "<b>x</b>"},
                                           NameCase{"LongerThanFifteen", "Abcdefghijklmnopq", "Abcdefghijklmno"}),
                         [](const auto& tested) { return std::string(tested.param.what); });

// The field's conversion keeps every character but puts "?" for one beyond
// Latin-1; a name from the file that cleans to nothing stays nameless, a
// typed one becomes "Anonymous".
TEST(PlayerName, SingleByteTextAndTheTwoKindsOfEmptyName) {
  // The euro sign and the emoji each become one "?", the tab stays.
  EXPECT_EQ(single_byte_text(U"A\tZo\u00E9\u20AC\U0001F642"), "A\tZo\xE9??");
  EXPECT_EQ(clean_name(" \t ", NameFrom::File), "");
  EXPECT_EQ(clean_name(" \t ", NameFrom::Player), "Anonymous");
  // The two leading spaces count toward the fifteen: the cut keeps "  Abcdefghijklm", and trimming
  // then leaves thirteen letters.
  EXPECT_EQ(clean_name("  Abcdefghijklmnopq", NameFrom::File), "Abcdefghijklm");
}

// "New game" from the menu resets the score behind the open name entry; OK
// still records the score of the game that opened it.
TEST(NameEntry, OkRecordsTheFinishedGamesScoreAfterANewGameFromTheMenu) {
  ScratchFolder folder;
  GameFixture f;
  f.game.load_table();
  finish_with(f, 640);
  ASSERT_TRUE(f.game.name_entry_shown());
  // Dealing here zeroes the current score while the entry stays open.
  f.game.deal();
  ASSERT_EQ(f.game.score(), 0);
  f.name_field = "Tester";
  f.ok();
  ASSERT_EQ(f.game.table().count(), 1);
  EXPECT_EQ(f.game.table().line(0), "00000640\tTester");
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{640, "Tester"}}));
}

TEST(NameEntry, TwoQualifyingGamesInARowRecordTheSameNameTwice) {
  ScratchFolder folder;
  GameFixture f;
  f.game.load_table();
  // The name is typed once; the field keeps it for the second game.
  f.name_field = "Ann";
  for (long long score : {300, 200}) {
    finish_with(f, score);
    ASSERT_TRUE(f.game.name_entry_shown());
    f.ok();
  }
  // The file lists entries highest first.
  EXPECT_EQ(read_score_file().pairs, (std::vector<ScoreEntry>{{300, "Ann"}, {200, "Ann"}}));
}

}  // namespace
}  // namespace zorbatrix
