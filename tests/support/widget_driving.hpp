#pragma once

// Driving the real windows with synthesized mouse events, as a player would.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "shell/desktop/links.hpp"

namespace zorbatrix::testing {

class RecordingLinks : public LinkOpener {
 public:
  bool open(const std::string& address) override {
    opened.push_back(address);
    return browser;
  }
  std::vector<std::string> opened;
  bool browser = true;  // false: as if no browser could be started
};

// A point of `target` where nothing of its window lies in front of it.
inline std::optional<QPoint> own_spot(QWidget* target) {
  QWidget* window = target->window();
  auto topmost = [&](QPoint local) {
    QWidget* under = window->childAt(target->mapTo(window, local));
    return (under ? under : window) == target;
  };
  if (topmost(target->rect().center())) return target->rect().center();
  for (int y = 0; y < target->height(); y += 2)
    for (int x = 0; x < target->width(); x += 2)
      if (topmost({x, y})) return QPoint(x, y);
  return std::nullopt;
}

// The pop-up menu's panel slides a step each turn of the event loop: lets
// the loop turn until the slide has ended, as a player's next move comes
// long after it. False when it never ends.
inline bool menu_slide_ends(const QPointer<QWidget>& window) {
  const QPointer<QTimer> slide = window ? window->findChild<QTimer*>("menu slide") : nullptr;
  QElapsedTimer waited;
  waited.start();
  while (slide && slide->isActive()) {
    if (waited.elapsed() > 5000) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

// The pointer, no button held, moves onto `target`: the move event goes to
// the widget under it and Qt passes it on to the parents when that widget
// leaves it unhandled.
inline bool send_move(QWidget* target) {
  const auto spot = target ? own_spot(target) : std::nullopt;
  if (!spot) return false;
  QMouseEvent move(QEvent::MouseMove, QPointF(*spot), QPointF(target->mapToGlobal(*spot)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  return true;
}

// The pointer comes to rest on `target`: moved there, and the menu done
// sliding.
inline bool move_onto(QWidget* target) {
  const QPointer<QWidget> window = target ? target->window() : nullptr;
  return send_move(target) && menu_slide_ends(window);
}

inline bool click_on(QWidget* target) {
  const auto spot = target ? own_spot(target) : std::nullopt;
  if (!spot) return false;
  const QPointer<QWidget> window = target->window();
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, *spot);
  return menu_slide_ends(window);
}

}  // namespace zorbatrix::testing
