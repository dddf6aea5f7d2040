/*
 * Builds the sentences a screen reader speaks for each outcome the game returns: clicks, deals,
 * recorded scores and bomb ticks. Each news_of lists the move's own sentence first, then
 * add_field_news appends what the board check found, the bonus before the end of the game. A
 * move's own sentence gives the score as it stood before any cleanup bonus that move paid, so the
 * bonus sentence that follows brings it up to the full score. A record outcome carries the next
 * deal, whose news follows the record's.
 */
#include "words/news.hpp"

#include "game/game.hpp"

namespace zorbatrix {

namespace {

std::string number(long long n) { return std::to_string(n); }

// The score before a bonus paid by the same move, which is told after it.
long long before_bonus(long long score, const FieldOutcome& field) {
  // For example, if the bonus were 1000 and a move ends at 1500 with the bonus paid, the move's
  // sentence says Score 500 and the bonus sentence then says Score 1500.
  return score - (field.bonus_paid ? kRules.cleanup_bonus : 0);
}

// What check_board found, in the order it happens: the bonus, then the end.
void add_field_news(std::vector<Phrase>& said, const FieldOutcome& field, long long score) {
  // The bonus sentence carries the full score, the bonus included.
  if (field.bonus_paid)
    said.push_back({MARKED_TEXT("news", "Field cleared: cleanup bonus, %1 points. Score %2."),
                    {number(kRules.cleanup_bonus), number(score)}});
  if (field.game_over) {
    said.push_back({MARKED_TEXT("news", "Game over! Score %1."), {number(score)}});
    // Exactly one instruction follows game over: name entry when a high score opened it, otherwise
    // how to start a new game.
    if (field.name_entry_opened)
      said.emplace_back(MARKED_TEXT("news", "A high score: please enter your name and press Enter."));
    else
      said.emplace_back(MARKED_TEXT("news", "Press Enter for a new game."));
  }
}

}  // namespace

Phrase ball_phrase(Sprite sprite, FieldPlace place) {
  // The colour name comes from the sprite's kind, then column and row fill %1 and %2.
  return Phrase{kind_of(sprite).name, {number(place.column), number(place.row)}};
}

std::vector<Phrase> news_of(const ClickOutcome& click) {
  std::vector<Phrase> said;
  using Kind = ClickOutcome::Kind;
  // members picks the singular or plural form of each MARKED_COUNT phrase.
  const int n = click.members;
  const std::string score = number(before_bonus(click.score, click.field));
  switch (click.kind) {
    case Kind::Selected:
      said.push_back({MARKED_COUNT("news", "%n balls selected, worth %1."), {number(click.pending)}, n});
      break;
    case Kind::Refused:
      said.emplace_back(MARKED_TEXT("news", "A lone ball, nothing selected."));
      break;
    case Kind::Removed:
      said.push_back(
          {MARKED_COUNT("news", "Removed %n balls for %1 points. Score %2."), {number(click.gained), score}, n});
      break;
    case Kind::Blasted:
      // A blast that scored nothing drops the points clause; both blast phrases also carry their
      // one-ball wording as a fourth member.
      if (click.gained > 0) {
        said.push_back({MARKED_COUNT("news", "Bomb blast removed %n balls, %1 points. Score %2."),
                        {number(click.gained), score},
                        n,
                        "Bomb blast removed %n ball, %1 points. Score %2."});
      } else {
        said.push_back({MARKED_COUNT("news", "Bomb blast removed %n balls. Score %1."),
                        {score},
                        n,
                        "Bomb blast removed %n ball. Score %1."});
      }
      break;
    case Kind::Ignored:
      // An ignored click says nothing at all, not even board news.
      return said;
  }
  add_field_news(said, click.field, click.score);
  return said;
}

std::vector<Phrase> news_of(const DealOutcome& deal) {
  // A new game starts at 0, so the board check's news is told with a score of 0.
  std::vector<Phrase> said{{MARKED_TEXT("news", "New game. Score 0.")}};
  add_field_news(said, deal.field, 0);
  return said;
}

std::vector<Phrase> news_of(const RecordOutcome& record) {
  std::vector<Phrase> said;
  if (record.recorded) {
    said.push_back({MARKED_TEXT("news", "Recorded %1, rank %2, %3 points."),
                    {record.entry.name, number(record.rank), number(record.entry.score)}});
    // The notice follows the record sentence only when record.save reports failed_now().
    if (record.save.failed_now())
      said.emplace_back(MARKED_TEXT("news", "Your score could not be saved yet: it is kept and saved later."));
  }
  // The deal that follows the recorded score is told after it.
  for (Phrase& s : news_of(record.deal)) said.push_back(std::move(s));
  return said;
}

std::vector<Phrase> news_of(const TickOutcome& tick, FieldPlace bomb_place) {
  std::vector<Phrase> said;
  const std::vector<std::string> place{number(bomb_place.column), number(bomb_place.row)};
  // A bomb on a removed ball is never seen, so it is not told either.
  if (tick.seen && tick.kind == TickOutcome::Kind::Placed)
    said.emplace_back(MARKED_TEXT("news", "Bomb at column %1, row %2."), place);
  if (tick.seen && tick.kind == TickOutcome::Kind::WentOut)
    said.emplace_back(MARKED_TEXT("news", "The bomb at column %1, row %2 went out."), place);
  add_field_news(said, tick.field, tick.score);
  return said;
}

}  // namespace zorbatrix
