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

// The text typed into `name_field` as the game's single-byte Latin-1 text, handed
// over as it is: the table cleans a name where it records it.
std::string name_from_field(const QString& text);

}  // namespace zorbatrix
