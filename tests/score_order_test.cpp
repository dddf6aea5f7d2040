// The order of equal entries, the same in every locale and across saves and
// restarts, and entries from a file merged into the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/score_file.hpp"
#include "scores/score_table.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "support/scratch_folder.hpp"

namespace zorbatrix {
namespace {

using testing::GameFixture;
using testing::ScratchFolder;

std::vector<std::string> lines(const ScoreTable& table) {
  std::vector<std::string> all;
  for (int i = 0; i < table.count(); ++i) all.push_back(table.line(i));
  return all;
}

// Equal scores stand by name with case folded by the game's own table: an
// "I" is the capital of "i" under tr_TR.UTF-8 as under C, "É" of "é".
TEST(EqualScores, StandByNameFoldedTheSameInEveryLocale) {
  struct Case {
    std::string a, b;  // added in this order; `a` folds to the lower name
  };
  const Case cases[] = {{"ia", "Ib"},
                        {"Ia", "ib"},
                        {"i", "J"},
                        {"\xE9"
                         "a",
                         "\xC9"
                         "b"},
                        {"Zed", "\xC9"}};
  for (const Case& c : cases) {
    for (const bool a_first : {true, false}) {
      ScoreTable table;
      table.add_entry(50, a_first ? c.a : c.b);
      table.add_entry(50, a_first ? c.b : c.a);
      EXPECT_EQ(lines(table), (std::vector<std::string>{"00000050\t" + c.a, "00000050\t" + c.b})) << c.a << " " << c.b;
    }
  }
}

// Names that differ in case alone compare equal; the table shows them in the
// order they came, and a save and a restart, or two, keep that order.
TEST(EqualScores, NamesDifferingInCaseKeepTheirOrderAcrossSavesAndRestarts) {
  for (const auto& names : std::vector<std::vector<std::string>>{{"ann", "Ann"}, {"Ann", "ann"}, {"Bo", "BO", "bo"}}) {
    ScratchFolder folder;
    std::vector<std::string> shown;
    {
      GameFixture f;
      f.game.load_table();
      for (const std::string& name : names) {
        GameSetup::score(f.game) = 300;
        f.set_board({"RG"});
        f.name_field = name;
        f.ok();
      }
      shown = lines(f.game.table());
    }
    for (int restart = 1; restart <= 2; ++restart) {
      GameFixture f;
      f.game.load_table();
      EXPECT_EQ(lines(f.game.table()), shown) << names[0] << ", restart " << restart;
      f.game.save_table();
    }
  }
}

// An entry of the file that the table holds already counts once, however
// often the same name and score were recorded.
TEST(Merge, AnEntryHeldAlreadyCountsOnce) {
  ScoreTable table;
  table.add_entry(300, "Ann");
  table.add_entry(300, "Ann");
  table.add_entry(100, "Cy");
  table.merge({{300, "Ann"}, {200, "Bob"}, {100, "Cy"}});
  EXPECT_EQ(lines(table),
            (std::vector<std::string>{"00000100\tCy", "00000200\tBob", "00000300\tAnn", "00000300\tAnn"}));
  table.merge({{300, "Ann"}, {300, "Ann"}, {300, "Ann"}});
  EXPECT_EQ(table.count(), 5);
}

}  // namespace
}  // namespace zorbatrix
