// The floor the game's start-up is held against: an empty Qt Widgets
// window of the game's client size, shown and left to the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(729, 603);
  window.show();
  return QApplication::exec();
}
