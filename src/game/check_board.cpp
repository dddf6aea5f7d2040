#include <algorithm>

#include "board/colours.hpp"
#include "board/line_texts.hpp"
#include "game/cues.hpp"
#include "game/game.hpp"

namespace zorbatrix {

namespace {
// Orthogonal neighbours' discs overlap, diagonal ones stay apart.
constexpr double kDiscRadiusPerCell = 1 / 1.6;
}  // namespace

FieldOutcome Game::check_board() {
  FieldOutcome field;
  colour_map_.clear(kMapBackground);
  LineTexts lines;
  const double half_w = board_.cell_width() / 2.0;
  const double half_h = board_.cell_height() / 2.0;
  const double radius = board_.cell_height() * kDiscRadiusPerCell;
  board_.for_each_visible_ball([&](const Ball& ball) {
    const int code = ball.colour;
    if (!is_colour_code(code)) return;
    const Rgb colour = ball.index == board_.bomb ? kBombMapColour : map_colour(code);
    colour_map_.fill_circle(ball.left + half_w, ball.top + half_h, radius, colour);
    lines.put(column_number(board_, ball), row_number(board_, ball), code_digit(code));
  });
  const std::string board_line = lines.board_line();

  if (board_is_empty(board_line)) {
    selection_value_ = 0;
    bonus_message_shown_ = true;
    score_ += kRules.cleanup_bonus;
    field.bonus_paid = true;
  }
  if (!any_move_left(board_line)) end_game(field);
  return field;
}

void Game::end_game(FieldOutcome& field) {
  timer_.period_ms = 0;
  // Balls beside the open panel can still be clicked, and every look at a
  // board without a move ends the game again; only the first opens the panel.
  field.game_over = !game_over_shown_;
  game_over_shown_ = true;

  const long long score = score_;
  if (score <= 0) return;
  if (table_.count() == 0) {
    open_name_entry(field);
    return;
  }
  if (score > table_.lowest_score() || table_.count() < kRules.ranks_that_qualify) {
    open_name_entry(field);
    field.cue = cue::congrats;
  } else {
    field.cue = cue::lostgame;
  }
}

void Game::open_name_entry(FieldOutcome& field) {
  finished_score_ = std::clamp(score_, 0LL, kHighestScore);
  name_entry_shown_ = true;
  field.name_entry_opened = true;
}

}  // namespace zorbatrix
