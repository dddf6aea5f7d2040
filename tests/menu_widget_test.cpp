// The pop-up menu of the main window, driven by synthesized mouse events on
// real widgets: which control is under the pointer decides what happens.
#include <QApplication>
#include <QDebug>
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
#include "shell/desktop/links.hpp"
#include "shell/views/controls.hpp"
#include "shell/windows/main_window.hpp"
#include "support/game_setup.hpp"
#include "support/widget_driving.hpp"
#include "support/window_checks.hpp"

using zorbatrix::BallSprite;
using zorbatrix::GameSetup;
using zorbatrix::Label;
using zorbatrix::MainWindow;

using zorbatrix::testing::click_on;
using zorbatrix::testing::menu_slide_ends;
using zorbatrix::testing::move_onto;
using zorbatrix::testing::own_spot;
using zorbatrix::testing::painted_background;
using zorbatrix::testing::RecordingLinks;
using zorbatrix::testing::send_move;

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

// Notes each height the menu's panel takes, in pixels, as it takes it.
class HeightRecorder : public QObject {
 public:
  explicit HeightRecorder(QWidget* panel) : panel_(panel) { panel_->installEventFilter(this); }

  QList<int> heights;
  std::function<void(int pixels)> on_height;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      heights << panel_->height();
      if (on_height) on_height(panel_->height());
    }
    return false;
  }

 private:
  QWidget* panel_;
};

// The pixel heights a slide through these twips shows, from a panel `from`
// pixels high: a step within the same pixel shows nothing.
QList<int> shown_heights(const QList<int>& twips, int from) {
  QList<int> shown;
  for (int t : twips) {
    const int h = pixels(t);
    if (h != (shown.isEmpty() ? from : shown.back())) shown << h;
  }
  return shown;
}

// Heights that rise a pixel at a time while the panel opens and fall by a
// 215-twip step while it shuts, turning where `turns` says ("up", "down").
bool slides_as(const QList<int>& heights, int from, const QStringList& turns, QString& why) {
  qsizetype i = 0;
  int last = from;
  for (const QString& way : turns) {
    const qsizetype start = i;
    for (; i < heights.size(); ++i) {
      const int step = heights[i] - last;
      const bool fits = way == "up" ? step == 1 : step < 0 && step >= -pixels(215) - 1;
      if (!fits) break;
      last = heights[i];
    }
    if (i == start) {
      why = QString("no %1 at %2 in %3").arg(way).arg(i).arg(QDebug::toString(heights));
      return false;
    }
  }
  if (i != heights.size()) why = QString("more after the slides at %1 in %2").arg(i).arg(QDebug::toString(heights));
  return i == heights.size();
}

}  // namespace

class MenuWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  void pointer_drives_the_menu_data();
  void pointer_drives_the_menu();
  void movement_during_a_slide_data();
  void movement_during_a_slide();
  void movement_over_other_controls_data();
  void movement_over_other_controls();
  void new_game_deals_behind_a_shown_game_over_panel();
  void check_for_updates_opens_the_game_page();
  void exit_ends_at_once_without_writing_scores();
};

