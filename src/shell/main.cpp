#include <QApplication>
#include <QScreen>

#include "shell/main_window.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zorbatrix");
  QApplication::setDesktopFileName("zorbatrix");

  zorbatrix::MainWindow window;
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
