#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace zorbatrix::settings {

// The player's own choices, kept between starts in a small file of the
// game's own under ${XDG_CONFIG_HOME:-~/.config}/zorbatrix/ (a relative
// XDG_CONFIG_HOME counts as unset). A missing,
// unreadable or damaged file means the defaults, and nothing is said: the
// game plays the same either way.
QString file_path();

// Whether the balls carry symbols: what `asked` says when given (the
// command line), else the kept choice; off by default.
bool symbols(std::optional<bool> asked);
// Replaces the file whole, so that a crash never leaves half of it; a
// failed write keeps the old choice. A name that is a link or no plain file
// is never written: the choice then holds for this run only.
void keep_symbols(bool on);

// The main window as the player left it: its size as a window, and whether
// it was maximised or full screen.
struct WindowShape {
  enum class State { Normal, Maximized, FullScreen };
  QSize size;
  State state = State::Normal;
  bool operator==(const WindowShape&) const = default;
};
// Nothing when none was kept or what was kept is damaged.
std::optional<WindowShape> window_shape();
// Kept beside the other choices, with the same care.
void keep_window_shape(const WindowShape& shape);

}  // namespace zorbatrix::settings
