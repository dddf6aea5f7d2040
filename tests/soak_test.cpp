// Long, wild play on the game object: random clicks, bomb clicks, ticks
// (also inside a click that lets events run), new games and OK on the name
// entry, with the rules the board must keep checked after every event.
// ZORBATRIX_SOAK_EVENTS sets how many events run (default kept small for CI).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/colours.hpp"
#include "common/lenient_number.hpp"
#include "support/fakes.hpp"
#include "support/game_setup.hpp"
#include "words/captions.hpp"

namespace zorbatrix {
namespace {

constexpr long long kDefaultEvents = 20000;
constexpr const char* kBonusMessage = "TOTAL CLEANUP BONUS +100";
constexpr long long kBonus = 100;
constexpr int kCollapsedRise = 5;

long long soak_events() {
  const char* text = std::getenv("ZORBATRIX_SOAK_EVENTS");
  const long long n = text ? std::atoll(text) : 0;
  return n > 0 ? n : kDefaultEvents;
}

// A seeded sequence, so a failing run can be replayed from its seed.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}
  double next() override { return uniform_(engine_); }

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

class Soak {
 public:
  explicit Soak(unsigned seed) : pick_(seed), game_random_(seed + 1) {}

  void run(long long events) {
    for (long long e = 0; e < events; ++e) {
      const std::string event = step();
      check(event);
      if (::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << "after event " << e << ": " << event;
        return;
      }
    }
  }

  long long bonuses = 0, removals = 0, games = 0;

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(pick_) < p; }
  int any(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }

  // What the selection's caption shows.
  std::string shown_pending() const { return pending_caption(game_.selection_value(), game_.bonus_message_shown()); }

  std::vector<int> visible_balls() {
    std::vector<int> balls;
    game_.board().for_each_visible_ball([&](const Ball& ball) { balls.push_back(ball.index); });
    return balls;
  }

  // One thing a player or the clock does.
  std::string step() {
    before_score_ = game_.score();
    before_shown_ = shown_pending();
    const int roll = any(100);
    const auto balls = visible_balls();
    const bool dealt = game_.board().count() > 1;
    if (!dealt || roll < 1) {
      game_.deal();
      ++games;
      collapsed_ = false;
      return "new game";
    }
    if (roll < 3) {
      // A small board, so that boards get cleared and the bonus is earned.
      game_.deal();
      testing::set_board(GameSetup::board(game_), small_board());
      game_.check_board();
      ++games;
      collapsed_ = false;
      return "new game";
    }
    if (game_.game_over_shown() && roll < 30) {
      if (chance(0.5)) typed_ = std::string(static_cast<std::size_t>(any(16)), 'W');
      game_.confirm_name(typed_);
      ++games;
      collapsed_ = false;
      return "OK";
    }
    if (roll < 45) {
      if (game_.timer().period_ms > 0) game_.tick();
      return "tick";
    }
    if (balls.empty()) return "nothing to click";
    if (roll < 50 && game_.board().bomb > 0 && game_.board().balls[game_.board().bomb].visible) {
      return click(game_.board().bomb, "bomb click");
    }
    // Mostly the selected group again, so games get played to their end.
    std::vector<int> framed;
    for (int i : balls)
      if (game_.board().balls[i].framed) framed.push_back(i);
    if (!framed.empty() && roll < 80) return click(framed[any(static_cast<int>(framed.size()))], "removing click");
    return click(balls[any(static_cast<int>(balls.size()))], "click");
  }

  // A few short columns against the right edge, as a collapsed board stands.
  std::vector<std::string> small_board() {
    constexpr int kColumns = 11, kRows = 3;
    std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
    for (int c = kColumns - 1 - any(3); c < kColumns; ++c)
      for (int h = 1 + any(kRows), r = kRows - 1; h > 0; --h, --r) rows[r][c] = "RGBYP"[any(2)];
    return rows;
  }

  std::string click(int index, const char* what) {
    const auto outcome = game_.click_ball(index);
    if (outcome.kind == ClickOutcome::Kind::Removed || outcome.kind == ClickOutcome::Kind::Blasted) {
      ++removals;
      collapsed_ = true;
    }
    return std::string(what) + " on " + std::to_string(index);
  }

  void check(const std::string& event) {
    SCOPED_TRACE(event);
    check_balls();
    check_colour_map();
    check_selection();
    check_score(event);
  }

