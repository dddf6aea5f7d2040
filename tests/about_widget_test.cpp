// The About window and the sponsor links, driven by synthesized clicks on
// real widgets.
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <string>
#include <vector>

#include "common/choices.hpp"
#include "common/version.hpp"
#include "shell/desktop/links.hpp"
#include "shell/views/controls.hpp"
#include "shell/windows/about_window.hpp"
#include "shell/windows/main_window.hpp"
#include "support/widget_driving.hpp"
#include "support/window_checks.hpp"

using zorbatrix::AboutWindow;
using zorbatrix::Label;
using zorbatrix::MainWindow;

using zorbatrix::testing::click_on;
using zorbatrix::testing::move_onto;
using zorbatrix::testing::RecordingLinks;

namespace {

using Addresses = std::vector<std::string>;

// Finds a part by object name within window, the window itself included, so data rows may name the
// window as the part to click.
QWidget* part(QWidget* window, const QString& name) {
  return name == window->objectName() ? window : window->findChild<QWidget*>(name);
}

// "Game", then "Info....", as the player does it.
AboutWindow* choose_info(MainWindow& window) {
  // The menu entries are found by object name and driven by a pointer move onto each, then a
  // click; any failed step gives null.
  auto* game = window.findChild<QWidget*>("Menu(0)");
  auto* info = window.findChild<QWidget*>("Menu(2)");
  if (!move_onto(game) || !move_onto(info) || !click_on(info)) return nullptr;
  QApplication::processEvents();  // activation
  return window.about_window();
}

}  // namespace

// Each test runs on a fresh main window, shown in init, with a RecordingLinks whose opened list
// the tests check and whose browser flag one test clears.
class AboutWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void info_shows_the_about_window();
  void click_puts_it_away_data();
  void click_puts_it_away();
  void sponsored_by_does_nothing();
  void banner_opens_the_sponsor_page_data();
  void banner_opens_the_sponsor_page();
  void closing_it_destroys_it_and_info_makes_a_new_one();
  void closing_the_main_window_takes_it_along();
  void main_window_links_open_the_sponsor_page_data();
  void main_window_links_open_the_sponsor_page();
  void without_a_browser_the_player_is_told_data();
  void without_a_browser_the_player_is_told();

 private:
  // Deleted in cleanup only after window_, which was given this pointer.
  RecordingLinks* links_ = nullptr;
  MainWindow* window_ = nullptr;
};

void AboutWidgetTest::init() {
  links_ = new RecordingLinks;
  // The first argument takes a string; the tests pass a callback that does nothing.
  window_ = new MainWindow([](const std::string&) {}, links_);
  window_->show();
}

void AboutWidgetTest::cleanup() {
  delete window_;
  delete links_;
}

void AboutWidgetTest::info_shows_the_about_window() {
  QVERIFY(!window_->about_window());
  AboutWindow* about = choose_info(*window_);
  QVERIFY(about);
  QVERIFY(about->isVisible());
  QCOMPARE(about->objectName(), "Form2");
  QVERIFY(about->isWindow());
  QCOMPARE(about->windowModality(), Qt::NonModal);
  QCOMPARE(about->windowTitle(), "About...");
  QVERIFY(zorbatrix::testing::has_fixed_frame(*about, QSize(468, 560)));
  QCOMPARE(about->findChild<Label*>("Label7")->text(), QString::fromStdString("v" + zorbatrix::version::text()));
  // A height of 0 for the popup menu shows it closed once Info.... was chosen.
  QCOMPARE(window_->findChild<QWidget*>("popmenu")->height(), 0);

  // A second "Info...." shows the same window.
  QCOMPARE(choose_info(*window_), about);
}

void AboutWidgetTest::click_puts_it_away_data() {
  QTest::addColumn<QString>("clicked");
  // Every part of the About window but the sponsor label and the two sponsor links; a click on any
  // of them must hide the window.
  for (const char* name : {"Form2", "Label1", "Label2(0)", "Label2(1)", "Label3", "Label6", "Label7"})
    QTest::newRow(name) << name;
}

void AboutWidgetTest::click_puts_it_away() {
  QFETCH(QString, clicked);
  QPointer<AboutWindow> about = choose_info(*window_);
  QVERIFY(about);
  QCOMPARE(QApplication::activeWindow(), about.data());

  QVERIFY2(click_on(part(about, clicked)), qPrintable(clicked));
  QApplication::processEvents();
  // Deferred deletes are flushed so that, were the window deleted, the QPointer checked next would
  // already be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QVERIFY(about);  // hidden, not destroyed
  QVERIFY(about->isHidden());
  QCOMPARE(window_->about_window(), about.data());
  // Hiding the About window hands activation and focus back to the main window.
  QCOMPARE(QApplication::activeWindow(), window_);
  QCOMPARE(QApplication::focusWidget(), window_);
  QVERIFY(links_->opened.empty());
}

