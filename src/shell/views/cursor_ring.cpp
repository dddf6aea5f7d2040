/*
 * Paints the keyboard focus mark as two nested filled rings: a black band just inside the area,
 * then a white band inside that. CursorRing lets mouse events pass through and paints these bands
 * over its whole rectangle, each kBand logical pixels scaled by the window's layout scale.
 */
#include "shell/views/cursor_ring.hpp"

#include <QPainter>
#include <QPainterPath>

#include "shell/views/layout_scale.hpp"

namespace zorbatrix {

namespace {

// The band between `outer` and the same rectangle `band` pixels in.
QPainterPath band_inside(QRectF outer, qreal band) {
  QPainterPath path;
  // The odd-even rule turns the inner rectangle into a hole, so only the band between the two
  // rectangles is filled.
  path.setFillRule(Qt::OddEvenFill);
  path.addRect(outer);
  path.addRect(outer.adjusted(band, band, -band, -band));
  return path;
}

}  // namespace

void paint_focus_bands(QPainter& painter, QRectF area, qreal band) {
  painter.fillPath(band_inside(area, band), Qt::black);
  // The white band starts where the black one ends, so the ring is twice `band` deep on each side.
  painter.fillPath(band_inside(area.adjusted(band, band, -band, -band), band), Qt::white);
}

CursorRing::CursorRing(QWidget* field) : QWidget(field) {
  setObjectName("keyboard cursor");
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CursorRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint_focus_bands(painter, rect(), LayoutScale::of(this).length(kBand));
}

}  // namespace zorbatrix
