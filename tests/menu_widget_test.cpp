// The pop-up menu of the main window, driven by synthesized mouse events on
// real widgets: which control is under the pointer decides what happens.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/choices.hpp"
#include "shell/controls.hpp"
#include "shell/links.hpp"
#include "shell/main_window.hpp"
#include "support/game_setup.hpp"
#include "support/widget_driving.hpp"

using zorbatrix::BallSprite;
using zorbatrix::GameSetup;
using zorbatrix::Label;
using zorbatrix::MainWindow;

using zorbatrix::testing::click_on;
using zorbatrix::testing::move_onto;
using zorbatrix::testing::own_spot;
using zorbatrix::testing::RecordingLinks;

namespace {

const QColor kLilac(0xC0, 0xC0, 0xFF);
constexpr int kOpenPixels = 89;

// The window with silent cues and a recording link opener, on screen so
// that resizes and hit tests behave as they do for the player.
struct ShownWindow {
  RecordingLinks links;
  MainWindow window{[](const std::string&) {}, &links};

  ShownWindow() { window.show(); }

  QWidget* widget(const QString& name) { return name == "Form1" ? &window : window.findChild<QWidget*>(name); }
  Label* menu(int index) { return window.findChild<Label*>(QString("Menu(%1)").arg(index)); }
  QWidget* menu_panel() { return widget("popmenu"); }
  QStringList tags() {
    QStringList result;
    for (int i = 0; i < 5; ++i) result << (menu(i)->marked ? "S" : "");
    return result;
  }
};

// Pixels of a height in twips, 15 to the pixel.
int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The values a counting loop from `from` to `to` by `step` runs through.
QList<int> run(int from, int to, int step) {
  QList<int> values;
  for (int h = from; step > 0 ? h <= to : h >= to; h += step) values << h;
  return values;
}

// Each step of the menu's slide lets pending events run once. This keeps
// one event of its own pending at all times, so every such turn delivers
// it once: it notes the panel's height then and queues the next one.
class StepRecorder : public QObject {
 public:
  explicit StepRecorder(QWidget* panel) : panel_(panel) {}
  ~StepRecorder() override { stop(); }

  void start() {
    heights_.clear();
    running_ = true;
    post();
  }
  QList<int> stop() {
    running_ = false;
    QCoreApplication::removePostedEvents(this);
    return heights_;
  }

  std::function<void(int step)> on_step;

 protected:
  void customEvent(QEvent*) override {
    if (!running_) return;
    heights_ << panel_->height();
    post();
    if (on_step) on_step(static_cast<int>(heights_.size()));
  }

 private:
  void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

  QWidget* panel_;
  bool running_ = false;
  QList<int> heights_;
};

}  // namespace

class MenuWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  void pointer_drives_the_menu_data();
  void pointer_drives_the_menu();
  void movement_over_other_controls_data();
  void movement_over_other_controls();
  void new_game_deals_behind_a_shown_game_over_panel();
  void check_for_updates_opens_the_game_page();
  void exit_ends_at_once_without_writing_scores();
};

