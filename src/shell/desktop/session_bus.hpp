#pragma once

namespace zorbatrix::session_bus {

// With no session bus to be found, the bus libraries (Qt's screen reader
// bridge, SDL's) would each start one of their own through dbus-launch, and
// that bus outlives the game until the X server ends. Says instead that
// there is none. Call before Qt and before any thread starts: it sets the
// environment.
void never_start_one();

}  // namespace zorbatrix::session_bus
