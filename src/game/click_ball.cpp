#include "board/collapse.hpp"
#include "board/colours.hpp"
#include "game/cues.hpp"
#include "game/game.hpp"

namespace zorbatrix {

namespace {

constexpr int kProbeOffset = 105;  // inside the ball's own disc, outside its neighbours'

// The removal cue grows with the value credited: one cue up for each step passed.
const char* removal_cue(long long value) {
  static_assert(cue::removal.size() == kRules.removal_cue_steps.size() + 1, "a cue below the steps, one above each");
  const auto passed = std::ranges::count_if(kRules.removal_cue_steps, [value](int step) { return value > step; });
  return cue::removal[static_cast<std::size_t>(passed)];
}

}  // namespace

ClickOutcome Game::click_ball(int index) {
  // A removed ball is gone from the window: nothing can click it.
  if (index < 1 || index >= board_.count() || !board_.balls[index].visible) {
    ClickOutcome ignored;
    ignored.kind = ClickOutcome::Kind::Ignored;
    return ignored;
  }
  const Ball& ball = board_.balls[index];
  const bool is_bomb = index == board_.bomb;
  // The click point is the ball's left edge at half height: there the ball
  // owns the overlap with its left neighbour's disc.
  return take_at(ball.left, ball.top + ball.height / 2.0, is_bomb || ball.framed,
                 is_bomb ? Reach::Blast : Reach::Group);
}

void Game::show_pending(long long value) {
  selection_value_ = value;
  bonus_message_shown_ = false;
}

void Game::clear_selection() {
  board_.for_each_ball([](Ball& ball) { ball.framed = false; });
}

ClickOutcome Game::take_at(double x, double y, bool remove, Reach reach) {
  CueList cues;
  if (reach == Reach::Blast) {
    colour_map_.fill_circle(x, y, kRules.blast_radius, kMarkColour);
    cues.push_back(cue::boem);
  } else {
    colour_map_.flood_fill_surface(x, y, kMarkColour);
  }

  clear_selection();

  int n = 0;
  board_.for_each_visible_ball([&](Ball& ball) {
    if (colour_map_.point(ball.left + kProbeOffset, ball.top + kProbeOffset) != kMarkColour) return;
    ++n;
    if (remove) {
      ball.visible = false;
    } else {
      ball.framed = true;
    }
  });

  if (!remove) {
    if (n > 1) {
      show_pending(group_value(n));
    } else {
      show_pending(0);
      clear_selection();
    }
  } else {
    collapse(board_);
  }

  // The score takes the value shown when the group was selected: a blast
  // without a selection scores nothing.
  const long long pending = selection_value_;
  const bool credited = remove && pending > 0;
  if (credited) {
    if (reach != Reach::Blast) cues.push_back(removal_cue(pending));
    score_ += pending;
    show_pending(0);
  } else {
    cues.push_back(n > 1 ? cue::select : cue::wrong);
  }

  const FieldOutcome field = check_board();

  using Kind = ClickOutcome::Kind;
  const Kind kind = reach == Reach::Blast ? Kind::Blasted
                    : remove              ? Kind::Removed
                    : n > 1               ? Kind::Selected
                                          : Kind::Refused;
  return {.kind = kind,
          .members = n,
          .pending = selection_value_,
          .gained = credited ? pending : 0,
          .score = score_,
          .cues = cues,
          .field = field};
}

}  // namespace zorbatrix
