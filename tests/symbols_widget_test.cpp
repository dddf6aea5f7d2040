// Symbols on the balls: F3 turns them on and off, the choice is kept for the
// next start, the command line overrides it, and a bad settings file is the
// default without a word.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "shell/desktop/announcer.hpp"
#include "shell/desktop/command_line.hpp"
#include "shell/desktop/settings.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/field_view.hpp"
#include "shell/windows/main_window.hpp"
#include "support/keyboard_driving.hpp"

using zorbatrix::MainWindow;
using zorbatrix::testing::key;

namespace {

// Counts every Qt message logged while count_message is installed; the damaged-file test sets it
// to zero first and expects zero afterwards, so any warning at all fails that test.
int messages = 0;
void count_message(QtMsgType, const QMessageLogContext&, const QString&) { ++messages; }

// The symbols the game starts with, given this command line.
bool symbols_at_start(std::vector<const char*> words) {
  // read_command_line takes its first word as the program's name, as argv holds it, so one is put
  // in front; {"--symbols"} becomes {"zorbatrix", "--symbols"} with a count of 2.
  words.insert(words.begin(), "zorbatrix");
  // settings::symbols weighs the command line's answer against the kept file; the tests below show
  // that an explicit word wins over the file.
  return zorbatrix::settings::symbols(
      zorbatrix::read_command_line(static_cast<int>(words.size()), words.data()).symbols);
}

// The panel's own pixels, rendered from the widget rather than read off the screen, so two grabs
// of an unchanged field compare equal.
QImage field_pixels(MainWindow& window) { return window.field().panel()->grab().toImage(); }

}  // namespace

// init points XDG_CONFIG_HOME at this test's own temporary folder and clears the settings folder
// there, so every test starts with no kept choice and never touches the player's real settings.
class SymbolsTest : public QObject {
  Q_OBJECT

  QTemporaryDir config_;

  // keep assumes settings::file_path lies inside the "zorbatrix" folder under config_; the folder
  // is made first because the open does not create it.
  void keep(const QByteArray& text) {
    QDir().mkpath(config_.filePath("zorbatrix"));
    QFile file(zorbatrix::settings::file_path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

 private slots:
  // The folder is removed rather than emptied, so a pipe, link or folder a test planted at the
  // settings name is gone before the next test.
  void init() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    QDir(config_.filePath("zorbatrix")).removeRecursively();
  }

  // The field is grabbed after F2 and before the first F3, and that image is the one the second F3
  // must bring back pixel for pixel.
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
    QVERIFY(window.field().ball(1)->symbols());
    QCOMPARE(announcer->last(), QString("Symbols on"));
    QVERIFY(field_pixels(window) != plain);

    key(window, Qt::Key_F3);
    QVERIFY(!window.symbols());
    QCOMPARE(announcer->last(), QString("Symbols off"));
    QCOMPARE(field_pixels(window), plain);
  }

