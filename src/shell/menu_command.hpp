#pragma once

namespace zorbatrix {

// The pop-up menu's items, numbered as the menu lays them out and as their
// controls are named (`Menu(1)` is "New game"). "Game" opens the menu.
enum class MenuCommand { Game = 0, NewGame = 1, About = 2, Exit = 3, CheckForUpdates = 4 };

inline constexpr int kMenuItems = 5;

}  // namespace zorbatrix
