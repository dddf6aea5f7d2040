#include "shell/pictures.hpp"

#include <QString>

namespace zorbatrix::pictures {

namespace {
QPixmap load(const char* name) { return QPixmap(QString(":/pictures/%1.png").arg(name)); }
}  // namespace

QPixmap backdrop() { return load("backdrop"); }
QPixmap field() { return load("field"); }
QPixmap menu_panel() { return load("menu"); }
QPixmap banner() { return load("banner"); }
QPixmap about() { return load("about"); }

QPixmap sprite(Sprite sprite) {
  switch (sprite) {
    case Sprite::Red: return load("ball_red");
    case Sprite::Green: return load("ball_green");
    case Sprite::Blue: return load("ball_blue");
    case Sprite::Yellow: return load("ball_yellow");
    case Sprite::Purple: return load("ball_purple");
    case Sprite::Bomb: return load("bomb");
  }
  return {};
}

QCursor link_cursor() {
  constexpr int kHotX = 12, kHotY = 1;  // the fingertip
  return QCursor(load("hand"), kHotX, kHotY);
}

QIcon icon() {
  QIcon icon;
  for (const char* name : {"icon", "icon_64", "icon_128"}) {
    const QPixmap pixmap = load(name);
    if (!pixmap.isNull()) icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace zorbatrix::pictures
