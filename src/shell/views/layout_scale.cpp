/*
 * Scales a window's fixed layout to the window's current size and centres it. A LayoutScale is a
 * named direct child of the window and holds one factor and an offset; fit recomputes both.
 * remember_layout stores each control's laid-out rectangle and font as properties once, and
 * place_all reapplies them scaled. place stores a rectangle and positions the control at once,
 * while layout_rect and layout_font read the stored values back.
 */
#include "shell/views/layout_scale.hpp"

#include <QFont>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "common/window_layout.hpp"
#include "shell/views/controls.hpp"

namespace zorbatrix {

namespace {

// of() finds a window's scale among its direct children by this object name.
constexpr const char* kName = "layout scale";
// Where each control keeps its place and font as laid out.
constexpr const char* kRectProperty = "zorbatrix.layout_rect";
constexpr const char* kFontProperty = "zorbatrix.layout_font";

// The laid-out client size in pixels, against which the window size is measured.
const QSize kLayoutSize(px(kClientSize.width), px(kClientSize.height));

// Controls that hold controls of the layout's own; the children of any
// other (a list's scroll bars, a line edit's parts) are laid out by Qt.
bool holds_layout(const QWidget* widget) {
  // Only these are descended into when walking a window's controls.
  return qobject_cast<const Panel*>(widget) || qobject_cast<const SpokenItem*>(widget);
}

template <typename Each>
void for_each_control(QWidget* container, const Each& each) {
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Child windows are skipped along with their own controls.
    if (!widget || widget->isWindow()) continue;
    each(widget);
    if (holds_layout(widget)) for_each_control(widget, each);
  }
}

QRect in_window(const LayoutScale& scale, const QWidget* widget, const QRect& layout) {
  const QRect placed = scale.to_window(layout);
  const QWidget* parent = widget->parentWidget();
  // Only controls placed directly on the window are shifted by the centring offset; deeper
  // controls sit inside parents that already carry it.
  return parent && parent->isWindow() ? placed.translated(scale.origin()) : placed;
}

}  // namespace

LayoutScale::LayoutScale(QWidget* window) : QObject(window) { setObjectName(kName); }

const LayoutScale& LayoutScale::of(const QWidget* widget) {
  // The one shared instance returned for widgets whose window has no LayoutScale.
  static const LayoutScale unscaled(nullptr);
  const QWidget* window = widget ? widget->window() : nullptr;
  const auto* found = window ? window->findChild<const LayoutScale*>(kName, Qt::FindDirectChildrenOnly) : nullptr;
  return found ? *found : unscaled;
}

bool LayoutScale::fit(QSize window_size) {
  // The smaller ratio keeps the whole layout visible. A 1000×600 window against an 800×600 layout
  // gives min(1.25, 1) = 1, a stage of 800×600 and an origin of (100, 0).
  const qreal scale = std::min(static_cast<qreal>(window_size.width()) / kLayoutSize.width(),
                               static_cast<qreal>(window_size.height()) / kLayoutSize.height());
  const qreal fitted = scale > 0 ? scale : 1;
  const QSize stage_size(qRound(kLayoutSize.width() * fitted), qRound(kLayoutSize.height() * fitted));
  const QPoint origin((window_size.width() - stage_size.width()) / 2, (window_size.height() - stage_size.height()) / 2);
  // Returns false when nothing changed, so the caller can skip placing everything again.
  if (fitted == scale_ && origin == origin_) return false;
  scale_ = fitted;
  origin_ = scale > 0 ? origin : QPoint();
  return true;
}

QRect LayoutScale::stage() const { return {origin_, to_window(QRect(QPoint(), kLayoutSize)).size()}; }

QRect LayoutScale::to_window(const QRect& layout) const {
  // Each edge is rounded separately, so controls that share an edge stay joined. At 1.5, x=1 with
  // width 1 spans 2 to 3, and a neighbour at x=2 also starts at 3.
  auto at = [this](int x) { return qRound(x * scale_); };
  const int left = at(layout.left()), top = at(layout.top());
  return {left, top, at(layout.left() + layout.width()) - left, at(layout.top() + layout.height()) - top};
}

QPointF LayoutScale::to_layout(QPointF window_point) const { return (window_point - QPointF(origin_)) / scale_; }

QFont LayoutScale::font(const QFont& layout_font) const {
  QFont sized = layout_font;
  // Pixel sizes are rounded with a minimum of 1, point sizes are scaled exactly, and a font with
  // neither is left unchanged.
  if (layout_font.pixelSize() > 0)
    sized.setPixelSize(std::max(1, qRound(layout_font.pixelSize() * scale_)));
  else if (layout_font.pointSizeF() > 0)
    sized.setPointSizeF(layout_font.pointSizeF() * scale_);
  return sized;
}

void LayoutScale::remember_layout(QWidget* window) const {
  // Values are stored only on the first call, so a later call never overwrites the laid-out values
  // with scaled ones.
  if (!window->property(kFontProperty).isValid()) window->setProperty(kFontProperty, window->font());
  for_each_control(window, [](QWidget* widget) {
    if (!widget->property(kRectProperty).isValid()) widget->setProperty(kRectProperty, widget->geometry());
    // Only fonts set on the widget itself are stored; inherited fonts follow the window's scaled
    // font.
    if (widget->testAttribute(Qt::WA_SetFont) && !widget->property(kFontProperty).isValid())
      widget->setProperty(kFontProperty, widget->font());
  });
}

void LayoutScale::place_all(QWidget* window) const {
  if (const QVariant font = window->property(kFontProperty); font.isValid())
    window->setFont(this->font(font.value<QFont>()));
  for_each_control(window, [this](QWidget* widget) {
    if (const QVariant rect = widget->property(kRectProperty); rect.isValid())
      widget->setGeometry(in_window(*this, widget, rect.toRect()));
    if (const QVariant font = widget->property(kFontProperty); font.isValid())
      widget->setFont(this->font(font.value<QFont>()));
  });
}

void place(QWidget* widget, const QRect& layout) {
  // Stored first, so that place_all can later place the control again from its laid-out rectangle.
  widget->setProperty(kRectProperty, layout);
  widget->setGeometry(in_window(LayoutScale::of(widget), widget, layout));
}

QFont layout_font(const QWidget* widget) {
  const QVariant font = widget->property(kFontProperty);
  return font.isValid() ? font.value<QFont>() : widget->font();
}

QRect layout_rect(const QWidget* widget) {
  const QVariant rect = widget->property(kRectProperty);
  return rect.isValid() ? rect.toRect() : widget->geometry();
}

}  // namespace zorbatrix
