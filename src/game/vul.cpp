#include "board/collapse.hpp"
#include "board/colours.hpp"
#include "game/cues.hpp"
#include "game/game.hpp"

namespace zorbatrix {

namespace {

constexpr double kBlastRadius = 1200;  // twips around the bomb's click point
constexpr int kProbeOffset = 105;      // inside the ball's own disc, outside its neighbours'

// The removal cue grows with the value credited.
const char* removal_cue(long long value) {
  if (value > 300) return cue::bigrow2;
  if (value > 100) return cue::bigrow;
  if (value > 50) return cue::bigrow3;
  return cue::normal;
}

}  // namespace

ClickOutcome Game::pcred_Click(int Index) {
  if (Index < 1 || Index >= board_.count()) {
    ClickOutcome ignored;
    ignored.kind = ClickOutcome::Kind::Ignored;
    return ignored;
  }
  const Ball& ball = board_.pcred[Index];
  const bool bomb = Index == board_.bomnr;
  // The click point is the ball's left edge at half height: there the ball
  // owns the overlap with its left neighbour's disc.
  return vul(ball.Left, ball.Top + ball.Height / 2.0, bomb || ball.BorderStyle == 1, bomb ? 1 : 0);
}

void Game::show_pending(long long value) {
  lblcur_ = value;
  lblcur_bonus_message_ = false;
}

void Game::clear_selection() {
  board_.for_each_ball([](Ball& ball) {
    if (ball.BorderStyle == 1) ball.BorderStyle = 0;
  });
}

ClickOutcome Game::vul(double X, double Y, bool exec, int soort) {
  if (soort == 1) {
    Picture1_.fill_circle(X, Y, kBlastRadius, kMarkColour);
    outside_.playsound(cue::boem);
  } else {
    Picture1_.flood_fill_surface(X, Y, kMarkColour);
  }

  clear_selection();

  int n = 0;
  board_.for_each_visible_ball([&](Ball& ball) {
    if (Picture1_.point(ball.Left + kProbeOffset, ball.Top + kProbeOffset) != kMarkColour) return;
    ++n;
    if (exec) {
      ball.Visible = false;
    } else if (ball.BorderStyle == 0) {
      ball.BorderStyle = 1;
    }
  });

  if (!exec) {
    if (n > 1) {
      show_pending(static_cast<long long>(n) * (n - 1));
    } else {
      show_pending(0);
      clear_selection();
    }
  } else {
    collapse(board_);
  }

  // The score takes the value shown when the group was selected.
  const long long pending = lblcur_;
  const bool credited = exec && pending > 0;
  if (credited) {
    if (soort != 1) outside_.playsound(removal_cue(pending));
    lblscore_ += pending;
    show_pending(0);
  } else {
    outside_.playsound(n > 1 ? cue::select : cue::wrong);
  }

  outside_.do_events();
  const FieldOutcome field = realign();

  using Kind = ClickOutcome::Kind;
  const Kind kind = soort == 1 ? Kind::Blasted : exec ? Kind::Removed : n > 1 ? Kind::Selected : Kind::Refused;
  return {.kind = kind,
          .members = n,
          .pending = lblcur_,
          .gained = credited ? pending : 0,
          .score = lblscore_,
          .field = field};
}

}  // namespace zorbatrix
