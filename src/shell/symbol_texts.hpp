#pragma once

// What the player reads and hears about the symbols on the balls, in one
// place so that it is translated in one place.
namespace zorbatrix::symbol_texts {

inline constexpr const char* turned_on = "Symbols on";
inline constexpr const char* turned_off = "Symbols off";

// Added to the main window's description for a screen reader.
inline constexpr const char* key_help = "F3 shows or hides a symbol on each ball.";

inline constexpr const char* usage =
    "Usage: zorbatrix [--symbols | --no-symbols]\n"
    "\n"
    "Clear the field of coloured balls by removing groups of the same colour.\n"
    "\n"
    "  --symbols     show a symbol on each ball, so that no two kinds differ by colour alone\n"
    "  --no-symbols  show the balls without symbols\n"
    "  --help        show this text and end\n"
    "\n"
    "F3 turns the symbols on or off during play; the choice is kept for the next start.\n";

}  // namespace zorbatrix::symbol_texts