void MenuWidgetTest::pointer_drives_the_menu_data() {
  QTest::addColumn<QStringList>("actions");  // "X": move onto X, "click X": click on X
  QTest::addColumn<int>("nested_step");      // step of the last action at which...
  QTest::addColumn<QString>("nested_onto");  // ...the pointer moves on to this control
  QTest::addColumn<QStringList>("tags");
  QTest::addColumn<bool>("game_lit");  // "Game" white on black
  QTest::addColumn<QList<int>>("lit_commands");
  QTest::addColumn<int>("panel_pixels");
  QTest::addColumn<QList<int>>("step_twips");  // panel heights the last action steps through

  const QStringList none{"", "", "", "", ""};
  const QList<int> opening = run(0, 1335, 5);
  const QList<int> closing = run(1335, 0, -215);

  QTest::newRow("onto Game") << QStringList{"Menu(0)"} << 0 << "" << QStringList{"S", "", "", "", ""} << true
                             << QList<int>{} << kOpenPixels << opening;
  QTest::newRow("onto Game again") << QStringList{"Menu(0)", "Menu(0)"} << 0 << "" << QStringList{"S", "", "", "", ""}
                                   << true << QList<int>{} << kOpenPixels << QList<int>{};
  QTest::newRow("Game to New game") << QStringList{"Menu(0)", "Menu(1)"} << 0 << "" << QStringList{"S", "S", "", "", ""}
                                    << true << QList<int>{1} << kOpenPixels << QList<int>{1335};
  QTest::newRow("New game to Info....") << QStringList{"Menu(0)", "Menu(1)", "Menu(2)"} << 0 << ""
                                        << QStringList{"S", "", "S", "", ""} << true << QList<int>{2} << kOpenPixels
                                        << QList<int>{1335};
  QTest::newRow("over the separator to Exit")
      << QStringList{"Menu(0)", "Menu(4)", "Menu(3)"} << 0 << "" << QStringList{"S", "", "", "S", ""} << true
      << QList<int>{3} << kOpenPixels << QList<int>{1335};
  QTest::newRow("onto the bare field") << QStringList{"Menu(0)", "Menu(2)", "picfield"} << 0 << ""
                                       << QStringList{"", "", "S", "", ""} << false << QList<int>{2} << 0 << closing;
  QTest::newRow("onto the bare window") << QStringList{"Menu(0)", "Form1"} << 0 << "" << none << false << QList<int>{}
                                        << 0 << closing;
  QTest::newRow("onto the title") << QStringList{"Menu(0)", "Menu(4)", "Label7"} << 0 << ""
                                  << QStringList{"", "", "", "", "S"} << false << QList<int>{4} << 0 << closing;
  QTest::newRow("onto the bare field while closed")
      << QStringList{"picfield"} << 0 << "" << none << false << QList<int>{} << 0 << QList<int>{};
  QTest::newRow("onto the score") << QStringList{"Menu(0)", "Menu(1)", "lblscore"} << 0 << ""
                                  << QStringList{"S", "S", "", "", ""} << true << QList<int>{1} << kOpenPixels
                                  << QList<int>{};
  QTest::newRow("onto the bare menu panel")
      << QStringList{"Menu(0)", "Menu(1)", "popmenu"} << 0 << "" << QStringList{"S", "S", "", "", ""} << true
      << QList<int>{1} << kOpenPixels << QList<int>{};
  QTest::newRow("click on Game while closed")
      << QStringList{"click Menu(0)"} << 0 << "" << none << false << QList<int>{} << 0 << QList<int>{};
  QTest::newRow("click on Game while open")
      << QStringList{"Menu(0)", "click Menu(0)"} << 0 << "" << QStringList{"S", "", "", "", ""} << true << QList<int>{}
      << kOpenPixels << QList<int>{};

  // Movement during a slide is handled at once, inside it; the interrupted
  // slide then goes on from its own next height, and the interrupted pass
  // over the items then puts out the command the inner one lit.
  QTest::newRow("onto Info.... while Game opens")
      << QStringList{"Menu(0)"} << 100 << "Menu(2)" << QStringList{"S", "", "", "", ""} << true << QList<int>{}
      << kOpenPixels << run(0, 495, 5) + run(495, 1335, 5) + run(500, 1335, 5);
  // The pointer leaving during the opening shuts the menu at once, inside
  // the slide, which then finishes; finding the pointer off the menu, the
  // opening then slides it shut, so it never stays open behind the pointer.
  QTest::newRow("onto the field while Game opens")
      << QStringList{"Menu(0)"} << 10 << "picfield" << none << false << QList<int>{} << 0
      << run(0, 45, 5) + QList<int>{45} + run(50, 1335, 5) + closing;
  QTest::newRow("onto the bare window while Game opens")
      << QStringList{"Menu(0)"} << 2 << "Form1" << none << false << QList<int>{} << 0
      << run(0, 5, 5) + QList<int>{5} + run(10, 1335, 5) + closing;
  QTest::newRow("onto the score while Game opens")
      << QStringList{"Menu(0)"} << 10 << "lblscore" << none << false << QList<int>{} << 0 << run(0, 1335, 5) + closing;
  QTest::newRow("onto Game while the menu closes")
      << QStringList{"Menu(0)", "picfield"} << 3 << "Menu(0)" << none << true << QList<int>{} << 0
      << QList<int>{1335, 1120, 905} + run(905, 1335, 5) + QList<int>{690, 475, 260, 45};
}

