#pragma once

#include <QString>
#include <QStringList>

#include "common/phrase.hpp"

// The game in the player's language: its own translations and Qt's.
namespace zorbatrix::translations {

// Installs the translations for the first of `languages` (as
// QLocale::uiLanguages() lists them, best first) that is English or has the
// game's translation in one of `folders`; English, the game's own, loads
// nothing. Qt's own translation of that language comes too where Qt has one.
// Replaces what an earlier call installed. Returns the language loaded
// ("de"), empty for English.
QString use(const QStringList& languages, const QStringList& folders);

// The language in use as its translation names it ("de"), empty for English.
QString language();

// Where the program finds the game's translations: where the install puts
// them, and beside the program in the build tree.
QStringList program_folders();

// The phrase in the language in use.
QString text(const Phrase& phrase);

}  // namespace zorbatrix::translations
