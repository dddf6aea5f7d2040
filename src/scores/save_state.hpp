#pragma once

#include <string>
#include <vector>

namespace zorbatrix {

// Where the entries this game recorded stand with the score file: the one
// account of the saves that the game keeps, returns in its outcomes and the
// window tells. The entries themselves stay in the table, so any later save
// stores them.
struct SaveState {
  enum class Stand {
    Saved,    // the last save got through: the file holds every entry
    Waiting,  // another game holds the file's lock; every entry is kept on disk until it lets go
    Kept,     // the save failed; every entry is kept beside the file for the next save
    Failed,   // the save failed and an entry could not be kept: it lives in the table alone
  };
  Stand stand = Stand::Saved;
  std::string why;  // what stopped the last save; empty once one got through
  int error = 0;    // the C library's error number behind `why`, 0 when none
  // The last try found the lock held by another game: worth trying again soon.
  bool lock_held = false;
  bool players_entry = false;           // one of the entries waiting is the player's own, recorded in this game
  std::vector<std::string> kept_names;  // the files they wait in, without their folder
  std::string keep_failure;             // why an entry could not be kept

  bool saved() const { return stand == Stand::Saved; }
  // Not saved, for a reason other than another game's lock: the player
  // hears of it at once.
  bool failed_now() const { return !saved() && !lock_held; }
};

}  // namespace zorbatrix
