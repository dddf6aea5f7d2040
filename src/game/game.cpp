#include "game/game.hpp"

#include "scores/score_file.hpp"

namespace zorbatrix {

namespace {
constexpr int kSavedEntries = 16;
}  // namespace

Game::Game(Outside& outside, Random& random) : outside_(outside), random_(random) {
  Picture1.clear(kMapBackground);
}

void Game::gethiscore() {
  List1.clear();
  const ScoreFileContents file = readscorefile();
  for (const ScorePair& pair : file.pairs) List1.add_entry(score_value(pair.score), pair.name);
  damaged_file_unkept_ = file.damaged;
  putpunten();
}

void Game::savepunten() {
  // Whatever a repair could still save of a damaged file is kept before the
  // first save replaces it; without that copy the file stays as it is.
  if (damaged_file_unkept_) {
    if (!keep_damaged_score_file()) return;
    damaged_file_unkept_ = false;
  }
  writescorefile(List1.best(kSavedEntries), random_);
}

void Game::putpunten() {
  shown_entries.clear();
  for (int r = 1; r <= kShownRanks && r <= List1.count(); ++r) {
    const ScoreEntry& entry = List1.entry(List1.count() - r);
    shown_entries.push_back({entry.name, entry.score});
  }
}

void Game::Command2_Click() {
  if (pichiscore_Visible) {
    List1.add_entry(finished_score_, Text1, NameFrom::Player);
    putpunten();
    savepunten();
  }
  Picture3_Visible = false;
  pichiscore_Visible = false;
  reset_field();
}

}  // namespace zorbatrix
