#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/random.hpp"
#include "game/game.hpp"
#include "game/outside.hpp"
#include "support/board_text.hpp"
#include "support/game_setup.hpp"

namespace zorbatrix::testing {

// Records what the game asked of the outside world.
class RecordingOutside : public Outside {
 public:
  void playsound(const std::string& snd) override { sounds.push_back(snd); }
  void do_events() override {
    ++events_runs;
    if (during_events) during_events();
  }

  std::vector<std::string> sounds;
  int events_runs = 0;
  // Runs inside every do_events, as a timer tick of the window would.
  std::function<void()> during_events;
};

// Hands out the numbers it was given, in order.
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::deque<double> numbers) : numbers_(std::move(numbers)) {}
  void push(double u) { numbers_.push_back(u); }
  double next() override {
    if (numbers_.empty()) throw std::logic_error("the script ran out of random numbers");
    const double u = numbers_.front();
    numbers_.pop_front();
    return u;
  }

 private:
  std::deque<double> numbers_;
};

// A game with recording stand-ins around it.
struct GameFixture {
  RecordingOutside outside;
  SharedRandom random;
  Game game{outside, random};

  // The name field's text, as the player left it, and what the last OK did.
  std::string Text1;
  RecordOutcome recorded;

  // OK on the game-over panel with the name in the field.
  RecordOutcome& ok() { return recorded = game.Command2_Click(Text1); }

  // Lays out a board written as rows of letters and paints its colour map.
  void set_board(const std::vector<std::string>& rows) {
    testing::set_board(GameSetup::board(game), rows);
    game.realign();
  }
};

}  // namespace zorbatrix::testing
