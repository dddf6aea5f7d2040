#include "common/lenient_number.hpp"

#include <cctype>
#include <cstdlib>
#include <string>

namespace zorbatrix {

namespace {
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

double val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digits_from = i;
  while (i < text.size() && is_digit(text[i])) ++i;
  bool any_digit = i > digits_from;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && is_digit(text[j])) ++j;
    if (j > i + 1) any_digit = true;
    if (any_digit) i = j;
  }
  if (!any_digit) return 0.0;
  return std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
}

}  // namespace zorbatrix