void MenuWidgetTest::pointer_drives_the_menu_data() {
  QTest::addColumn<QStringList>("actions");  // "X": move onto X, "click X": click on X
  QTest::addColumn<QStringList>("tags");
  QTest::addColumn<bool>("game_lit");  // "Game" white on black
  QTest::addColumn<QList<int>>("lit_commands");
  QTest::addColumn<int>("panel_pixels");
  QTest::addColumn<QList<int>>("step_twips");  // panel heights the last action steps through

  const QStringList none{"", "", "", "", ""};
  const QList<int> opening = run(0, 1335, 5);
  const QList<int> closing = run(1335, 0, -215) << 0;

  QTest::newRow("onto Game") << QStringList{"Menu(0)"} << QStringList{"S", "", "", "", ""} << true << QList<int>{}
                             << kOpenPixels << opening;
  QTest::newRow("onto Game again") << QStringList{"Menu(0)", "Menu(0)"} << QStringList{"S", "", "", "", ""} << true
                                   << QList<int>{} << kOpenPixels << QList<int>{};
  QTest::newRow("Game to New game") << QStringList{"Menu(0)", "Menu(1)"} << QStringList{"S", "S", "", "", ""} << true
                                    << QList<int>{1} << kOpenPixels << QList<int>{1335};
  QTest::newRow("New game to Info....") << QStringList{"Menu(0)", "Menu(1)", "Menu(2)"}
                                        << QStringList{"S", "", "S", "", ""} << true << QList<int>{2} << kOpenPixels
                                        << QList<int>{1335};
  QTest::newRow("over the separator to Exit")
      << QStringList{"Menu(0)", "Menu(4)", "Menu(3)"} << QStringList{"S", "", "", "S", ""} << true << QList<int>{3}
      << kOpenPixels << QList<int>{1335};
  QTest::newRow("onto the bare field") << QStringList{"Menu(0)", "Menu(2)", "picfield"}
                                       << QStringList{"", "", "S", "", ""} << false << QList<int>{2} << 0 << closing;
  QTest::newRow("onto the bare window") << QStringList{"Menu(0)", "Form1"} << none << false << QList<int>{} << 0
                                        << closing;
  QTest::newRow("onto the title") << QStringList{"Menu(0)", "Menu(4)", "Label7"} << QStringList{"", "", "", "", "S"}
                                  << false << QList<int>{4} << 0 << closing;
  QTest::newRow("onto the bare field while closed")
      << QStringList{"picfield"} << none << false << QList<int>{} << 0 << QList<int>{};
  QTest::newRow("onto the score") << QStringList{"Menu(0)", "Menu(1)", "lblscore"} << QStringList{"S", "S", "", "", ""}
                                  << true << QList<int>{1} << kOpenPixels << QList<int>{};
  QTest::newRow("onto the bare menu panel")
      << QStringList{"Menu(0)", "Menu(1)", "popmenu"} << QStringList{"S", "S", "", "", ""} << true << QList<int>{1}
      << kOpenPixels << QList<int>{};
  QTest::newRow("click on Game while closed")
      << QStringList{"click Menu(0)"} << none << false << QList<int>{} << 0 << QList<int>{};
  QTest::newRow("click on Game while open")
      << QStringList{"Menu(0)", "click Menu(0)"} << QStringList{"S", "", "", "", ""} << true << QList<int>{}
      << kOpenPixels << QList<int>{};
}

void MenuWidgetTest::pointer_drives_the_menu() {
  QFETCH(QStringList, actions);
  QFETCH(QStringList, tags);
  QFETCH(bool, game_lit);
  QFETCH(QList<int>, lit_commands);
  QFETCH(int, panel_pixels);
  QFETCH(QList<int>, step_twips);

  ShownWindow shown;
  HeightRecorder recorder(shown.menu_panel());
  int height_before = 0;
  for (qsizetype a = 0; a < actions.size(); ++a) {
    if (a == actions.size() - 1) {
      recorder.heights.clear();
      height_before = shown.menu_panel()->height();
    }
    QString target = actions[a];
    const bool click = target.startsWith("click ");
    if (click) target.remove(0, 6);
    QVERIFY2(click ? click_on(shown.widget(target)) : move_onto(shown.widget(target)), qPrintable(target));
  }

  QCOMPARE(shown.tags(), tags);
  Label* game = shown.menu(0);
  QCOMPARE(game->text_colour(), game_lit ? QColor(Qt::white) : QColor(Qt::black));
  QCOMPARE(painted_background(game), game_lit ? QColor(Qt::black) : QColor());
  for (int i = 1; i < 5; ++i) {
    QCOMPARE(shown.menu(i)->text_colour(), QColor(Qt::black));
    QCOMPARE(painted_background(shown.menu(i)), lit_commands.contains(i) ? kLilac : QColor());
  }
  QCOMPARE(shown.menu_panel()->height(), panel_pixels);
  QCOMPARE(recorder.heights, shown_heights(step_twips, height_before));
}

