#include "shell/desktop/announcer.hpp"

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
    if (t == QAccessible::Name) return widget()->accessibleName();
    return {};
  }
};

// Holds the notifications and shows nothing itself: Orca's flat review, which
// reads whatever is showing, would read "status bar" for it.
class StatusBar : public QAccessibleWidget {
 public:
  explicit StatusBar(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StatusBar) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

QAccessibleInterface* notification_for(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(Announcement::staticMetaObject.className()))
    return new Notification(static_cast<QWidget*>(object));
  // Orca speaks a notification inside a status bar by its name alone; any
  // other it calls "notification" first, every time.
  if (class_name == QLatin1String(Announcer::staticMetaObject.className()))
    return new StatusBar(static_cast<QWidget*>(object));
  return nullptr;
}

void install_factory() { QAccessible::installFactory(notification_for); }
Q_COREAPP_STARTUP_FUNCTION(install_factory)

}  // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  setObjectName("announcement");
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName("announcer");
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  hide();
#else
  // Shown, though of no size, for the notifications inside it to show.
  show();
#endif
}

void Announcer::say(const QString& sentence, int later_ms) {
  last_ = sentence;
  if (later_ms > 0) {
    QTimer::singleShot(later_ms, this, [this, sentence] { show_next(sentence); });
  } else {
    show_next(sentence);
  }
}

void Announcer::show_next(const QString& sentence) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Qt 6.8 tells a sentence itself, and Orca speaks it as it comes.
  QAccessibleAnnouncementEvent event(parentWidget(), sentence);
  QAccessible::updateAccessibility(&event);
#else
  Announcement*& notice = notices_[next_];
  next_ = (next_ + 1) % notices_.size();
  if (!notice) notice = new Announcement(this);
  notice->setAccessibleName(sentence);
  notice->hide();
  notice->show();
#endif
}

}  // namespace zorbatrix
