#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "scores/save_state.hpp"

class QWidget;

namespace zorbatrix {

class Game;

// How it stands with the player's entry for the table: not saved yet but
// kept on disk, not saved, or saved after all. Each is told once, in a box
// that leaves the window free, and a box whose message is no longer true
// goes.
class SaveMessages {
 public:
  // `retry` runs when the player presses Retry.
  SaveMessages(QWidget* window, std::function<void()> retry);

  // Tells what changed since the last time; after a try the player asked
  // for (OK, Retry) a failure is told again.
  void tell(const SaveState& save, bool asked);
  // The game's end tries a pending save a last time and says on stderr
  // where an entry that is still not saved waits.
  static void last_try(Game& game);

 private:
  void show_box(int icon, const char* name, const QString& message, const QString& details);

  QWidget* window_;
  std::function<void()> retry_;
  SaveState::Stand told_ = SaveState::Stand::Saved;  // what the player was last told of their entry
  QPointer<QWidget> box_;
};

}  // namespace zorbatrix