  // The inner block closes the first window before the choice is read back, and the last F3 shows
  // that turning symbols off reaches the file too.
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
    QVERIFY(next.field().ball(1)->symbols());
    key(next, Qt::Key_F3);
    QVERIFY(!symbols_at_start({}));
  }

  // Each kept value is the opposite of the word given, so a passing check shows the command line
  // overriding the file rather than agreeing with it.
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
    // The length 12 is given because the bytes begin with a zero, which would otherwise end the
    // text at once.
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
    // Only messages between this install and the restore below are counted: the read at start, the
    // window and F3's write.
    const QtMessageHandler before = qInstallMessageHandler(count_message);
    const bool on = symbols_at_start({});
    MainWindow window([](const std::string&) {}, nullptr);
    window.set_symbols(on);
    window.show();
    key(window, Qt::Key_F2);
    key(window, Qt::Key_F3);  // a choice that cannot be written is not told either
    qInstallMessageHandler(before);
    // The checks come after the old handler is back, since a failing check returns from the test
    // at once and would leave count_message installed.
    QVERIFY(!on);
    QCOMPARE(messages, 0);
  }

  // The settings name is never written through: a link (the player's own,
  // to a file elsewhere) is read and left alone, a pipe or a device node is
  // neither read nor waited on, and F3 changes nothing of any of them.
  void a_link_or_no_plain_file_is_never_written_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("link to a file elsewhere") << "link to file" << true;
    QTest::newRow("pipe") << "pipe" << false;
    QTest::newRow("link to a pipe") << "link to pipe" << false;
    QTest::newRow("link to a device node") << "link to node" << false;
  }
  void a_link_or_no_plain_file_is_never_written() {
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir elsewhere;
    const QByteArray settings = QFile::encodeName(zorbatrix::settings::file_path());
    const QByteArray target = QFile::encodeName(elsewhere.filePath("target"));
    QVERIFY(QDir().mkpath(config_.filePath("zorbatrix")));
    if (kind == "link to file") {
      QFile file(elsewhere.filePath("target"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("symbols=on\n");
    } else if (kind.endsWith("pipe")) {
      // A plain pipe sits at the settings name itself; in the link rows the pipe or node is the
      // target and the link takes the settings name.
      QCOMPARE(::mkfifo(kind == "pipe" ? settings.constData() : target.constData(), 0600), 0);
    } else {
      // A node of the test's own, standing for nothing that matters.
      if (::mknod(target.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) QSKIP("making a device node needs root");
    }
    if (kind.startsWith("link")) QCOMPARE(::symlink(target.constData(), settings.constData()), 0);
    struct stat before = {};
    // In the plain pipe row there is no target, so lstat may fail there; `before` matters only
    // where a target exists.
    QCOMPARE(::lstat(target.constData(), &before) == 0 || kind == "pipe", true);

    // The test would hang here if the pipe were opened and waited on.
    QCOMPARE(symbols_at_start({}), read);  // returns at once: nothing is waited on
    {
      MainWindow window([](const std::string&) {}, nullptr);
      window.set_symbols(read);
      window.show();
      key(window, Qt::Key_F3);
      // The choice still flips for this run even though nothing can be written.
      QCOMPARE(window.symbols(), !read);  // for this run
    }
    struct stat name = {};
    // lstat looks at the name itself, not what it points to: a link must still be a link and a
    // pipe still a pipe.
    QCOMPARE(::lstat(settings.constData(), &name), 0);
    QCOMPARE(S_ISLNK(name.st_mode), kind.startsWith("link"));
    QCOMPARE(S_ISFIFO(name.st_mode), kind == "pipe");
    if (kind == "pipe") return;
    struct stat after = {};
    QCOMPARE(::lstat(target.constData(), &after), 0);
    // An unchanged mode, inode and device number show the target was not replaced; the content
    // check below covers the plain file.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
    if (kind == "link to file") {
      QFile file(elsewhere.filePath("target"));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), QByteArray("symbols=on\n"));
    }
  }

  // The XDG rules: a relative XDG_CONFIG_HOME is invalid and ignored.
  void a_relative_config_home_counts_as_unset() {
    QTemporaryDir home;
    const QByteArray old_home = qgetenv("HOME");
    // HOME points at a temporary folder, so the fallback path under it can be checked and removed
    // with it.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", "rel/cfg");
    const QString path = zorbatrix::settings::file_path();
    {
      MainWindow window([](const std::string&) {}, nullptr);
      window.show();
      key(window, Qt::Key_F3);
    }
    qputenv("HOME", old_home);
    QCOMPARE(path, home.filePath(".config/zorbatrix/settings"));
    QVERIFY(QFile::exists(path));
    // A relative value would have made "rel" under the working directory.
    QVERIFY(!QDir("rel").exists());
  }
};

QTEST_MAIN(SymbolsTest)
#include "symbols_widget_test.moc"
