#pragma once

#include <string>
#include <utility>
#include <vector>

// The game writes what a player reads or hears in English, its own language;
// the window shows it in the player's. lupdate finds the texts by these two
// marks (it reads them as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP), and the
// window looks each one up in the context given with it.
#define MARKED_TEXT(context, text) \
  ::zorbatrix::Marked { context, text }
// A text that counts something with %n; each language has its own forms.
#define MARKED_COUNT(context, text) \
  ::zorbatrix::Marked { context, text }

namespace zorbatrix {

struct Marked {
  const char* context;
  const char* text;
};

// One whole sentence or caption: a marked English text, the values for its
// %1, %2, ... and the count for its %n. Translated whole, so each language
// orders the words its own way.
struct Phrase {
  Phrase(Marked text, std::vector<std::string> values = {}, int n = -1, const char* english_for_one = nullptr)
      : marked(text), args(std::move(values)), count(n), english_one(english_for_one) {}

  Marked marked;
  std::vector<std::string> args;
  int count;  // -1: nothing counted
  // English for a count of one, where it differs from `marked`'s: English
  // needs no translation file, so its singular stands here.
  const char* english_one;
};

// The English text to fill in: the one for a count of one where it has one.
const char* english_text(const Phrase& phrase);

// The phrase in English: each %1..%9 and %n replaced in one pass, so a value
// that holds a % sign (a player's name) is never replaced in turn.
std::string english(const Phrase& phrase);

// Puts `args` (and `count` for %n, when >= 0) into `text` in one pass.
std::string fill_in(const std::string& text, const std::vector<std::string>& args, int count = -1);

}  // namespace zorbatrix
