#pragma once

#include "common/phrase.hpp"

// What the player reads and hears about the symbols on the balls, in one
// place; each is translated where it is shown.
namespace zorbatrix::symbol_texts {

inline constexpr Marked turned_on = MARKED_TEXT("symbols", "Symbols on");
inline constexpr Marked turned_off = MARKED_TEXT("symbols", "Symbols off");

// Added to the main window's description for a screen reader.
inline constexpr Marked key_help = MARKED_TEXT("symbols", "F3 shows or hides a symbol on each ball.");

inline constexpr Marked usage =
    MARKED_TEXT("symbols",
                "Usage: zorbatrix [--symbols | --no-symbols]\n"
                "\n"
                "Clear the field of coloured balls by removing groups of the same colour.\n"
                "\n"
                "  --symbols     show a symbol on each ball, so that no two kinds differ by colour alone\n"
                "  --no-symbols  show the balls without symbols\n"
                "  --help        show this text and end\n"
                "\n"
                "F3 turns the symbols on or off during play; the choice is kept for the next start.\n");

}  // namespace zorbatrix::symbol_texts
