#include "shell/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "game/news.hpp"
#include "shell/control_ids.hpp"
#include "shell/controls.hpp"

namespace zorbatrix::accessibility {

namespace {

// Set on a panel that announces itself: it then has the alert role.
constexpr const char* kAlertProperty = "zorbatrix_alert";

// "red ball, column 3, row 5": the colour first, then the place a player
// counts from the top left.
QString ball_name(const BallSprite* ball) {
  return QString::fromStdString(zorbatrix::ball_name(ball->sprite()) + ", " + place_name(ball->place()));
}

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

  QAccessible::Role role() const override {
    if (widget()->objectName().startsWith("Menu(")) return QAccessible::MenuItem;
    return is_link(widget()) ? QAccessible::Link : QAccessible::StaticText;
  }

 private:
  QString name() const override { return static_cast<const QLabel*>(widget())->text(); }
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

QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
  // The game's windows are windows to a screen reader, named by their title.
  if (class_name == QLatin1String("zorbatrix::MainWindow") || class_name == QLatin1String("zorbatrix::AboutWindow"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  if (class_name == QLatin1String(Label::staticMetaObject.className()))
    return new LabelControl(static_cast<Label*>(object));
  if (class_name == QLatin1String(BallSprite::staticMetaObject.className()))
    return new BallControl(static_cast<BallSprite*>(object));
  if (class_name == QLatin1String(Panel::staticMetaObject.className()))
    return new PanelControl(static_cast<Panel*>(object));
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

void expose(QWidget* window) { control_ids::publish(window); }

void name_after(QWidget* field, QWidget* label) {
  if (const auto* text = qobject_cast<QLabel*>(label)) field->setAccessibleName(text->text().trimmed());
}

void announce_when_shown(QWidget* panel, QWidget* heading) {
  panel->setProperty(kAlertProperty, true);
  name_after(panel, heading);
  panel->installEventFilter(new Announcer(panel));
}

}  // namespace zorbatrix::accessibility
