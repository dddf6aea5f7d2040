#include "shell/desktop/translations.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "shell/desktop/game_text.hpp"

namespace zorbatrix::translations {

namespace {

std::unique_ptr<QTranslator>& game_translator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& qt_translator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

void drop(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

// "de-DE" -> {"de_DE", "de"}: the file for the country first, then for the
// language.
QStringList file_names(const QString& language) {
  QString name = language;
  name.replace(u'-', u'_');
  const QString bare = name.section(u'_', 0, 0);
  return bare == name ? QStringList{name} : QStringList{name, bare};
}

bool is_english(const QString& language) {
  const QString bare = file_names(language).constLast();
  return bare == QLatin1String("en") || bare == QLatin1String("C");
}

// Loads `prefix<name>.qm` from the first folder that has it.
std::unique_ptr<QTranslator> load(const QString& prefix, const QString& name, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString file = folder + u'/' + prefix + name + QLatin1String(".qm");
    if (!QFileInfo::exists(file)) continue;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file)) return translator;
  }
  return nullptr;
}

}  // namespace

QString use(const QStringList& languages, const QStringList& folders) {
  drop(game_translator());
  drop(qt_translator());
  for (const QString& language : languages) {
    if (is_english(language)) return {};
    for (const QString& name : file_names(language)) {
      game_translator() = load(QStringLiteral("zorbatrix_"), name, folders);
      if (!game_translator()) continue;
      // Qt asks the translator installed last first: the game's, which
      // answers nearly every text, so Qt's own large file is searched only
      // for Qt's few words (a message box's buttons), and its pages stay
      // on disk.
      qt_translator() = load(QStringLiteral("qtbase_"), name, {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
      if (qt_translator()) QCoreApplication::installTranslator(qt_translator().get());
      QCoreApplication::installTranslator(game_translator().get());
      return name;
    }
  }
  return {};
}

QString language() { return game_translator() ? game_translator()->language() : QString(); }

QStringList program_folders() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program + QLatin1String("/" ZORBATRIX_TRANSLATIONS_FROM_PROGRAM), program + QLatin1String("/translations")};
}

QString text(const Phrase& phrase) {
  QString translated;
  if (game_translator())
    translated = game_translator()->translate(phrase.marked.context, phrase.marked.text, nullptr, phrase.count);
  // Filled in as UTF-8: the game's English is plain ASCII, its values (a
  // player's name, a number) its single-byte text.
  const std::string pattern = translated.isEmpty() ? std::string(english_text(phrase)) : translated.toStdString();
  std::vector<std::string> values;
  values.reserve(phrase.args.size());
  for (const std::string& value : phrase.args) values.push_back(latin1(value).toStdString());
  return QString::fromStdString(fill_in(pattern, values, phrase.count));
}

}  // namespace zorbatrix::translations
