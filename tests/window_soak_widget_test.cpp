// Long, wild play on the real windows: random clicks, double clicks and
// moves all over both windows and onto every control, the menu and its
// commands, the About window opened, put away and closed, names typed into
// the name entry, and timer ticks. Nothing may crash (the sanitizer build
// runs this too), and after every event the window must mirror the game.
// ZORBATRIX_WINDOW_SOAK_EVENTS sets how many events run.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <cstdlib>
#include <random>

#include "shell/views/controls.hpp"
#include "shell/windows/about_window.hpp"
#include "shell/windows/main_window.hpp"
#include "support/widget_driving.hpp"

using zorbatrix::AboutWindow;
using zorbatrix::BallSprite;
using zorbatrix::MainWindow;

namespace {

constexpr long long kDefaultEvents = 10000;

long long soak_events() {
  const char* text = std::getenv("ZORBATRIX_WINDOW_SOAK_EVENTS");
  const long long n = text ? std::atoll(text) : 0;
  return n > 0 ? n : kDefaultEvents;
}

class Player {
 public:
  Player(MainWindow& window, unsigned seed) : window_(window), pick_(seed) {}

  // One thing the player or the clock does; returns what it was.
  QString act() {
    const int roll = any(100);
    if (roll < 8 && window_.game().timer().period_ms > 0) {
      window_.tick();
      return "tick";
    }
    if (roll < 12) return type_a_name();
    if (roll < 15) return close_about();
    QWidget* home = about_shown() && roll < 30 ? static_cast<QWidget*>(window_.about_window()) : &window_;
    const QPoint at = roll % 2 ? spot_on_a_control(home) : QPoint(any(home->width()), any(home->height()));
    const QString where = QString("%1 at %2,%3").arg(home->objectName()).arg(at.x()).arg(at.y());
    QWindow* handle = home->windowHandle();
    switch (any(4)) {
      case 0:
        QTest::mouseMove(handle, at);
        return "move " + where;
      case 1:
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
        return "double click " + where;
      default:
        QTest::mouseMove(handle, at);
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        return "click " + where;
    }
  }

 private:
  int any(int n) { return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(pick_) : 0; }

  bool about_shown() const { return window_.about_window() && window_.about_window()->isVisible(); }

  // A point inside one of the visible controls, which a random point over
  // the whole window would seldom hit when they are small.
  QPoint spot_on_a_control(QWidget* home) {
    QList<QWidget*> shown;
    for (QWidget* control : home->findChildren<QWidget*>())
      if (control->isVisible() && !control->objectName().isEmpty() && control->width() > 0 && control->height() > 0)
        shown << control;
    if (shown.isEmpty()) return {};
    QWidget* control = shown[any(static_cast<int>(shown.size()))];
    return control->mapTo(home, QPoint(any(control->width()), any(control->height())));
  }

  QString type_a_name() {
    auto* field = window_.findChild<QLineEdit*>("Text1");
    if (!field->isVisible()) return "no name entry";
    QString name;
    for (int n = any(20); n > 0; --n) name += QChar('A' + any(26));
    QTest::keyClicks(field, name);
    if (any(2)) QTest::keyClick(field, Qt::Key_Return);
    return "typed " + name;
  }

  QString close_about() {
    QPointer<AboutWindow> about = window_.about_window();
    if (!about || !about->isVisible()) return "no About window";
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return "closed the About window";
  }

  MainWindow& window_;
  std::mt19937 pick_;
};

}  // namespace

class WindowSoakTest : public QObject {
  Q_OBJECT
 private slots:
  void random_mouse_play_keeps_the_window_in_line_with_the_game() {
    zorbatrix::testing::RecordingLinks links;
    MainWindow window([](const std::string&) {}, &links);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Player player(window, 20261213);
    const long long events = soak_events();
    long long playing = 0, game_over = 0, menu_open = 0, about_shown = 0, scored = 0;
    for (long long e = 0; e < events; ++e) {
      const QString what = player.act();
      const zorbatrix::Game& game = window.game();
      playing += game.board().count() > 1 && !game.game_over_shown();
      game_over += game.game_over_shown();
      menu_open += window.findChild<QWidget*>("popmenu")->height() > 0;
      about_shown += window.about_window() && window.about_window()->isVisible();
      scored += game.score() != 0;
      QVERIFY2(window.isVisible(), qPrintable(what));
      const auto& dealt = window.game().board().balls;
      const auto sprites = window.findChildren<BallSprite*>();
      // The template plus one sprite per ball, each shown as the game has it.
      QVERIFY2(sprites.size() == static_cast<qsizetype>(dealt.size()), qPrintable(what));
      for (BallSprite* sprite : sprites) {
        if (sprite->index() == 0) continue;
        QVERIFY2(sprite->isVisibleTo(sprite->parentWidget()) == dealt[sprite->index()].visible, qPrintable(what));
      }
    }
    // What the play went through, counted in events.
    qInfo(
        "%lld events: %lld playing, %lld with a score, %lld game over, %lld menu open, %lld About shown, "
        "%zu links opened",
        events, playing, scored, game_over, menu_open, about_shown, links.opened.size());
  }
};

QTEST_MAIN(WindowSoakTest)
#include "window_soak_widget_test.moc"
