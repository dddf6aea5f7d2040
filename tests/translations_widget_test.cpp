// The window in each of the game's languages: the menu, the game-over panel
// with its name prompt, the bonus caption and the spoken news come from the
// language's .ts file. In English (an English, C or unknown locale) every
// text is the game's own and every pixel the same as with nothing loaded.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

#include "commands/key_list.hpp"
#include "common/backdrop_pieces.hpp"
#include "common/rules.hpp"
#include "game/game.hpp"
#include "shell/desktop/announcer.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/views/pictures.hpp"
#include "shell/views/popup_menu.hpp"
#include "shell/windows/how_to_play.hpp"
#include "shell/windows/main_window.hpp"
#include "support/game_setup.hpp"

using zorbatrix::GameSetup;
using zorbatrix::MainWindow;
namespace translations = zorbatrix::translations;

namespace {

// The translation of `source` in `context`, as the language's .ts file
// holds it.
QString from_ts(const QString& language, const QString& context, const QString& source) {
  QFile file(QStringLiteral(ZORBATRIX_TS_FOLDER "/zorbatrix_%1.ts").arg(language));
  if (!file.open(QIODevice::ReadOnly)) qFatal("no %s", qPrintable(file.fileName()));
  QXmlStreamReader xml(&file);
  QString in_context, message_source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) in_context = xml.readElementText();
    if (xml.name() == QLatin1String("source")) message_source = xml.readElementText();
    if (xml.name() == QLatin1String("translation") && in_context == context && message_source == source)
      return xml.readElementText();
  }
  qFatal("%s has no %s in %s", qPrintable(file.fileName()), qPrintable(source), qPrintable(context));
  return {};
}

// The window with the menu open and the game-over panel showing its name
// prompt and the bonus caption, as far as the game's state can show it all
// at once.
std::unique_ptr<MainWindow> window_showing_everything() {
  auto window = std::make_unique<MainWindow>([](const std::string&) {});
  zorbatrix::Game& game = window->game();
  GameSetup::bonus_message_shown(game) = true;
  GameSetup::game_over_shown(game) = true;
  GameSetup::name_entry_shown(game) = true;
  window->show_state();
  window->menu().hover(zorbatrix::Command::Game);
  return window;
}

QString text_of(const MainWindow& window, const char* name) {
  const QObject* control = window.findChild<QObject*>(name);
  if (!control) qFatal("no control %s", name);
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  return qobject_cast<const QPushButton*>(control)->text();
}

// Each control checked, its context and English source.
struct Shown {
  const char* control;
  const char* context;
  const char* english;
};
const Shown kShown[] = {
    {"Menu(0)", "zorbatrix::MainWindow", "Game"},
    {"Menu(1)", "zorbatrix::MainWindow", "New game"},
    {"Menu(2)", "zorbatrix::MainWindow", "Info...."},
    {"Menu(3)", "zorbatrix::MainWindow", "Exit"},
    {"Menu(4)", "zorbatrix::MainWindow", "Check for updates..."},
    {"Label4", "zorbatrix::MainWindow", "Game over!"},
    {"Label5(0)", "zorbatrix::MainWindow", " Please enter your name:"},
    {"Command2(0)", "zorbatrix::MainWindow", "OK"},
    {"Label6", "zorbatrix::MainWindow", "Please visit :"},
    {"lblcur", "captions", "TOTAL CLEANUP BONUS +%1"},
};

QString filled(QString text) { return text.replace(QLatin1String("%1"), QLatin1String("100")); }

QImage grab(MainWindow& window) { return window.grab().toImage(); }

// The backdrop as the picture generator drew it whole, at the scale the test
// runs at: in English, or in the language named.
QImage drawn_backdrop(const QString& language) {
  const QString name = language.isEmpty() ? QStringLiteral("backdrop") : QStringLiteral("backdrop_") + language;
  const QString scale = qApp->devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
  const QImage image(QStringLiteral(ZORBATRIX_PICTURES_FOLDER "/%1%2.png").arg(name, scale));
  if (image.isNull()) qFatal("no %s%s.png", qPrintable(name), qPrintable(scale));
  return image.convertToFormat(QImage::Format_RGB32);
}

// The field covers its place on the backdrop for good, so the game stores
// and paints the backdrop only around it: black there, for comparing. In
// the window's own units, as the image's pixel ratio (2 from an @2x file) says.
QImage around_field(QImage backdrop) {
  const auto& field = zorbatrix::backdrop_pieces::kField;
  QPainter(&backdrop).fillRect(field.x, field.y, field.width, field.height, Qt::black);
  return backdrop;
}

}  // namespace

class TranslationsWidgetTest : public QObject {
  Q_OBJECT

  QImage untranslated_;

