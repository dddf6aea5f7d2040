// What assistive technology sees of the window, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "shell/desktop/control_ids.hpp"
#include "shell/views/accessibility.hpp"
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <dbus/dbus.h>
#endif
#include "shell/desktop/announcer.hpp"
#include "shell/views/controls.hpp"
#include "shell/windows/how_to_play.hpp"
#include "shell/windows/main_window.hpp"
#include "support/game_setup.hpp"
#include "support/group_probe.hpp"
#include "support/widget_driving.hpp"

using zorbatrix::BallSprite;
using zorbatrix::ClickOutcome;
using zorbatrix::MainWindow;

namespace {

// One update event as the handler received it; the object is kept only as a pointer to compare,
// never read through.
struct Heard {
  QAccessible::Event type;
  QObject* object;
};
// Global because QAccessible::installUpdateHandler takes a plain function pointer, which cannot
// capture a test object; it is cleared in init and before the step under test, so only that step's
// events can match.
std::vector<Heard> heard;

// Like the desktop's accessibility bridge, the listener looks at the control
// behind every event, so Qt makes and keeps its interface from then on.
void listen(QAccessibleEvent* event) {
  heard.push_back({event->type(), event->object()});
  event->accessibleInterface();
}

// Linear search for any event of this type on this exact object; neither order nor count is
// checked, so a test clears heard first when the event must come from one step.
bool was_heard(QAccessible::Event type, QObject* object) {
  return std::any_of(heard.begin(), heard.end(), [&](const Heard& h) { return h.type == type && h.object == object; });
}

}  // namespace

