#pragma once

#include <QString>

#include <string>

#include "common/phrase.hpp"

// What the game prints on the terminal about its command line, in the
// language in use.
namespace zorbatrix::usage {

inline constexpr Marked options =
    MARKED_TEXT("usage",
                "Usage: zorbatrix [--symbols | --no-symbols]\n"
                "       zorbatrix -h | --help | --version\n"
                "\n"
                "Clear the field of coloured balls by removing groups of the same colour.\n"
                "\n"
                "  --symbols     show a symbol on each ball, so that no two kinds differ by colour alone\n"
                "  --no-symbols  show the balls without symbols\n"
                "  -h, --help    show this text and end\n"
                "  --version     show the version and end\n"
                "\n"
                "F3 turns the symbols on or off during play; the choice is kept for the next start.\n");

inline constexpr Marked unknown_option = MARKED_TEXT("usage", "unknown option \"%1\"; see zorbatrix --help");
inline constexpr Marked unexpected_word =
    MARKED_TEXT("usage", "unexpected word \"%1\": the game takes options only; see zorbatrix --help");

// The --help text: the options, then every key and what it does, each key's
// text wrapped to `width` columns beside the keys.
QString text(int width = 79);

// The one line for a word the game does not take, without "zorbatrix: ".
QString refused(const std::string& word);

}  // namespace zorbatrix::usage
