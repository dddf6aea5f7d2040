#pragma once

#include <string>
#include <string_view>

#include "common/rules.hpp"

namespace zorbatrix {

// Names are single-byte (Latin-1) text of at most kRules.longest_name
// characters; the name field takes no more than a name holds.
inline constexpr std::string_view kAnonymous = "Anonymous";

// Characters a name never keeps: a tab would split it in the file, a line
// break the display's rows.
bool is_control(char32_t c);

// Typed characters as the game's single-byte text: a character beyond
// Latin-1 becomes "?", every other one stays as it is.
std::string single_byte_text(std::u32string_view typed);

// Where a name comes from: a player types it, or the file hands it back.
enum class NameFrom { File, Player };

// A name as the table keeps it: control characters left out, then the first
// kRules.longest_name characters with the spaces around them removed. A player's name that
// leaves nothing is recorded as "Anonymous".
std::string clean_name(std::string_view name, NameFrom from);

}  // namespace zorbatrix