// Qt Test calls initTestCase once, then init and cleanup around every test slot, so each test gets
// a freshly shown MainWindow while the update handler and the heard log stay across tests.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  // Declared before window_, so it is destroyed after the window; init hands the window its
  // address, and the link test counts what it recorded.
  zorbatrix::testing::RecordingLinks links_;
  std::unique_ptr<MainWindow> window_;

  // Searches by object name anywhere under the window; it aborts the run with qFatal because
  // QVERIFY returns from a void function and this one returns a pointer.
  QWidget* control(const char* name) const {
    auto* widget = window_->findChild<QWidget*>(name);
    if (!widget) qFatal("no control %s", name);
    return widget;
  }
  // The interface Qt hands an assistive client for the object, as the bridge would query it.
  static QAccessibleInterface* seen(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
  // The control name automation finds as the object's "id" attribute.
  static QString id_of(QAccessibleInterface* control) { return zorbatrix::control_ids::id_of(control); }
  QAccessibleInterface* seen(const char* name) const { return seen(control(name)); }
  // Balls are found by the object names pcred(1) to pcred(132); an index with no such child gives
  // null.
  BallSprite* ball(int index) const { return window_->findChild<BallSprite*>(QString("pcred(%1)").arg(index)); }
  // Goes through the action interface as an assistive client does, first checking that the press
  // action is offered, so a control without it fails here instead of crashing on a null interface.
  static void press(QAccessibleInterface* control) {
    QVERIFY(control->actionInterface());
    QVERIFY(control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
 private slots:
  void initTestCase() {
    // Installed before the platform is switched on, so no event sent afterwards is missed.
    QAccessible::installUpdateHandler(listen);
    // As when a screen reader is listening: only then does Qt send events.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    // Every was_heard check depends on events being sent, so activation must have taken.
    QVERIFY(QAccessible::isActive());
  }

  void init() {
    heard.clear();
    // The window gets a callback that ignores its string, and links_ to record the links it opens.
    window_ = std::make_unique<MainWindow>([](const std::string&) {}, &links_);
    window_->show();
    // States such as invisible and focused are read only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  // Destroying the window after each test carries no game, selection or announcement into the
  // next.
  void cleanup() { window_.reset(); }

  // Each row names a control by object name, which is also the id expected, with the name a screen
  // reader speaks and its role, stored as an int; the row tag is the control name.
  void controls_by_text_role_and_control_name_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    auto row = [](const char* control, const char* name, QAccessible::Role role) {
      QTest::newRow(control) << control << name << int(role);
    };
    row("lblscore", "Score: 0", QAccessible::StaticText);
    row("lblcur", "Selection worth: 0", QAccessible::StaticText);
    row("HighScores", "High scores", QAccessible::List);
    row("HighScores(1)", "1, no entry yet", QAccessible::ListItem);
    row("HighScores(15)", "15, no entry yet", QAccessible::ListItem);
    row("Label7", "Zorbatrix", QAccessible::StaticText);
    row("Label6", "Please visit :", QAccessible::StaticText);
    row("Menu(0)", "Game", QAccessible::MenuItem);
    row("Menu(1)", "New game", QAccessible::MenuItem);
    row("Menu(2)", "Info....", QAccessible::MenuItem);
    row("Menu(3)", "Exit", QAccessible::MenuItem);
    row("Menu(4)", "Check for updates...", QAccessible::MenuItem);
    row("lblreclame(0)", "www.zorba.example", QAccessible::Link);
    row("picReclame", "WWW.ZORBA.EXAMPLE", QAccessible::Link);
    row("Label4", "Game over!", QAccessible::StaticText);
    row("Label5(0)", "", QAccessible::StaticText);  // for the eye only: the game says the prompt
    row("Text1", "Your name", QAccessible::EditableText);
    row("Command2(0)", "OK", QAccessible::Button);
    // Shares its name with Label4 but is an AlertMessage: the panel the game-over test expects to
    // raise an Alert.
    row("Picture3", "Game over!", QAccessible::AlertMessage);
    row("picfield", "", QAccessible::Pane);
  }
  // For each control: a valid interface, the spoken name, the object name exposed as id yet kept
  // out of the description, and the role.
  void controls_by_text_role_and_control_name() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    QAccessibleInterface* seen_control = seen(qPrintable(control));
    QVERIFY(seen_control && seen_control->isValid());
    QCOMPARE(seen_control->text(QAccessible::Name), name);
    QCOMPARE(id_of(seen_control), control);
    QVERIFY(!seen_control->text(QAccessible::Description).contains(control));  // never read aloud
    QCOMPARE(int(seen_control->role()), role);
  }

  // The name field as a screen reader reads, reviews and edits it.
  void the_name_field_reads_and_edits_its_text() {
    QAccessibleInterface* field = seen("Text1");
    QVERIFY(field->textInterface() && field->editableTextInterface());
    // The field starts empty after init, so inserting at offset 0 gives exactly Orca.
    field->editableTextInterface()->insertText(0, "Orca");
    QCOMPARE(static_cast<QLineEdit*>(control("Text1"))->text(), QString("Orca"));
    QCOMPARE(field->text(QAccessible::Value), QString("Orca"));
    QCOMPARE(field->textInterface()->characterCount(), 4);
    // Offsets are half-open: 1 to 3 covers the r and the c.
    QCOMPARE(field->textInterface()->text(1, 3), QString("rc"));
    // Selection number 0 is set and read back with the same half-open ends.
    field->textInterface()->setSelection(0, 1, 3);
    int start = 0, end = 0;
    field->textInterface()->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(1, 3));
    // Replacing offsets 0 to 1 turns Orca into Borca; deleting 4 to 5 drops the a, leaving Borc in
    // the widget itself.
    field->editableTextInterface()->replaceText(0, 1, "Bo");
    field->editableTextInterface()->deleteText(4, 5);
    QCOMPARE(static_cast<QLineEdit*>(control("Text1"))->text(), QString("Borc"));
  }

  // Pressing through accessibility must act as a click: New game shows the balls, and the link
  // reaches links_ exactly once.
  void menu_entry_pressed_runs_its_command() {
    press(seen("Menu(1)"));
    QVERIFY(ball(1) && ball(1)->isVisible());
    press(seen("lblreclame(0)"));
    QCOMPARE(links_.opened.size(), std::size_t(1));
  }

  void each_ball_named_by_its_colour_and_place_with_its_control_name_as_id() {
    // Dealt afresh, so the five colours counted at the end are the only kinds present.
    window_->run(zorbatrix::Command::NewGame);
    // Indexed by the ball's sprite value cast to int, so this order must follow the Sprite
    // enumeration.
    const char* names[] = {"red ball", "green ball", "blue ball", "yellow ball", "purple ball", "bomb"};
    QSet<QString> colours;
    for (int i = 1; i <= 132; ++i) {
      QAccessibleInterface* seen_ball = seen(ball(i));
      QCOMPARE(id_of(seen_ball), QString("pcred(%1)").arg(i));
      QVERIFY(seen_ball->text(QAccessible::Description).isEmpty());
      const zorbatrix::Ball& b = window_->game().board().balls[i];
      // Balls run down each column of 12: ball 1 is column 1, row 12; ball 12 is column 1, row 1;
      // ball 14 is column 2, row 11.
      QCOMPARE(seen_ball->text(QAccessible::Name), QString("%1, column %2, row %3")
                                                       .arg(names[static_cast<int>(b.sprite)])
                                                       .arg((i - 1) / 12 + 1)
                                                       .arg(12 - (i - 1) % 12));
      QCOMPARE(seen_ball->role(), QAccessible::Button);
      QVERIFY(!seen_ball->state().selected);
      // The colour is the name up to its first comma.
      colours.insert(seen_ball->text(QAccessible::Name).section(',', 0, 0));
    }
    // Exactly five colour words: all colours dealt and no bomb among them.
    QCOMPARE(colours.size(), 5);
  }

  void pressing_a_ball_selects_its_group_and_pressing_again_removes_it() {
    window_->run(zorbatrix::Command::NewGame);
    // A ball with at least one same-coloured neighbour; 0 or less means none was found.
    const int index = zorbatrix::testing::ball_with_a_group(window_->game());
    QVERIFY(index > 0);
    // Cleared so that only events caused by the press below can match.
    heard.clear();
    press(seen(ball(index)));
    std::vector<int> group;
    for (int i = 1; i <= 132; ++i) {
      if (ball(i)->framed()) group.push_back(i);
      // Every ball's selected state must match its frame, members and non-members alike.
      QCOMPARE(bool(seen(ball(i))->state().selected), ball(i)->framed());
    }
    QVERIFY(group.size() >= 2);
    for (int i : group) {
      QVERIFY(was_heard(QAccessible::StateChanged, ball(i)));
      QVERIFY(was_heard(QAccessible::Selection, ball(i)));
    }
    const int n = static_cast<int>(group.size());
    // Worth is n times n minus one: a group of 3 shows 6.
    QCOMPARE(seen("lblcur")->text(QAccessible::Name), QString("Selection worth: %1").arg(n * (n - 1)));
    QVERIFY(was_heard(QAccessible::NameChanged, control("lblcur")));

    // A second press on a member removes the whole group, and the score, 0 after the deal, rises
    // by that same worth.
    press(seen(ball(index)));
    for (int i : group) QVERIFY(!ball(i)->isVisible());
    QCOMPARE(seen("lblscore")->text(QAccessible::Name), QString("Score: %1").arg(n * (n - 1)));
  }

  void a_ball_turned_into_the_bomb_is_renamed() {
    window_->run(zorbatrix::Command::NewGame);
    // Ticks with the game's own random draws, up to 1000 times, until a bomb is placed; if none
    // comes the check below fails instead of looping on.
    for (int tick = 0; tick < 1000 && window_->game().board().bomb == 0; ++tick) window_->tick();
    const int bomb = window_->game().board().bomb;
    QVERIFY(bomb > 0);
    QVERIFY(seen(ball(bomb))->text(QAccessible::Name).startsWith("bomb, column "));
    // The rename must be announced with NameChanged, not only readable on request.
    QVERIFY(was_heard(QAccessible::NameChanged, ball(bomb)));
  }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Only a path the bridge hands out names an object: its prefix and a
  // number, nothing before or after.
  void object_number_read_from_a_well_formed_path_only_data() {
    // Compiled only before Qt 6.8, like the other D-Bus tests. Each refused row departs from the
    // good path in one way: trailing letters, a deeper path, no digits, a word, a sign, a large
    // number, another prefix.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("read");
    QTest::newRow("a number") << "/org/a11y/atspi/accessible/2147483663" << true;
    QTest::newRow("letters after it") << "/org/a11y/atspi/accessible/2147483663abc" << false;
    QTest::newRow("a deeper path") << "/org/a11y/atspi/accessible/2147483663/1" << false;
    QTest::newRow("no number") << "/org/a11y/atspi/accessible/" << false;
    QTest::newRow("the root") << "/org/a11y/atspi/accessible/root" << false;
    QTest::newRow("a sign") << "/org/a11y/atspi/accessible/-1" << false;
    // 4294967296 is 2 to the 32, one past the largest unsigned 32-bit value, so it must be refused
    // rather than wrap.
    QTest::newRow("past 32 bits") << "/org/a11y/atspi/accessible/4294967296" << false;
    QTest::newRow("another prefix") << "/org/a11y/atspi/other/12" << false;
  }
  void object_number_read_from_a_well_formed_path_only() {
    QFETCH(QString, path);
    QFETCH(bool, read);
    // Checked only when the path is read, so what a refused path leaves in it is not asserted.
    unsigned id = 0;
    QCOMPARE(zorbatrix::control_ids::id_in_path(qPrintable(path), id), read);
    if (read) QCOMPARE(id, 2147483663u);
  }

  // Qt's own attributes stay; the id is added once, to a plain answer only.
  void the_id_is_added_to_qts_own_attributes() {
    // Reads the first argument as an array of string pairs; each string is copied into a QString
    // before the message is released.
    auto attributes = [](DBusMessage* message) {
      QMap<QString, QString> found;
      DBusMessageIter args, dict;
      dbus_message_iter_init(message, &args);
      dbus_message_iter_recurse(&args, &dict);
      for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
        DBusMessageIter entry;
        const char* key = nullptr;
        const char* value = nullptr;
        dbus_message_iter_recurse(&dict, &entry);
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        dbus_message_iter_get_basic(&entry, &value);
        found.insert(key, value);
      }
      return found;
    };
    // Builds a method return with one a{ss} argument, plus a reply serial and destination that
    // with_id must carry over.
    auto reply = [](std::initializer_list<std::pair<const char*, const char*>> entries) {
      DBusMessage* message = dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN);
      dbus_message_set_reply_serial(message, 7);
      dbus_message_set_destination(message, ":1.5");
      DBusMessageIter args, dict, entry;
      dbus_message_iter_init_append(message, &args);
      dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{ss}", &dict);
      for (auto [key, value] : entries) {
        dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &value);
        dbus_message_iter_close_container(&dict, &entry);
      }
      dbus_message_iter_close_container(&args, &dict);
      return message;
    };

    DBusMessage* qt = reply({{"toolkit", "Qt"}});
    // with_id returns a new message the caller releases itself; the original is released
    // separately.
    DBusMessage* answer = zorbatrix::control_ids::with_id(qt, "lblscore");
    QVERIFY(answer);
    QCOMPARE(attributes(answer), (QMap<QString, QString>{{"toolkit", "Qt"}, {"id", "lblscore"}}));
    QCOMPARE(dbus_message_get_reply_serial(answer), 7u);
    QCOMPARE(dbus_message_get_destination(answer), ":1.5");
    dbus_message_unref(answer);
    dbus_message_unref(qt);

    // A reply that already has an id gets none added, so with_id returns null.
    DBusMessage* named = reply({{"id", "Text1"}});
    QVERIFY(!zorbatrix::control_ids::with_id(named, "lblscore"));
    dbus_message_unref(named);
    // An error reply is not a plain answer either, and also yields null.
    DBusMessage* error = dbus_message_new(DBUS_MESSAGE_TYPE_ERROR);
    dbus_message_set_error_name(error, DBUS_ERROR_UNKNOWN_OBJECT);
    QVERIFY(!zorbatrix::control_ids::with_id(error, "lblscore"));
    dbus_message_unref(error);
  }

  void a_gone_control_has_no_name() {
    auto* gone = new QWidget(window_.get());
    gone->setObjectName("gone");
    zorbatrix::accessibility::expose(window_.get());
    // The number is taken while the widget lives; after the delete, looking it up must give no
    // name.
    const unsigned id = QAccessible::uniqueId(seen(gone));
    QCOMPARE(id_of(seen(gone)), QString("gone"));
    delete gone;
    QCOMPARE(zorbatrix::control_ids::name_for(id), std::string());
  }