// The pointer moves on while the panel slides: the move is handled between
// two steps, and the slide goes on from where it stands, the way the pointer
// now wants it.
void MenuWidgetTest::movement_during_a_slide_data() {
  QTest::addColumn<QStringList>("actions");  // moves onto these, the last one starting the slide watched
  QTest::addColumn<int>("at_pixels");        // when the panel reaches this height...
  QTest::addColumn<QString>("onto");         // ...the pointer moves on to this control
  QTest::addColumn<QStringList>("tags");
  QTest::addColumn<bool>("game_lit");
  QTest::addColumn<int>("panel_pixels");
  QTest::addColumn<QStringList>("slides");

  const QStringList none{"", "", "", "", ""};
  QTest::newRow("onto Info.... while Game opens")
      << QStringList{"Menu(0)"} << 33 << "Menu(2)" << QStringList{"S", "", "S", "", ""} << true << kOpenPixels
      << QStringList{"up"};
  QTest::newRow("onto the field while Game opens")
      << QStringList{"Menu(0)"} << 3 << "picfield" << none << false << 0 << QStringList{"up", "down"};
  QTest::newRow("onto the bare window while Game opens")
      << QStringList{"Menu(0)"} << 1 << "Form1" << none << false << 0 << QStringList{"up", "down"};
  // Over the score the menu is left alone; the opening, done, finds the
  // pointer off the menu and slides it shut.
  QTest::newRow("onto the score while Game opens")
      << QStringList{"Menu(0)"} << 10 << "lblscore" << none << false << 0 << QStringList{"up", "down"};
  QTest::newRow("onto Game while the menu closes")
      << QStringList{"Menu(0)", "picfield"} << pixels(905) << "Menu(0)" << QStringList{"S", "", "", "", ""} << true
      << kOpenPixels << QStringList{"down", "up"};
}

void MenuWidgetTest::movement_during_a_slide() {
  QFETCH(QStringList, actions);
  QFETCH(int, at_pixels);
  QFETCH(QString, onto);
  QFETCH(QStringList, tags);
  QFETCH(bool, game_lit);
  QFETCH(int, panel_pixels);
  QFETCH(QStringList, slides);

  ShownWindow shown;
  HeightRecorder recorder(shown.menu_panel());
  for (qsizetype a = 0; a + 1 < actions.size(); ++a) QVERIFY(move_onto(shown.widget(actions[a])));
  const int height_before = shown.menu_panel()->height();
  recorder.heights.clear();
  bool moved_on = false;
  recorder.on_height = [&](int pixels) {
    if (pixels != at_pixels || moved_on) return;
    moved_on = true;
    // The pointer's next move comes in as the event loop turns, after this step.
    QTimer::singleShot(0, &shown.window, [&] { QVERIFY(send_move(shown.widget(onto))); });
  };
  QVERIFY(move_onto(shown.widget(actions.back())));
  QVERIFY(menu_slide_ends(&shown.window));
  QVERIFY(moved_on);

  QCOMPARE(shown.tags(), tags);
  QCOMPARE(shown.menu(0)->text_colour(), game_lit ? QColor(Qt::white) : QColor(Qt::black));
  QCOMPARE(shown.menu_panel()->height(), panel_pixels);
  QString why;
  QVERIFY2(slides_as(recorder.heights, height_before, slides, why), qPrintable(why));
  // The pointer on Info.... lights it at once, while the panel slides on.
  QCOMPARE(painted_background(shown.menu(2)), tags[2] == "S" ? kLilac : QColor());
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
  QVERIFY(menu_slide_ends(&shown.window));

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
