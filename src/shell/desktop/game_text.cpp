/*
 * Turns the name typed into the field into the game's single-byte text, one code point at a time.
 */
#include "shell/desktop/game_text.hpp"

#include "scores/player_name.hpp"

namespace zorbatrix {

std::string name_from_field(const QString& text) {
  // As code points, so a character outside UTF-16's basic plane arrives as one character, not a
  // surrogate pair.
  const QList<uint> code_points = text.toUcs4();
  return single_byte_text(std::u32string(code_points.begin(), code_points.end()));
}

}  // namespace zorbatrix
