// Fills the desktop entry and the AppStream metadata with their texts, in
// English and in every language the game is translated into, so that a
// translator's .ts file is the one place a language's words live. A text's
// %1 is what removing a group is worth, as the game's rules have it.
//
// A template line holding one {{key}} is written once in English, then once
// per language whose translation of that text is finished: a desktop entry's
// "Key=" becomes "Key[de]=", an XML element "<p>" becomes "<p xml:lang="de">".
//
// A line holding {{releases}} becomes one <release> element for each
// "## <version> (<date>)" entry of the change log given with --releases,
// newest first: the text under the heading as its paragraph, its "- " items
// (without their full stops, as software centres want) as its list, so the
// metadata never falls behind the project's version or date.
//
// Usage: desktop_texts [--releases <CHANGELOG.md>] <template> <output> [<language>=<file.qm> ...]

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "common/formula.hpp"
#include "common/rules.hpp"

namespace {

// The context every text is filed under in the .ts files.
constexpr const char* kContext = "Desktop";

struct Text {
  const char* key;
  const char* english;
};

// The texts the desktop shows before the game starts: the menu entry, then a
// software centre's page.
constexpr Text kTexts[] = {
    //: The game's name; most languages keep it as it is
    {"name", QT_TRANSLATE_NOOP("Desktop", "Zorbatrix")},
    //: What kind of program this is, in a desktop's menu
    {"generic_name", QT_TRANSLATE_NOOP("Desktop", "Puzzle Game")},
    //: The tooltip in a desktop's menu
    {"comment",
     QT_TRANSLATE_NOOP(
         "Desktop",
         "Clear the field of coloured balls by removing groups of the same colour, with the mouse or the keyboard")},
    //: Words a desktop's search matches, each ended by a semicolon, no spaces around them
    {"keywords",
     QT_TRANSLATE_NOOP("Desktop", "puzzle;balls;colours;groups;bomb;keyboard;screen reader;accessibility;")},
    //: The menu entry's second way to start: with a symbol on each ball, for players who cannot tell the colours apart
    {"action_symbols", QT_TRANSLATE_NOOP("Desktop", "Play with Symbols on the Balls")},
    //: One line in a software centre, no full stop
    {"summary", QT_TRANSLATE_NOOP("Desktop", "Clear the field of coloured balls, group by group")},
    //: First paragraph of a software centre's description
    {"description_1",
     QT_TRANSLATE_NOOP("Desktop",
                       "Zorbatrix is a puzzle game played with the mouse or entirely from the keyboard. The field "
                       "holds eleven columns and twelve rows of balls in five colours. A click on a ball selects its "
                       "group, the balls of the same colour joined to it left, right, above and below, and shows what "
                       "removing the group is worth: %1 points for n balls. A second click removes the "
                       "group; the balls above fall down and emptied columns gather at the left.")},
    //: Second paragraph of a software centre's description
    {"description_2",
     QT_TRANSLATE_NOOP("Desktop",
                       "Now and then a ball turns into a bomb for a moment: click it to blast away the balls around "
                       "it. Clearing the whole field earns a bonus. The game is over when no two balls of the same "
                       "colour touch, and a good score earns a place in the high-score table. A screen reader such as "
                       "Orca reads out the field, the score and the high-score table.")},
    //: The caption of the game's screenshot in a software centre, at most 50 characters
    {"caption", QT_TRANSLATE_NOOP("Desktop", "A group selected and what it is worth")},
};

struct Language {
  QString code;
  std::unique_ptr<QTranslator> translator;
};

QString xmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// The words with the rules put in, where the English leaves a place for them.
QString filled(const QString& words, const Text& text) {
  if (!QString::fromUtf8(text.english).contains(QStringLiteral("%1"))) return words;
  return words.arg(
      QString::fromStdString(zorbatrix::formula::written(zorbatrix::kRules.group_value, "\u00d7", "\u2212")));
}

struct Release {
  QString version;
  QString date;
  QString summary;
  QStringList items;
};

// The entries of a change log written as CHANGELOG.md is: "## 1.2.3 (2026-12-13)"
// headings, "- " items whose further lines are indented. Markdown's code
// marks are dropped; software centres show plain text.
std::vector<Release> readReleases(const QString& changelog, bool* ok) {
  std::vector<Release> releases;
  QFile file(changelog);
  *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
  if (!*ok) {
    std::fprintf(stderr, "desktop_texts: cannot read %s\n", qPrintable(changelog));
    return releases;
  }
  static const QRegularExpression heading(QStringLiteral("^## (\\S+) \\((\\d{4}-\\d{2}-\\d{2})\\)\\s*$"));
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const QRegularExpressionMatch match = heading.match(line);
    if (match.hasMatch()) {
      releases.push_back({match.captured(1), match.captured(2), {}, {}});
    } else if (releases.empty()) {
      continue;
    } else if (releases.back().items.isEmpty() && !line.trimmed().isEmpty() && !line.startsWith(u'-')) {
      releases.back().summary += (releases.back().summary.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
    } else if (line.startsWith(QStringLiteral("- "))) {
      releases.back().items.append(line.mid(2).trimmed());
    } else if (line.startsWith(QStringLiteral("  ")) && !releases.back().items.isEmpty()) {
      releases.back().items.last() += u' ' + line.trimmed();
    }
  }
  for (Release& release : releases) {
    for (QString& item : release.items) {
      item.remove(u'`');
      if (item.endsWith(u'.')) item.chop(1);
    }
  }
  *ok = !releases.empty() &&
        std::all_of(releases.begin(), releases.end(), [](const Release& release) { return !release.items.isEmpty(); });
  if (!*ok) std::fprintf(stderr, "desktop_texts: %s has no release with items\n", qPrintable(changelog));
  return releases;
}

QString releasesXml(const std::vector<Release>& releases, const QString& indent) {
  QString xml;
  for (const Release& release : releases) {
    xml += indent + QStringLiteral("<release version=\"%1\" date=\"%2\">\n").arg(release.version, release.date);
    xml += indent + QStringLiteral("  <description>\n");
    if (!release.summary.isEmpty())
      xml += indent + QStringLiteral("    <p>") + xmlEscaped(release.summary) + QStringLiteral("</p>\n");
    xml += indent + QStringLiteral("    <ul>\n");
    for (const QString& item : release.items)
      xml += indent + QStringLiteral("      <li>") + xmlEscaped(item) + QStringLiteral("</li>\n");
    xml += indent + QStringLiteral("    </ul>\n") + indent + QStringLiteral("  </description>\n");
    xml += indent + QStringLiteral("</release>\n");
  }
  return xml;
}

// The same line for another language, or nothing when it cannot carry one.
QString localised(const QString& prefix, const QString& code) {
  if (prefix.endsWith(u'=')) return prefix.chopped(1) + u'[' + code + QStringLiteral("]=");
  if (prefix.endsWith(u'>')) return prefix.chopped(1) + QStringLiteral(" xml:lang=\"") + code + QStringLiteral("\">");
  return {};
}

bool fill(const QString& templateFile, const QString& outputFile, const std::vector<Language>& languages,
          const std::vector<Release>& releases) {
  QFile in(templateFile);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "desktop_texts: cannot read %s\n", qPrintable(templateFile));
    return false;
  }
  const bool xml = templateFile.contains(QStringLiteral(".xml"));
  std::map<QString, const Text*> byKey;
  for (const Text& text : kTexts) byKey.emplace(QString::fromLatin1(text.key), &text);

  QString out;
  const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    const qsizetype open = line.indexOf(QStringLiteral("{{"));
    const qsizetype close = line.indexOf(QStringLiteral("}}"), open);
    if (open < 0 || close < 0) {
      out += line;
      if (i + 1 < lines.size()) out += u'\n';
      continue;
    }
    const QString key = line.mid(open + 2, close - open - 2);
    if (key == QStringLiteral("releases") && !releases.empty()) {
      out += releasesXml(releases, line.left(open));
      continue;
    }
    const auto found = byKey.find(key);
    if (found == byKey.end()) {
      std::fprintf(stderr, "desktop_texts: %s names no text {{%s}}\n", qPrintable(templateFile), qPrintable(key));
      return false;
    }
    const Text& text = *found->second;
    const QString prefix = line.left(open);
    const QString suffix = line.mid(close + 2);
    const auto written = [xml](const QString& words) { return xml ? xmlEscaped(words) : words; };
    const QString english = filled(QString::fromUtf8(text.english), text);
    out += prefix + written(english) + suffix + u'\n';
    for (const Language& language : languages) {
      const QString words = language.translator->translate(kContext, text.english);
      const QString other = localised(prefix, language.code);
      if (words.isEmpty() || other.isEmpty()) continue;
      out += other + written(filled(words, text)) + suffix + u'\n';
    }
  }

  QFile file(outputFile);
  const QByteArray bytes = out.toUtf8();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "desktop_texts: cannot write %s\n", qPrintable(outputFile));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  std::vector<Release> releases;
  if (args.size() > 2 && args.at(1) == QStringLiteral("--releases")) {
    bool ok = false;
    releases = readReleases(args.at(2), &ok);
    if (!ok) return 1;
    args.remove(1, 2);
  }
  if (args.size() < 3) {
    std::fprintf(stderr,
                 "usage: desktop_texts [--releases <CHANGELOG.md>] <template> <output> [<language>=<file.qm> ...]\n");
    return 2;
  }
  std::vector<Language> languages;
  for (qsizetype i = 3; i < args.size(); ++i) {
    const qsizetype equals = args.at(i).indexOf(u'=');
    auto translator = std::make_unique<QTranslator>();
    if (equals <= 0 || !translator->load(args.at(i).mid(equals + 1))) {
      std::fprintf(stderr, "desktop_texts: cannot load the translation %s\n", qPrintable(args.at(i)));
      return 1;
    }
    languages.push_back({args.at(i).left(equals), std::move(translator)});
  }
  return fill(args.at(1), args.at(2), languages, releases) ? 0 : 1;
}
