/*
 * Builds the game's on-screen controls on Qt widgets: panels with an optional fill, picture and
 * border, plain-text labels, ball sprites and straight lines. Each clickable control passes press
 * and release to a ClickTracker, which calls the control's on_click only when a release inside the
 * control follows a press on it. Labels work out their text margins lazily and keep them until the
 * text changes. Ball sprites also raise accessibility events when their sprite or frame changes,
 * so a screen reader hears the new name and the selection.
 */
#include "shell/controls.hpp"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/fonts.hpp"
#include "shell/game_text.hpp"
#include "shell/pictures.hpp"

namespace zorbatrix {

namespace {

// Movement over a control stops at the control, handled or not.
void keep_movement(QWidget* widget) {
  widget->setAttribute(Qt::WA_NoMousePropagation);
  // Tracking delivers move events with no button held, so on_mouse_move fires on plain hover.
  widget->setMouseTracking(true);
}

}  // namespace

void ClickTracker::release(QWidget* widget, const QPoint& at, const Handler& on_click) {
  const bool was_pressed = pressed_;
  // The flag is cleared before the test, so every release ends the click. Pressing a ball,
  // dragging off it and releasing outside calls nothing.
  pressed_ = false;
  if (was_pressed && widget->rect().contains(at) && on_click) on_click();
}

Panel::Panel(QWidget* parent, const char* name, QRect rect, Border border)
    : QWidget(parent), border_(border) {
  setObjectName(name);
  setGeometry(rect);
  keep_movement(this);
}

// These widths match what paintEvent draws: one rectangle for Flat, two nested bevels for Sunken.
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

void Panel::set_picture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

// Fill, then the picture at the top-left, then the border, so the border always shows over both.
void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isValid()) painter.fillRect(rect(), background_);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  switch (border_) {
    case Border::None:
      break;
    case Border::Flat:
      painter.setPen(Qt::black);
      // A one-pixel pen draws one pixel past the rectangle, so shrinking by one keeps a 10x10
      // panel's outline on pixels 0 to 9.
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
      break;
    case Border::Sunken: {
      const QRect r = rect().adjusted(0, 0, -1, -1);
      const QColor shadow(128, 128, 128), dark(64, 64, 64), light(255, 255, 255), face(212, 208, 200);
      auto bevel = [&](QRect box, const QColor& top_left, const QColor& bottom_right) {
        painter.setPen(top_left);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(bottom_right);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
      };
      // The outer bevel is grey above and white below, the inner one dark and face-coloured,
      // making the two-pixel sunken edge.
      bevel(r, shadow, light);
      bevel(r.adjusted(1, 1, -1, -1), dark, face);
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
  setGeometry(rect);
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  // Top alignment is forced because draw_text lays out its lines downward from the area's top.
  setAlignment(alignment | Qt::AlignTop);
  setFont(font);
  show_text(text);
  set_text_colour(colour);
  keep_movement(this);
}

void Label::set_caption(const std::string& caption) {
  QString text = latin1(caption);
  // Lines are split on '\n' alone. Comparing first avoids resetting the cached margins and
  // repainting when nothing changed.
  text.replace("\r\n", "\n");
  if (text != this->text()) show_text(text);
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
    // A negative bearing is ink outside the advance. A right bearing of -1.3 gives 1.3, rounded up
    // below to a 2-pixel margin.
    right = std::max(right, -metrics.rightBearing(line.back()));
  }
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  // Only the side the text is aligned to gets a margin; centred text gets none on either side.
  const int left_margin = horizontal == Qt::AlignLeft ? static_cast<int>(std::ceil(left)) : 0;
  const int right_margin = horizontal == Qt::AlignRight ? static_cast<int>(std::ceil(right)) : 0;
  return QMargins(left_margin, baseline_drop(font()), right_margin, 0);
}

QRect Label::text_area() const {
  // Cached until show_text resets it, so the font is measured once per text.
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
  const int line_spacing = QFontMetrics(font()).lineSpacing();
  // Only the label's own edges cut the text, not its text area.
  const int flags = static_cast<int>(alignment()) | Qt::TextDontClip;
  QRect line_area(area.left(), area.top(), area.width(), line_spacing);
  for (const QString& line : text.split('\n')) {
    // Each line gets its own font from fitted for the area's width, while the spacing stays that
    // of the label's font.
    painter.setFont(fitted(font(), line, area.width()));
    painter.drawText(line_area, flags, line);
    line_area.translate(0, line_spacing);
  }
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isValid()) painter.fillRect(rect(), background_);
  painter.setPen(text_colour());
  draw_text(painter, text_area(), text());
}

void Label::mousePressEvent(QMouseEvent* event) { click_.press(event->pos()); }
void Label::mouseReleaseEvent(QMouseEvent* event) { click_.release(this, event->pos(), on_click); }
void Label::mouseMoveEvent(QMouseEvent*) {
  if (on_mouse_move) on_mouse_move();
}

BallSprite::BallSprite(QWidget* parent, int index) : QWidget(parent), index_(index) {
  setObjectName(QString("pcred(%1)").arg(index));
  keep_movement(this);
}

void BallSprite::set_picture(const QPixmap& picture) {
  // Setting the same pixmap again costs no repaint.
  if (picture.cacheKey() == picture_.cacheKey()) return;
  picture_ = picture;
  update();
}

void BallSprite::set_sprite(Sprite sprite) {
  set_picture(pictures::sprite(sprite));
  if (sprite == sprite_) return;
  sprite_ = sprite;
  // Name changes raise an event only when the sprite really changed, not when only its picture was
  // set again.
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
  // The flag marks which state changed, not its new value. Both events fire on framing and on
  // unframing alike.
  selected.selected = true;
  QAccessibleStateChangeEvent changed(this, selected);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent selection(this, QAccessible::Selection);
  QAccessible::updateAccessibility(&selection);
}

void BallSprite::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
  if (framed_) {
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void BallSprite::mousePressEvent(QMouseEvent* event) { click_.press(event->pos()); }
void BallSprite::mouseReleaseEvent(QMouseEvent* event) { click_.release(this, event->pos(), on_click); }

LineItem::LineItem(QWidget* parent, const char* name, QPoint from, QPoint to, const QColor& colour)
    : QWidget(parent), colour_(colour) {
  setObjectName(name);
  // Normalising lets from and to come in either order.
  setGeometry(QRect(from, to).normalized());  // both end points included
  // The line never takes clicks; they reach whatever lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(colour_);
  // The line runs corner to corner of the widget. For a horizontal or vertical line the widget is
  // one pixel thick, so this draws along it.
  painter.drawLine(rect().topLeft(), QPoint(rect().right(), rect().bottom()));
}

}  // namespace zorbatrix
