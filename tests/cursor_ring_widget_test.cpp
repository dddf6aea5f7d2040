// The keyboard cursor seen at a glance: where it arrives, a band at least
// as large as a two-pixel outline of the ball's cell changes to a colour of
// 3:1 contrast or more against what was there, on every kind of ball. Run
// once per screen scale (QT_SCALE_FACTOR); prints the lowest cell per kind.
#include <QTest>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "board/colours.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/field_view.hpp"
#include "shell/windows/main_window.hpp"
#include "support/game_setup.hpp"
#include "support/keyboard_driving.hpp"
#include "support/widget_driving.hpp"
#include "words/news.hpp"

using zorbatrix::GameSetup;
using zorbatrix::MainWindow;
using zorbatrix::Sprite;
using zorbatrix::testing::key;
using zorbatrix::testing::walk_to;

namespace {

// Relative luminance as the accessibility guidelines define it for sRGB.
double luminance(QRgb rgb) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Two pictures of the same cell, in device pixels.
int changed_at_contrast(const QImage& before, const QImage& after) {
  int count = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (contrast(before.pixel(x, y), after.pixel(x, y)) >= 3.0) ++count;
  return count;
}

// A two-pixel outline of the cell, in device pixels.
int required(QSize cell, double dpr) {
  return static_cast<int>(std::ceil(2.0 * 2 * (cell.width() + cell.height()) * dpr * dpr));
}

struct Lowest {
  int count = 1 << 30;
  std::string cell;
};

}  // namespace

class CursorRingTest : public QObject {
  Q_OBJECT

  zorbatrix::testing::RecordingLinks links_;

  // The field as shown within one ball's cell, in the device pixels the
  // cell covers. Drawing that much only, and not the whole field, keeps the
  // walk over every ball quick. The drawing starts on a whole device pixel,
  // so that at a fractional scale it falls on the screen's pixels as the
  // whole field's does.
  static QImage cell_image(MainWindow& window, int index) {
    QWidget* field = window.field().panel();
    const double dpr = field->devicePixelRatioF();
    const QRect cell = window.field().ball(index)->geometry().intersected(field->rect());
    const auto on_a_pixel = [dpr](int logical) {
      int start = logical;
      while (start > 0 && std::abs(start * dpr - std::round(start * dpr)) > 1e-6) --start;
      return start;
    };
    const QPoint start(on_a_pixel(cell.left()), on_a_pixel(cell.top()));
    const QRect device(QPoint(std::floor(cell.left() * dpr), std::floor(cell.top() * dpr)),
                       QPoint(std::ceil((cell.right() + 1) * dpr) - 1, std::ceil((cell.bottom() + 1) * dpr) - 1));
    // One logical pixel more each way takes in the device pixels the cell only partly covers.
    const QRect drawn_rect = QRect(start, cell.bottomRight() + QPoint(1, 1)).intersected(field->rect());
    const QImage drawn = field->grab(drawn_rect).toImage();
    const QPoint start_pixel(std::lround(start.x() * dpr), std::lround(start.y() * dpr));
    return drawn.copy(device.translated(-start_pixel).intersected(drawn.rect())).convertToFormat(QImage::Format_RGB32);
  }

  // "red ball, column 3, row 5"
  static std::string cell_name(MainWindow& window, int index) {
    const zorbatrix::Board& board = window.game().board();
    return zorbatrix::english(
        zorbatrix::ball_phrase(board.balls[index].sprite, zorbatrix::place_of(board, board.balls[index])));
  }
  // "red ball"
  static std::string kind_name(MainWindow& window, int index) {
    const std::string cell = cell_name(window, index);
    return cell.substr(0, cell.find(','));
  }

 private slots:
  void the_cursor_stands_out_on_every_kind_of_ball() {
    MainWindow window([](const std::string&) {}, &links_);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.run(zorbatrix::Command::NewGame);
    GameSetup::timer(window.game()).period_ms = 0;  // no bomb of the timer's own
    window.show_state();
    const double dpr = window.devicePixelRatioF();
    const int needed = required(window.field().ball(1)->size(), dpr);

    std::map<std::string, Lowest> lowest;
    auto note = [&](const std::string& kind, int count, int index) {
      Lowest& l = lowest[kind];
      if (count < l.count) l = {count, cell_name(window, index)};
    };

    // Every ball of a dealt board, the cursor coming from the ball below.
    const int balls = window.game().board().count() - 1;
    std::vector<QImage> untouched(balls + 1);
    for (int index = 1; index <= balls; ++index) untouched[index] = cell_image(window, index);
    key(window, Qt::Key_Right);  // the first key shows the cursor where it stands
    for (int index = 1; index <= balls; ++index) {
      QVERIFY(walk_to(window, index));
      note(kind_name(window, index), changed_at_contrast(untouched[index], cell_image(window, index)), index);
    }

    // The bomb on every place, the cursor coming from a neighbour.
    zorbatrix::Board& board = GameSetup::board(window.game());
    for (int index = 1; index <= balls; ++index) {
      if (board.bomb > 0) board.balls[board.bomb].sprite = *zorbatrix::colour_sprite(board.balls[board.bomb].colour);
      board.bomb = index;
      board.balls[index].sprite = Sprite::Bomb;
      window.game().check_board();
      window.show_state();
      QVERIFY(walk_to(window, index == 1 ? 2 : index - 1));
      const QImage before = cell_image(window, index);
      QVERIFY(walk_to(window, index));
      note("bomb", changed_at_contrast(before, cell_image(window, index)), index);
    }

    qInfo("scale %.1f: %d pixels make a two-pixel outline of the cell", dpr, needed);
    std::string short_of;
    for (const auto& [kind, l] : lowest) {
      qInfo("  %-13s lowest %4d pixels changed at 3:1 or more, at %s", kind.c_str(), l.count, l.cell.c_str());
      if (l.count < needed) short_of += " " + kind;
    }
    QVERIFY2(short_of.empty(), ("too faint on:" + short_of).c_str());
    QCOMPARE(lowest.size(), std::size_t{6});
  }
};

QTEST_MAIN(CursorRingTest)
#include "cursor_ring_widget_test.moc"
