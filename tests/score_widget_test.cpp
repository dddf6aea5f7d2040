#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "scores/player_name.hpp"
#include "scores/score_file.hpp"
#include "shell/desktop/game_text.hpp"
#include "shell/views/controls.hpp"
#include "shell/windows/main_window.hpp"
#include "support/group_probe.hpp"
#include "support/widget_driving.hpp"

using zorbatrix::BallSprite;
using zorbatrix::ClickOutcome;
using zorbatrix::MainWindow;
using zorbatrix::ScoreEntry;

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
};

class ScoreWidgetTest : public QObject {
  Q_OBJECT

 private:
  QString home_;
  std::unique_ptr<QTemporaryDir> folder_;
  zorbatrix::testing::RecordingLinks links_;
  std::unique_ptr<MainWindow> window_;

  void open_window() {
    window_ = std::make_unique<MainWindow>([](const std::string&) {}, &links_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  QWidget* control(const char* name) const {
    auto* widget = window_->findChild<QWidget*>(name);
    if (!widget) qFatal("no control %s", name);
    return widget;
  }
  QLineEdit* name_field() const { return qobject_cast<QLineEdit*>(control("Text1")); }
  QStringList column(const char* name) const {
    return qobject_cast<QLabel*>(control(name))->text().split('\n', Qt::SkipEmptyParts);
  }
  // Plays a fresh board to its end by clicking, always on the first group found.
  void play_a_game() {
    window_->run(zorbatrix::Command::NewGame);
    for (int moves = 0; control("Picture3")->isHidden(); ++moves) {
      QVERIFY(moves < 132);
      const int index = zorbatrix::testing::ball_with_a_group(window_->game());
      QVERIFY2(index > 0, "no group left, yet no game over");
      auto* ball = window_->findChild<BallSprite*>(QString("pcred(%1)").arg(index));
      QTest::mouseClick(ball, Qt::LeftButton, {}, ball->rect().center());
      QTest::mouseClick(ball, Qt::LeftButton, {}, ball->rect().center());
    }
  }
  // Types as a keyboard would, any character, not only ASCII.
  static void type(QWidget* field, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  QMessageBox* shown_box(const char* name) const {
    for (auto* box : window_->findChildren<QMessageBox*>(name))
      if (box->isVisible()) return box;
    return nullptr;
  }
  int shown_balls() const {
    int shown = 0;
    for (auto* ball : control("picfield")->findChildren<BallSprite*>()) shown += ball->isVisible();
    return shown;
  }

 private slots:
  void init() {
    home_ = QDir::currentPath();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir::setCurrent(folder_->path()));
    open_window();
  }
  void cleanup() {
    window_.reset();
    QDir::setCurrent(home_);
    folder_.reset();
  }

  void a_name_typed_and_enter_record_the_finished_game() {
    play_a_game();
    QVERIFY(control("pichiscore")->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name_field()));
    const QString score = qobject_cast<QLabel*>(control("lblscore"))->text();
    QVERIFY(score.toInt() > 0);

    const QString name = QString::fromUtf8("Zoé <b>x</b>");
    type(name_field(), name);
    QTest::keyClick(name_field(), Qt::Key_Return);

    QCOMPARE(column("Label1").first(), name);
    QCOMPARE(column("Label2").first(), score);
    QCOMPARE(column("Label1").at(1), QString(16, '_'));
    QVERIFY(control("Picture3")->isHidden());
    QCOMPARE(shown_balls(), 132);
    QCOMPARE(qobject_cast<QLabel*>(control("lblscore"))->text(), QString("0"));
    QCOMPARE(zorbatrix::read_score_file().pairs,
             (std::vector<ScoreEntry>{{score.toLongLong(), name.toLatin1().toStdString()}}));

    window_.reset();
    open_window();
    QCOMPARE(column("Label1").first(), name);
    QCOMPARE(column("Label2").first(), score);
  }

  void the_name_is_offered_again_selected_and_focused() {
    play_a_game();
    type(name_field(), "Ann");
    QTest::keyClick(name_field(), Qt::Key_Return);
    play_a_game();
    QVERIFY(control("pichiscore")->isVisible());
    QCOMPARE(name_field()->text(), QString("Ann"));
    QCOMPARE(name_field()->selectedText(), QString("Ann"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name_field()));
    QTest::keyClick(name_field(), Qt::Key_Return);
    QCOMPARE(column("Label1").mid(0, 2), (QStringList{"Ann", "Ann"}));
  }

  // The entry stays on show; the player is told once for each failed save.
  void a_failed_save_is_told_once_and_the_entry_stays() {
    QVERIFY(QDir().mkdir("HiScore.dat"));  // a folder where the file should be
    const auto told = [this] {
      int shown = 0;
      for (auto* box : window_->findChildren<QMessageBox*>("SaveFailure")) shown += box->isVisible();
      return shown;
    };
    for (const char* name : {"Ann", "Bob"}) {
      play_a_game();
      type(name_field(), name);
      QTest::keyClick(name_field(), Qt::Key_Return);
      QCOMPARE(told(), 1);
      QVERIFY(column("Label1").contains(name));
      auto* box = shown_box("SaveFailure");
      // One sentence: where, why, and what becomes of the entry.
      QVERIFY2(box->text().contains(QDir::currentPath() + ": HiScore.dat there is no file the game can use."),
               qPrintable(box->text()));
      QVERIFY(box->text().contains("Retry"));
      if (QString(name) == "Ann") {
        box->accept();
        QTRY_COMPARE(told(), 0);
      }
    }
    // Bob's message stays open until it is no longer true.
    QVERIFY(QDir().rmdir("HiScore.dat"));
    play_a_game();
    QTest::keyClick(name_field(), Qt::Key_Return);
    QTRY_COMPARE(told(), 0);
    QVERIFY(shown_box("SaveDone"));
    QCOMPARE(column("Label1").size(), 15);
    QCOMPARE(zorbatrix::read_score_file().pairs.size(), std::size_t{3});
  }

  // Another game's lock never let go: Enter returns at once, the window goes
  // on painting, and once the lock is let go the entry reaches the file
  // without a word from the player; a fresh start shows it.
  void a_held_lock_leaves_the_window_painting_and_the_entry_is_saved_once_let_go() {
    play_a_game();
    const int held = ::open("HiScore.dat.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    type(name_field(), "Ann");
    QTest::keyClick(name_field(), Qt::Key_Return);
    QVERIFY(window_->game().save_state().lock_held);
    QVERIFY(column("Label1").contains("Ann"));
    // Told at once that the entry is kept, and it is, on disk.
    QVERIFY(shown_box("SaveKept"));
    QCOMPARE(QDir().entryList({"HiScore.dat.kept-*"}, QDir::Files).size(), 1);
    PaintCounter painted(control("lblscore"));
    control("lblscore")->update();
    QTRY_VERIFY(painted.count > 0);
    QVERIFY(!QFile::exists("HiScore.dat"));
    ::close(held);
    QTRY_VERIFY(window_->game().save_state().saved());
    QCOMPARE(zorbatrix::read_score_file().pairs.size(), std::size_t{1});
    // The message that is no longer true goes; the player hears it is saved.
    QTRY_VERIFY(!shown_box("SaveKept"));
    QVERIFY(shown_box("SaveDone"));
    QCOMPARE(QDir().entryList({"HiScore.dat.kept-*"}, QDir::Files).size(), 0);
    window_.reset();
    open_window();
    QCOMPARE(column("Label1").first(), QString("Ann"));
  }

  // A save that failed is tried again by the player's Retry, or at the end
  // of the game, once the fault is gone.
  void a_failed_save_is_stored_by_a_retry_or_at_the_end_data() {
    QTest::addColumn<bool>("by_retry");
    QTest::newRow("Retry") << true;
    QTest::newRow("the end") << false;
  }
  void a_failed_save_is_stored_by_a_retry_or_at_the_end() {
    QFETCH(bool, by_retry);
    QVERIFY(QDir().mkdir("HiScore.dat"));
    play_a_game();
    type(name_field(), "Ann");
    QTest::keyClick(name_field(), Qt::Key_Return);
    auto* box = window_->findChild<QMessageBox*>("SaveFailure");
    QVERIFY(box && box->isVisible());
    QVERIFY(!window_->game().save_state().saved());
    QVERIFY(QDir().rmdir("HiScore.dat"));
    if (by_retry) {
      box->button(QMessageBox::Retry)->click();
    } else {
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });  // as "Exit" ends the game
      QApplication::exec();
    }
    QVERIFY(window_->game().save_state().saved());
    const auto stored = zorbatrix::read_score_file().pairs;
    QCOMPARE(stored.size(), std::size_t{1});
    QCOMPARE(stored.front().name, std::string("Ann"));
  }

