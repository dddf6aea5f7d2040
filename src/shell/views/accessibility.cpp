#include "shell/views/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#endif

#include "shell/desktop/control_ids.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/views/controls.hpp"
#include "words/news.hpp"

namespace zorbatrix::accessibility {

namespace {

// Set on a panel that announces itself: it then has the alert role.
constexpr const char* kAlertProperty = "zorbatrix_alert";
// Set on a plain widget read as a list or a list item (ReadAs).
constexpr const char* kReadAsProperty = "zorbatrix_read_as";
// Set on a control drawn for the eye only.
constexpr const char* kDrawnOnlyProperty = "zorbatrix_drawn_only";

// "red ball, column 3, row 5": the colour first, then the place a player
// counts from the top left.
QString ball_name(const BallSprite* ball) { return translations::text(ball_phrase(ball->sprite(), ball->place())); }

// From Qt 6.8 the bridge sends what an interface answers for
// QAccessible::Identifier as the object's AccessibleId: the control name.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
bool asks_identifier(QAccessible::Text t) { return t == QAccessible::Identifier; }
#else
bool asks_identifier(QAccessible::Text) { return false; }
#endif

// What shows the pointing hand is a link.
bool is_link(const QWidget* widget) { return widget->testAttribute(Qt::WA_SetCursor); }

// A copy runs the click, so the handler may replace itself meanwhile.
void run(Handler handler) {  // NOLINT(performance-unnecessary-value-param)
  if (handler) handler();
}

// What the three kinds of the game's own controls share: a press action that
// clicks it where a click does something. The control name is no part of
// what is read aloud; automation finds it as the object's "id" attribute.
class Control : public QAccessibleWidget {
 public:
  Control(QWidget* widget, const Handler* on_click) : QAccessibleWidget(widget), on_click_(on_click) {}

  QString text(QAccessible::Text t) const override {
    if (asks_identifier(t)) return widget()->objectName();
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return name();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return clickable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && clickable()) {
      run(*on_click_);
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 protected:
  virtual QString name() const { return {}; }

 private:
  bool clickable() const { return on_click_ && *on_click_; }
  const Handler* on_click_;
};

class LabelControl : public Control {
 public:
  explicit LabelControl(Label* label) : Control(label, &label->on_click) {}

  QAccessible::State state() const override {
    QAccessible::State state = Control::state();
    // Neither visible nor showing: a screen reader reading what a panel
    // holds (the game-over alert) skips it as it does in flat review.
    if (widget()->property(kDrawnOnlyProperty).toBool()) state.invisible = state.offscreen = true;
    return state;
  }

  QAccessible::Role role() const override {
    if (control_name::is_menu_item(widget()->objectName())) return QAccessible::MenuItem;
    return is_link(widget()) ? QAccessible::Link : QAccessible::StaticText;
  }

 private:
  // One for the eye only has no words for a screen reader either: Orca
  // reads the labels inside an alert, and guesses a field's label from the
  // text near it, whatever their state.
  QString name() const override {
    if (widget()->property(kDrawnOnlyProperty).toBool()) return {};
    return static_cast<const QLabel*>(widget())->text();
  }
};

class BallControl : public Control {
 public:
  explicit BallControl(BallSprite* ball) : Control(ball, &ball->on_click) {}

  QAccessible::Role role() const override { return QAccessible::Button; }

  QAccessible::State state() const override {
    QAccessible::State state = Control::state();
    state.selectable = true;
    state.selected = ball()->framed();
    return state;
  }

 private:
  const BallSprite* ball() const { return static_cast<const BallSprite*>(widget()); }
  QString name() const override { return ball_name(ball()); }
};

class PanelControl : public Control {
 public:
  explicit PanelControl(Panel* panel) : Control(panel, &panel->on_click) {}

  QAccessible::Role role() const override {
    if (widget()->property(kAlertProperty).toBool()) return QAccessible::AlertMessage;
    return is_link(widget()) ? QAccessible::Link : QAccessible::Pane;
  }

