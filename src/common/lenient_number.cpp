#include "common/lenient_number.hpp"

#include <charconv>
#include <limits>

namespace zorbatrix {

namespace {
// Digits and the decimal point are the game's own, whatever the machine's locale.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double lenient_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  while (i < text.size() && is_digit(text[i])) ++i;
  const std::string_view whole = text.substr(start, i - start);
  bool any_digit = !whole.empty();
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && is_digit(text[j])) ++j;
    if (j > i + 1) any_digit = true;
    if (any_digit) i = j;
  }
  if (!any_digit) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Too many digits for a double: as large as it goes, or as near to 0.
    const bool large = whole.find_first_not_of('0') != std::string_view::npos;
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace zorbatrix
