// Playing the real window with the keyboard alone, as a player who cannot
// use a mouse would.
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>
#include <string>
#include <vector>

#include "board/keyboard_cursor.hpp"
#include "commands/key_list.hpp"
#include "common/rules.hpp"
#include "shell/desktop/announcer.hpp"
#include "shell/input/keyboard.hpp"
#include "shell/views/controls.hpp"
#include "shell/windows/about_window.hpp"
#include "shell/windows/how_to_play.hpp"
#include "shell/windows/main_window.hpp"
#include "support/game_setup.hpp"
#include "support/group_probe.hpp"
#include "support/keyboard_driving.hpp"
#include "support/widget_driving.hpp"
#include "support/window_checks.hpp"

using zorbatrix::GameSetup;
using zorbatrix::MainWindow;

using zorbatrix::testing::cursor_ball;
using zorbatrix::testing::is_removal_cue;
using zorbatrix::testing::key;
using zorbatrix::testing::walk_to;

class KeyboardTest : public QObject {
  Q_OBJECT

  std::vector<std::string> cues_;
  zorbatrix::testing::RecordingLinks links_;

  static QWidget* about_focus(MainWindow& window) {
    QWidget* f = window.about_window()->focusWidget();
    return f ? f : window.about_window();
  }

 private slots:
  void a_whole_game_by_keys_ends_in_a_recorded_score() {
    MainWindow window([&](const std::string& cue) { cues_.push_back(cue); }, &links_);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    key(window, Qt::Key_F2);
    QVERIFY(!window.game().start_screen_shown());
    GameSetup::timer(window.game()).period_ms = 0;  // no bombs: the moves below are the whole game
    key(window, Qt::Key_Down);                      // the first key shows the cursor
    QVERIFY(cursor_ball(window) > 0);
    QVERIFY(QApplication::focusWidget() &&
            QApplication::focusWidget()->objectName() == QString("pcred(%1)").arg(cursor_ball(window)));

    auto* text1 = window.findChild<QLineEdit*>("Text1");
    for (int moves = 0; !window.game().game_over_shown(); ++moves) {
      QVERIFY2(moves < 132, "no game over");
      const int group = zorbatrix::testing::ball_with_a_group(window.game());
      QVERIFY(group > 0);
      QVERIFY(walk_to(window, group));
      const long long score = window.game().score();
      key(window, Qt::Key_Space);
      QVERIFY(window.game().selection_value() > 0);
      QVERIFY(window.findChild<zorbatrix::Announcer*>()->last().contains("selected, worth"));
      key(window, Qt::Key_Return);
      QVERIFY(window.game().score() != score);
      QVERIFY(is_removal_cue(cues_.back()) || window.game().game_over_shown());
      if (!window.game().game_over_shown()) {
        // The cursor stays on a ball of the field.
        const int at = cursor_ball(window);
        QVERIFY(at > 0 && window.game().board().balls[at].visible);
      }
    }
    QVERIFY(window.game().name_entry_shown());
    QVERIFY(text1->hasFocus());
    QVERIFY(window.findChild<zorbatrix::Announcer*>()->last().contains("Game over!"));
    QTest::keyClicks(text1, "Keys");
    const long long finished = window.game().score();
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(window.game().table().count(), 1);  // each test program runs in a folder of its own
    QCOMPARE(window.game().table().best(1).front().name, std::string("Keys"));
    const QString told = window.findChild<zorbatrix::Announcer*>()->last();
    QVERIFY2(told.startsWith("Recorded Keys, rank 1, " + QString::number(finished) + " points."), qPrintable(told));
    QCOMPARE(window.game().score(), 0LL);  // the next board is dealt
  }