#endif

  // The three columns are for the eye; a screen reader reads the rows laid
  // over them, each a whole entry, and skips the columns.
  void the_table_reads_row_by_row() {
    // Ann is added first with 50 and Bob second with 700, yet Bob reads as rank 1: rows follow the
    // score.
    zorbatrix::GameSetup::table(window_->game()).add_entry(50, "Ann");
    zorbatrix::GameSetup::table(window_->game()).add_entry(700, "Bob");
    // Laid out and shown again so the accessible rows reflect the two new entries.
    zorbatrix::GameSetup::lay_out_table(window_->game());
    window_->show_state();
    QAccessibleInterface* table = seen("HighScores");
    // Always 15 rows, one per rank, filled or not.
    QCOMPARE(table->childCount(), 15);
    QCOMPARE(table->child(0)->text(QAccessible::Name), QString("1, Bob, 700 points"));
    QCOMPARE(table->child(1)->text(QAccessible::Name), QString("2, Ann, 50 points"));
    QCOMPARE(table->child(2)->text(QAccessible::Name), QString("3, no entry yet"));
    for (const char* column : {"Label1", "Label2", "Label3"}) QVERIFY(seen(column)->state().invisible);
    QVERIFY(!table->state().invisible);
  }

  // How to play reads as a read-only text: a screen reader starts at the
  // caret's line, and reads the next as the caret goes down.
  void how_to_play_reads_line_by_line() {
    window_->run(zorbatrix::Command::HowToPlay);
    auto* text = window_->how_to_play()->findChild<QWidget*>("HowToPlayText");
    QVERIFY(text);
    QAccessibleInterface* read = seen(text);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QVERIFY(read->state().readOnly && !read->state().editable);
    QCOMPARE(read->text(QAccessible::Name), QString("How to play"));
    QAccessibleTextInterface* lines = read->textInterface();
    QVERIFY(lines);
    int start = 0, end = 0;
    // The caret's line is trimmed before comparing, so a line ending or trailing space does not
    // matter.
    QCOMPARE(lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
             QString("The aim"));
    text->setFocus();
    // One Down key moves the caret to the next line, which is then read.
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                .startsWith("Clear the field of coloured balls."));
  }

  // The field takes no more than the table keeps of a name, and says so.
  void a_full_name_field_says_so() {
    auto* field = qobject_cast<QLineEdit*>(control("Text1"));
    // Fifteen characters fill the field; a sixteenth key must change nothing and produce the
    // spoken sentence.
    field->setText(QString(15, 'a'));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_B);
    QCOMPARE(field->text(), QString(15, 'a'));
    QCOMPARE(window_->announcer().last(), QString("The name is full: it takes 15 characters at most."));
  }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Without Qt's announcement event a sentence shows as a notification, and
  // Orca says a notification inside a status bar without calling it one.
  void a_sentence_shows_as_a_notification_in_a_status_bar() {
    auto* field = qobject_cast<QLineEdit*>(control("Text1"));
    field->setText(QString(15, 'a'));
    field->setFocus();
    // Cleared after filling the field, so the ObjectShow checked below comes from the refused key.
    heard.clear();
    QTest::keyClick(field, Qt::Key_B);
    const QString sentence = window_->announcer().last();
    QVERIFY(!sentence.isEmpty());
    QAccessibleInterface* notice = nullptr;
    // Finds the Announcement whose accessible name is the sentence just spoken; if several match,
    // the last one found is kept.
    for (auto* shown : window_->findChildren<zorbatrix::Announcement*>())
      if (seen(shown)->text(QAccessible::Name) == sentence) notice = seen(shown);
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QVERIFY(was_heard(QAccessible::ObjectShow, notice->object()));
    QVERIFY(!notice->state().invisible);
    // The notification must sit inside a status bar, as the reading described above needs.
    QCOMPARE(notice->parent()->role(), QAccessible::StatusBar);
    auto* holder = qobject_cast<QWidget*>(notice->parent()->object());
    QVERIFY(holder && holder->isVisible());        // else the notification would never show
    QVERIFY(notice->parent()->state().invisible);  // nothing of its own to read
  }
