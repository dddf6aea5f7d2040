#pragma once

#include <QString>
#include <QWidget>

namespace zorbatrix {

// Tells a screen reader a sentence at once. Qt has no announcement event
// yet; Orca speaks a notification whenever one starts showing, so each
// sentence is shown as a notification of no size: nothing is drawn.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* window);

  // `later_ms` lets a screen reader first work through the flood of
  // events a fresh deal of 132 balls sends; Orca drops what comes amid it.
  void say(const QString& sentence, int later_ms = 0);
  const QString& last() const { return last_; }

 private:
  QString last_;
};

}  // namespace zorbatrix
