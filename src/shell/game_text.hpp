#pragma once

#include <QList>
#include <QString>
#include <string>

// The game keeps its texts (captions, names, table lines) as single-byte
// Latin-1 text; these are the two crossings between it and Qt's strings.
namespace zorbatrix {

// A text of the game as the window shows it.
inline QString latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The name typed into `Text1` as the game keeps names: single-byte Latin-1
// text. Control characters (tab, line breaks and the like) are left out, a
// character beyond Latin-1 becomes "?", and the name ends after 15
// characters, never inside one.
std::string name_from_field(const QString& text);

}  // namespace zorbatrix
