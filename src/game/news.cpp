/*
 * Builds the sentences told after each move from that move's outcome struct alone. Each news_of
 * writes its move's own sentence first and then calls add_field_news, so the bonus and game-over
 * sentences come last.
 */
#include "game/news.hpp"

#include "game/game.hpp"

namespace zorbatrix {

namespace {

std::string number(long long n) { return std::to_string(n); }

// Singular only for exactly one: balls(1) gives "1 ball", balls(3) gives "3 balls".
std::string balls(int n) { return number(n) + (n == 1 ? " ball" : " balls"); }

// What realign found, in the order it happens: the bonus, then the end.
void add_field_news(std::vector<std::string>& said, const FieldOutcome& field, long long score) {
  if (field.bonus_paid)
    said.push_back("Field cleared: cleanup bonus, " + number(kCleanupBonus) + " points. Score " + number(score) + ".");
  if (field.game_over) {
    said.push_back("Game over! Score " + number(score) + ".");
    // After the end, the player hears what Enter does: name entry when the score qualified,
    // otherwise a new game.
    if (field.name_entry_opened)
      said.emplace_back("A high score: please enter your name and press Enter.");
    else
      said.emplace_back("Press Enter for a new game.");
  }
}

}  // namespace

std::string ball_name(Sprite sprite) { return kind_of(sprite).name; }

std::string place_name(FieldPlace place) { return "column " + number(place.column) + ", row " + number(place.row); }

std::vector<std::string> news_of(const ClickOutcome& click) {
  std::vector<std::string> said;
  using Kind = ClickOutcome::Kind;
  const int n = click.members;
  switch (click.kind) {
    case Kind::Selected:
      // Selected comes only with more than one ball, so the plural is fixed.
      said.push_back(number(n) + " balls selected, worth " + number(click.pending) + ".");
      break;
    case Kind::Refused:
      said.emplace_back("A lone ball, nothing selected.");
      break;
    case Kind::Removed:
      // The bonus is subtracted because the field news below repeats the score with the bonus in
      // it: with score S and the bonus paid, this sentence says S minus kCleanupBonus and the
      // bonus sentence says S.
      said.push_back("Removed " + number(n) + " balls for " + number(click.gained) + " points. Score " +
                     number(click.score - (click.field.bonus_paid ? kCleanupBonus : 0)) + ".");
      break;
    case Kind::Blasted:
      // The points part is left out when the blast credited nothing.
      said.push_back("Bomb blast removed " + balls(n) +
                     (click.gained > 0 ? ", " + number(click.gained) + " points" : std::string()) + ". Score " +
                     number(click.score - (click.field.bonus_paid ? kCleanupBonus : 0)) + ".");
      break;
    case Kind::Ignored:
      // An ignored click says nothing, not even field news.
      return said;
  }
  add_field_news(said, click.field, click.score);
  return said;
}

std::vector<std::string> news_of(const DealOutcome& deal) {
  std::vector<std::string> said{"New game. Score 0."};
  // A dealt board may hold no move, so this can report a game over at score 0.
  add_field_news(said, deal.field, 0);
  return said;
}

std::vector<std::string> news_of(const RecordOutcome& record) {
  std::vector<std::string> said;
  if (record.recorded) {
    said.push_back("Recorded " + record.entry.name + ", rank " + number(record.rank) + ", " +
                   number(record.entry.score) + " points.");
    if (!record.save_failure.empty())
      said.emplace_back("Your score could not be saved yet: it is kept and saved later.");
  }
  for (std::string& s : news_of(record.deal)) said.push_back(std::move(s));
  return said;
}

std::vector<std::string> news_of(const TickOutcome& tick, FieldPlace bomb_place) {
  std::vector<std::string> said;
  // A bomb on a removed ball is never seen, so it is not told either.
  if (tick.seen && tick.kind == TickOutcome::Kind::Placed) said.push_back("Bomb at " + place_name(bomb_place) + ".");
  if (tick.seen && tick.kind == TickOutcome::Kind::WentOut)
    said.push_back("The bomb at " + place_name(bomb_place) + " went out.");
  // Field news comes even for an unseen bomb.
  add_field_news(said, tick.field, tick.score);
  return said;
}

}  // namespace zorbatrix
