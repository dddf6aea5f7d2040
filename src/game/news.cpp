#include "game/news.hpp"

#include "board/keyboard_cursor.hpp"
#include "common/lenient_number.hpp"

namespace zorbatrix {

namespace {

std::string number(long long n) { return std::to_string(n); }

long long score_of(const std::string& caption) { return static_cast<long long>(val(caption)); }

int visible_bomb(const Game& game) {
  const int bomb = game.board.bomnr;
  return bomb > 0 && bomb < game.board.count() && game.board.pcred[bomb].Visible ? bomb : 0;
}

// Rank of the best entry holding `score`: one more than the entries above it.
int rank_of(const ScoreTable& table, long long score) {
  int above = 0;
  for (int i = 0; i < table.count(); ++i)
    if (score_of(table.line(i)) > score) ++above;
  return above + 1;
}

std::string name_in(const std::string& line) {
  const auto tab = line.find('\t');
  return tab == std::string::npos ? std::string() : line.substr(tab + 1);
}

}  // namespace

std::string ball_name(Sprite sprite) {
  switch (sprite) {
    case Sprite::Red: return "red ball";
    case Sprite::Green: return "green ball";
    case Sprite::Blue: return "blue ball";
    case Sprite::Yellow: return "yellow ball";
    case Sprite::Purple: return "purple ball";
    case Sprite::Bomb: return "bomb";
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
  const long long gained = score_of(now.score) - score_of(before.score);

  if (now.table_lines > before.table_lines && before.name_entry) {
    // The entry just recorded: the best line holding the finished score.
    for (int i = game.List1.count() - 1; i >= 0; --i) {
      const std::string& line = game.List1.line(i);
      if (score_of(line) == score_of(before.score) || i == 0) {
        said.push_back("Recorded " + name_in(line) + ", rank " + number(rank_of(game.List1, score_of(line))) +
                       ", " + number(score_of(line)) + " points.");
        break;
      }
    }
  }
  if (now.dealt && (!before.dealt || (gained < 0 && now.score == "0")))
    said.push_back("New game. Score 0.");

  if (click) {
    using Kind = ClickOutcome::Kind;
    const int n = click->members;
    switch (click->kind) {
      case Kind::Selected:
        said.push_back(number(n) + " balls selected, worth " + now.pending + ".");
        break;
      case Kind::Refused:
        said.push_back("A lone ball, nothing selected.");
        break;
      case Kind::Removed:
        said.push_back("Removed " + number(n) + " balls for " + number(gained) + " points. Score " + now.score + ".");
        break;
      case Kind::Blasted:
        said.push_back("Bomb blast removed " + number(n) + (n == 1 ? " ball" : " balls") +
                       (gained > 0 ? ", " + number(gained) + " points" : std::string()) + ". Score " + now.score +
                       ".");
        break;
      case Kind::Ignored:
        break;
    }
  }
  if (now.pending != before.pending && now.pending.rfind("TOTAL CLEANUP BONUS", 0) == 0)
    said.push_back("Field cleared: cleanup bonus, 100 points. Score " + now.score + ".");
  if (now.bomb && now.bomb != before.bomb)
    said.push_back("Bomb at " + place_name(game.board, game.board.pcred[now.bomb]) + ".");
  if (now.game_over && !before.game_over) {
    said.push_back("Game over! Score " + now.score + ".");
    if (now.name_entry) said.push_back("A high score: please enter your name and press Enter.");
    else said.push_back("Press Enter for a new game.");
  }
  return said;
}

}  // namespace zorbatrix