 private slots:
  void initTestCase() {
    // Nothing loaded yet: the window exactly as the game draws it.
    untranslated_ = grab(*window_showing_everything());
  }

  void each_language_shows_its_own_texts_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringLiteral(ZORBATRIX_LANGUAGES).split(u','))
      QTest::newRow(qPrintable(language)) << language;
  }
  void each_language_shows_its_own_texts() {
    QFETCH(QString, language);
    // As the desktop hands it over: the country first, then the language.
    QCOMPARE(translations::use({language + QLatin1String("-XX"), language}, {ZORBATRIX_QM_FOLDER}), language);
    const auto window = window_showing_everything();
    int differ = 0;
    for (const Shown& shown : kShown) {
      const QString expected = filled(from_ts(language, shown.context, shown.english));
      QCOMPARE(text_of(*window, shown.control), expected);
      differ += expected != filled(shown.english);
    }
    QVERIFY2(differ >= 8, "most texts should read differently from the English");
    window->run(zorbatrix::Command::NewGame);
    QCOMPARE(window->announcer().last(), from_ts(language, "news", "New game. Score 0."));
    QVERIFY(grab(*window_showing_everything()) != untranslated_);
    // The How-to-play window: its title as the keys' list names it, its
    // headings and its table of keys in the language too.
    window->run(zorbatrix::Command::HowToPlay);
    zorbatrix::HowToPlayWindow* help = window->how_to_play();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), from_ts(language, "keys", "How to play"));
    for (const char* heading : {"The aim", "The bomb", "Keys", "Your files"})
      QVERIFY2(help->text().contains(from_ts(language, "zorbatrix::HowToPlayWindow", heading)), heading);
    for (const zorbatrix::KeyBinding& key : zorbatrix::key_list())
      QVERIFY2(help->text().contains(from_ts(language, "keys", key.does.text)), key.does.text);
    // The bomb's time as the language writes a number: 2,5 where English writes 2.5.
    const QString seconds = QLocale(language).toString(zorbatrix::bomb_milliseconds() / 1000.0);
    QVERIFY2(help->text().contains(" " + seconds + " "), qPrintable(seconds));
  }

  // The window paints the English backdrop with the language's words laid
  // over it: the same pixels as the whole backdrop drawn in that language.
  void backdrop_words_in_place_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : QStringLiteral(ZORBATRIX_LANGUAGES).split(u','))
      QTest::newRow(qPrintable(language)) << language;
  }
  void backdrop_words_in_place() {
    QFETCH(QString, language);
    translations::use({language.isEmpty() ? QStringLiteral("en") : language}, {ZORBATRIX_QM_FOLDER});
    const QImage drawn = around_field(drawn_backdrop(language));
    QImage shown(drawn.size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    shown.setDevicePixelRatio(qApp->devicePixelRatio());
    {
      QPainter painter(&shown);
      zorbatrix::pictures::paint_backdrop(painter);
    }
    QCOMPARE(shown, drawn);
    if (!language.isEmpty()) QVERIFY(shown != around_field(drawn_backdrop({})));
  }

  // The game keeps a name as single-byte text; it is told as typed.
  void a_recorded_name_is_told_as_typed_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
  }
  void a_recorded_name_is_told_as_typed() {
    QFETCH(QString, language);
    translations::use({language}, {ZORBATRIX_QM_FOLDER});
    MainWindow window([](const std::string&) {});
    GameSetup::score(window.game()) = 70;
    GameSetup::game_over_shown(window.game()) = true;
    GameSetup::name_entry_shown(window.game()) = true;
    window.show_state();
    window.findChild<QLineEdit*>("Text1")->setText(QStringLiteral("Zoë 100%2"));
    window.confirm_name();
    QVERIFY2(window.announcer().last().contains(QStringLiteral("Zoë 100%2, ")), qPrintable(window.announcer().last()));
  }

  void english_loads_nothing_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("en-US") << QStringList{"en-US", "en"};
    QTest::newRow("en-GB before German") << QStringList{"en-GB", "de-DE", "de"};
    QTest::newRow("C") << QStringList{"C"};
    QTest::newRow("unknown") << QStringList{"xx-YY", "xx"};
    QTest::newRow("none") << QStringList{};
  }
  void english_loads_nothing() {
    QFETCH(QStringList, languages);
    translations::use({"de"}, {ZORBATRIX_QM_FOLDER});  // so that English must undo it
    QCOMPARE(translations::use(languages, {ZORBATRIX_QM_FOLDER}), QString());
    const auto window = window_showing_everything();
    for (const Shown& shown : kShown) QCOMPARE(text_of(*window, shown.control), filled(shown.english));
    QCOMPARE(grab(*window), untranslated_);
  }
};

QTEST_MAIN(TranslationsWidgetTest)
#include "translations_widget_test.moc"
