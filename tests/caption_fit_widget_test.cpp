// Every caption of both windows against the label that shows it: the text,
// set in the label's own font and aligned as the label aligns it, must ink
// nothing outside the part of the label that can be seen, that is outside
// its rectangle or outside the client area of a container around it.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include "common/choices.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/popup_menu.hpp"
#include "shell/windows/about_window.hpp"
#include "shell/windows/main_window.hpp"
#include "support/widget_driving.hpp"
#include "words/captions.hpp"

using zorbatrix::Label;
using zorbatrix::MainWindow;
using zorbatrix::Panel;

namespace {

// Fifteen lines of the same text, as the high-score columns show them.
QString column_of(const QString& line) { return QStringList(15, line).join('\n'); }

QString ranks() {
  QStringList lines;
  for (int r = 1; r <= 15; ++r) lines << QString("%1.  ").arg(r);
  return lines.join('\n');
}

// The part of `label` that is seen, in its own coordinates: its rectangle,
// cut by each container's client area (inside a panel's border).
QRect seen_part(const Label* label) {
  QRect seen = label->rect();
  for (const QWidget* parent = label->parentWidget(); parent; parent = parent->parentWidget()) {
    QRect client = parent->rect();
    if (auto* panel = qobject_cast<const Panel*>(parent)) {
      const int b = panel->border_width();
      client.adjust(b, b, -b, -b);
    }
    seen &= QRect(label->mapFrom(parent, client.topLeft()), client.size());
    if (parent->isWindow()) break;
  }
  return seen;
}

// The text drawn as the label draws it, in its text area with its font and
// alignment, but on a canvas with room all round and without clipping; every
// pixel it inks must then lie in the part of the label that is seen.
QString misfit(const Label* label, const QString& text) {
  const int room = label->height() + 16;
  QImage canvas(label->size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setPen(Qt::black);
  label->draw_text(painter, label->text_area().translated(room, room), text);
  painter.end();

  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x)
      if (qAlpha(line[x]) > 0) ink |= QRect(x - room, y - room, 1, 1);
  }
  const QRect seen = seen_part(label);
  if (ink.isEmpty() || seen.contains(ink)) return {};
  return QString("ink %1,%2 to %3,%4 outside the part seen, %5,%6 to %7,%8")
      .arg(ink.left())
      .arg(ink.top())
      .arg(ink.right())
      .arg(ink.bottom())
      .arg(seen.left())
      .arg(seen.top())
      .arg(seen.right())
      .arg(seen.bottom());
}

// How far the label narrows its font to fit the text: 100 not at all, down
// to 50 percent.
int squeeze(const Label* label, const QString& text) {
  int percent = 100;
  for (const QString& line : text.split('\n')) {
    const int stretch = zorbatrix::fitted(label->font(), line, label->text_area().width()).stretch();
    if (stretch > 0) percent = std::min(percent, stretch);
  }
  return percent;
}

// Every label's caption in both windows, by window and control name.
QMap<QString, QString> captions_of(MainWindow& window) {
  QMap<QString, QString> captions;
  for (const Label* label : window.findChildren<Label*>()) captions["Form1 " + label->objectName()] = label->text();
  for (const Label* label : window.about_window()->findChildren<Label*>())
    captions["Form2 " + label->objectName()] = label->text();
  return captions;
}

}  // namespace

class CaptionFitTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // ZORBATRIX_TEST_LANGUAGE names the language measured; English without it.
    const QString language = qEnvironmentVariable("ZORBATRIX_TEST_LANGUAGE");
    open_window();
    english_ = captions_of(*window_);
    QCOMPARE(zorbatrix::translations::use({language}, {ZORBATRIX_QM_FOLDER}), language);
    open_window();
  }
  void cleanupTestCase() { window_.reset(); }

  void every_text_fits_its_label_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");     // empty: the label's own caption
    QTest::addColumn<QString>("english");  // the text in English; empty: the label's own English caption
    auto row = [](const char* window, const char* label, const QString& text = {}, const char* what = "",
                  const QString& english = {}) {
      QTest::addRow("%s %s%s%s", window, label, *what ? ": " : "", what)
          << window << label << text << (english.isEmpty() ? text : english);
    };
    // Group values reach 132 x 131; a game's score at most that and the bonus.
    const zorbatrix::Phrase bonus = zorbatrix::pending_phrase(0, true);
    row("Form1", "lblcur", zorbatrix::translations::text(bonus), "bonus", QString::fromStdString(english(bonus)));
    row("Form1", "lblcur", "17292", "whole board");
    row("Form1", "lblscore", "17392", "highest score");
    // The table's columns: names of 15 letters, the empty rows, and the
    // eight digits a score line of the high-score file can hold.
    row("Form1", "Label1", column_of("WWWWWWWWWWWWWWW"), "wide names");
    row("Form1", "Label1", column_of(QString(16, '_')), "empty rows");
    row("Form1", "Label1", column_of("Anonymous"), "no name");
    row("Form1", "Label2", column_of("99999999"), "eight digits");
    row("Form1", "Label3", ranks(), "ranks");
    for (const char* label : {"Label7", "Label6", "lblreclame(0)", "lblreclame(1)", "Label4", "Label5(0)", "Menu(0)",
                              "Menu(1)", "Menu(2)", "Menu(3)", "Menu(4)"}) {
      row("Form1", label);
    }
    for (const char* label :
         {"Label1", "Label2(0)", "Label2(1)", "Label3", "Label4", "Label5(1)", "Label6", "Label7"}) {
      row("Form2", label);
    }
  }

  void every_text_fits_its_label() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, english);
    QWidget* home = window == "Form1" ? static_cast<QWidget*>(window_.get()) : window_->about_window();
    QVERIFY(home);
    auto* item = home->findChild<Label*>(label);
    QVERIFY2(item, qPrintable(label));
    if (text.isEmpty()) text = item->text();
    QVERIFY(!text.isEmpty());
    const QString fault = misfit(item, text);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A label narrows its letters where a text is long; a translation must
    // not read more squeezed than the game's English.
    if (english.isEmpty()) english = english_.value(window + ' ' + label);
    QVERIFY2(squeeze(item, text) >= squeeze(item, english),
             qPrintable(QString("\"%1\" is narrowed to %2%, the English \"%3\" to %4%")
                            .arg(text)
                            .arg(squeeze(item, text))
                            .arg(english)
                            .arg(squeeze(item, english))));
  }

  // The name field scrolls rather than clips, but a whole name should show.
  void a_whole_name_fits_the_name_field() {
    auto* field = window_->findChild<QLineEdit*>("Text1");
    QVERIFY(field);
    const int room = field->contentsRect().width() - 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    QVERIFY2(QFontMetrics(field->font()).horizontalAdvance("WWWWWWWWWWWWWWW") <= room,
             qPrintable(QString::number(room)));
  }

 private:
  void open_window() {
    window_ = std::make_unique<MainWindow>([](const std::string&) {});
    window_->run(zorbatrix::Command::About);          // the About window's labels are measured too
    window_->menu().hover(zorbatrix::Command::Game);  // and the commands in the open menu
    zorbatrix::testing::menu_slide_ends(window_.get());
  }

  std::unique_ptr<MainWindow> window_;
  QMap<QString, QString> english_;
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_widget_test.moc"
