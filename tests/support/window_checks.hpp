#pragma once

// Checks and helpers the widget tests share.
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>

#include "game/cues.hpp"

namespace zorbatrix::testing {

// One of the cues a removal plays, chosen by the value credited.
inline bool is_removal_cue(const std::string& cue) {
  return std::ranges::find(cue::removal, cue) != cue::removal.end();
}

// The colour a control paints behind its text, as its top-left pixel
// shows it; an invalid colour where it paints none.
inline QColor painted_background(QWidget* control) {
  QImage corner(1, 1, QImage::Format_ARGB32);
  corner.fill(Qt::transparent);
  // Without the window's background: only what the control paints itself.
  control->render(&corner, QPoint(), QRegion(0, 0, 1, 1), QWidget::DrawChildren);
  const QColor painted = corner.pixelColor(0, 0);
  return painted.alpha() == 0 ? QColor() : painted;
}

// A window that cannot grow: its size fixed at `size`, a frame that offers
// no maximize button but keeps minimize and close.
inline bool has_fixed_frame(const QWidget& window, QSize size) {
  const Qt::WindowFlags flags = window.windowHandle()->flags();
  return window.size() == size && window.minimumSize() == window.maximumSize() &&
         !(flags & Qt::WindowMaximizeButtonHint) && (flags & Qt::WindowMinimizeButtonHint) &&
         (flags & Qt::WindowCloseButtonHint);
}

}  // namespace zorbatrix::testing