#endif

  void the_game_over_panel_announces_itself() {
    window_->run(zorbatrix::Command::NewGame);
    heard.clear();
    // Each move selects a group and removes it; at least two of the 132 balls go each time, so no
    // game takes more than 66 moves and the bound of 132 is ample.
    for (int moves = 0; control("Picture3")->isHidden(); ++moves) {
      const int index = zorbatrix::testing::ball_with_a_group(window_->game());
      // With no group left and the panel still hidden, the test fails instead of spinning.
      QVERIFY2(index > 0 && moves < 132, "no game over");
      press(seen(ball(index)));
      press(seen(ball(index)));
    }
    // The Alert must be sent for the panel itself.
    QVERIFY(was_heard(QAccessible::Alert, control("Picture3")));
    QCOMPARE(seen("Picture3")->text(QAccessible::Name), QString("Game over!"));
    QVERIFY(!seen("Picture3")->state().invisible);
    QVERIFY(!seen("Text1")->state().invisible);
    // The prompt is said once, by the game; the label over the field is for the eye.
    QVERIFY(seen("Label5(0)")->state().invisible);
    // Focus lands in the name field, so typing can start at once.
    QVERIFY(seen("Text1")->state().focused);
  }
};

// Generates main: creates the application object widgets need, then runs each private slot as a
// test, fed by its _data rows where it has them.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_widget_test.moc"
