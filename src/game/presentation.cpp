/*
 * Gathers what the window does after a move: cues, sentences, whether the name field takes focus,
 * and how the save stands. add joins a later bundle onto an earlier one.
 */
#include "game/presentation.hpp"

#include "game/news.hpp"

namespace zorbatrix {

namespace {

// The cue a look at the board asks for: only the end of a game has one.
CueList field_cues(const FieldOutcome& field) {
  if (field.cue == nullptr) return {};
  return {field.cue};
}

}  // namespace

// Later cues and news follow this one's, and focus stays asked for once either bundle asks for it.
void Presentation::add(const Presentation& later) {
  cues.insert(cues.end(), later.cues.begin(), later.cues.end());
  news.insert(news.end(), later.news.begin(), later.news.end());
  focus_name_field = focus_name_field || later.focus_name_field;
}

Presentation presentation_of(const ClickOutcome& click) {
  // The click's own cues were heard at its pause.
  return {.cues = field_cues(click.field), .news = news_of(click), .focus_name_field = click.field.name_entry_opened};
}

Presentation presentation_of(const TickOutcome& tick, const Board& board) {
  // Only a seen bomb's ball is looked up; an unseen one passes the default place, which news_of
  // does not tell.
  const FieldPlace place = tick.seen ? place_of(board, board.balls[tick.ball]) : FieldPlace{};
  return {
      .cues = field_cues(tick.field), .news = news_of(tick, place), .focus_name_field = tick.field.name_entry_opened};
}

Presentation presentation_of(const DealOutcome& deal) {
  return {.cues = field_cues(deal.field),
          .news = news_of(deal),
          .news_after_deal = true,
          .focus_name_field = deal.field.name_entry_opened};
}

Presentation presentation_of(const RecordOutcome& record) {
  return {.cues = field_cues(record.deal.field),
          .news = news_of(record),
          .news_after_deal = true,
          .focus_name_field = record.deal.field.name_entry_opened,
          .save = record.recorded ? Presentation::Save::Asked : Presentation::Save::Tried};
}

// A save's own outcome carries only the save state: Asked when the caller asked for the save,
// otherwise Told.
Presentation presentation_of(const SaveOutcome&, bool asked) {
  return {.save = asked ? Presentation::Save::Asked : Presentation::Save::Told};
}

}  // namespace zorbatrix
