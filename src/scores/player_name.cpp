/*
 * Cleans names typed by a player or read back from the score file.
 */
#include "scores/player_name.hpp"

#include <algorithm>

namespace zorbatrix {

namespace {
constexpr char32_t kLastLatin1 = 0xFF;
}  // namespace

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string single_byte_text(std::u32string_view typed) {
  std::string text;
  text.reserve(typed.size());
  // Code points above 0xFF cannot fit in one byte, so each becomes '?'.
  for (const char32_t c : typed) text += c > kLastLatin1 ? '?' : static_cast<char>(c);
  return text;
}

std::string clean_name(std::string_view name, NameFrom from) {
  std::string kept;
  for (const char c : name) {
    if (!is_control(static_cast<unsigned char>(c))) kept += c;
  }
  // The cut comes before the trim, so leading spaces count toward the limit: with a limit of 5, "
  // Ann  " keeps "  Ann" and trims to "Ann".
  kept.resize(std::min(kept.size(), static_cast<std::size_t>(kRules.longest_name)));
  const auto first = kept.find_first_not_of(' ');
  const auto last = kept.find_last_not_of(' ');
  std::string cleaned = first == std::string::npos ? std::string() : kept.substr(first, last - first + 1);
  if (cleaned.empty() && from == NameFrom::Player) return std::string(kAnonymous);
  return cleaned;
}

}  // namespace zorbatrix
