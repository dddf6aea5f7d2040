#pragma once

#include <QSize>
#include <QWidget>

namespace zorbatrix {

// A top-level window whose layout never follows its size: fixed at that
// size, with a frame that offers minimize and close but no maximize.
inline void fix_frame(QWidget& window, QSize size) {
  window.setFixedSize(size);
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

}  // namespace zorbatrix