  void the_menu_and_shortcuts_by_keys() {
    MainWindow window([](const std::string&) {}, &links_);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* menu = window.findChild<zorbatrix::Label*>("Menu(0)");
    auto* panel = window.findChild<QWidget*>("popmenu");
    key(window, Qt::Key_F10);
    QVERIFY(panel->height() > 80);
    QCOMPARE(menu->palette().color(QPalette::WindowText), QColor(Qt::white));
    key(window, Qt::Key_Escape);
    QCOMPARE(panel->height(), 0);
    // Alt+G, Down to "Info....", Enter: the About window, which Escape puts away.
    key(window, Qt::Key_G, Qt::AltModifier);
    key(window, Qt::Key_Down);
    QVERIFY(window.findChild<zorbatrix::Label*>("Menu(2)")->marked);
    key(window, Qt::Key_Return);
    QCOMPARE(panel->height(), 0);
    QVERIFY(window.about_window() && window.about_window()->isVisible());
    QTest::keyClick(about_focus(window), Qt::Key_Escape);
    QVERIFY(!window.about_window()->isVisible());
    // Ctrl+I shows it again; Tab reaches the link, Enter opens it.
    key(window, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(window.about_window()->isVisible());
    QWidget* link = window.about_window()->findChild<QWidget*>("Picture1(1)");
    link->clearFocus();
    const QImage unfocused = link->grab().toImage();
    QTest::keyClick(about_focus(window), Qt::Key_Tab);
    QCOMPARE(window.about_window()->focusWidget(), link);
    // The link shows that it has the keys: a black band at its edge, a white one inside.
    const QImage focused = link->grab().toImage();
    QVERIFY(focused != unfocused);
    QCOMPARE(focused.pixelColor(0, focused.height() / 2), QColor(Qt::black));
    QCOMPARE(focused.pixelColor(2, focused.height() / 2), QColor(Qt::white));
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(links_.opened.size(), std::size_t(1));
    QTest::keyClick(link, Qt::Key_Escape);
    // Ctrl+N deals, Up from the menu's top wraps to "Exit".
    key(window, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!window.game().start_screen_shown());
    key(window, Qt::Key_F10);
    key(window, Qt::Key_Up);
    QVERIFY(window.findChild<zorbatrix::Label*>("Menu(3)")->marked);
    key(window, Qt::Key_Escape);
  }

  // F1 opens How to play beside the game, which plays on; Escape puts it
  // away and Ctrl+Q still ends the game from it.
  void f1_tells_how_to_play_and_escape_puts_it_away() {
    MainWindow window([](const std::string&) {}, &links_);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    key(window, Qt::Key_F1);
    zorbatrix::HowToPlayWindow* help = window.how_to_play();
    QVERIFY(help && help->isVisible());
    QVERIFY(!help->isModal());
    QVERIFY(!window.about_window());
    const QString text = help->text();
    QVERIFY(text.contains(QTextDocumentFragment::fromHtml(zorbatrix::rules_html(zorbatrix::kRules)).toRawText()));
    for (const char* part : {"GPL-3.0-or-later", "Lato", "HiScore.dat"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    QVERIFY(text.contains(QDir::current().absoluteFilePath("HiScore.dat")));
    for (const zorbatrix::KeyBinding& listed : zorbatrix::key_list()) {
      QVERIFY2(text.contains(QString::fromUtf8(listed.keys.text)), listed.keys.text);
      QVERIFY2(text.contains(QString::fromUtf8(listed.does.text)), listed.does.text);
    }
    // The game still takes its keys while the window is open.
    key(window, Qt::Key_F2);
    QVERIFY(!window.game().start_screen_shown());
    QWidget* focused = help->focusWidget() ? help->focusWidget() : help;
    QTest::keyClick(focused, Qt::Key_Escape);
    QTRY_VERIFY(!window.how_to_play());
    key(window, Qt::Key_F1);
    QVERIFY(window.how_to_play() && window.how_to_play()->isVisible());
  }

  // The keyboard binds the keys the key list names, and every name there is
  // a key.
  void the_key_list_names_the_keys_bound() {
    for (const zorbatrix::KeyBinding& row : zorbatrix::key_list()) {
      const std::vector<QKeyCombination> keys = zorbatrix::keys_named(row);
      QVERIFY2(!keys.empty(), row.keys.text);
      for (const QKeyCombination bound : keys) QVERIFY2(bound.key() != Qt::Key_unknown, row.keys.text);
    }
    struct Case {
      const char* names;
      std::vector<QKeyCombination> keys;
    };
    const Case cases[] = {
        {"F2, Ctrl+N", {Qt::Key_F2, Qt::ControlModifier | Qt::Key_N}},
        {"F10, Alt+G", {Qt::Key_F10, Qt::AltModifier | Qt::Key_G}},
        {"Space, Enter", {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}},
        {"arrow keys", {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}},
    };
    for (const Case& c : cases) {
      const zorbatrix::KeyBinding row{{"keys", c.names}, {"keys", ""}, zorbatrix::KeyAction::NewGame};
      QVERIFY2(zorbatrix::keys_named(row) == c.keys, c.names);
    }
  }

  // The rules' numbers come from the rules: told with another set, the
  // help tells that set's formula, values, bomb time, bonus and table.
  void the_help_tells_the_rules_numbers() {
    zorbatrix::Rules rules = zorbatrix::kRules;
    rules.group_value = "n * (n + 1)";
    rules.bomb_lifetime_ticks = 5;
    rules.cleanup_bonus = 700;
    rules.ranks_that_qualify = 10;
    const QString text = QTextDocumentFragment::fromHtml(zorbatrix::rules_html(rules)).toRawText();
    const auto tells = [&text](const QString& number) {
      return text.contains(QRegularExpression("(^|[^\\d.])" + QRegularExpression::escape(number) + "($|[^\\d])"));
    };
    QVERIFY(text.contains(QString::fromUtf8("n\u00a0×\u00a0(n\u00a0+\u00a01)")));
    for (const int balls : {2, 5, 10}) QVERIFY(tells(QString::number(zorbatrix::group_value(balls, rules))));
    QVERIFY(tells(QString::number(zorbatrix::bomb_milliseconds(rules) / 1000.0)));
    QVERIFY(tells(QString::number(rules.cleanup_bonus)));
    QVERIFY(tells(QString::number(rules.ranks_that_qualify)));
    // None of the game's own numbers is left in their place.
    for (const char* own : {"20", "90", "2.5", "100", "15"}) QVERIFY2(!tells(own), own);
  }

  void keys_during_a_held_back_move_are_not_lost() {
    std::function<void()> during_removal;
    MainWindow window([&](const std::string& cue) {
      if (is_removal_cue(cue) && during_removal) std::exchange(during_removal, nullptr)();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    key(window, Qt::Key_F2);
    GameSetup::timer(window.game()).period_ms = 0;
    key(window, Qt::Key_Down);
    const int group = zorbatrix::testing::ball_with_a_group(window.game());
    QVERIFY(walk_to(window, group));
    key(window, Qt::Key_Space);
    const int before = cursor_ball(window);
    // During the removal: Home, then End, as the window system sends them.
    QWindow* handle = window.windowHandle();
    during_removal = [&] {
      using Async = QWindowSystemInterface::AsynchronousDelivery;
      for (int k : {Qt::Key_Home, Qt::Key_End}) {
        QWindowSystemInterface::handleKeyEvent<Async>(handle, QEvent::KeyPress, k, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<Async>(handle, QEvent::KeyRelease, k, Qt::NoModifier);
      }
    };
    key(window, Qt::Key_Space);
    QVERIFY(!during_removal);
    QTest::qWait(50);
    const zorbatrix::Board& board = window.game().board();
    const int end = zorbatrix::cursor_step(board, cursor_ball(window), zorbatrix::CursorMove::RowEnd);
    QCOMPARE(cursor_ball(window), end);  // both keys ran, in order: the cursor is at the row's end
    QVERIFY(before > 0);
  }

  void the_mouse_players_window_is_unchanged_until_a_key() {
    auto render = [](MainWindow& window) { return window.grab().toImage(); };
    MainWindow plain([](const std::string&) {}, &links_);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.run(zorbatrix::Command::NewGame);
    const int group = zorbatrix::testing::ball_with_a_group(plain.game());
    zorbatrix::testing::click_on(plain.findChild<QWidget*>(QString("pcred(%1)").arg(group)));
    const QImage before_keys = render(plain);
    // Until a key, the keyboard's additions draw nothing: the window renders
    // the same bytes with them taken out.
    QVERIFY(!plain.findChild<QWidget*>("keyboard cursor"));
    QCOMPARE(cursor_ball(plain), 0);
    auto* announcer = plain.findChild<zorbatrix::Announcer*>();
    QVERIFY(announcer && !announcer->last().isEmpty());  // the click was told
    QList<QWidget*> added{announcer};
    for (QWidget* notice : plain.findChildren<zorbatrix::Announcement*>()) added << notice;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QVERIFY(added.size() > 1);  // the notification that told it
#endif
    for (QWidget* widget : added) widget->setParent(nullptr);
    QCOMPARE(render(plain), before_keys);
    for (QWidget* widget : added) widget->setParent(&plain);
    key(plain, Qt::Key_Right);
    const QImage after_key = render(plain);
    QVERIFY(plain.findChild<QWidget*>("keyboard cursor"));
    QVERIFY(before_keys != after_key);  // the ring shows now
    zorbatrix::testing::click_on(plain.findChild<QWidget*>(QString("pcred(%1)").arg(group)));
    QVERIFY(!plain.findChild<QWidget*>("keyboard cursor")->isVisible());  // the mouse hides it
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_widget_test.moc"
