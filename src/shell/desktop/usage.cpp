#include "shell/desktop/usage.hpp"

#include <QStringList>

#include <algorithm>

#include "commands/key_list.hpp"
#include "shell/desktop/translations.hpp"

namespace zorbatrix::usage {

namespace {

constexpr int kIndent = 2;
constexpr int kGap = 2;

// `text` broken at blanks into lines of at most `width` characters, each
// after the first indented by `indent`; a word longer than a line has one
// of its own.
QString wrapped(const QString& text, int first_column, int indent, int width) {
  QString out;
  int column = first_column;
  bool line_empty = true;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    if (!line_empty && column + 1 + word.size() > width) {
      out += u'\n' + QString(indent, u' ');
      column = indent;
      line_empty = true;
    }
    if (!line_empty) {
      out += u' ';
      ++column;
    }
    out += word;
    column += static_cast<int>(word.size());
    line_empty = false;
  }
  return out;
}

}  // namespace

QString text(int width) {
  QString out = translations::text(Phrase{options});
  out += u'\n' + translations::text(Phrase{key_texts::heading}) + u'\n';
  QStringList keys;
  for (const KeyBinding& key : key_list()) keys.append(translations::text(Phrase{key.keys}));
  qsizetype key_width = 0;
  for (const QString& name : keys) key_width = std::max(key_width, name.size());
  const int does_column = kIndent + static_cast<int>(key_width) + kGap;
  for (std::size_t i = 0; i < key_list().size(); ++i) {
    const QString& name = keys.at(static_cast<qsizetype>(i));
    out += QString(kIndent, u' ') + name.leftJustified(key_width + kGap);
    out += wrapped(translations::text(Phrase{key_list()[i].does}), does_column, does_column, width) + u'\n';
  }
  return out;
}

QString refused(const std::string& word) {
  // The word as the terminal gave it, not as the game's single-byte texts are.
  const bool option = word.starts_with('-');
  return translations::text(Phrase{option ? unknown_option : unexpected_word})
      .arg(QString::fromLocal8Bit(word.data(), static_cast<qsizetype>(word.size())));
}

}  // namespace zorbatrix::usage
