#include <QApplication>
#include <QScreen>

#include "shell/console.hpp"
#include "shell/main_window.hpp"
#include "shell/utf8_locale.hpp"

int main(int argc, char* argv[]) {
  zorbatrix::use_utf8_characters();
  zorbatrix::console::begin_start_up();
  QApplication app(argc, argv);
  zorbatrix::console::end_start_up();
  QApplication::setApplicationName("Zorbatrix");
  QApplication::setDesktopFileName("example.zorba.zorbatrix");

  zorbatrix::MainWindow window;
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
