#include "game/game.hpp"

#include "scores/score_file.hpp"

namespace zorbatrix {

namespace {
constexpr int kSavedEntries = 16;
}  // namespace

Game::Game(Outside& outside, Random& random) : outside_(outside), random_(random) { Picture1.clear(kMapBackground); }

void Game::gethiscore() {
  List1.clear();
  List1.merge(readscorefile().pairs);
  putpunten();
}

void Game::savepunten(std::chrono::milliseconds wait) {
  // Another game in this folder may have saved since this one read the
  // file: its entries join the table before the best are stored.
  const SaveOutcome saved = save_scores(
      [this](const StoredTables& found) {
        for (const std::vector<ScorePair>& stored : found) List1.merge(stored);
        putpunten();
        return List1.best(kSavedEntries);
      },
      random_, wait);
  save_.tried(saved);
  if (!saved && !saved.busy) save_failure = saved.why;
}

void Game::retry_save(std::chrono::milliseconds wait) {
  if (save_.pending) savepunten(wait);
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
