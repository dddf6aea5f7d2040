#pragma once

// Checks and helpers the widget tests share.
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

// A window that cannot grow: its size fixed at `size`, a frame that offers
// no maximize button but keeps minimize and close.
inline bool has_fixed_frame(const QWidget& window, QSize size) {
  const Qt::WindowFlags flags = window.windowHandle()->flags();
  return window.size() == size && window.minimumSize() == window.maximumSize() &&
         !(flags & Qt::WindowMaximizeButtonHint) && (flags & Qt::WindowMinimizeButtonHint) &&
         (flags & Qt::WindowCloseButtonHint);
}

}  // namespace zorbatrix::testing
