#include "game/game.hpp"

namespace zorbatrix {

namespace {
// The score file's path, wherever its links lead (its bare name where they
// go round in a loop): entries are kept beside it.
std::string resolved_score_file() {
  const std::string target = score_file_path();
  return target.empty() ? std::string(kScoreFileName) : target;
}
}  // namespace

Game::Game(Random& random) : random_(random) { colour_map_.clear(kMapBackground); }

int Game::load_table() {
  table_.clear();
  table_.merge(read_score_file().pairs);
  lay_out_table();
  return table_.count();
}

const SaveState& Game::save_table(std::chrono::milliseconds wait) {
  // Another game in this folder may have saved since this one read the
  // file: its entries join the table before the best are stored, and so
  // do the entries games kept beside the file.
  std::vector<KeptFile> taken_in;
  SaveOutcome saved = save_scores(
      [this, &taken_in](const StoredTables& found, const std::vector<KeptFile>& kept) {
        for (const std::vector<ScoreEntry>& stored : found) table_.merge(stored);
        for (const KeptFile& other : kept) table_.add_entry(other.entry.score, other.entry.name);
        taken_in = kept;
        lay_out_table();
        return table_.best(kRules.entries_kept);
      },
      random_, wait, unsaved_.kept_names());
  if (saved) {
    unsaved_.saved();
    save_ = {};
    return save_;
  }
  for (const KeptFile& other : taken_in) unsaved_.adopted(other);
  // What the file could not take waits on disk, for this game's next try or
  // any other game's save, whatever becomes of this one.
  const std::string keep_failure = unsaved_.keep(resolved_score_file());
  using Stand = SaveState::Stand;
  const bool all_kept = unsaved_.all_kept();
  save_ = {.stand = !all_kept    ? Stand::Failed
                    : saved.busy ? Stand::Waiting
                                 : Stand::Kept,
           .why = saved.why,
           .error = saved.error,
           .lock_held = saved.busy,
           .players_entry = unsaved_.players_entry(),
           .kept_names = unsaved_.kept_names(),
           .keep_failure = keep_failure};
  return save_;
}

const SaveState& Game::take_in_kept() {
  if (kept_files(resolved_score_file(), kAbandonedTemporarySeconds).empty()) return save_;
  return save_table();
}

const SaveState& Game::retry_save(std::chrono::milliseconds wait) {
  if (save_.saved()) return save_;
  return save_table(wait);
}

void Game::lay_out_table() {
  shown_entries_.clear();
  for (int r = 1; r <= kRules.ranks_shown && r <= table_.count(); ++r) {
    const ScoreEntry& entry = table_.entry(table_.count() - r);
    shown_entries_.push_back(entry);
  }
}

int Game::rank_of(const ScoreEntry& entry) const {
  // A new entry stands above every line equal to it, so the first match
  // from the top is the one just added.
  for (int i = table_.count() - 1; i >= 0; --i)
    if (table_.entry(i) == entry) return table_.count() - i;
  return 0;
}

RecordOutcome Game::confirm_name(const std::string& typed_name) {
  RecordOutcome outcome;
  if (name_entry_shown_) {
    outcome.entry = table_.add_entry(finished_score_, typed_name, NameFrom::Player);
    outcome.recorded = true;
    unsaved_.recorded({outcome.entry.score, outcome.entry.name});
    lay_out_table();
    outcome.save = save_table();
    outcome.rank = rank_of(outcome.entry);
  }
  game_over_shown_ = false;
  name_entry_shown_ = false;
  outcome.deal = deal();
  return outcome;
}

}  // namespace zorbatrix
