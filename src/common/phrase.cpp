/*
 * Fills numbered and counted placeholders into texts and picks a phrase's English singular form.
 */
#include "common/phrase.hpp"

namespace zorbatrix {

std::string fill_in(const std::string& text, const std::vector<std::string>& args, int count) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // %n is filled only when a count is given; otherwise it is copied as written.
    if (text[i] == '%' && next == 'n' && count >= 0) {
      out += std::to_string(count);
      ++i;
    } else if (text[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
      out += args[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

const char* english_text(const Phrase& phrase) {
  // The singular text is used only for a count of exactly 1, and only where one is given.
  return phrase.count == 1 && phrase.english_one ? phrase.english_one : phrase.marked.text;
}

std::string english(const Phrase& phrase) { return fill_in(english_text(phrase), phrase.args, phrase.count); }

}  // namespace zorbatrix
