/*
 * Works out where the main window opens and in what state, and reads back the shape to keep for
 * the next start. place_on_screen is plain geometry: it picks a client size, centres it with its
 * frame in the work area, and chooses a state. open_on_screen feeds it the window's screen and a
 * guessed frame, then applies the result.
 */
#include "shell/windows/window_place.hpp"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zorbatrix {

namespace {

using State = settings::WindowShape::State;

// Until the window manager has framed the window its frame is unknown: room
// for a usual title bar and border.
constexpr QMargins kLikelyFrame(4, 32, 4, 4);

}  // namespace

WindowPlace place_on_screen(const QRect& screen, const QRect& work_area, const QMargins& frame, QSize layout,
                            const std::optional<settings::WindowShape>& kept) {
  // A work area smaller than the frame still leaves a 1x1 room rather than an empty or negative
  // one.
  const QSize room = work_area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
  QSize size;
  if (kept) {
    size = kept->size.boundedTo(room);
  } else {
    // The scale is capped at 1, so the layout is never enlarged: a 1600x1000 layout in a 1200x900
    // room gives min(1, 0.75, 0.9) = 0.75, which is 1200x750.
    const qreal scale = std::min(
        {1.0, static_cast<qreal>(room.width()) / layout.width(), static_cast<qreal>(room.height()) / layout.height()});
    size = QSize(qFloor(layout.width() * scale), qFloor(layout.height() * scale));
  }
  // Centred in the work area, the frame's top-left corner never off it.
  const QSize framed = size.grownBy(frame);
  // Where the framed window is at least as large as the work area, the max with 0 pins it to the
  // area's top-left.
  const QPoint corner(work_area.left() + std::max(0, (work_area.width() - framed.width()) / 2),
                      work_area.top() + std::max(0, (work_area.height() - framed.height()) / 2));
  const bool small = screen.width() <= kSmallScreen.width() && screen.height() <= kSmallScreen.height();
  // A kept state always wins over the small-screen rule.
  const State state = kept ? kept->state : small ? State::FullScreen : State::Normal;
  return {QRect(corner + QPoint(frame.left(), frame.top()), size), state};
}

void open_on_screen(QWidget& window, QSize layout, const std::optional<settings::WindowShape>& kept) {
  const QScreen* screen = window.screen();
  const WindowPlace place =
      place_on_screen(screen->geometry(), screen->availableGeometry(), kLikelyFrame, layout, kept);
  window.resize(place.client.size());
  // move() places the frame, not the client, so the guessed frame's offset is taken off.
  window.move(place.client.topLeft() - QPoint(kLikelyFrame.left(), kLikelyFrame.top()));
  switch (place.state) {
    case State::Normal:
      window.show();
      break;
    case State::Maximized:
      window.showMaximized();
      break;
    case State::FullScreen:
      window.showFullScreen();
      break;
  }
}

settings::WindowShape shape_of(const QWidget& window) {
  const State state = window.isFullScreen()  ? State::FullScreen
                      : window.isMaximized() ? State::Maximized
                                             : State::Normal;
  // Uses the current size where normalGeometry() has no valid size.
  return {window.normalGeometry().size().isValid() ? window.normalGeometry().size() : window.size(), state};
}

}  // namespace zorbatrix
