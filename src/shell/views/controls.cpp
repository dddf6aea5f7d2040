#include "shell/views/controls.hpp"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/desktop/control_names.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/desktop/game_text.hpp"
#include "shell/views/ball_symbols.hpp"
#include "shell/views/cursor_ring.hpp"
#include "shell/views/layout_scale.hpp"
#include "shell/views/pictures.hpp"

namespace zorbatrix {

namespace {

constexpr int kFocusBand = 2;  // logical pixels of each band of a focused link's frame

// Movement over a control stops at the control, handled or not.
void keep_movement(QWidget* widget) {
  widget->setAttribute(Qt::WA_NoMousePropagation);
  widget->setMouseTracking(true);
}

// Frames and lines are laid on whole pixels of the screen: at a scale such as
// 1.25 or 1.5 a line one logical pixel wide falls between device pixels and
// may vanish or come out in two widths. Switches the painter to the window's
// device pixels and gives `area` of the widget there, each side rounded on its
// own as Qt rounds the widget's clip.
struct DeviceBox {
  QRect box;
  int edge;  // the width of a one-pixel line: 1 at scale 1 and 1.25, 2 from 1.5 to 2, and so on
};

DeviceBox to_device_pixels(QPainter& painter, const QWidget* widget, const QRect& area) {
  const qreal ratio = widget->devicePixelRatioF();
  const qreal line = ratio * LayoutScale::of(widget).scale();
  painter.resetTransform();
  const QTransform to_device = painter.deviceTransform();
  const QPointF origin = to_device.map(QPointF(0, 0));
  painter.setWorldTransform(to_device.inverted());
  auto at = [&](qreal logical, qreal start) { return qRound(start + logical * ratio); };
  const QRect box(
      QPoint(at(area.left(), origin.x()), at(area.top(), origin.y())),
      QPoint(at(area.left() + area.width(), origin.x()) - 1, at(area.top() + area.height(), origin.y()) - 1));
  return {box, std::max(1, qRound(line))};
}

// Top and left edges in one colour, then bottom and right in the other over
// them, each `edge` device pixels wide, inside `box`.
void draw_bevel(QPainter& painter, const QRect& box, int edge, const QColor& top_left, const QColor& bottom_right) {
  painter.fillRect(QRect(box.left(), box.top(), box.width(), edge), top_left);
  painter.fillRect(QRect(box.left(), box.top(), edge, box.height()), top_left);
  painter.fillRect(QRect(box.left(), box.bottom() - edge + 1, box.width(), edge), bottom_right);
  painter.fillRect(QRect(box.right() - edge + 1, box.top(), edge, box.height()), bottom_right);
}

void draw_frame(QPainter& painter, const QWidget* widget, const QColor& colour) {
  const DeviceBox device = to_device_pixels(painter, widget, widget->rect());
  draw_bevel(painter, device.box, device.edge, colour, colour);
}

// How far a line of text must move down for its ink to start inside the
// label: an accent on a capital can rise above the room the font's ascent
// leaves (the French "Info...." menu item, in a label as high as its English
// needs, with the fonts and Qt of Debian testing). Never so far that its foot
// leaves the label.
int drop_into(const QPainter& painter, const QRect& edges, const QRect& line_area, int flags, const QString& line) {
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect ink = metrics.tightBoundingRect(line);  // from the baseline
  const int baseline = metrics.boundingRect(line_area, flags, line).top() + metrics.ascent();
  const int above = edges.top() - (baseline + ink.top());
  const int below = edges.bottom() - (baseline + ink.bottom());
  return std::clamp(above, 0, std::max(0, below));
}

}  // namespace

void ClickTracker::release(QWidget* widget, const QPoint& at, const Handler& on_click) {
  const bool was_pressed = pressed_;
  pressed_ = false;
  if (was_pressed && widget->rect().contains(at) && on_click) on_click();
}

Panel::Panel(QWidget* parent, const char* name, QRect rect, Border border) : QWidget(parent), border_(border) {
  setObjectName(name);
  place(this, rect);
  keep_movement(this);
}

int Panel::border_width() const {
  switch (border_) {
    case Border::Flat:
      return 1;
    case Border::Sunken:
      return 2;
    case Border::None:
      break;
  }
  return 0;
}

void Panel::set_background(const QColor& colour) {
  background_ = colour;
  update();
}

void Panel::set_picture(PictureSource picture) {
  picture_ = std::move(picture);
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  paint_face();
  // Only a link takes the keys (by Tab): it must show that it has them.
  if (window()->focusWidget() == this) {
    QPainter painter(this);
    paint_focus_bands(painter, rect(), LayoutScale::of(this).length(kFocusBand));
  }
}

void Panel::paint_face() {
  QPainter painter(this);
  if (background_.isValid()) painter.fillRect(rect(), background_);
  if (picture_) {
    const qreal scale = LayoutScale::of(this).scale();
    if (scale != 1) painter.setRenderHint(QPainter::SmoothPixmapTransform);  // for a stand-in
    painter.drawPixmap(0, 0, picture_(scale));
  }
  switch (border_) {
    case Border::None:
      break;
    case Border::Flat:
      draw_frame(painter, this, Qt::black);
      break;
    case Border::Sunken: {
      // The bevels leave the panel's last logical column and row to its background.
      const DeviceBox device = to_device_pixels(painter, this, rect().adjusted(0, 0, -1, -1));
      const int e = device.edge;
      const QColor shadow(128, 128, 128), dark(64, 64, 64), light(255, 255, 255), face(212, 208, 200);
      draw_bevel(painter, device.box, e, shadow, light);
      draw_bevel(painter, device.box.adjusted(e, e, -e, -e), e, dark, face);
      break;
    }
  }
}

void Panel::mousePressEvent(QMouseEvent* event) { click_.press(event->pos()); }
void Panel::mouseReleaseEvent(QMouseEvent* event) { click_.release(this, event->pos(), on_click); }
void Panel::mouseMoveEvent(QMouseEvent*) {
  if (on_mouse_move) on_mouse_move();
}

Label::Label(QWidget* parent, const char* name, QRect rect, const QString& text, const QFont& font,
             Qt::Alignment alignment, const QColor& colour)
    : QLabel(parent) {
  setObjectName(name);
  place(this, rect);
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setAlignment(alignment | Qt::AlignTop);
  setFont(font);
  show_text(text);
  set_text_colour(colour);
  keep_movement(this);
}

void Label::set_caption(const std::string& caption) { set_caption(latin1(caption)); }

void Label::set_caption(const QString& caption) {
  if (caption != text()) show_text(caption);
}

void Label::show_text(const QString& text) {
  // Measured when first drawn: a label hidden at start loads no font.
  text_margins_.reset();
  setText(text);
}

QMargins Label::margins_for(const QString& text) const {
  // A glyph may ink a little beyond its advance (an underscore to the left,
  // an italic quote to the right); where the text meets the label's edge
  // that ink would be cut off, so the text keeps that much away from it.
  const QFontMetricsF metrics(font());
  qreal left = 0, right = 0;
  for (QString line : text.split('\n')) {
    while (line.endsWith(' ')) line.chop(1);
    if (line.isEmpty()) continue;
    left = std::max(left, -metrics.leftBearing(line.front()));
    right = std::max(right, -metrics.rightBearing(line.back()));
  }
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  const int left_margin = horizontal == Qt::AlignLeft ? static_cast<int>(std::ceil(left)) : 0;
  const int right_margin = horizontal == Qt::AlignRight ? static_cast<int>(std::ceil(right)) : 0;
  return {left_margin, baseline_drop(font()), right_margin, 0};
}

QRect Label::text_area() const {
  if (!text_margins_) text_margins_ = margins_for(text());
  return rect().marginsRemoved(*text_margins_);
}

void Label::set_text_colour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

QColor Label::text_colour() const { return palette().color(QPalette::WindowText); }

void Label::set_opaque_background(const QColor& colour) {
  background_ = colour;
  update();
}

void Label::draw_text(QPainter& painter, const QRect& area, const QString& text) const {
  // Lines stand as far apart as laid out, scaled: the scaled font's own
  // spacing, rounded at its size, would let a long column drift.
  const qreal scale = LayoutScale::of(this).scale();
  const qreal line_spacing = QFontMetrics(layout_font(this)).lineSpacing() * scale;
  // Only the label's own edges cut the text, not its text area.
  const int flags = static_cast<int>(alignment()) | Qt::TextDontClip;
  // The label's edges where this text area is drawn.
  const QRect edges = rect().translated(area.topLeft() - text_area().topLeft());
  int number = 0;
  for (const QString& line : text.split('\n')) {
    const int top = area.top() + qRound(number++ * line_spacing);
    const QRect line_area(area.left(), top, area.width(), qRound(line_spacing));
    painter.setFont(fitted(font(), line, area.width()));
    painter.drawText(line_area.translated(0, drop_into(painter, edges, line_area, flags, line)), flags, line);
  }
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isValid()) painter.fillRect(rect(), background_);
  painter.setPen(text_colour());
  draw_text(painter, text_area(), text());
}

