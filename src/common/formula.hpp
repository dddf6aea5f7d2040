#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A rule written as a formula in n, as a player reads it: "n * (n - 1)".
// The game computes with the same text the help prints, so the two cannot
// tell different stories. It reads whole numbers, n, + - * and brackets.
namespace zorbatrix::formula {

namespace detail {

// Recursive descent over the text: a sum of products of factors.
class Reader {
 public:
  constexpr Reader(std::string_view text, long long n) : text_(text), n_(n) {}

  constexpr std::optional<long long> whole() {
    const long long value = sum();
    skip_blanks();
    if (failed_ || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  constexpr long long sum() {
    long long value = product();
    while (true) {
      if (take('+')) {
        value += product();
      } else if (take('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  constexpr long long product() {
    long long value = factor();
    while (take('*')) value *= factor();
    return value;
  }

  constexpr long long factor() {
    if (take('(')) {
      const long long value = sum();
      if (!take(')')) failed_ = true;
      return value;
    }
    if (take('n')) return n_;
    if (at_ < text_.size() && is_digit(text_[at_])) {
      long long value = 0;
      while (at_ < text_.size() && is_digit(text_[at_])) value = value * 10 + (text_[at_++] - '0');
      return value;
    }
    failed_ = true;
    return 0;
  }

  constexpr bool take(char c) {
    skip_blanks();
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  constexpr void skip_blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  std::size_t at_ = 0;
  long long n_;
  bool failed_ = false;
};

}  // namespace detail

// The formula's value for `n`; nothing when the text is no formula.
constexpr std::optional<long long> value(std::string_view formula, long long n) {
  return detail::Reader(formula, n).whole();
}

// The formula with the signs its reader expects: `times` for *, `minus` for -.
inline std::string written(std::string_view formula, std::string_view times, std::string_view minus) {
  std::string out;
  for (const char c : formula) {
    if (c == '*') {
      out += times;
    } else if (c == '-') {
      out += minus;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace zorbatrix::formula
