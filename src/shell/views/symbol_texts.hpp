#pragma once

#include "common/phrase.hpp"

// What the player reads and hears about the symbols on the balls, in one
// place; each is translated where it is shown.
namespace zorbatrix::symbol_texts {

inline constexpr Marked turned_on = MARKED_TEXT("symbols", "Symbols on");
inline constexpr Marked turned_off = MARKED_TEXT("symbols", "Symbols off");

// Added to the main window's description for a screen reader.
inline constexpr Marked key_help = MARKED_TEXT("symbols", "F3 shows or hides a symbol on each ball.");

}  // namespace zorbatrix::symbol_texts