void MenuWidgetTest::pointer_drives_the_menu() {
  QFETCH(QStringList, actions);
  QFETCH(int, nested_step);
  QFETCH(QString, nested_onto);
  QFETCH(QStringList, tags);
  QFETCH(bool, game_lit);
  QFETCH(QList<int>, lit_commands);
  QFETCH(int, panel_pixels);
  QFETCH(QList<int>, step_twips);

  ShownWindow shown;
  StepRecorder steps(shown.menu_panel());
  bool nested_moved = nested_step == 0;
  steps.on_step = [&](int step) {
    if (step == nested_step) nested_moved = move_onto(shown.widget(nested_onto));
  };

  for (qsizetype a = 0; a < actions.size(); ++a) {
    if (a == actions.size() - 1) steps.start();
    QString target = actions[a];
    const bool click = target.startsWith("click ");
    if (click) target.remove(0, 6);
    QVERIFY2(click ? click_on(shown.widget(target)) : move_onto(shown.widget(target)), qPrintable(target));
  }
  const QList<int> seen = steps.stop();
  QVERIFY2(nested_moved, qPrintable(nested_onto));

  QCOMPARE(shown.tags(), tags);
  Label* game = shown.menu(0);
  QCOMPARE(game->text_colour(), game_lit ? QColor(Qt::white) : QColor(Qt::black));
  QCOMPARE(game->opaque_background(), game_lit ? QColor(Qt::black) : QColor());
  for (int i = 1; i < 5; ++i) {
    QCOMPARE(shown.menu(i)->text_colour(), QColor(Qt::black));
    QCOMPARE(shown.menu(i)->opaque_background(), lit_commands.contains(i) ? kLilac : QColor());
  }
  QCOMPARE(shown.menu_panel()->height(), panel_pixels);

  QList<int> expected;
  for (int twips : step_twips) expected << pixels(twips);
  QCOMPARE(seen.size(), expected.size());
  QCOMPARE(seen, expected);
}

// With the menu open, the pointer comes onto a control through the window,
// which finds the control under it, as for a real pointer.
void MenuWidgetTest::movement_over_other_controls_data() {
  QTest::addColumn<QString>("screen");  // "start", "dealt" or "name entry"
  QTest::addColumn<QString>("control");
  QTest::addColumn<bool>("closes");

  for (const char* control : {"lblscore", "lblcur", "Label1", "Label2", "Label3", "lblreclame(0)", "popmenu", "Label6",
                              "picReclame", "lblreclame(1)"}) {
    QTest::addRow("start: %s", control) << "start" << control << false;
  }
  for (const char* control : {"Form1", "picfield", "Label7"}) {
    QTest::addRow("start: %s", control) << "start" << control << true;
  }
  QTest::newRow("dealt: a ball") << "dealt"
                                 << "pcred(1)" << false;
  for (const char* control : {"Text1", "Command2(0)", "Label4", "Label5(0)"}) {
    QTest::addRow("name entry: %s", control) << "name entry" << control << false;
  }
  QTest::newRow("name entry: Picture3") << "name entry"
                                        << "Picture3" << true;
}

