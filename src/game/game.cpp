#include "game/game.hpp"

namespace zorbatrix {

namespace {
constexpr int kSavedEntries = 16;
}  // namespace

Game::Game(Outside& outside, Random& random) : outside_(outside), random_(random) { Picture1_.clear(kMapBackground); }

void Game::gethiscore() {
  List1_.clear();
  List1_.merge(readscorefile().pairs);
  putpunten();
}

SaveOutcome Game::savepunten(std::chrono::milliseconds wait) {
  // Another game in this folder may have saved since this one read the
  // file: its entries join the table before the best are stored.
  SaveOutcome saved = save_scores(
      [this](const StoredTables& found) {
        for (const std::vector<ScorePair>& stored : found) List1_.merge(stored);
        putpunten();
        return List1_.best(kSavedEntries);
      },
      random_, wait);
  save_.tried(saved);
  return saved;
}

SaveOutcome Game::retry_save(std::chrono::milliseconds wait) {
  if (!save_.pending) return {};
  return savepunten(wait);
}

void Game::putpunten() {
  shown_entries_.clear();
  for (int r = 1; r <= kShownRanks && r <= List1_.count(); ++r) {
    const ScoreEntry& entry = List1_.entry(List1_.count() - r);
    shown_entries_.push_back({entry.name, entry.score});
  }
}

int Game::rank_of(const ScoreEntry& entry) const {
  // A new entry stands above every line equal to it, so the first match
  // from the top is the one just added.
  for (int i = List1_.count() - 1; i >= 0; --i)
    if (List1_.entry(i) == entry) return List1_.count() - i;
  return 0;
}

RecordOutcome Game::Command2_Click(const std::string& Text1) {
  RecordOutcome outcome;
  if (pichiscore_Visible_) {
    outcome.entry = List1_.add_entry(finished_score_, Text1, NameFrom::Player);
    outcome.recorded = true;
    putpunten();
    // A lock held by another game is no failure to tell: the save waits
    // for a retry.
    if (const SaveOutcome saved = savepunten(); !saved.busy) outcome.save_failure = saved.why;
    outcome.rank = rank_of(outcome.entry);
  }
  Picture3_Visible_ = false;
  pichiscore_Visible_ = false;
  outcome.deal = reset_field();
  return outcome;
}

}  // namespace zorbatrix
