/*
 * Makes an Announcer speak each sentence by exposing it to Qt's accessibility as a notification
 * whose name is the sentence, through a factory installed when the application starts. say()
 * records the sentence, then sets the name and hides and reshows the zero-size widget, either at
 * once or from a single-shot timer tied to the widget.
 */
#include "shell/announcer.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QTimer>

namespace zorbatrix {

namespace {

class Notification : public QAccessibleWidget {
 public:
  explicit Notification(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    // Only the name is given; every other text comes back empty, so a screen reader reads just the
    // sentence.
    if (t == QAccessible::Name) return widget()->accessibleName();
    return {};
  }
};

QAccessibleInterface* notification_for(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(Announcer::staticMetaObject.className()))
    return new Notification(static_cast<QWidget*>(object));
  return nullptr;
}

void install_factory() { QAccessible::installFactory(notification_for); }
Q_COREAPP_STARTUP_FUNCTION(install_factory)

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName("announcement");
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Announcer::say(const QString& sentence, int later_ms) {
  last_ = sentence;
  // The sentence is captured by value, so a later say() changes last() at once but leaves the text
  // of a delayed one still waiting untouched; the timer is bound to this widget and is dropped
  // with it.
  auto appear = [this, sentence] {
    setAccessibleName(sentence);
    // Hidden and shown again: each sentence is a notification that appears.
    hide();
    show();
  };
  if (later_ms > 0) {
    QTimer::singleShot(later_ms, this, appear);
  } else {
    appear();
  }
}

}  // namespace zorbatrix
