// Symbols on the balls: F3 turns them on and off, the choice is kept for the
// next start, the command line overrides it, and a bad settings file is the
// default without a word.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "shell/announcer.hpp"
#include "shell/command_line.hpp"
#include "shell/controls.hpp"
#include "shell/main_window.hpp"
#include "shell/settings.hpp"
#include "support/keyboard_driving.hpp"

using zorbatrix::MainWindow;
using zorbatrix::testing::key;

namespace {

int messages = 0;
void count_message(QtMsgType, const QMessageLogContext&, const QString&) { ++messages; }

// The symbols the game starts with, given this command line.
bool symbols_at_start(std::vector<const char*> words) {
  words.insert(words.begin(), "zorbatrix");
  return zorbatrix::settings::symbols(
      zorbatrix::read_command_line(static_cast<int>(words.size()), words.data()).symbols);
}

QImage field_pixels(MainWindow& window) { return window.field()->grab().toImage(); }

}  // namespace

class SymbolsTest : public QObject {
  Q_OBJECT

  QTemporaryDir config_;

  void keep(const QByteArray& text) {
    QDir().mkpath(config_.filePath("zorbatrix"));
    QFile file(zorbatrix::settings::file_path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

 private slots:
  void init() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    QDir(config_.filePath("zorbatrix")).removeRecursively();
  }

  void f3_turns_the_symbols_on_and_off_and_off_is_the_field_as_it_was() {
    MainWindow window([](const std::string&) {}, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    key(window, Qt::Key_F2);
    QVERIFY(!window.symbols());
    const QImage plain = field_pixels(window);
    const auto* announcer = window.findChild<zorbatrix::Announcer*>();

    key(window, Qt::Key_F3);
    QVERIFY(window.symbols());
    QVERIFY(window.ball_sprite(1)->symbols());
    QCOMPARE(announcer->last(), QString("Symbols on"));
    QVERIFY(field_pixels(window) != plain);

    key(window, Qt::Key_F3);
    QVERIFY(!window.symbols());
    QCOMPARE(announcer->last(), QString("Symbols off"));
    QCOMPARE(field_pixels(window), plain);
  }

  void the_choice_is_kept_for_the_next_start() {
    QVERIFY(!symbols_at_start({}));
    {
      MainWindow window([](const std::string&) {}, nullptr);
      window.show();
      key(window, Qt::Key_F3);
    }
    QVERIFY(symbols_at_start({}));
    MainWindow next([](const std::string&) {}, nullptr);
    next.set_symbols(symbols_at_start({}));
    next.show();
    key(next, Qt::Key_F2);
    QVERIFY(next.ball_sprite(1)->symbols());
    key(next, Qt::Key_F3);
    QVERIFY(!symbols_at_start({}));
  }

  void the_command_line_overrides_the_kept_choice() {
    keep("symbols=off\n");
    QVERIFY(symbols_at_start({"--symbols"}));
    keep("symbols=on\n");
    QVERIFY(!symbols_at_start({"--no-symbols"}));
    QVERIFY(symbols_at_start({"--no-symbols", "--symbols"}));  // the last word counts
    QVERIFY(symbols_at_start({"-platform", "offscreen"}));     // Qt's own options leave it alone
  }

  void a_damaged_or_unreadable_file_is_the_default_and_says_nothing_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("folder");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("garbage") << QByteArray("\x00\xff\x13symbols=\xc3", 12) << false;
    QTest::newRow("unknown value") << QByteArray("symbols=yes\n") << false;
    QTest::newRow("too long") << QByteArray("symbols=on\n") + QByteArray(8192, 'x') << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
  }
  void a_damaged_or_unreadable_file_is_the_default_and_says_nothing() {
    QFETCH(QByteArray, text);
    QFETCH(bool, folder);
    if (folder) {
      QVERIFY(QDir().mkpath(zorbatrix::settings::file_path()));
    } else {
      keep(text);
    }
    messages = 0;
    const QtMessageHandler before = qInstallMessageHandler(count_message);
    const bool on = symbols_at_start({});
    MainWindow window([](const std::string&) {}, nullptr);
    window.set_symbols(on);
    window.show();
    key(window, Qt::Key_F2);
    key(window, Qt::Key_F3);  // a choice that cannot be written is not told either
    qInstallMessageHandler(before);
    QVERIFY(!on);
    QCOMPARE(messages, 0);
  }
};

QTEST_MAIN(SymbolsTest)
#include "symbols_widget_test.moc"