 private:
  // A clickable panel (the banner) reads as the text written on it.
  QString name() const override {
    if (role() != QAccessible::Link) return {};
    const auto* label = widget()->findChild<const QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
  }
};

// A control with nothing of its own to tell but its role and name: the
// game's windows (named by their title), its lines, its hidden list.
class NamedControl : public QAccessibleWidget {
 public:
  NamedControl(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text t) const override {
    return asks_identifier(t) ? widget()->objectName() : QAccessibleWidget::text(t);
  }
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt 6.8's own interfaces of a push button and a line edit answer no
// identifier, so the game's named ones get these in their place.
class ButtonControl : public QAccessibleWidget {
 public:
  explicit ButtonControl(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (asks_identifier(t)) return widget()->objectName();
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return button()->text().remove(u'&');
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      button()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A one-line text field a screen reader can read, review and edit.
class FieldControl : public QAccessibleWidget,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
 public:
  explicit FieldControl(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (asks_identifier(t)) return widget()->objectName();
    if (t == QAccessible::Value) return field()->text();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) {
      field()->setText(text);
    } else {
      QAccessibleWidget::setText(t, text);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !field()->hasSelectedText()) return;
    *start = field()->selectionStart();
    *end = *start + static_cast<int>(field()->selectedText().size());
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) field()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) field()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(field()->text().size()); }
  // Where a letter stands on the screen: the field's text is one line,
  // aligned in the field's contents as the field aligns it.
  QRect characterRect(int offset) const override {
    const QString shown = field()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(field()->font());
    const QRect area = field()->contentsRect();
    const int width = metrics.horizontalAdvance(shown);
    int left = area.left();
    if (field()->alignment() & Qt::AlignHCenter) left += (area.width() - width) / 2;
    if (field()->alignment() & Qt::AlignRight) left = area.right() - width;
    const QRect letter(left + metrics.horizontalAdvance(shown.left(offset)), area.center().y() - metrics.height() / 2,
                       metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return {field()->mapToGlobal(letter.topLeft()), letter.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    field()->setText(field()->text().replace(start, end - start, text));
  }

 private:
  QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

// The standard controls the game names, whose interfaces Qt makes otherwise.
bool is_standard(const QString& class_name) {
  return class_name == QLatin1String("QPushButton") || class_name == QLatin1String("QLineEdit") ||
         class_name == QLatin1String("QListWidget");
}

// Asked before Qt's own factories for the named standard controls.
QAccessibleInterface* standard_control_for(const QString& class_name, QObject* object) {
  if (!object || object->objectName().isEmpty()) return nullptr;
  if (class_name == QLatin1String("QPushButton")) return new ButtonControl(static_cast<QAbstractButton*>(object));
  if (class_name == QLatin1String("QLineEdit")) return new FieldControl(static_cast<QLineEdit*>(object));
  if (class_name == QLatin1String("QListWidget"))
    return new NamedControl(static_cast<QWidget*>(object), QAccessible::List);
  return nullptr;
}
#endif

QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("zorbatrix::MainWindow") || class_name == QLatin1String("zorbatrix::AboutWindow"))
    return new NamedControl(static_cast<QWidget*>(object), QAccessible::Window);
  if (class_name == QLatin1String(LineItem::staticMetaObject.className()))
    return new NamedControl(static_cast<QWidget*>(object), QAccessible::Separator);
  if (class_name == QLatin1String(Label::staticMetaObject.className()))
    return new LabelControl(static_cast<Label*>(object));
  if (class_name == QLatin1String(BallSprite::staticMetaObject.className()))
    return new BallControl(static_cast<BallSprite*>(object));
  if (class_name == QLatin1String(Panel::staticMetaObject.className()))
    return new PanelControl(static_cast<Panel*>(object));
  if (class_name == QLatin1String("zorbatrix::HowToPlayWindow"))
    return new NamedControl(static_cast<QWidget*>(object), QAccessible::Window);
  if (class_name == QLatin1String(SpokenItem::staticMetaObject.className())) {
    const auto role = static_cast<ReadAs>(object->property(kReadAsProperty).toInt());
    return new NamedControl(static_cast<QWidget*>(object),
                            role == ReadAs::List ? QAccessible::List : QAccessible::ListItem);
  }
  return nullptr;
}

class Announcer : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QAccessibleEvent alert(watched, QAccessible::Alert);
      QAccessible::updateAccessibility(&alert);
    }
    return false;
  }
};

// Before any control exists: an interface Qt makes for a control (as soon as
// a screen reader listens, on the control's first change) is kept for good.
void install_factory() { QAccessible::installFactory(interface_for); }
Q_COREAPP_STARTUP_FUNCTION(install_factory)

}  // namespace

void expose(QWidget* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Once Qt's own factories are installed, so that this one is asked first.
  static const bool installed = (QAccessible::installFactory(standard_control_for), true);
  (void)installed;
  // An interface Qt made for one of them before then (Qt makes some while
  // the window is built) is made anew.
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || !is_standard(QLatin1String(control->metaObject()->className()))) continue;
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(control);
    if (seen && !dynamic_cast<ButtonControl*>(seen) && !dynamic_cast<FieldControl*>(seen) &&
        !dynamic_cast<NamedControl*>(seen))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(seen));
  }
#endif
  control_ids::publish(window);
}

void rename(QWidget* control, const QString& name) {
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

void announce_when_shown(QWidget* panel, QWidget* heading) {
  panel->setProperty(kAlertProperty, true);
  if (const auto* text = qobject_cast<QLabel*>(heading)) panel->setAccessibleName(text->text().trimmed());
  panel->installEventFilter(new Announcer(panel));
}

void read_as(QWidget* widget, ReadAs role) { widget->setProperty(kReadAsProperty, static_cast<int>(role)); }

void drawn_only(QWidget* widget) { widget->setProperty(kDrawnOnlyProperty, true); }

}  // namespace zorbatrix::accessibility
