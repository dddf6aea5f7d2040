#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/random.hpp"
#include "game/game.hpp"
#include "support/board_text.hpp"
#include "support/game_setup.hpp"
#include "words/captions.hpp"

namespace zorbatrix {

// What the selection's caption shows, in English.
inline std::string pending_caption(long long value, bool bonus_message) {
  return english(pending_phrase(value, bonus_message));
}

}  // namespace zorbatrix

namespace zorbatrix::testing {

// Every cue an outcome stands for, in the order the window starts them: a
// click's own, then the end of the game's.
inline std::vector<std::string> cues_heard(const FieldOutcome& field) {
  if (field.cue == nullptr) return {};
  return {field.cue};
}
inline std::vector<std::string> cues_heard(const ClickOutcome& click) {
  std::vector<std::string> heard(click.cues.begin(), click.cues.end());
  if (click.field.cue != nullptr) heard.emplace_back(click.field.cue);
  return heard;
}

// What the player hears at once of the save an OK set off: why it failed,
// or nothing when it got through or waits for another game's lock.
inline std::string failure_told(const RecordOutcome& record) {
  return record.save.failed_now() ? record.save.why : std::string();
}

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
  SharedRandom random;
  Game game{random};
  // The clicks' own cues, in the order the window starts them.
  std::vector<std::string> sounds;

  // The name field's text, as the player left it, and what the last OK did.
  std::string name_field;
  RecordOutcome recorded;

  ClickOutcome click(int index) {
    const ClickOutcome outcome = game.click_ball(index);
    sounds.insert(sounds.end(), outcome.cues.begin(), outcome.cues.end());
    return outcome;
  }

  // OK on the game-over panel with the name in the field.
  RecordOutcome& ok() { return recorded = game.confirm_name(name_field); }

  // Lays out a board written as rows of letters and paints its colour map.
  void set_board(const std::vector<std::string>& rows) {
    testing::set_board(GameSetup::board(game), rows);
    game.check_board();
  }
};

}  // namespace zorbatrix::testing
