// Frames, borders and the menu's separator at the desktop scale the test runs
// under (QT_SCALE_FACTOR, one ctest case per scale): each edge must be drawn
// along its whole length, every frame's edges equally wide, in the device
// pixels the window paints for the screen.
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <string>

#include "shell/views/controls.hpp"
#include "shell/views/popup_menu.hpp"
#include "shell/windows/main_window.hpp"
#include "support/widget_driving.hpp"

using zorbatrix::BallSprite;
using zorbatrix::MainWindow;
using zorbatrix::testing::RecordingLinks;

namespace {

enum class Side { Top, Left, Bottom, Right };

// The widget's box in the window's device pixels, where Qt clips its painting;
// `trim` logical pixels fewer at the right and the bottom.
QRect device_box(const QWidget* widget, qreal ratio, int trim = 0) {
  const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
  const QPoint end = at + QPoint(widget->width() - trim, widget->height() - trim);
  return QRect(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
               QPoint(qRound(end.x() * ratio) - 1, qRound(end.y() * ratio) - 1));
}

// How many device pixels wide the edge of `box` on `side`, starting within a
// pixel of `inset` pixels inwards, is drawn in `ink` along its whole length
// (corners aside); 0 when no such line is found there.
int edge_width(const QImage& image, const QRect& box, Side side, const QColor& ink, int inset = 0) {
  const bool level = side == Side::Top || side == Side::Bottom;
  const int step = (side == Side::Top || side == Side::Left) ? 1 : -1;
  const int outer = side == Side::Top      ? box.top()
                    : side == Side::Left   ? box.left()
                    : side == Side::Bottom ? box.bottom()
                                           : box.right();
  const int from = level ? box.left() : box.top();
  const int to = level ? box.right() : box.bottom();
  const int corner = 5;
  auto full = [&](int across) {
    for (int along = from + corner; along <= to - corner; ++along) {
      const QPoint p = level ? QPoint(along, across) : QPoint(across, along);
      if (!image.valid(p) || image.pixelColor(p).rgb() != ink.rgb()) return false;
    }
    return true;
  };
  // Where it belongs first, then a pixel inwards, then one outwards (where a
  // neighbour's own frame may lie).
  for (int shift : {0, 1, -1}) {
    const int start = outer + step * (inset + shift);
    if (!full(start)) continue;
    int width = 0;
    while (full(start + step * width)) ++width;
    return width;
  }
  return 0;
}

class ScaleTest : public QObject {
  Q_OBJECT

  RecordingLinks links;
  MainWindow* window = nullptr;
  qreal ratio = 1;
  int expected = 1;  // every edge's width at this scale

  QImage shot() {
    QApplication::processEvents();
    // The window's own backing store: the device pixels it painted, which
    // the screen would show.
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) qFatal("the backing store is no image");
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
  }

  void check_frame(const QImage& image, const QWidget* widget, const QColor& ink, int inset = 0) {
    const QRect box = device_box(widget, ratio);
    for (Side side : {Side::Top, Side::Left, Side::Bottom, Side::Right}) {
      const int width = edge_width(image, box, side, ink, inset);
      QVERIFY2(width == expected, qPrintable(QString("%1, side %2, inset %3: edge %4 pixels wide, not %5")
                                                 .arg(widget->objectName())
                                                 .arg(static_cast<int>(side))
                                                 .arg(inset)
                                                 .arg(width)
                                                 .arg(expected)));
    }
  }

  void check_sunken(const QImage& image, const QWidget* widget) {
    const QColor shadow(128, 128, 128), dark(64, 64, 64), light(255, 255, 255), face(212, 208, 200);
    // The bevels leave the last logical column and row to the background.
    const QRect box = device_box(widget, ratio, 1);
    for (auto [side, outer, inner] : {std::tuple{Side::Top, shadow, dark}, std::tuple{Side::Left, shadow, dark},
                                      std::tuple{Side::Bottom, light, face}, std::tuple{Side::Right, light, face}}) {
      const QString where = QString("%1, side %2").arg(widget->objectName()).arg(static_cast<int>(side));
      QVERIFY2(edge_width(image, box, side, outer) == expected, qPrintable(where + ": outer line"));
      QVERIFY2(edge_width(image, box, side, inner, expected) == expected, qPrintable(where + ": inner line"));
    }
  }

 private slots:
  void initTestCase() {
    window = new MainWindow([](const std::string&) {}, &links);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ratio = window->devicePixelRatioF();
    expected = std::max(1, qRound(ratio));
    qInfo("device pixel ratio %.2f: edges of %d pixels", ratio, expected);
    window->run(zorbatrix::Command::NewGame);  // a board
  }
  void cleanupTestCase() { delete window; }

  void selectionFramesEveryBall() {
    for (int i = 1; i <= 132; ++i) {
      window->click_ball(i);
      if (window->game().selection_value() != 0) break;
    }
    const QImage image = shot();
    int framed = 0;
    for (BallSprite* ball : window->findChildren<BallSprite*>()) {
      if (!ball->framed() || !ball->isVisible()) continue;
      ++framed;
      check_frame(image, ball, Qt::black);
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY(framed >= 2);
  }

  void openMenuShowsItsFrameAndSeparator() {
    window->menu().hover(zorbatrix::Command::NewGame);
    QVERIFY(zorbatrix::testing::menu_slide_ends(window));
    QWidget* menu_panel = window->findChild<QWidget*>("popmenu");
    QWidget* separator = window->findChild<QWidget*>("Line1");
    QCOMPARE(menu_panel->height(), 89);
    const QImage image = shot();
    check_frame(image, menu_panel, Qt::black);
    const QRect line = device_box(separator, ratio);
    const QColor ink = window->palette().color(QPalette::WindowText);
    // A line one logical pixel high gets the one or two device rows its
    // place on the screen covers, never none.
    const int width = edge_width(image, line, Side::Top, ink);
    QVERIFY2(width >= 1 && width <= std::min(expected, line.height()), qPrintable(QString::number(width)));
    window->menu().hover_outside();
    QVERIFY(zorbatrix::testing::menu_slide_ends(window));
  }

  void sunkenPanelsShowBothBevels() {
    for (const char* name : {"Picture3", "pcbom"}) {
      QWidget* panel = window->findChild<QWidget*>(name);
      panel->show();
      panel->raise();
      check_sunken(shot(), panel);
      panel->hide();
      if (QTest::currentTestFailed()) return;
    }
  }
};

}  // namespace

QTEST_MAIN(ScaleTest)
#include "scale_widget_test.moc"
