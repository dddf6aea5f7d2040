#pragma once

namespace zorbatrix::stop_signals {

// SIGTERM (log-out, shutdown), SIGHUP and SIGINT end the game as "Exit"
// does: the event loop returns and the game's end runs, so nothing is
// lost. A second such signal while the end runs ends the process at once.
// Call once the application object stands.
void end_the_game_on_them();

}  // namespace zorbatrix::stop_signals
