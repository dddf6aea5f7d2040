#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace zorbatrix {

// Where the keys are, seen on any ground: a black band inside `area`, a
// white one inside that, each `band` pixels wide.
void paint_focus_bands(QPainter& painter, QRectF area, qreal band);

// The keyboard cursor: a square ring hugging the ball's cell, black outside
// and white inside. Whatever lies under it, light field or dark ball, one
// of the two bands stands out at 3:1 or more, and each alone covers more
// than a two-pixel outline of the cell.
class CursorRing : public QWidget {
 public:
  explicit CursorRing(QWidget* field);

  static constexpr int kBand = 3;  // logical pixels of each band

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace zorbatrix
