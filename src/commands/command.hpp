#pragma once

namespace zorbatrix {

// What the player can ask of the window, by the menu or by a key. "Game"
// opens the menu; the menu's own commands are laid out in popup_menu.hpp.
enum class Command {
  Game,
  NewGame,
  About,
  Exit,
  CheckForUpdates,
  ToggleSymbols,
  HowToPlay,
  FullScreen,       // full screen on or off
  LeaveFullScreen,  // back to the window, if full screen
};

}  // namespace zorbatrix
