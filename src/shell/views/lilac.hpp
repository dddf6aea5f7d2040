#pragma once

#include <QColor>

namespace zorbatrix {

// The game's one accent: the game-over panel and the menu's highlighted command.
inline const QColor kLilac(0xC0, 0xC0, 0xFF);

}  // namespace zorbatrix
