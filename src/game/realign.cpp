/*
 * Repaints the map picture of the board and decides from it whether the field was just cleared and
 * whether the game is over. Each coloured ball becomes a disc on the map and a digit in a line
 * text that the end checks read.
 */
#include <algorithm>

#include "board/colours.hpp"
#include "board/line_texts.hpp"
#include "game/cues.hpp"
#include "game/game.hpp"

namespace zorbatrix {

namespace {
// Orthogonal neighbours' discs overlap, diagonal ones stay apart.
constexpr double kDiscRadiusPerCell = 1 / 1.6;
// Fewer entries than this admit any positive score.
constexpr int kNameEntryRanks = 15;
}  // namespace

FieldOutcome Game::realign() {
  FieldOutcome field;
  Picture1_.clear(kMapBackground);
  LineTexts lines;
  const double half_w = board_.W0() / 2.0;
  const double half_h = board_.H0() / 2.0;
  // With a 16 by 16 cell the radius is 10: neighbours 16 apart overlap, while diagonal ones about
  // 22.6 apart do not.
  const double radius = board_.H0() * kDiscRadiusPerCell;
  board_.for_each_visible_ball([&](const Ball& ball) {
    const int code = ball.Tag;
    if (!is_colour_code(code)) return;
    const Rgb colour = ball.index == board_.bomnr ? kBombMapColour : map_colour(code);
    Picture1_.fill_circle(ball.Left + half_w, ball.Top + half_h, radius, colour);
    lines.put(column_number(board_, ball), row_number(board_, ball), code_digit(code));
  });
  const std::string boardline = lines.boardline();

  // The flag pays the bonus only once, although realign runs after every move.
  if (board_is_empty(boardline) && !cleanup_bonus_paid_) {
    cleanup_bonus_paid_ = true;
    lblcur_ = 0;
    lblcur_bonus_message_ = true;
    lblscore_ += kCleanupBonus;
    field.bonus_paid = true;
  }
  if (!any_move_left(boardline)) end_game(field);
  return field;
}

void Game::end_game(FieldOutcome& field) {
  Timer1_.Interval = 0;
  // A tick amid the click's removal may have ended the game already.
  field.game_over = !Picture3_Visible_;
  Picture3_Visible_ = true;

  const long long score = lblscore_;
  // A score of 0 or less opens no name entry and plays no cue.
  if (score <= 0) return;
  if (List1_.count() == 0) {
    open_name_entry(field);
    return;
  }
  if (score > List1_.lowest_score() || List1_.count() < kNameEntryRanks) {
    open_name_entry(field);
    outside_.playsound(cue::congrats);
  } else {
    outside_.playsound(cue::lostgame);
  }
}

void Game::open_name_entry(FieldOutcome& field) {
  finished_score_ = std::clamp(lblscore_, 0LL, kHighestScore);
  pichiscore_Visible_ = true;
  field.name_entry_opened = true;
}

}  // namespace zorbatrix
