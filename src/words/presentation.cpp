/*
 * Turns each game outcome into a Presentation: the cues to play, the sentences from news_of, and
 * flags telling the window when to speak, whether to focus the name field and how a save went.
 * Board-level cues come from field_cues and, for a click, follow the click's own cues; the save
 * overload carries nothing but the save fields.
 */
#include "words/presentation.hpp"

#include "words/news.hpp"

namespace zorbatrix {

namespace {

// The cue a look at the board asks for: only the end of a game has one.
CueList field_cues(const FieldOutcome& field) {
  // A field with no cue gives an empty list, so appending it adds nothing.
  if (field.cue == nullptr) return {};
  return {field.cue};
}

}  // namespace

Presentation presentation_of(const ClickOutcome& click) {
  CueList cues = click.cues;
  for (const char* cue : field_cues(click.field)) cues.push_back(cue);
  return {.cues = cues, .news = news_of(click), .focus_name_field = click.field.name_entry_opened};
}

Presentation presentation_of(const TickOutcome& tick, const Board& board) {
  // Only a seen tick looks up the ball's place; otherwise a default FieldPlace goes to news_of,
  // which tells no place for an unseen tick.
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
          .save = record.recorded ? std::optional(record.save) : std::nullopt,
          .save_asked = true};
}

Presentation presentation_of(const SaveState& retried, bool asked) { return {.save = retried, .save_asked = asked}; }

}  // namespace zorbatrix
