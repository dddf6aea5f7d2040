#pragma once

namespace zorbatrix::stop_signals {

// SIGTERM (log-out, shutdown), SIGHUP and SIGINT end the game as "Exit"
// does: the event loop returns and the game's end runs, so nothing is
// lost. A second such signal while the end runs ends the process at once,
// and so does the first when the end has not come a few seconds after it.
// Call once the application object stands.
void end_the_game_on_them();

// Once the game's end has run: when one of them ended it, ends the process
// as that signal does, so that whatever started the game sees it (a shell,
// status 128 + its number), not a success. Returns when none did.
void end_as_the_signal_says();

}  // namespace zorbatrix::stop_signals
