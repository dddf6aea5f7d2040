#pragma once

namespace zorbatrix {

// Makes sure the C library's character set for the player's locale is UTF-8
// before Qt starts, by setting LC_CTYPE to C.UTF-8 in the environment when it
// is not (LANG unset, C, POSIX, a locale that is not generated). Qt needs
// UTF-8 and otherwise switches by itself, printing four lines on every start.
// Every other part of the player's locale stays as it was.
void use_utf8_characters();

}  // namespace zorbatrix