void MenuWidgetTest::movement_over_other_controls() {
  QFETCH(QString, screen);
  QFETCH(QString, control);
  QFETCH(bool, closes);

  ShownWindow shown;
  if (screen == "dealt") {
    shown.window.run(zorbatrix::Command::NewGame);
  } else if (screen == "name entry") {
    GameSetup::game_over_shown(shown.window.game()) = true;
    GameSetup::name_entry_shown(shown.window.game()) = true;
    shown.window.show_state();
  }
  QVERIFY(move_onto(shown.menu(0)));
  QCOMPARE(shown.menu_panel()->height(), kOpenPixels);

  QWidget* target = shown.widget(control);
  QVERIFY(target && target->isVisible());
  const auto spot = own_spot(target);
  QVERIFY(spot);
  QTest::mouseMove(shown.window.windowHandle(), target->mapTo(&shown.window, *spot));

  QCOMPARE(shown.menu_panel()->height(), closes ? 0 : kOpenPixels);
  QCOMPARE(shown.menu(0)->text_colour(), closes ? QColor(Qt::black) : QColor(Qt::white));
  QCOMPARE(shown.menu(0)->marked, !closes);
}

void MenuWidgetTest::new_game_deals_behind_a_shown_game_over_panel() {
  ShownWindow shown;
  GameSetup::game_over_shown(shown.window.game()) = true;
  shown.window.show_state();
  QWidget* panel = shown.widget("Picture3");
  QVERIFY(panel->isVisible());

  QVERIFY(move_onto(shown.menu(0)));
  QVERIFY(move_onto(shown.menu(1)));
  QVERIFY(click_on(shown.menu(1)));

  QCOMPARE(shown.window.game().board().count(), 1 + 132);
  int shown_balls = 0;
  for (BallSprite* ball : shown.widget("picfield")->findChildren<BallSprite*>()) shown_balls += ball->isVisible();
  QCOMPARE(shown_balls, 132);
  QVERIFY(!shown.widget("Label7")->isVisible());

  QVERIFY(panel->isVisible());
  QWidget* front = shown.window.childAt(panel->mapTo(&shown.window, panel->rect().center()));
  QVERIFY(front == panel || panel->isAncestorOf(front));

  // The menu slid shut; the command keeps its highlight.
  QCOMPARE(shown.menu_panel()->height(), 0);
  QCOMPARE(shown.tags(), (QStringList{"", "S", "", "", ""}));
}

void MenuWidgetTest::check_for_updates_opens_the_game_page() {
  ShownWindow shown;
  QVERIFY(move_onto(shown.menu(0)));
  QVERIFY(move_onto(shown.menu(4)));
  QVERIFY(click_on(shown.menu(4)));

  QCOMPARE(shown.links.opened, std::vector<std::string>{zorbatrix::choices::game_page});
  QCOMPARE(shown.menu_panel()->height(), 0);
  QCOMPARE(shown.menu(0)->text_colour(), QColor(Qt::black));
}

void MenuWidgetTest::exit_ends_at_once_without_writing_scores() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  struct BackHome {
    QString path = QDir::currentPath();
    ~BackHome() { QDir::setCurrent(path); }
  } back_home;
  QVERIFY(QDir::setCurrent(folder.path()));

  {
    ShownWindow shown;
    GameSetup::table(shown.window.game()).add_entry(4321, "Somebody");  // a table that would be worth saving
    QVERIFY(move_onto(shown.menu(0)));
    QVERIFY(move_onto(shown.menu(3)));
    Label* exit_command = shown.menu(3);
    QTimer::singleShot(0, exit_command, [exit_command] { QTest::mouseClick(exit_command, Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    // Ended there and then: the menu never slid shut.
    QCOMPARE(shown.menu_panel()->height(), kOpenPixels);
    QVERIFY(shown.links.opened.empty());
  }
  QVERIFY(!QFileInfo::exists(QDir(folder.path()).filePath("HiScore.dat")));
}

QTEST_MAIN(MenuWidgetTest)
#include "menu_widget_test.moc"
