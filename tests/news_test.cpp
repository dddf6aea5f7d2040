/*
 * Plays scripted game moments and checks the English sentences the game would speak for each
 * outcome. Every case gets a fresh Scene, which holds a ScratchFolder, a ScriptThenShared source
 * of random numbers and a Game built on that source. A case sets the board, the score or the
 * high-score table, then calls click, tick, deal or ok. Each of those passes the game's outcome
 * through news_of and the english helper. The parameterised test compares the returned sentences
 * with the case's expected list. Case names become test names, with every character that is not a
 * letter or digit turned into an underscore.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>

#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "support/scratch_folder.hpp"
#include "words/news.hpp"

namespace zorbatrix {
namespace {

using testing::dealt_index;
using Said = std::vector<std::string>;

// The sentences as the game says them in English.
Said english(const std::vector<Phrase>& phrases) {
  Said said;
  // Qualified so that the call reaches the english that turns a single Phrase into text.
  for (const Phrase& p : phrases) said.push_back(zorbatrix::english(p));
  return said;
}

// As the cases push them, each tick takes one draw to decide on a bomb and, only when that draw
// places one, a second draw to choose its ball.
constexpr double kPlace = 0.0;   // a tick's draw that places a bomb
constexpr double kQuiet = 0.5;   // a tick's draw that does not
constexpr double kBall65 = 0.5;  // the bomb's draw: ball 65, column 6, row 8 of a full field

// The numbers a case scripts, then the shared sequence for the deals.
class ScriptThenShared : public Random {
 public:
  void push(double u) { script_.push(u); }
  // Scripted numbers are served first, in the order pushed. Once they run out, numbers come from
  // shared_, and a later push makes the script answer again.
  double next() override { return script_.empty() ? shared_.next() : script_.next(); }

 private:
  // Keeps a count of pushed numbers not yet taken, so that ScriptThenShared knows when to fall
  // back to the shared sequence.
  struct Script : testing::ScriptedRandom {
    int left = 0;
    void push(double u) {
      ScriptedRandom::push(u);
      ++left;
    }
    double next() override {
      --left;
      return ScriptedRandom::next();
    }
    bool empty() const { return left == 0; }
  } script_;
  SharedRandom shared_;
};

// One game in a folder of its own, told as a player by ear hears it.
struct Scene {
  testing::ScratchFolder folder;
  ScriptThenShared random;
  // Declared after random because members are built in declaration order, so the Game receives a
  // source that already exists.
  Game game{random};

  void board(const std::vector<std::string>& rows) {
    testing::set_board(GameSetup::board(game), rows);
    // Makes the game look at the new board at once; finish_with relies on this to end the game.
    game.check_board();
  }
  // The column and row are turned into the ball's dealt index before the click.
  Said click(int c, int r) { return english(news_of(game.click_ball(dealt_index(c, r)))); }
  Said tick() {
    const TickOutcome tick = game.tick();
    // A place is looked up only for a bomb the tick reports as seen; otherwise a default
    // FieldPlace goes to news_of.
    const FieldPlace place = tick.seen ? place_of(game.board(), game.board().balls[tick.ball]) : FieldPlace{};
    return english(news_of(tick, place));
  }
  void table(const std::vector<std::pair<long long, std::string>>& entries) {
    for (const auto& [score, name] : entries) GameSetup::table(game).add_entry(score, name);
  }
  // Ends the game with `score` on the board: no two equal balls touch.
  void finish_with(long long score) {
    GameSetup::score(game) = score;
    // Two different colours side by side leave no move, so this board ends the game with the score
    // just set.
    board({"RG"});
  }
  Said ok(const std::string& name) { return english(news_of(game.confirm_name(name))); }
};

// Twelve rows of eleven balls with no gap: every one of the 132 slots holds a ball, so the drawn
// ball 65 is on the field.
const std::vector<std::string> kFullField(12, "RGBYPRGBYPR");

struct Case {
  const char* name;
  std::function<Said(Scene&)> play;
  Said expected;
};

const Case kCases[] = {
    {"a group selected",
     [](Scene& s) {
       // The values in these cases fit n·(n−1): 2 balls are worth 2, 3 are worth 6 and 6 are worth
       // 30.
       s.board({"RRB", "GRB"});
       return s.click(1, 0);
     },
     {"3 balls selected, worth 6."}},
    {"a lone ball",
     [](Scene& s) {
       s.board({"RRB", "GRB"});
       return s.click(0, 0);
     },
     {"A lone ball, nothing selected."}},
    {"a group removed",
     [](Scene& s) {
       s.board({"RRB", "GRB"});
       s.click(1, 0);
       // A second click on a ball of the selected group removes the group.
       return s.click(0, 1);
     },
     {"Removed 3 balls for 6 points. Score 6."}},
    {"the last group removed pays the bonus and ends the game",
     [](Scene& s) {
       // Removing the only pair empties the field: 2 points plus the 100 bonus gives 102. The
       // table is empty, so the score qualifies for the name entry.
       s.board({"RR"});
       s.click(0, 0);
       return s.click(1, 0);
     },
     {"Removed 2 balls for 2 points. Score 2.", "Field cleared: cleanup bonus, 100 points. Score 102.",
      "Game over! Score 102.", "A high score: please enter your name and press Enter."}},
    {"a game over that does not make the table",
     [](Scene& s) {
       // Fifteen entries of 100 fill the table, so a score of 2 does not reach it.
       for (int i = 0; i < 15; ++i) s.table({{100, "P" + std::to_string(i)}});
       s.board({"RRG"});
       s.click(0, 0);
       return s.click(0, 0);
     },
     {"Removed 2 balls for 2 points. Score 2.", "Game over! Score 2.", "Press Enter for a new game."}},
    {"a blast",
     [](Scene& s) {
       // The lowercase r is the bomb the click sets off. Nothing was selected beforehand, so the
       // score stays at 0.
       s.board({"GGYYY", "rBYYY"});
       return s.click(0, 0);
     },
     {"Bomb blast removed 4 balls. Score 0."}},
    {"a blast credits the selection pending",
     [](Scene& s) {
       s.board({"GGYYY", "rBYYY"});
       // Selecting the six yellow balls first makes the blast credit that selection: 6·5 = 30
       // points.
       s.click(3, 0);
       return s.click(0, 0);
     },
     {"Bomb blast removed 4 balls, 30 points. Score 30."}},
    {"a bomb appears",
     [](Scene& s) {
       s.board(kFullField);
       s.random.push(kPlace);
       s.random.push(kBall65);
       return s.tick();
     },
     {"Bomb at column 6, row 8."}},
    {"a bomb on a removed ball is never seen",
     [](Scene& s) {
       // A single row holds fewer than 65 balls, so the tick's bomb is not seen and nothing is
       // said.
       s.board({"RGBYPRGBYPR"});
       s.random.push(kPlace);
       s.random.push(kBall65);
       return s.tick();
     },
     {}},
    {"a bomb goes out",
     [](Scene& s) {
       s.board(kFullField);
       s.random.push(kPlace);
       s.random.push(kBall65);
       s.tick();
       // Four quiet ticks pass without a word. The fifth quiet tick is the one that reports the
       // bomb going out.
       for (int age = 1; age <= 4; ++age) {
         s.random.push(kQuiet);
         s.tick();
       }
       s.random.push(kQuiet);
       return s.tick();
     },
     {"The bomb at column 6, row 8 went out."}},
    {"a quiet tick",
     [](Scene& s) {
       s.board(kFullField);
       s.random.push(kQuiet);
       return s.tick();
     },
     {}},
    {"a deal", [](Scene& s) { return english(news_of(s.game.deal())); }, {"New game. Score 0."}},
    {"OK without the name entry only deals",
     [](Scene& s) {
       s.game.deal();
       // No finished game is waiting for a name, so the name is ignored and only a deal happens.
       return s.ok("Ann");
     },
     {"New game. Score 0."}},
    {"a record into an empty table",
     [](Scene& s) {
       s.finish_with(70);
       // The padding around the name is dropped in the recorded name.
       return s.ok("  Ann  ");
     },
     {"Recorded Ann, rank 1, 70 points.", "New game. Score 0."}},
    {"a record tied with an entry that stands above it",
     [](Scene& s) {
       s.table({{50, "Zed"}});
       s.finish_with(50);
       return s.ok("Ann");
     },
     {"Recorded Ann, rank 2, 50 points.", "New game. Score 0."}},
    {"a record tied with an entry that stands below it",
     [](Scene& s) {
       // Both tie cases end at rank 2. Here 90 holds rank 1 and Ann is placed before Abe.
       s.table({{50, "Abe"}, {90, "Top"}});
       s.finish_with(50);
       return s.ok("Ann");
     },
     {"Recorded Ann, rank 2, 50 points.", "New game. Score 0."}},
    {"a record into a full table",
     [](Scene& s) {
       // Sixteen entries run from 1000 down to 850 in steps of 10. 905 falls below 910 (ten
       // entries) and above 900, so it takes rank 11.
       for (int i = 0; i < 16; ++i) s.table({{1000 - 10 * i, "P" + std::to_string(i)}});
       s.finish_with(905);
       return s.ok("Ann");
     },
     {"Recorded Ann, rank 11, 905 points.", "New game. Score 0."}},
    {"OK after New game records the finished game",
     [](Scene& s) {
       s.table({{100, "Top"}, {80, "Mid"}, {10, "Low"}});
       s.finish_with(70);
       // The deal does not discard the finished game's claim to the table.
       s.game.deal();  // "New game" from the menu, behind the panel
       return s.ok("Ann");
     },
     {"Recorded Ann, rank 3, 70 points.", "New game. Score 0."}},
    {"a record whose save failed",
     [](Scene& s) {
       // A directory named HiScore.dat makes the save fail. The record is still reported, along
       // with the warning sentence.
       std::filesystem::create_directory("HiScore.dat");
       s.finish_with(70);
       return s.ok("Ann");
     },
     {"Recorded Ann, rank 1, 70 points.", "Your score could not be saved yet: it is kept and saved later.",
      "New game. Score 0."}},
};

class News : public ::testing::TestWithParam<Case> {};

TEST_P(News, EachOutcomeIsToldInItsOwnWords) {
  Scene scene;
  // A new Scene per run, so no case sees another's board, table or random numbers.
  EXPECT_EQ(GetParam().play(scene), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, News, ::testing::ValuesIn(kCases), [](const auto& param) {
  std::string name;
  // gtest test names allow only letters, digits and underscores. The cast avoids passing a
  // negative char to isalnum.
  for (const char* c = param.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

}  // namespace
}  // namespace zorbatrix