void AboutWidgetTest::sponsored_by_does_nothing() {
  QPointer<AboutWindow> about = choose_info(*window_);
  QVERIFY(about);
  // Label4 neither hides the window nor opens a link, unlike the other labels.
  QVERIFY(click_on(about->findChild<QWidget*>("Label4")));
  QApplication::processEvents();
  QVERIFY(about);
  QVERIFY(about->isVisible());
  QCOMPARE(QApplication::activeWindow(), about.data());
  QVERIFY(links_->opened.empty());
}

void AboutWidgetTest::banner_opens_the_sponsor_page_data() {
  QTest::addColumn<QString>("clicked");
  QTest::newRow("banner") << "Picture1(1)";
  QTest::newRow("address") << "Label5(1)";
}

void AboutWidgetTest::banner_opens_the_sponsor_page() {
  QFETCH(QString, clicked);
  QPointer<AboutWindow> about = choose_info(*window_);
  QVERIFY(about);
  // The link opens while the About window stays shown and alive.
  QVERIFY(click_on(part(about, clicked)));
  QCOMPARE(links_->opened, Addresses{zorbatrix::choices::sponsor_page});
  QVERIFY(about);
  QVERIFY(about->isVisible());
}

void AboutWidgetTest::closing_it_destroys_it_and_info_makes_a_new_one() {
  QPointer<AboutWindow> first = choose_info(*window_);
  QVERIFY(first);
  QVERIFY(first->close());
  // close() schedules the About window's deletion; flushing deferred deletes lets the test see it
  // gone and the main window's pointer to it cleared.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(first.isNull());
  QVERIFY(!window_->about_window());
  QVERIFY(window_->isVisible());

  AboutWindow* second = choose_info(*window_);
  QVERIFY(second);
  QVERIFY(second->isVisible());
  QCOMPARE(second->findChild<Label*>("Label7")->text(), QString::fromStdString("v" + zorbatrix::version::text()));
}

void AboutWidgetTest::closing_the_main_window_takes_it_along() {
  QPointer<AboutWindow> about = choose_info(*window_);
  QVERIFY(about);
  // The close is queued so it runs inside the event loop exec() starts; exec() returns 0 once that
  // last window closes.
  QTimer::singleShot(0, window_, [this] { window_->close(); });
  QCOMPARE(QApplication::exec(), 0);  // closing the main window ends the program
  QVERIFY(!window_->isVisible());

  // window_ is set to null so cleanup's delete does nothing; the About window goes with the main
  // window, as the null QPointer shows.
  delete window_;
  window_ = nullptr;
  QVERIFY(about.isNull());
}

void AboutWidgetTest::main_window_links_open_the_sponsor_page_data() {
  QTest::addColumn<QString>("clicked");
  // Each of the main window's sponsor widgets must open the same address.
  for (const char* name : {"picReclame", "lblreclame(0)", "lblreclame(1)"}) QTest::newRow(name) << name;
}

void AboutWidgetTest::main_window_links_open_the_sponsor_page() {
  QFETCH(QString, clicked);
  QVERIFY(click_on(part(window_, clicked)));
  QCOMPARE(links_->opened, Addresses{zorbatrix::choices::sponsor_page});
}

void AboutWidgetTest::without_a_browser_the_player_is_told_data() {
  QTest::addColumn<bool>("in_about");
  QTest::addColumn<QString>("clicked");
  QTest::newRow("main window banner") << false << "picReclame";
  QTest::newRow("About banner") << true << "Picture1(1)";
}

void AboutWidgetTest::without_a_browser_the_player_is_told() {
  QFETCH(bool, in_about);
  QFETCH(QString, clicked);
  // With browser cleared the address is still recorded as opened, and a NoBrowser message box, a
  // child of whichever window was clicked, shows the address.
  links_->browser = false;
  QWidget* window = window_;
  // In the About case the part is looked up in, and the message box expected under, the About
  // window.
  if (in_about) window = choose_info(*window_);
  QVERIFY(window);
  QVERIFY(click_on(part(window, clicked)));
  QCOMPARE(links_->opened, Addresses{zorbatrix::choices::sponsor_page});
  auto* told = window->findChild<QMessageBox*>("NoBrowser");
  QVERIFY(told);
  QVERIFY(told->isVisible());
  QCOMPARE(told->informativeText(), QString::fromStdString(zorbatrix::choices::sponsor_page));
}

QTEST_MAIN(AboutWidgetTest)
#include "about_widget_test.moc"
