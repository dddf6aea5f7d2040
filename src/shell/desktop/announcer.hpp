#pragma once

#include <QString>
#include <QWidget>
#include <array>

namespace zorbatrix {

// One sentence for a screen reader where Qt has no announcement event: a
// notification of no size, so nothing is drawn.
class Announcement : public QWidget {
  Q_OBJECT
 public:
  explicit Announcement(QWidget* parent);
};

// Tells a screen reader a sentence at once: from Qt 6.8 as Qt's
// announcement event. Qt 6.4 has none; Orca speaks a notification whenever
// one starts showing, so there each sentence is shown as one, inside this
// holder, which reads as a status bar: Orca says a status bar's
// notification as the bare sentence. Orca reads the sentence when it gets
// to the event, maybe after the next one was told: each of the last few
// keeps its own sentence meanwhile.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* window);

  // `later_ms` lets a screen reader first work through the flood of
  // events a fresh deal of 132 balls sends; Orca drops what comes amid it.
  void say(const QString& sentence, int later_ms = 0);
  const QString& last() const { return last_; }

 private:
  void show_next(const QString& sentence);

  QString last_;
  std::array<Announcement*, 8> notices_{};
  std::size_t next_ = 0;
};

}  // namespace zorbatrix
