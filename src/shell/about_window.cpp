/*
 * Builds the About window as a separate top-level window of fixed size, measured in twips, holding
 * labels drawn over a picture and a clickable sponsor banner. A click on the window or on one of
 * the labels the loop lists hides it and brings the main window forward, while the banner and its
 * address open the sponsor page. The version caption is filled in last, after the controls have
 * been made known to accessibility.
 */
#include "shell/about_window.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "common/choices.hpp"
#include "common/version.hpp"
#include "shell/accessibility.hpp"
#include "shell/controls.hpp"
#include "shell/fixed_frame.hpp"
#include "shell/fonts.hpp"
#include "shell/pictures.hpp"
#include "shell/twips.hpp"

namespace zorbatrix {

namespace {
constexpr int kClientWidth = 7020;   // twips: 468 pixels
constexpr int kClientHeight = 8400;  // twips: 560 pixels
}  // namespace

AboutWindow::AboutWindow(QWidget* main_window, LinkOpener& links)
    : QWidget(nullptr, Qt::Window), main_window_(main_window), links_(links) {
  setObjectName("Form2");
  // Closing through the frame deletes the window, while Form_Click only hides it, so a hidden
  // window stays alive for reuse.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("About..."));
  setWindowIcon(pictures::icon());
  fix_frame(*this, QSize(px(kClientWidth), px(kClientHeight)));
  setFont(default_font());

  // Back to front: the labels, then the banner panel in front of them all.
  const QFont heading = classic_font("MS Sans Serif", 9.75, true);
  Label1 = new Label(this, "Label1", twips_rect(-60, 480, 7335, 1215), "Zorbatrix",
                     classic_font("Arial Black", 48, true), Qt::AlignHCenter);
  Label3 = new Label(this, "Label3", twips_rect(60, 3720, 1455, 435), tr("Dedicated to:"), heading, Qt::AlignRight);
  Label4 = new Label(this, "Label4", twips_rect(60, 7200, 1575, 255), tr("Sponsored by :"), heading);
  const QFont dedication = classic_font("Arial", 36, true, true);
  // This black copy sits 60 twips right of and below the white Label2[1] created after it, so the
  // white text shows a black shadow.
  Label2[0] = new Label(this, "Label2(0)", twips_rect(1320, 6180, 5535, 735), choices::dedication, dedication,
                        Qt::AlignRight, Qt::black);
  Label2[1] = new Label(this, "Label2(1)", twips_rect(1260, 6120, 5535, 735), choices::dedication, dedication,
                        Qt::AlignRight, Qt::white);
  Label6 = new Label(this, "Label6", twips_rect(480, 1560, 1935, 255), tr("FREEWARE"), heading);
  Label7 = new Label(this, "Label7", twips_rect(5160, 1500, 1635, 375), "",
                     classic_font("MS Sans Serif", 13.5, false, true), Qt::AlignRight);

  Picture1_1 = new Panel(this, "Picture1(1)", twips_rect(0, 7500, 7020, 900));
  Picture1_1->set_picture(pictures::banner());
  Picture1_1->setCursor(pictures::link_cursor());
  Picture1_1->setFocusPolicy(Qt::TabFocus);  // the link is reached with Tab
  // Picture1_Click ignores its index, so the 1 only mirrors the control's name.
  Picture1_1->on_click = [this] { Picture1_Click(1); };
  Label5_1 =
      new Label(Picture1_1, "Label5(1)", twips_rect(0, 540, 6975, 375), QString(choices::sponsor_address).toUpper(),
                classic_font("Arial Black", 12, true), Qt::AlignRight, Qt::white);
  Label5_1->setCursor(Qt::ArrowCursor);  // the banner's hand stops at its address
  Label5_1->on_click = [this] { Label5_Click(1); };

  for (Label* label : {Label1, Label2[0], Label2[1], Label3, Label6, Label7}) {
    label->on_click = [this] { Form_Click(); };
  }
  // Comes after every control exists, because it names only the children the window holds at this
  // moment.
  accessibility::expose(this);
  Form_Load();
}

void AboutWindow::Form_Load() { Label7->set_caption("v" + version::text()); }

// Hiding rather than closing keeps WA_DeleteOnClose from destroying the window.
void AboutWindow::Form_Click() {
  hide();
  main_window_->show();
  main_window_->raise();
  main_window_->activateWindow();
  main_window_->setFocus();
}

// The index is ignored, so the banner (1) and its address (0) open the same page.
void AboutWindow::Picture1_Click(int) { open_link(links_, this, choices::sponsor_page); }

void AboutWindow::Label5_Click(int) { Picture1_Click(0); }

// Painted before the children, the about picture lies behind every label.
void AboutWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, pictures::about());
}

void AboutWindow::mousePressEvent(QMouseEvent* event) { click_.press(event->pos()); }

// The tracker decides from the press it saw whether this release counts as a click that runs
// Form_Click.
void AboutWindow::mouseReleaseEvent(QMouseEvent* event) {
  click_.release(this, event->pos(), [this] { Form_Click(); });
}

}  // namespace zorbatrix
