/*
 * Checks the main window as it is first shown and then during play: its caption and size, each
 * named control's parent, geometry, visibility and stacking order, the texts, colours and cursors,
 * the empty high-score table, and a game played by clicking balls until the game-over panel stands
 * in front. init gives each test a fresh MainWindow whose sound callback records every cue name in
 * cues_, and cleanup destroys it. Controls are found by object name through control(), which ends
 * the whole run if a name is missing.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "common/version.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/twips_rect.hpp"
#include "shell/windows/about_window.hpp"
#include "shell/windows/main_window.hpp"
#include "support/fakes.hpp"
#include "support/group_probe.hpp"
#include "support/window_checks.hpp"

using zorbatrix::BallSprite;
using zorbatrix::ClickOutcome;
using zorbatrix::Label;
using zorbatrix::MainWindow;
using zorbatrix::px;
using zorbatrix::testing::painted_background;

namespace {
// Border widths that place a bordered panel's children, whose layout starts inside the border.
constexpr int kFlat = 1;    // pixels of a flat border
constexpr int kSunken = 2;  // pixels of a sunken border
}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  // Cue names in the order they were requested; cleared in init so each test sees only its own.
  std::vector<std::string> cues_;
  std::unique_ptr<MainWindow> window_;

  // Returns the window itself when its own name matches, as "Form1" does, and otherwise searches
  // its children; qFatal stops the whole run rather than only the current test.
  QWidget* control(const char* name) const {
    auto* widget = window_->objectName() == name ? window_.get() : window_->findChild<QWidget*>(name);
    if (!widget) qFatal("no control %s", name);
    return widget;
  }
  QString text_of(const char* name) const { return qobject_cast<QLabel*>(control(name))->text(); }
  // Finds a sprite by its name "pcred(n)"; if no sprite has that name the result is null, which
  // the checks in the group test guard against.
  BallSprite* ball(int index) const { return window_->findChild<BallSprite*>(QString("pcred(%1)").arg(index)); }
  // Clicks at the widget's centre, in the widget's own coordinates.
  void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
 private slots:
  void init() {
    cues_.clear();
    window_ = std::make_unique<MainWindow>([this](const std::string& cue) { cues_.push_back(cue); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  // Laid out at 729 x 603; the player may resize or maximise it from there.
  void caption_and_client_area() {
    QCOMPARE(window_->windowTitle(), QString::fromStdString("Zorbatrix v" + zorbatrix::version::text()));
    // The exact pixel size it is laid out at; the next checks require the window to be resizable
    // both ways from there.
    QCOMPARE(window_->size(), QSize(729, 603));
    QVERIFY(window_->windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(window_->maximumSize().width() > 729 && window_->maximumSize().height() > 603);
    QVERIFY(window_->minimumSize().width() < 729 && window_->minimumSize().height() < 603);
  }

  void every_control_in_its_place_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("shown");
    // A rectangle given in pixels, relative to the parent.
    auto row = [](const char* name, const char* container, int x, int y, int w, int h, bool shown) {
      QTest::newRow(name) << QString(container) << QRect(x, y, w, h) << shown;
    };
    // Children of a bordered panel, laid out in twips from the corner of its
    // client area, which starts inside the border.
    auto inside = [](const char* name, const char* container, int border, int left, int top, int width, int height,
                     bool shown) {
      // Position and size passed through px, with the border width added to the position only,
      // since it is measured from the client corner.
      QTest::newRow(name) << QString(container) << QRect(px(left) + border, px(top) + border, px(width), px(height))
                          << shown;
    };
    row("pcbom", "Form1", 552, 4, 53, 53, false);
    row("Picture3", "Form1", 20, 128, 501, 229, false);
    inside("pichiscore", "Picture3", kSunken, 960, 1320, 6015, 1035, false);
    row("Text1", "pichiscore", 52, 24, 293, 41, true);
    row("Label5(0)", "pichiscore", 52, 8, 293, 17, true);
    inside("Command2(0)", "Picture3", kSunken, 3000, 2460, 1815, 495, true);
    inside("Label4", "Picture3", kSunken, 0, -180, 7395, 1455, true);
    row("List1", "Form1", 524, 580, 177, 17, false);
    // The menu panel has a height of 0 while closed, yet it is not hidden.
    row("popmenu", "Form1", 5, 16, 149, 0, true);  // closed at start
    inside("Menu(4)", "popmenu", kFlat, 60, 660, 2115, 195, true);
    inside("Menu(3)", "popmenu", kFlat, 60, 1020, 2115, 195, true);
    inside("Menu(2)", "popmenu", kFlat, 60, 360, 2115, 195, true);
    inside("Menu(1)", "popmenu", kFlat, 60, 60, 2115, 195, true);
    row("Picture1", "Form1", 740, 28, 521, 553, false);
    row("picfield", "Form1", 24, 40, 499, 543, true);
    row("picReclame", "picfield", 16, 464, 468, 60, true);
    row("lblreclame(1)", "picReclame", 0, 36, 465, 25, true);
    row("Label6", "picfield", 16, 448, 101, 17, true);
    row("Label7", "picfield", 0, 0, 489, 81, true);
    row("lblreclame(0)", "Form1", 544, 0, 177, 25, true);
    row("Label3", "Form1", 548, 368, 21, 213, true);
    row("Label2", "Form1", 660, 368, 41, 213, true);
    row("Menu(0)", "Form1", 8, 3, 41, 13, true);
    row("Label1", "Form1", 568, 368, 97, 213, true);
    row("lblscore", "Form1", 552, 76, 145, 49, true);
    row("lblcur", "Form1", 544, 52, 157, 29, true);
    row("pcred(0)", "Form1", 472, 0, 45, 45, false);
  }

  void every_control_in_its_place() {
    QFETCH(QString, container);
    QFETCH(QRect, rect);
    QFETCH(bool, shown);
    // The data tag is the control's name, so each row finds its own widget.
    QWidget* widget = control(QTest::currentDataTag());
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), rect);
    // isHidden, not isVisible, so a control inside a hidden panel, such as Text1 inside Picture3,
    // still counts as shown when it is not hidden itself.
    QCOMPARE(!widget->isHidden(), shown);
  }

  void line_in_the_menu() {
    QWidget* line = control("Line1");
    QCOMPARE(line->parentWidget()->objectName(), QString("popmenu"));
    // A horizontal line from 60 to 2160 twips at height 960, given by inclusive corners, then
    // moved inside the flat border.
    QCOMPARE(line->geometry(), QRect(QPoint(px(60), px(960)), QPoint(px(2160), px(960))).translated(kFlat, kFlat));
  }

  void panels_stack_in_front_of_labels_and_in_their_order() {
    // Keeps the names in the order of the parent's child list, which is the stacking order from
    // back to front, leaving out every other child.
    auto order = [this](const char* container, QStringList names) {
      QStringList seen;
      for (QObject* child : control(container)->children())
        if (names.contains(child->objectName())) seen << child->objectName();
      return seen;
    };
    // Back to front.
    const QStringList form1 = {"pcred(0)",      "lblcur",   "lblscore", "Label1",  "Menu(0)", "Label2",   "Label3",
                               "lblreclame(0)", "picfield", "Picture1", "popmenu", "List1",   "Picture3", "pcbom"};
    QCOMPARE(order("Form1", form1), form1);
    const QStringList picture3 = {"Label4", "Command2(0)", "pichiscore"};
    QCOMPARE(order("Picture3", picture3), picture3);
    const QStringList menu_panel = {"Menu(1)", "Menu(2)", "Menu(3)", "Line1", "Menu(4)"};
    QCOMPARE(order("popmenu", menu_panel), menu_panel);
    const QStringList field = {"Label7", "Label6", "picReclame"};
    QCOMPARE(order("picfield", field), field);
  }

  void texts_and_looks_at_start() {
    QCOMPARE(text_of("Label7"), QString("Zorbatrix"));
    QCOMPARE(text_of("Label6"), QString("Please visit :"));
    QCOMPARE(text_of("lblscore"), QString("0"));
    QCOMPARE(text_of("lblcur"), QString(""));
    QCOMPARE(text_of("Menu(0)"), QString("Game"));
    QCOMPARE(text_of("Menu(1)"), QString("New game"));
    QCOMPARE(text_of("Menu(2)"), QString("Info...."));
    QCOMPARE(text_of("Menu(3)"), QString("Exit"));
    QCOMPARE(text_of("Menu(4)"), QString("Check for updates..."));
    QCOMPARE(text_of("Label4"), QString("Game over!"));
    QCOMPARE(text_of("Label5(0)"), QString(" Please enter your name:"));
    // The second banner repeats the first one in capitals.
    QCOMPARE(text_of("lblreclame(1)"), text_of("lblreclame(0)").toUpper());
    QCOMPARE(qobject_cast<QPushButton*>(control("Command2(0)"))->text(), QString("OK"));
    QVERIFY(qobject_cast<QPushButton*>(control("Command2(0)"))->isDefault());
    QCOMPARE(qobject_cast<QLineEdit*>(control("Text1"))->maxLength(), 15);
    QCOMPARE(static_cast<Label*>(control("lblcur"))->text_colour(), QColor(0x00, 0x00, 0x80));
    QCOMPARE(static_cast<Label*>(control("lblreclame(1)"))->text_colour(), QColor(Qt::white));
    QCOMPARE(painted_background(static_cast<Label*>(control("Label5(0)"))), QColor(0x00, 0x00, 0xC0));
    QCOMPARE(static_cast<Label*>(control("lblscore"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(static_cast<Label*>(control("Label7"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Every label uses plain text, so its text is never read as rich text.
    for (auto* label : window_->findChildren<QLabel*>()) QCOMPARE(label->textFormat(), Qt::PlainText);
  }

  // The banners and the address at the top right show the pointing hand;
  // every other control its kind's usual pointer, even inside a banner.
  void each_control_shows_the_cursor_of_its_row() {
    window_->run(zorbatrix::Command::NewGame);  // balls on the field too
    window_->run(zorbatrix::Command::About);    // and the About window
    QWidget* about = window_->about_window();
    QVERIFY(about);
    // Keys are the home window's name, a space, then the control's name.
    const QStringList hands = {"Form1 picReclame", "Form1 lblreclame(0)", "Form2 Picture1(1)"};
    int checked = 0;
    for (QWidget* home : {static_cast<QWidget*>(window_.get()), about}) {
      for (QWidget* control : home->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Skips unnamed widgets and Qt's own internal ones.
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        const QString key = home->objectName() + " " + name;
        // The pointing hand is a bitmap cursor, so its shape reads as BitmapCursor rather than a
        // standard cursor shape.
        const Qt::CursorShape expected = hands.contains(key)                 ? Qt::BitmapCursor
                                         : qobject_cast<QLineEdit*>(control) ? Qt::IBeamCursor
                                                                             : Qt::ArrowCursor;
        QVERIFY2(control->cursor().shape() == expected, qPrintable(key));
        ++checked;
      }
    }
    // At least 41 controls must be checked, so the test fails if the search finds few or no
    // widgets instead of passing with nothing to check.
    QVERIFY(checked > 40);
  }

  void high_score_columns_show_the_empty_table() {
    // SkipEmptyParts drops blank lines, such as one left by a trailing newline.
    const QStringList ranks = text_of("Label3").split('\n', Qt::SkipEmptyParts);
    const QStringList names = text_of("Label1").split('\n', Qt::SkipEmptyParts);
    const QStringList scores = text_of("Label2").split('\n', Qt::SkipEmptyParts);
    QCOMPARE(ranks.size(), 15);
    QCOMPARE(ranks.first(), QString("1.  "));
    QCOMPARE(ranks.last(), QString("15.  "));
    // Each empty row's name is 16 underscores, and each score is a single dash.
    QCOMPARE(names, QStringList(15, QString(16, '_')));
    QCOMPARE(scores, QStringList(15, "-"));
  }

  void a_group_is_framed_then_removed_by_clicking_balls() {
    window_->run(zorbatrix::Command::NewGame);  // New game
    QVERIFY(control("Label7")->isHidden());
    QVERIFY(ball(132) && ball(132)->isVisible());
    // A ball that belongs to a group, or 0 or less when no group is left.
    const int first = zorbatrix::testing::ball_with_a_group(window_->game());
    QVERIFY(first > 0);

    click(ball(first));
    QVERIFY(ball(first)->framed());
    const int value = text_of("lblcur").toInt();
    int framed = 0;
    for (int i = 1; i <= 132; ++i) framed += ball(i)->framed();
    // A group of n balls is worth n*(n-1): 3 framed balls show 6.
    QCOMPARE(value, framed * (framed - 1));
    QCOMPARE(cues_.back(), std::string("select.wav"));

    // A second click on a framed ball removes its whole group and adds its value to the score.
    click(ball(first));
    QVERIFY(ball(first)->isHidden());
    QCOMPARE(text_of("lblscore").toInt(), value);
    QCOMPARE(text_of("lblcur"), QString(""));
    int visible = 0;
    for (int i = 1; i <= 132; ++i) visible += ball(i)->isVisible();
    QCOMPARE(visible, 132 - framed);
  }

  void a_whole_game_played_by_clicking_ends_with_the_game_over_panel_in_front() {
    window_->run(zorbatrix::Command::NewGame);
    int moves = 0;
    // Each pass selects a group and then removes it; 132 passes are more than a board of 132 balls
    // could need, since each removal takes at least two balls.
    while (control("Picture3")->isHidden()) {
      const int index = zorbatrix::testing::ball_with_a_group(window_->game());
      QVERIFY2(index > 0, "no group left, yet no game over");
      click(ball(index));
      click(ball(index));
      QVERIFY(++moves < 132);
    }
    QVERIFY(moves > 5);
    QVERIFY(control("Picture3")->isVisible());
    // Last in the child list means in front of every other control on the form.
    QCOMPARE(control("Form1")->children().last(), static_cast<QObject*>(control("Picture3")));
    QVERIFY(control("pichiscore")->isVisible());  // the empty table takes any score
    // The name entry gets the focus, ready for the player's name.
    QCOMPARE(QApplication::focusWidget(), control("Text1"));
  }
};

QTEST_MAIN(WindowTest)
#include "window_widget_test.moc"
