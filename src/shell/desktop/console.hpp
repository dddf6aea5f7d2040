#pragma once

#include <string>

namespace zorbatrix::console {

// A normal run prints nothing; a start that cannot open a display ends
// with one line saying so and a non-zero status instead of Qt's abort.
// Once started, Qt's own messages are dropped, all but a fatal one.
// Call begin_start_up() before the application object is made and
// end_start_up() once it stands.
void begin_start_up();
// The display and the window system the command line named (-display,
// -platform), which the line tells of in place of the environment's.
void asked_for(const std::string& display, const std::string& platform);
void end_start_up();

// One line on stderr, "zorbatrix: " and the text, for what the player must know.
void warn(const std::string& text);

}  // namespace zorbatrix::console