void Label::changeEvent(QEvent* event) {
  // A font scaled with the window measures anew.
  if (event->type() == QEvent::FontChange) text_margins_.reset();
  QLabel::changeEvent(event);
}

void Label::mousePressEvent(QMouseEvent* event) { click_.press(event->pos()); }
void Label::mouseReleaseEvent(QMouseEvent* event) { click_.release(this, event->pos(), on_click); }
void Label::mouseMoveEvent(QMouseEvent*) {
  if (on_mouse_move) on_mouse_move();
}

BallSprite::BallSprite(QWidget* parent, int index) : QWidget(parent), index_(index) {
  setObjectName(control_name::ball(index));
  keep_movement(this);
}

void BallSprite::set_sprite(Sprite sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  update();
  if (!isVisible()) return;  // a ball being dealt is named once it shows
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

void BallSprite::set_framed(bool framed) {
  if (framed == framed_) return;
  framed_ = framed;
  update();
  // The state change for Qt's own listeners; the selection event is the one
  // the desktop's accessibility bus passes on as "selected".
  QAccessible::State selected;
  selected.selected = true;
  QAccessibleStateChangeEvent changed(this, selected);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent selection(this, QAccessible::Selection);
  QAccessible::updateAccessibility(&selection);
}

void BallSprite::set_symbols(bool shown) {
  if (shown == symbols_) return;
  symbols_ = shown;
  update();
}

void BallSprite::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal scale = LayoutScale::of(this).scale();
  if (scale != 1) painter.setRenderHint(QPainter::SmoothPixmapTransform);  // for a stand-in
  painter.drawPixmap(0, 0, pictures::sprite(sprite_, scale));
  if (symbols_) {
    // Drawn for the device pixels the ball covers, then laid on at its own size.
    const qreal ratio = devicePixelRatioF();
    const QPixmap symbol = ball_symbols::overlay(kind_of(sprite_).symbol, ratio * scale);
    if (scale == 1)
      painter.drawPixmap(0, 0, symbol);
    else if (!symbol.isNull())
      painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(symbol.size()) / ratio), symbol, QRectF(symbol.rect()));
  }
  if (framed_) draw_frame(painter, this, Qt::black);
}

void BallSprite::mousePressEvent(QMouseEvent* event) { click_.press(event->pos()); }
void BallSprite::mouseReleaseEvent(QMouseEvent* event) { click_.release(this, event->pos(), on_click); }

LineItem::LineItem(QWidget* parent, const char* name, QPoint from, QPoint to, const QColor& colour)
    : QWidget(parent), colour_(colour), level_(from.y() == to.y()) {
  setObjectName(name);
  place(this, QRect(from, to).normalized());  // both end points included
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect laid_out = layout_rect(this);
  if (laid_out.width() == 1 || laid_out.height() == 1) {
    // Level or upright, as every line of the window is: a band of whole pixels.
    const DeviceBox device = to_device_pixels(painter, this, rect());
    const QRect& box = device.box;
    painter.fillRect(level_ ? QRect(box.left(), box.top(), box.width(), device.edge)
                            : QRect(box.left(), box.top(), device.edge, box.height()),
                     colour_);
    return;
  }
  painter.setPen(colour_);
  painter.drawLine(rect().topLeft(), QPoint(rect().right(), rect().bottom()));
}

}  // namespace zorbatrix
