#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace zorbatrix {

// The one transform from the window's layout (its pixels at scale 1, each
// one kTwipsPerPixel twips) to the window as it is now: the layout's shape
// fitted into the window, centred. Views and pictures ask it; nothing else
// knows the window's size.
class LayoutScale : public QObject {
  Q_OBJECT
 public:
  explicit LayoutScale(QWidget* window);

  // The transform of the window `widget` stands in; scale 1 where there is none.
  static const LayoutScale& of(const QWidget* widget);

  // Fits the layout into a window of `window_size`; true when that changed
  // the transform.
  bool fit(QSize window_size);

  qreal scale() const { return scale_; }
  // Where the layout's top-left corner stands in the window.
  QPoint origin() const { return origin_; }
  // The window's area the layout covers.
  QRect stage() const;

  // A rectangle laid out in a container, in the container as it is now
  // scaled: each edge rounded on its own, so rectangles that meet in the
  // layout meet on screen.
  QRect to_window(const QRect& layout) const;
  // A length in layout pixels, in window pixels now.
  qreal length(qreal layout) const { return layout * scale_; }
  // A point of the window, in the layout's pixels.
  QPointF to_layout(QPointF window_point) const;
  // A font sized for the layout, at the size it has now.
  QFont font(const QFont& layout_font) const;

  // Notes every control's place and font as they were laid out, at scale 1,
  // then puts each where the transform says: run when the window's
  // controls are made, and after every fit.
  void remember_layout(QWidget* window) const;
  void place_all(QWidget* window) const;

 private:
  qreal scale_ = 1;
  QPoint origin_;
};

// Puts `widget` at `layout` (its rectangle in its container, in layout
// pixels) as the window is now scaled, and keeps that for later fits.
void place(QWidget* widget, const QRect& layout);
// Where `widget` stands in the layout, as last placed.
QRect layout_rect(const QWidget* widget);
// The font `widget` was given as laid out, at scale 1.
QFont layout_font(const QWidget* widget);

}  // namespace zorbatrix
