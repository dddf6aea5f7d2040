#include "game/news.hpp"

#include "board/keyboard_cursor.hpp"

namespace zorbatrix {

namespace {

std::string number(long long n) { return std::to_string(n); }

int visible_bomb(const Game& game) {
  const int bomb = game.board.bomnr;
  return bomb > 0 && bomb < game.board.count() && game.board.pcred[bomb].Visible ? bomb : 0;
}

// Rank of the best entry holding `score`: one more than the entries above it.
int rank_of(const ScoreTable& table, long long score) {
  int above = 0;
  for (int i = 0; i < table.count(); ++i)
    if (table.entry(i).score > score) ++above;
  return above + 1;
}

}  // namespace

std::string ball_name(Sprite sprite) {
  switch (sprite) {
    case Sprite::Red:
      return "red ball";
    case Sprite::Green:
      return "green ball";
    case Sprite::Blue:
      return "blue ball";
    case Sprite::Yellow:
      return "yellow ball";
    case Sprite::Purple:
      return "purple ball";
    case Sprite::Bomb:
      return "bomb";
  }
  return {};
}

std::string place_name(const Board& board, const Ball& ball) {
  const FieldPlace p = place_of(board, ball);
  return "column " + number(p.column) + ", row " + number(p.row);
}

GameNews GameNews::of(const Game& game) {
  GameNews news;
  news.score = game.lblscore;
  news.pending = game.lblcur;
  news.bonus_message = game.lblcur_bonus_message;
  news.bomb = visible_bomb(game);
  news.game_over = game.Picture3_Visible;
  news.name_entry = game.pichiscore_Visible;
  news.table_lines = game.List1.count();
  news.dealt = !game.start_screen_Visible;
  return news;
}

std::vector<std::string> news_since(const GameNews& before, const Game& game, const ClickOutcome* click) {
  std::vector<std::string> said;
  const GameNews now = GameNews::of(game);
  const long long gained = now.score - before.score;

  if (now.table_lines > before.table_lines && before.name_entry) {
    // The entry just recorded: the best line holding the finished score.
    for (int i = game.List1.count() - 1; i >= 0; --i) {
      const ScoreEntry& entry = game.List1.entry(i);
      if (entry.score == before.score || i == 0) {
        said.push_back("Recorded " + entry.name + ", rank " + number(rank_of(game.List1, entry.score)) + ", " +
                       number(entry.score) + " points.");
        break;
      }
    }
  }
  if (now.dealt && (!before.dealt || (gained < 0 && now.score == 0))) said.emplace_back("New game. Score 0.");

  if (click) {
    using Kind = ClickOutcome::Kind;
    const int n = click->members;
    switch (click->kind) {
      case Kind::Selected:
        said.push_back(number(n) + " balls selected, worth " + number(now.pending) + ".");
        break;
      case Kind::Refused:
        said.emplace_back("A lone ball, nothing selected.");
        break;
      case Kind::Removed:
        said.push_back("Removed " + number(n) + " balls for " + number(gained) + " points. Score " + number(now.score) +
                       ".");
        break;
      case Kind::Blasted:
        said.push_back("Bomb blast removed " + number(n) + (n == 1 ? " ball" : " balls") +
                       (gained > 0 ? ", " + number(gained) + " points" : std::string()) + ". Score " +
                       number(now.score) + ".");
        break;
      case Kind::Ignored:
        break;
    }
  }
  if (now.bonus_message && !before.bonus_message)
    said.push_back("Field cleared: cleanup bonus, " + number(kCleanupBonus) + " points. Score " + number(now.score) +
                   ".");
  if (now.bomb && now.bomb != before.bomb)
    said.push_back("Bomb at " + place_name(game.board, game.board.pcred[now.bomb]) + ".");
  if (now.game_over && !before.game_over) {
    said.push_back("Game over! Score " + number(now.score) + ".");
    if (now.name_entry)
      said.emplace_back("A high score: please enter your name and press Enter.");
    else
      said.emplace_back("Press Enter for a new game.");
  }
  return said;
}

}  // namespace zorbatrix