  void check_balls() {
    const Board& board = game_.board();
    const auto lefts = column_lefts(board);
    const auto tops = row_tops(board);
    std::vector<std::vector<bool>> taken(lefts.size(), std::vector<bool>(tops.size(), false));
    for (int i = 0; i < board.count(); ++i) ASSERT_EQ(board.balls[i].index, i) << "indices not contiguous";
    ASSERT_TRUE(board.bomb >= 0 && board.bomb < board.count()) << "bomnr " << board.bomb;
    board.for_each_visible_ball([&](const Ball& ball) {
      const int c = column_number(board, ball), r = row_number(board, ball) - 1;
      ASSERT_TRUE(c >= 0 && c < static_cast<int>(lefts.size()) && r >= 0 && r < static_cast<int>(tops.size()))
          << "ball " << ball.index << " off the grid";
      ASSERT_EQ(ball.left, lefts[c]) << "ball " << ball.index << " between columns";
      // Dealt rows lie 5 twips lower than the rows a collapse sets.
      ASSERT_EQ(ball.top, collapsed_ ? tops[r] - kCollapsedRise : tops[r]) << "ball " << ball.index << " between rows";
      ASSERT_FALSE(taken[c][r]) << "two balls in column " << c << ", row " << r;
      taken[c][r] = true;
      ASSERT_TRUE(is_colour_code(ball.colour)) << ball.colour;
      ASSERT_TRUE(ball.sprite != Sprite::Bomb || ball.index == board.bomb) << "a second bomb " << ball.index;
    });
    // Collapsed: every column stands on the bottom without gaps, and the
    // occupied columns are packed against the right edge.
    bool seen_occupied = false;
    for (std::size_t c = 0; c < lefts.size(); ++c) {
      std::size_t height = 0;
      while (height < tops.size() && taken[c][height]) ++height;
      for (std::size_t r = height; r < tops.size(); ++r) ASSERT_FALSE(taken[c][r]) << "a gap in column " << c;
      ASSERT_TRUE(!seen_occupied || height > 0) << "an empty column right of an occupied one";
      seen_occupied = seen_occupied || height > 0;
    }
  }

  void check_colour_map() {
    const ColourMap& map = GameSetup::colour_map(game_);
    for (int j = 0; j < map.height(); ++j)
      for (int i = 0; i < map.width(); ++i)
        ASSERT_FALSE(map.pixel(i, j) == kMarkColour) << "mark left at pixel " << i << "," << j;
  }

  // One selection at most: framed balls are visible, of one colour, and the
  // caption shows the value of a group at least as big as what is framed.
  void check_selection() {
    int framed = 0, colour = -1;
    game_.board().for_each_ball([&](const Ball& ball) {
      if (ball.framed != 1) return;
      ++framed;
      ASSERT_TRUE(ball.visible) << "hidden ball " << ball.index << " framed";
      const int code = ball.colour;
      ASSERT_TRUE(colour < 0 || code == colour) << "frames on two colours";
      colour = code;
    });
    const std::string shown = shown_pending();
    if (shown.empty() || shown == kBonusMessage) {
      ASSERT_EQ(framed, 0) << "framed balls without their value";
      return;
    }
    const auto value = static_cast<long long>(lenient_number(shown));
    long long n = 2;
    while (n * (n - 1) < value) ++n;
    ASSERT_EQ(n * (n - 1), value) << "lblcur shows " << shown;
    ASSERT_LE(framed, n);
  }

  // The score only grows: by the value shown before the event, by the bonus
  // once per cleared board, or by both.
  void check_score(const std::string& event) {
    const long long score = game_.score();
    if (event == "new game" || event == "OK") {
      ASSERT_EQ(score, 0);
      bonus_paid_ = false;
      return;
    }
    const long long gain = score - before_score_;
    const long long shown = before_shown_ == kBonusMessage ? 0 : static_cast<long long>(lenient_number(before_shown_));
    const bool bonus = gain == kBonus || gain == shown + kBonus;
    ASSERT_TRUE(gain == 0 || gain == shown || bonus) << "score went from " << before_score_ << " to " << score;
    if (bonus && gain != shown) {
      ASSERT_FALSE(bonus_paid_) << "the cleanup bonus paid twice for one board";
      ASSERT_EQ(shown_pending(), kBonusMessage);
      bonus_paid_ = true;
      ++bonuses;
    }
  }

  std::mt19937 pick_;
  SeededRandom game_random_;
  Game game_{game_random_};
  std::string typed_;  // the name field keeps its text from game to game
  long long before_score_ = 0;
  std::string before_shown_;
  bool bonus_paid_ = false;
  bool collapsed_ = false;  // a removal has run since the deal
};

TEST(Soak, RandomPlayKeepsTheBoardsRules) {
  const long long events = soak_events();
  Soak soak(20261213);
  soak.run(events);
  std::cout << "[ soak ] " << events << " events, " << soak.games << " games, " << soak.removals << " removals, "
            << soak.bonuses << " cleanup bonuses\n";
  EXPECT_GT(soak.removals, events / 100);  // the events really played
}

}  // namespace
}  // namespace zorbatrix
