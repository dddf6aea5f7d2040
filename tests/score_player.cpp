// The real game, driven as a player would, in the working folder: with a
// name, plays one game to its end, says "<name>.ready" by a file, waits for
// "<name>.go" (or "go", for all at once), types the name and presses Enter,
// says "<name>.waiting" when the save found another game's lock held, and
// lets the window try again until it goes through or is told. With no name
// it only starts. Either way it prints the name column shown, one row a
// line, then any message the window gave about the save, and ends. Two of
// these at once are two games sharing one folder. With "--linger" after the
// name it writes "<name>.told" with the name of the message box the save
// gave, then plays on until "<name>.end" appears or a signal ends it, and
// ends as the game does.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "shell/desktop/stop_signals.hpp"
#include "shell/views/controls.hpp"
#include "shell/windows/main_window.hpp"
#include "support/group_probe.hpp"
#include "support/whole_game.hpp"
#include "support/widget_driving.hpp"

using zorbatrix::MainWindow;
using zorbatrix::testing::play_to_the_end;

namespace {

constexpr int kWaitMilliseconds = 60'000;

// Woken by the folder's change notice, so that games told to go at once
// press Enter within a few milliseconds of each other without spinning the
// processor while they wait.
bool wait_for(const QString& file, const QString& or_file) {
  const auto there = [&] { return QFile::exists(file) || QFile::exists(or_file); };
  QFileSystemWatcher folder({QDir::currentPath()});
  QEventLoop loop;
  QObject::connect(&folder, &QFileSystemWatcher::directoryChanged, &loop, [&] {
    if (there()) loop.quit();
  });
  QTimer::singleShot(kWaitMilliseconds, &loop, &QEventLoop::quit);
  if (!there()) loop.exec();
  return there();
}

bool told(MainWindow& window) {
  for (auto* box : window.findChildren<QMessageBox*>("SaveFailure"))
    if (box->isVisible()) return true;
  return false;
}

// The name of the save's message box on show, empty while there is none.
QString save_box(MainWindow& window) {
  for (auto* box : window.findChildren<QMessageBox*>())
    if (box->isVisible() && box->objectName().startsWith("Save")) return box->objectName();
  return {};
}

// Plays on until "<name>.end" appears or a signal ends the game.
void linger(const QString& name) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QFile::exists(name + ".end")) QCoreApplication::exit(0);
  });
  poll.start(10);
  QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zorbatrix::stop_signals::end_the_game_on_them();
  MainWindow window([](const std::string&) {});
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  if (argc > 1) {
    const QString name = argv[1];
    if (!play_to_the_end(window)) return 2;
    auto* field = window.findChild<QLineEdit*>("Text1");
    if (!field->isVisible()) return 3;
    if (!QFile(name + ".ready").open(QIODevice::WriteOnly)) return 6;
    QTest::keyClicks(field, name);
    if (!wait_for(name + ".go", "go")) return 4;
    QTest::keyClick(field, Qt::Key_Return);
    // Says so when the save found another game's lock held and will try again.
    if (window.game().save_state().lock_held && !QFile(name + ".waiting").open(QIODevice::WriteOnly)) return 7;
    const bool lingers = argc > 2 && QString(argv[2]) == "--linger";
    if (lingers) {
      if (!QTest::qWaitFor([&] { return !window.game().save_state().lock_held || !save_box(window).isEmpty(); },
                           kWaitMilliseconds))
        return 5;
      QFile told_file(name + ".told");
      if (!told_file.open(QIODevice::WriteOnly)) return 6;
      told_file.write(save_box(window).toUtf8() + "\n");
      told_file.close();
      linger(name);
    } else if (!QTest::qWaitFor([&] { return !window.game().save_state().lock_held || told(window); },
                                kWaitMilliseconds)) {
      return 5;
    }
  }
  std::printf("%s", qPrintable(window.findChild<QLabel*>("Label1")->text().remove('\r')));
  for (auto* told : window.findChildren<QMessageBox*>("SaveFailure"))
    if (told->isVisible()) std::printf("told: %s\n", qPrintable(told->informativeText()));
  return 0;
}
