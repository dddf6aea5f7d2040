#include <algorithm>

#include "board/colours.hpp"
#include "board/line_texts.hpp"
#include "game/cues.hpp"
#include "game/game.hpp"

namespace zorbatrix {

namespace {
// Orthogonal neighbours' discs overlap, diagonal ones stay apart.
constexpr double kDiscRadiusPerCell = 1 / 1.6;
constexpr int kNameEntryRanks = 15;
}  // namespace

FieldOutcome Game::realign() {
  FieldOutcome field;
  Picture1.clear(kMapBackground);
  LineTexts lines;
  const double half_w = board.W0() / 2.0;
  const double half_h = board.H0() / 2.0;
  const double radius = board.H0() * kDiscRadiusPerCell;
  board.for_each_visible_ball([&](const Ball& ball) {
    const int code = ball.Tag;
    if (!is_colour_code(code)) return;
    const Rgb colour = ball.index == board.bomnr ? kBombMapColour : map_colour(code);
    Picture1.fill_circle(ball.Left + half_w, ball.Top + half_h, radius, colour);
    lines.put(column_number(board, ball), row_number(board, ball), static_cast<char>('0' + code));
  });
  const std::string boardline = lines.boardline();

  if (board_is_empty(boardline) && !cleanup_bonus_paid) {
    cleanup_bonus_paid = true;
    lblcur = 0;
    lblcur_bonus_message = true;
    lblscore += kCleanupBonus;
    field.bonus_paid = true;
  }
  if (!any_move_left(boardline)) end_game(field);
  return field;
}

void Game::end_game(FieldOutcome& field) {
  Timer1.Interval = 0;
  // A tick amid the click's removal may have ended the game already.
  field.game_over = !Picture3_Visible;
  Picture3_Visible = true;

  const long long score = lblscore;
  if (score <= 0) return;
  if (List1.count() == 0) {
    open_name_entry(field);
    return;
  }
  if (score > List1.lowest_score() || List1.count() < kNameEntryRanks) {
    open_name_entry(field);
    outside_.playsound(cue::congrats);
  } else {
    outside_.playsound(cue::lostgame);
  }
}

void Game::open_name_entry(FieldOutcome& field) {
  finished_score_ = std::clamp(lblscore, 0LL, kHighestScore);
  pichiscore_Visible = true;
  field.name_entry_opened = true;
}

}  // namespace zorbatrix
