#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board.hpp"
#include "common/phrase.hpp"
#include "game/cues.hpp"
#include "game/outcomes.hpp"
#include "scores/save_state.hpp"

namespace zorbatrix {

// What the player is to hear and be told of one outcome, beyond the window
// redrawn from the game's state. The window presents every outcome through
// this, and only through this.
struct Presentation {
  CueList cues{};                // to start now, in order
  std::vector<Phrase> news{};    // for a screen reader, as one sentence
  bool news_after_deal = false;  // told once the screen reader is done with a new board
  bool focus_name_field = false;
  // A save was tried: the retries follow where it left the entries, and the
  // player hears how it stands with their entry when that changed, or at
  // once when they asked for the save.
  std::optional<SaveState> save{};
  bool save_asked = false;
};

Presentation presentation_of(const ClickOutcome& click);
// `board` is the board after the tick: it says where the changed ball stands.
Presentation presentation_of(const TickOutcome& tick, const Board& board);
Presentation presentation_of(const DealOutcome& deal);
Presentation presentation_of(const RecordOutcome& record);
// A save tried again, from the retry timer or by the player's asking.
Presentation presentation_of(const SaveState& retried, bool asked);

}  // namespace zorbatrix
