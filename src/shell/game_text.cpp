/*
 * Converts a typed name into the game's single-byte Latin-1 form by skipping control characters,
 * turning anything past U+00FF into '?', and stopping at 15 kept characters.
 */
#include "shell/game_text.hpp"

namespace zorbatrix {

namespace {
constexpr int kNameLength = 15;
constexpr char32_t kLastLatin1 = 0xFF;

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
}  // namespace

std::string name_from_field(const QString& text) {
  std::string name;
  for (const char32_t c : text.toUcs4()) {
    if (is_control(c)) continue;
    name += c > kLastLatin1 ? '?' : static_cast<char>(c);
    // Each kept character adds one byte, so the size counts characters; skipped control characters
    // never count toward the 15.
    if (static_cast<int>(name.size()) == kNameLength) break;
  }
  return name;
}

}  // namespace zorbatrix
