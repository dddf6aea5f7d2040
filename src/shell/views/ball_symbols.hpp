#pragma once

#include <QPixmap>

#include "board/ball_kinds.hpp"

namespace zorbatrix::ball_symbols {

// The symbol a ball of that kind carries, drawn over its picture at the
// screen's own pixel ratio so that it is sharp at every scale; transparent
// around the symbol. Drawn when first asked for, then kept. Null for
// Symbol::None.
QPixmap overlay(Symbol symbol, qreal pixel_ratio);

}  // namespace zorbatrix::ball_symbols
