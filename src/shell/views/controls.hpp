#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "board/ball.hpp"
#include "board/keyboard_cursor.hpp"

namespace zorbatrix {

// The kinds of control the windows are built from. Each control reports
// clicks and, where asked, mouse movement over itself. Movement over a
// control that has no use for it stops there and never reaches the
// control behind it.

using Handler = std::function<void()>;

// Calls `on_click` when a press and its release both fall on the widget.
class ClickTracker {
 public:
  void press(const QPoint&) { pressed_ = true; }
  void release(QWidget* widget, const QPoint& at, const Handler& on_click);

 private:
  bool pressed_ = false;
};

// A picture drawn for the layout's scale in effect (1 as laid out).
using PictureSource = std::function<QPixmap(qreal scale)>;

// A rectangular child window: background colour, a picture at its top-left
// corner drawn for the window's scale, a border.
class Panel : public QWidget {
  Q_OBJECT
 public:
  enum class Border { None, Flat, Sunken };

  Panel(QWidget* parent, const char* name, QRect rect, Border border = Border::None);

  void set_background(const QColor& colour);
  void set_picture(PictureSource picture);

  // Pixels of border on each side: none 0, flat 1, sunken 2.
  int border_width() const;
  // A child's rectangle, laid out from the corner of the client area, as it
  // lies in the panel: the client area starts inside the border.
  QRect in_client(const QRect& rect) const { return rect.translated(border_width(), border_width()); }
  QPoint in_client(const QPoint& point) const { return point + QPoint(border_width(), border_width()); }

  Handler on_click;
  Handler on_mouse_move;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void paint_face();  // background, picture and border
  Border border_;
  QColor background_;
  PictureSource picture_;
  ClickTracker click_;
};

// A text item: plain text only, aligned in its rectangle, clipped to it,
// transparent unless given an opaque background.
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const char* name, QRect rect, const QString& text, const QFont& font,
        Qt::Alignment alignment = Qt::AlignLeft, const QColor& colour = Qt::black);

  // A caption in the game's single-byte text; "\n" breaks its lines.
  void set_caption(const std::string& caption);
  void set_caption(const QString& caption);
  void set_text_colour(const QColor& colour);
  // An invalid colour makes the label transparent.
  void set_opaque_background(const QColor& colour);
  QColor text_colour() const;
  // Where the text is aligned: the label, less room for ink that would
  // stick out of it and for a stand-in face's lower baseline.
  QRect text_area() const;
  // Draws `text` as the label shows it, line by line in `area`: a line too
  // wide for the area is narrowed just enough to fit, the others keep the
  // label's own face.
  void draw_text(QPainter& painter, const QRect& area, const QString& text) const;

  bool marked = false;  // the menu keeps its highlight mark here
  Handler on_click;
  Handler on_mouse_move;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void show_text(const QString& text);

  QMargins margins_for(const QString& text) const;

  mutable std::optional<QMargins> text_margins_;  // worked out when first needed
  QColor background_;
  ClickTracker click_;
};

// A ball: its picture, and a one-pixel black frame while it is marked.
class BallSprite : public QWidget {
  Q_OBJECT
 public:
  BallSprite(QWidget* parent, int index);

  int index() const { return index_; }
  // The picture of a ball of that kind; assistive technology names the ball by it.
  void set_sprite(Sprite sprite);
  Sprite sprite() const { return sprite_; }
  void set_framed(bool framed);
  bool framed() const { return framed_; }
  // The kind's symbol over the picture, for players who cannot tell the colours apart.
  void set_symbols(bool shown);
  bool symbols() const { return symbols_; }
  // Where the ball stands, as a player counts places.
  void set_place(FieldPlace place) { place_ = place; }
  FieldPlace place() const { return place_; }

  Handler on_click;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
  Sprite sprite_ = Sprite::Red;
  bool framed_ = false;
  bool symbols_ = false;
  FieldPlace place_;
  ClickTracker click_;
};

// Draws nothing: a screen reader reads it, by its accessible name, as a
// list or as an item of one (see accessibility::read_as), where what the
// eye sees reads badly aloud.
class SpokenItem : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
};

// A straight line, level or upright, one pixel wide as laid out, between two
// points of its container.
class LineItem : public QWidget {
  Q_OBJECT
 public:
  LineItem(QWidget* parent, const char* name, QPoint from, QPoint to, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor colour_;
  bool level_;
};

}  // namespace zorbatrix
