#pragma once

namespace zorbatrix {

// What the player can ask of the window, by the menu or by a key. The first
// five are the pop-up menu's items, numbered as the menu lays them out and
// as their controls are named (`Menu(1)` is "New game"); "Game" opens the
// menu.
enum class Command { Game = 0, NewGame = 1, About = 2, Exit = 3, CheckForUpdates = 4, ToggleSymbols, HowToPlay };

inline constexpr int kMenuItems = 5;

}  // namespace zorbatrix
