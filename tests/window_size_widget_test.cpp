// The window at any size and shape: the whole game scaled as one, its shape
// kept and centred, a click landing on the ball it shows; full screen by
// F11 and back; where the window opens on a screen; the size kept for the
// next start.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "common/twips.hpp"
#include "common/window_layout.hpp"
#include "game/game.hpp"
#include "shell/desktop/settings.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/field_view.hpp"
#include "shell/views/popup_menu.hpp"
#include "shell/windows/main_window.hpp"
#include "shell/windows/window_place.hpp"
#include "support/keyboard_driving.hpp"

using zorbatrix::BallSprite;
using zorbatrix::MainWindow;
using zorbatrix::px;
using zorbatrix::settings::WindowShape;
using State = zorbatrix::settings::WindowShape::State;
using zorbatrix::testing::key;

namespace {

// The laid-out client area and field rectangle, passed through px, as the sizes that every check
// on a resized window scales against.
const QSize kLayout(px(zorbatrix::kClientSize.width), px(zorbatrix::kClientSize.height));
const QRect kFieldLaidOut(px(zorbatrix::kFieldLeft), px(zorbatrix::kFieldTop), px(zorbatrix::kFieldSize.width),
                          px(zorbatrix::kFieldSize.height));

// The four balls nearest the field's corners.
std::vector<BallSprite*> corner_balls(MainWindow& window) {
  // Gathers the visible sprites, asking for indices from 1 upwards until field().ball returns
  // null.
  std::vector<BallSprite*> shown;
  for (int i = 1; BallSprite* ball = window.field().ball(i); ++i)
    if (ball->isVisible()) shown.push_back(ball);
  // most picks the shown ball with the largest measure; -x-y, x-y, y-x and x+y give the top-left,
  // top-right, bottom-left and bottom-right balls. It dereferences max_element, so at least one
  // ball must be shown, which NewGame provides.
  auto most = [&](auto measure) {
    return *std::max_element(shown.begin(), shown.end(),
                             [&](BallSprite* a, BallSprite* b) { return measure(a) < measure(b); });
  };
  return {most([](BallSprite* b) { return -b->x() - b->y(); }), most([](BallSprite* b) { return b->x() - b->y(); }),
          most([](BallSprite* b) { return b->y() - b->x(); }), most([](BallSprite* b) { return b->x() + b->y(); })};
}

}  // namespace

class WindowSizeTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and sets XDG_CONFIG_HOME to the temporary directory; the damaged-shape
  // test writes its settings file under that directory.
  void init() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }

  // Sizes wider, taller, smaller and larger than the layout, plus odd sides to catch rounding.
  void the_game_scales_as_one_and_clicks_hit_what_they_show_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("as laid out") << kLayout;
    QTest::newRow("wide") << QSize(1600, 600);
    QTest::newRow("tall") << QSize(600, 1200);
    QTest::newRow("tiny") << QSize(250, 220);
    QTest::newRow("twice") << kLayout * 2;
    QTest::newRow("4K") << QSize(3840, 2160);
    QTest::newRow("odd") << QSize(1001, 777);
  }
  void the_game_scales_as_one_and_clicks_hit_what_they_show() {
    QFETCH(QSize, size);
    MainWindow window([](const std::string&) {}, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.run(zorbatrix::Command::NewGame);
    window.resize(size);
    // Waits until the window reports the requested size, because the window system may apply a
    // resize later.
    QTRY_COMPARE(window.size(), size);

    // The field keeps its shape, and the layout stands centred: as much room
    // left on either side, one way or the other.
    const QWidget* field = window.field().panel();
    // The scale comes from the widths alone; the next check requires the height to agree with it
    // to within a pixel.
    const qreal scale = static_cast<qreal>(field->width()) / kFieldLaidOut.width();
    QVERIFY2(std::abs(field->height() - kFieldLaidOut.height() * scale) <= 1.0, "the field keeps its shape");
    // left and top are where the scaled layout's origin sits, found by taking the field's laid-out
    // offset, scaled, away from its position; right and bottom are the room left over. In the wide
    // row the height limits the scale, so top and bottom are near 0 and left and right share the
    // spare width.
    const qreal left = field->x() - kFieldLaidOut.left() * scale;
    const qreal top = field->y() - kFieldLaidOut.top() * scale;
    const qreal right = size.width() - left - kLayout.width() * scale;
    const qreal bottom = size.height() - top - kLayout.height() * scale;
    QVERIFY2(std::abs(left - right) <= 2 && std::abs(top - bottom) <= 2, "the game stands centred");
    QVERIFY2(std::min(left, top) <= 2, "the game fills the window one way");
    // A pixel of slack for rounding; anything less would mean the layout is cut off.
    QVERIFY(left >= -1 && top >= -1);

    // Where each corner ball stands on the board, taken to the window by the
    // field's own scale: a click there reaches that ball.
    const auto& balls = window.game().board().balls;
    for (BallSprite* ball : corner_balls(window)) {
      // Sprites index the board's balls directly. A ball's centre is given in twips, so dividing
      // by kTwipsPerPixel gives field pixels, which are then scaled and mapped into the window.
      const auto& laid_out = balls[static_cast<std::size_t>(ball->index())];
      const QPointF centre((laid_out.left + laid_out.width / 2.0) / zorbatrix::kTwipsPerPixel,
                           (laid_out.top + laid_out.height / 2.0) / zorbatrix::kTwipsPerPixel);
      const QPoint at = field->mapTo(&window, (centre * scale).toPoint());
      int hit = 0;
      // Replaces the ball's click handler so the test can record which ball the click actually
      // reached.
      ball->on_click = [&hit, ball] { hit = ball->index(); };
      // Clicks through the window handle, so the window's own hit testing picks the widget.
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
      QCOMPARE(hit, ball->index());
    }
  }

  // F11 is pressed three times to test both directions and then to leave the window full screen
  // for the Escape checks.
  void f11_goes_full_screen_and_f11_or_escape_come_back() {
    MainWindow window([](const std::string&) {}, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    key(window, Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    key(window, Qt::Key_F11);
    QTRY_VERIFY(!window.isFullScreen());
    key(window, Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    // Escape closes the open menu first; only then does it leave full screen.
    key(window, Qt::Key_F10);
    QVERIFY(window.menu().open());
    key(window, Qt::Key_Escape);
    QVERIFY(!window.menu().open());
    QVERIFY(window.isFullScreen());
    key(window, Qt::Key_Escape);
    QTRY_VERIFY(!window.isFullScreen());
  }

  void the_window_opens_on_any_screen_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("work_area");
    QTest::addColumn<std::optional<WindowShape>>("kept");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<State>("state");
    const QRect hd(0, 0, 1920, 1080);
    const QRect hd_work(0, 0, 1920, 1040);
    QTest::newRow("a large screen: as laid out")
        << hd << hd_work << std::optional<WindowShape>() << kLayout << State::Normal;
    // 1024 x 600 less a panel of 24: the window shrinks, keeping its shape.
    QTest::newRow("netbook") << QRect(0, 0, 1024, 600) << QRect(0, 24, 1024, 576) << std::optional<WindowShape>()
                             << QSize(652, 540) << State::FullScreen;
    // A 1280 x 800 screen with no panel opens full screen at the layout size, while 1366 x 768
    // with a 740-high work area opens as a normal window.
    QTest::newRow("handheld: full screen") << QRect(0, 0, 1280, 800) << QRect(0, 0, 1280, 800)
                                           << std::optional<WindowShape>() << kLayout << State::FullScreen;
    QTest::newRow("just over a handheld")
        << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 740) << std::optional<WindowShape>() << kLayout << State::Normal;
    // A kept shape that fits the work area is used as it is, state and all.
    QTest::newRow("kept") << hd << hd_work << std::optional<WindowShape>({QSize(1000, 700), State::Maximized})
                          << QSize(1000, 700) << State::Maximized;
    // Clamped to the work area less the frame: 1920-4-4 = 1912 wide and 1040-32-4 = 1004 high.
    QTest::newRow("kept on a larger screen, clamped")
        << hd << hd_work << std::optional<WindowShape>({QSize(3000, 2000), State::Normal}) << QSize(1912, 1004)
        << State::Normal;
    // A kept shape wins over the full-screen default a handheld would get.
    QTest::newRow("kept on a handheld: the player's word")
        << QRect(0, 0, 1280, 800) << QRect(0, 0, 1280, 800)
        << std::optional<WindowShape>({QSize(800, 600), State::Normal}) << QSize(800, 600) << State::Normal;
  }
  void the_window_opens_on_any_screen() {
    QFETCH(QRect, screen);
    QFETCH(QRect, work_area);
    QFETCH(std::optional<WindowShape>, kept);
    QFETCH(QSize, size);
    QFETCH(State, state);
    // Frame margins: 4 pixels at the left, right and bottom, and a 32-pixel title bar on top.
    const QMargins frame(4, 32, 4, 4);
    const zorbatrix::WindowPlace place = zorbatrix::place_on_screen(screen, work_area, frame, kLayout, kept);
    QCOMPARE(place.client.size(), size);
    QVERIFY(place.state == state);
    const QRect framed = place.client.marginsAdded(frame);
    QVERIFY2(work_area.contains(framed), "the frame, title bar and all, lies on the work area");
    // The framed window must be centred across the work area to within a pixel.
    QVERIFY(std::abs((framed.left() - work_area.left()) - (work_area.right() - framed.right())) <= 1);
  }

  // The window shape and the symbols flag are kept side by side; switching the symbols on and then
  // off must leave the shape as it was, and each setting reads back as it was last written.
  void the_shape_is_kept_beside_the_symbols() {
    zorbatrix::settings::keep_symbols(true);
    const WindowShape shape{QSize(1234, 567), State::FullScreen};
    zorbatrix::settings::keep_window_shape(shape);
    QVERIFY(zorbatrix::settings::window_shape() == shape);
    QVERIFY(zorbatrix::settings::symbols({}));
    zorbatrix::settings::keep_symbols(false);
    QVERIFY(zorbatrix::settings::window_shape() == shape);
    QVERIFY(!zorbatrix::settings::symbols({}));
  }

  // Settings texts whose window line is missing, malformed, zero, negative or larger than any
  // screen; each must read back as no shape.
  void a_damaged_shape_is_none_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("no size") << QByteArray("window_state=maximized\n");
    QTest::newRow("not a size") << QByteArray("window=wide\n");
    QTest::newRow("one side") << QByteArray("window=800\n");
    QTest::newRow("nothing wide") << QByteArray("window=0x600\n");
    QTest::newRow("negative") << QByteArray("window=-800x600\n");
    QTest::newRow("beyond any screen") << QByteArray("window=99999x600\n");
  }
  void a_damaged_shape_is_none() {
    QFETCH(QByteArray, text);
    // Creates the zorbatrix directory under the temporary config and replaces the settings file
    // with the row's text alone.
    QVERIFY(QDir().mkpath(config_.filePath("zorbatrix")));
    QFile file(zorbatrix::settings::file_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QVERIFY(!zorbatrix::settings::window_shape());
  }

 private:
  // A single directory for the whole object, not one per test, so a settings file that one test
  // writes is still there for the tests that run after it.
  QTemporaryDir config_;
};

QTEST_MAIN(WindowSizeTest)
#include "window_size_widget_test.moc"
