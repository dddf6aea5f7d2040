#include "shell/pictures.hpp"

#include <QGuiApplication>
#include <QHash>
#include <QString>

namespace zorbatrix::pictures {

namespace {

QString path(const char* name) { return QString(":/pictures/%1.png").arg(name); }

// Each picture is drawn twice, the second time at double size for
// high-density screens; a plain QPixmap load would not pick that one.
// Loaded once, so every ball of a colour shares one pixmap and the window
// can tell by its key whether a ball's picture really changed.
QPixmap load(const char* name) {
  static QHash<QString, QPixmap> loaded;
  const QString key(name);
  if (const auto found = loaded.constFind(key); found != loaded.constEnd()) return *found;
  QPixmap picture;
  if (qApp && qApp->devicePixelRatio() > 1) {
    picture.load(QString(":/pictures/%1@2x.png").arg(name));
    picture.setDevicePixelRatio(2.0);
  } else {
    picture.load(path(name));
  }
  loaded.insert(key, picture);
  return picture;
}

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
  for (const char* name : {"icon", "icon_64", "icon_128"}) icon.addFile(path(name));  // finds the @2x files too
  return icon;
}

}  // namespace zorbatrix::pictures
