#pragma once

#include <string>

#include "scores/score_file.hpp"

namespace zorbatrix {

// Whether the table in memory holds entries the file may not: set by a
// save that did not get through, cleared by one that did. The entries
// themselves stay in the table, so any later save stores them.
struct PendingSave {
  bool pending = false;
  bool busy = false;  // the last try found the lock held by another game
  std::string why;    // what stopped the last try
  int error = 0;      // the C library's error number behind it, 0 when none

  void tried(const SaveOutcome& outcome) {
    pending = !outcome;
    busy = outcome.busy;
    why = outcome.why;
    error = outcome.error;
  }
};

}  // namespace zorbatrix
