#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

#include "shell/desktop/settings.hpp"

class QWidget;

namespace zorbatrix {

// Where the main window opens on a screen, and in what state.
struct WindowPlace {
  QRect client;  // the window's own area, its frame around it
  settings::WindowShape::State state = settings::WindowShape::State::Normal;
};

// On `screen` (whole) with `work_area` (panels left out) and a frame of
// `frame` around the client area: the layout's size, or `kept` clamped,
// never larger than the work area and its title bar on it; scaled down,
// keeping its shape, where the layout does not fit at scale 1. A screen of
// kSmallScreen or less starts full screen unless the player kept otherwise.
WindowPlace place_on_screen(const QRect& screen, const QRect& work_area, const QMargins& frame, QSize layout,
                            const std::optional<settings::WindowShape>& kept);
inline constexpr QSize kSmallScreen(1280, 800);

// Opens `window` on its screen as place_on_screen says.
void open_on_screen(QWidget& window, QSize layout, const std::optional<settings::WindowShape>& kept);
// The shape to keep for the next start.
settings::WindowShape shape_of(const QWidget& window);

}  // namespace zorbatrix
