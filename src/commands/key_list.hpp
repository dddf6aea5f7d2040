#pragma once

#include <span>

#include "common/phrase.hpp"

// Every key the game answers to and what it does, in one table: the
// keyboard binds each row's keys from its English names, read as Qt reads
// key names ("F2, Ctrl+N"); --help prints it in the player's language, the
// manual page's KEYS section and the README's table are made from it, and
// the How-to-play window shows it.
namespace zorbatrix {

// What a row's keys do: the main window's commands and its menu (from the
// About and How-to-play windows too), full screen, Exit from any of the
// game's windows, the cursor moved and clicked on the field, OK on the
// game-over panel, the About and How-to-play windows closed (or, where none
// is, full screen left).
enum class KeyAction {
  HowToPlay,
  About,
  NewGame,
  ToggleSymbols,
  FullScreen,
  Exit,
  OpenMenu,
  MoveCursor,
  ClickCursor,
  PressOk,
  CloseWindow,
};

struct KeyBinding {
  Marked keys;  // as the player's keyboard labels them: "F2, Ctrl+N"
  Marked does;
  KeyAction action;
};

namespace key_texts {

// Heads the keys in the --help text.
inline constexpr Marked heading = MARKED_TEXT("keys", "Keys:");

inline constexpr KeyBinding list[] = {
    //: Key names as the keyboard labels them; the keys themselves stay the same
    {MARKED_TEXT("keys", "F1"), MARKED_TEXT("keys", "How to play"), KeyAction::HowToPlay},
    //: Key names as the keyboard labels them (Ctrl is Strg on a German one)
    {MARKED_TEXT("keys", "Ctrl+I"), MARKED_TEXT("keys", "Info.... (the About window)"), KeyAction::About},
    {MARKED_TEXT("keys", "F2, Ctrl+N"), MARKED_TEXT("keys", "New game"), KeyAction::NewGame},
    {MARKED_TEXT("keys", "F3"), MARKED_TEXT("keys", "symbols on the balls, on or off (kept for the next start)"),
     KeyAction::ToggleSymbols},
    {MARKED_TEXT("keys", "F11"), MARKED_TEXT("keys", "full screen, on or off"), KeyAction::FullScreen},
    {MARKED_TEXT("keys", "Ctrl+Q"), MARKED_TEXT("keys", "Exit"), KeyAction::Exit},
    {MARKED_TEXT("keys", "F10, Alt+G"),
     MARKED_TEXT("keys", "open the menu; Up/Down move the highlight, Enter chooses, Escape closes"),
     KeyAction::OpenMenu},
    {MARKED_TEXT("keys", "arrow keys"),
     MARKED_TEXT("keys",
                 "move the cursor (a black and white square band around the ball) to the nearest ball that way, "
                 "over empty places"),
     KeyAction::MoveCursor},
    {MARKED_TEXT("keys", "Home, End"), MARKED_TEXT("keys", "the first, the last ball of the row"),
     KeyAction::MoveCursor},
    {MARKED_TEXT("keys", "Space, Enter"),
     MARKED_TEXT("keys", "click the ball under the cursor: select its group, remove it, blast the bomb"),
     KeyAction::ClickCursor},
    // The same two keys where the game-over panel stands: Enter first, as
    // the name entry takes it.
    {MARKED_TEXT("keys", "Enter, Space"),
     MARKED_TEXT("keys", "OK on the game-over panel; with the name entry, type the name and press Enter"),
     KeyAction::PressOk},
    {MARKED_TEXT("keys", "Escape"),
     MARKED_TEXT("keys", "closes the About and How to play windows; leaves full screen when nothing else is open"),
     KeyAction::CloseWindow},
};

}  // namespace key_texts

// The keys, in the order they are told.
constexpr std::span<const KeyBinding> key_list() { return key_texts::list; }

}  // namespace zorbatrix
