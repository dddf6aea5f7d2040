#include "shell/windows/how_to_play.hpp"

#include <QDir>
#include <QLocale>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <string_view>

#include "commands/key_list.hpp"
#include "common/formula.hpp"
#include "common/rules.hpp"
#include "common/version.hpp"
#include "scores/score_file.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/settings.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/views/accessibility.hpp"
#include "shell/views/pictures.hpp"

namespace zorbatrix {

namespace {

// Spaces kept as written: Qt's HTML would turn a narrow no-break space
// (French before ; ! ?) into a plain one, where a line may break.
constexpr const char* kAsWritten = " style=\"white-space: pre-wrap\"";

// The formula as the help prints it, as one word: it never breaks over lines.
QString unbroken_formula(std::string_view formula) {
  return QString::fromStdString(formula::written(formula, "\u00d7", "\u2212")).replace(u' ', QChar(0x00a0));
}

// A number as the language of the text writes it: 2.5 in English, 2,5 in German.
QString decimal(double value) {
  return QLocale(translations::language()).toString(value, 'g', QLocale::FloatingPointShortest);
}

QString paragraph(const QString& text) { return QString("<p%1>").arg(kAsWritten) + text.toHtmlEscaped() + "</p>"; }
QString heading(const QString& text) { return QString("<h3%1>").arg(kAsWritten) + text.toHtmlEscaped() + "</h3>"; }

// The keys as a table of two columns: the keys, what they do.
QString key_table() {
  QString rows;
  for (const KeyBinding& key : key_list())
    rows += QString("<tr><td%1><b>").arg(kAsWritten) + translations::text(Phrase{key.keys}).toHtmlEscaped() +
            QString("</b></td><td%1>").arg(kAsWritten) + translations::text(Phrase{key.does}).toHtmlEscaped() +
            "</td></tr>";
  return "<table cellpadding=\"2\">" + rows + "</table>";
}

QString page() {
  const QString score_file = QDir::current().absoluteFilePath(kScoreFileName);
  QString html = rules_html(kRules);
  html += heading(HowToPlayWindow::tr("Keys"));
  html += key_table();
  html += heading(HowToPlayWindow::tr("Symbols"));
  html += paragraph(HowToPlayWindow::tr(
      "For players who cannot tell the colours apart, F3 puts a symbol on every ball: a ring on red, a triangle on "
      "green, a plus on blue, a square on yellow and an X on purple. The game keeps the choice for the next start."));
  html += heading(HowToPlayWindow::tr("Your files"));
  html += paragraph(HowToPlayWindow::tr("High scores: %1").arg(QDir::toNativeSeparators(score_file)));
  html += paragraph(HowToPlayWindow::tr("Settings: %1").arg(QDir::toNativeSeparators(settings::file_path())));
  html += heading(HowToPlayWindow::tr("About"));
  html += paragraph(HowToPlayWindow::tr("Zorbatrix %1 is free software under the GNU General Public License, "
                                        "version 3 or later (GPL-3.0-or-later).")
                        .arg(QString::fromStdString(version::text())));
  html +=
      paragraph(HowToPlayWindow::tr("The pictures are drawn with the fonts Lato and Liberation Sans, both under "
                                    "the SIL Open Font License."));
  return html;
}

}  // namespace

QString rules_html(const Rules& rules) {
  const auto worth = [&rules](int balls) { return QString::number(group_value(balls, rules)); };
  QString html;
  html += heading(HowToPlayWindow::tr("The aim"));
  html += paragraph(HowToPlayWindow::tr(
      "Clear the field of coloured balls. Balls of one colour that touch left, right, above or below make a group."));
  html += heading(HowToPlayWindow::tr("Select and remove"));
  html += paragraph(HowToPlayWindow::tr("Click a ball to select its group: its balls get a frame, and above the score "
                                        "you see what removing the group is worth: %1 points for n balls. Two balls "
                                        "are worth %2 points, five balls %3, ten balls %4. Click the group again to "
                                        "remove it. A ball on its own cannot be removed.")
                        .arg(unbroken_formula(rules.group_value), worth(2), worth(5), worth(10)));
  html +=
      paragraph(HowToPlayWindow::tr("The balls above fall into the gap. A column left empty closes up: the "
                                    "columns on its right move to the left."));
  html += heading(HowToPlayWindow::tr("The bomb"));
  html += paragraph(HowToPlayWindow::tr("Now and then a ball turns into a bomb for about %1 seconds. Click it to "
                                        "blast away the balls around it, whatever their colour. A blast scores what "
                                        "the selected group is worth; with no group selected it scores nothing, so "
                                        "select a big group first.")
                        .arg(decimal(bomb_milliseconds(rules) / 1000.0)));
  html += heading(HowToPlayWindow::tr("The end"));
  html += paragraph(HowToPlayWindow::tr("Clearing the whole field earns %1 extra points. The game is over when no "
                                        "two balls of the same colour touch. A score good enough for the table of "
                                        "the best %2 asks for your name: type it and press Enter.")
                        .arg(rules.cleanup_bonus)
                        .arg(rules.ranks_that_qualify));
  return html;
}

HowToPlayWindow::HowToPlayWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(control_name::kHowToPlay);
  setAttribute(Qt::WA_DeleteOnClose);
  // Named as the keys' list names it.
  setWindowTitle(translations::text(Phrase{MARKED_TEXT("keys", "How to play")}));
  setWindowIcon(pictures::icon());
  // A read-only text, not a browser: a screen reader calls a browser a label
  // and reads only its name when it gets the focus; a text it reads from the
  // caret's line on. The caret moves with the arrow keys, so it reads line by line.
  text_ = new QTextEdit(this);
  text_->setObjectName(control_name::kHowToPlayText);
  text_->setAccessibleName(windowTitle());
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->document()->setDocumentMargin(fontMetrics().height());
  text_->setHtml(page());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  // Long enough for the rules at a glance; the text wraps and scrolls in any size.
  resize(fontMetrics().averageCharWidth() * 84, fontMetrics().height() * 40);
  accessibility::expose(this);
}

// Raw, so that no-break spaces stay what they are.
QString HowToPlayWindow::text() const { return text_->document()->toRawText(); }

}  // namespace zorbatrix