  // A message box never keeps the player from quitting: Ctrl+Q in it, or
  // in the window, and the window's close button all end the game.
  void a_message_box_open_never_keeps_the_game_from_ending_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+Q in the box") << "box";
    QTest::newRow("Ctrl+Q in the window") << "window";
    QTest::newRow("close button") << "close";
  }
  void a_message_box_open_never_keeps_the_game_from_ending() {
    QFETCH(QString, how);
    links_.browser = false;
    window_->open_sponsor_page();
    QMessageBox* box = shown_box("NoBrowser");
    QVERIFY(box);
    QTimer::singleShot(0, qApp, [&] {
      // Keys go to the focused control, as the window system sends them.
      QWidget* in = how == "box" ? static_cast<QWidget*>(box) : window_.get();
      if (how != "close") QTest::keyClick(in->focusWidget() ? in->focusWidget() : in, Qt::Key_Q, Qt::ControlModifier);
      // Through the window system, as the frame's close button does.
      if (how == "close") window_->windowHandle()->close();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
  }

  // Every click that finds the game over opens the name entry again and
  // selects the name; a click in a game dealt behind the open entry does not.
  void a_click_on_the_finished_board_selects_the_name_again() {
    play_a_game();
    type(name_field(), "Ann");
    QCOMPARE(name_field()->selectedText(), QString());
    const auto& balls = window_->game().board().balls;
    int left = 0;
    for (int i = 1; i < static_cast<int>(balls.size()) && !left; ++i) left = balls[i].visible ? i : 0;
    QVERIFY2(left > 0, "the finished board keeps a ball");
    window_->click_ball(left);
    QCOMPARE(name_field()->selectedText(), QString("Ann"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name_field()));

    window_->run(zorbatrix::Command::NewGame);
    name_field()->deselect();
    window_->click_ball(1);
    QVERIFY(control("pichiscore")->isVisible());
    QCOMPARE(name_field()->selectedText(), QString());
  }

  // From the field's text to the name the table records: the window's
  // conversion, then the one cleaning of a name.
  void typed_names_become_single_byte_text_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain") << "Ann" << QByteArray("Ann");
    QTest::newRow("Latin-1 letters pass") << QString::fromUtf8("Aaaaaaaaaaaaaaé") << QByteArray("Aaaaaaaaaaaaaa\xE9");
    QTest::newRow("control characters dropped")
        << QString("A\tB\r\nC") + QChar(0x85) + QChar(0x7F) << QByteArray("ABC");
    QTest::newRow("beyond Latin-1 becomes ?") << QString::fromUtf8("€uro") << QByteArray("?uro");
    QTest::newRow("a surrogate pair is one character") << QString::fromUtf8("🙂 ok") << QByteArray("? ok");
    QTest::newRow("cut at 15 characters") << QString::fromUtf8("ééééééééééééééééé") << QByteArray(15, '\xE9');
    QTest::newRow("spaces only") << QString("   ") << QByteArray("Anonymous");
  }
  void typed_names_become_single_byte_text() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, name);
    const std::string recorded = zorbatrix::clean_name(zorbatrix::name_from_field(typed), zorbatrix::NameFrom::Player);
    QCOMPARE(QByteArray::fromStdString(recorded), name);
  }
};

QTEST_MAIN(ScoreWidgetTest)
#include "score_widget_test.moc"
