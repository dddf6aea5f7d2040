#include <QApplication>
#include <QLocale>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "shell/command_line.hpp"
#include "shell/console.hpp"
#include "shell/main_window.hpp"
#include "shell/settings.hpp"
#include "shell/stop_signals.hpp"
#include "shell/symbol_texts.hpp"
#include "shell/translations.hpp"
#include "shell/utf8_locale.hpp"

int main(int argc, char* argv[]) {
  const zorbatrix::CommandLine asked = zorbatrix::read_command_line(argc, argv);
  if (asked.help) {
    // In the desktop's language too: the translations are found beside the program.
    const QCoreApplication core(argc, argv);
    zorbatrix::translations::use(QLocale::system().uiLanguages(), zorbatrix::translations::program_folders());
    std::fputs(zorbatrix::translations::text(zorbatrix::Phrase{zorbatrix::symbol_texts::usage}).toUtf8().constData(),
               stdout);
    // A usage that could not be written (a full disk, a closed pipe) is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "zorbatrix: cannot write the usage: %s\n", std::strerror(errno));
      return 1;
    }
    return 0;
  }
  zorbatrix::use_utf8_characters();
  zorbatrix::console::asked_for(asked.display, asked.platform);
  zorbatrix::console::begin_start_up();
  QApplication app(argc, argv);
  zorbatrix::console::end_start_up();
  zorbatrix::stop_signals::end_the_game_on_them();
  QApplication::setApplicationName("Zorbatrix");
  QApplication::setDesktopFileName("example.zorba.zorbatrix");
  // The desktop's languages, LANGUAGE first where it is set.
  zorbatrix::translations::use(QLocale::system().uiLanguages(), zorbatrix::translations::program_folders());

  zorbatrix::MainWindow window;
  window.set_symbols(zorbatrix::settings::symbols(asked.symbols));
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
