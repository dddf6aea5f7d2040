#include <QApplication>
#include <QLocale>
#include <QScreen>

#include "shell/console.hpp"
#include "shell/main_window.hpp"
#include "shell/translations.hpp"
#include "shell/utf8_locale.hpp"

int main(int argc, char* argv[]) {
  zorbatrix::use_utf8_characters();
  zorbatrix::console::begin_start_up();
  QApplication app(argc, argv);
  zorbatrix::console::end_start_up();
  QApplication::setApplicationName("Zorbatrix");
  QApplication::setDesktopFileName("example.zorba.zorbatrix");
  // The desktop's languages, LANGUAGE first where it is set.
  zorbatrix::translations::use(QLocale::system().uiLanguages(), zorbatrix::translations::program_folders());

  zorbatrix::MainWindow window;
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
