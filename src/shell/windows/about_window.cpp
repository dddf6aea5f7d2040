/*
 * Builds the About window, a fixed-size top-level window with a background picture, labels placed
 * in twips and a banner panel that works as a link. A click on the window or on most labels puts
 * it away and brings the main window back to the front. The banner, its address, and Enter or
 * Space on the focused banner open the sponsor's page through the link opener the window was
 * given. The labels are made before the banner, so the banner lies in front of them.
 */
#include "shell/windows/about_window.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "common/choices.hpp"
#include "common/version.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/views/accessibility.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/fixed_frame.hpp"
#include "shell/views/pictures.hpp"
#include "shell/views/twips_rect.hpp"

namespace zorbatrix {

namespace {
constexpr int kClientWidth = 7020;   // twips: 468 pixels
constexpr int kClientHeight = 8400;  // twips: 560 pixels
}  // namespace

AboutWindow::AboutWindow(QWidget* main_window, LinkOpener& links)
    : QWidget(nullptr, Qt::Window), main_window_(main_window), links_(links) {
  setObjectName(control_name::kAboutWindow);
  // When it is closed through its frame it is destroyed, so the main window's QPointer reads null
  // and show_about builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("About..."));
  setWindowIcon(pictures::icon());
  fix_frame(*this, QSize(px(kClientWidth), px(kClientHeight)));
  setFont(default_font());

  // Back to front: the labels, then the banner panel in front of them all.
  const QFont heading = classic_font("MS Sans Serif", 9.75, true);
  // The box reaches 60 twips past the left edge and 255 past the right edge of the 7020-twip
  // client, and the title is centred in it.
  title = new Label(this, control_name::kAboutTitle, twips_rect(-60, 480, 7335, 1215), "Zorbatrix",
                    classic_font("Arial Black", 48, true), Qt::AlignHCenter);
  dedication_heading = new Label(this, control_name::kAboutDedicationHeading, twips_rect(60, 3720, 1455, 435),
                                 tr("Dedicated to:"), heading, Qt::AlignRight);
  sponsor_heading = new Label(this, control_name::kAboutSponsorHeading, twips_rect(60, 7200, 1575, 255),
                              tr("Sponsored by :"), heading);
  const QFont dedication_font = classic_font("Arial", 36, true, true);
  dedication[0] = new Label(this, control_name::kAboutDedication, twips_rect(1320, 6180, 5535, 735),
                            choices::dedication, dedication_font, Qt::AlignRight, Qt::black);
  // The white copy sits 60 twips left of and above the black one and is made later, so it lies in
  // front, and the black one shows as its shadow.
  dedication[1] = new Label(this, control_name::kAboutDedicationShadow, twips_rect(1260, 6120, 5535, 735),
                            choices::dedication, dedication_font, Qt::AlignRight, Qt::white);
  freeware = new Label(this, control_name::kAboutFreeware, twips_rect(480, 1560, 1935, 255), tr("FREEWARE"), heading);
  version_label = new Label(this, control_name::kAboutVersion, twips_rect(5160, 1500, 1635, 375), "",
                            classic_font("MS Sans Serif", 13.5, false, true), Qt::AlignRight);

  banner_ = new Panel(this, control_name::kAboutBanner, twips_rect(0, 7500, 7020, 900));
  banner_->set_picture(pictures::banner);
  banner_->setCursor(pictures::link_cursor());
  banner_->setFocusPolicy(Qt::TabFocus);  // the link is reached with Tab
  banner_->on_click = [this] { open_sponsor_page(1); };
  banner_address_ = new Label(banner_, control_name::kAboutBannerAddress, twips_rect(0, 540, 6975, 375),
                              QString(choices::sponsor_address).toUpper(), classic_font("Arial Black", 12, true),
                              Qt::AlignRight, Qt::white);
  banner_address_->setCursor(Qt::ArrowCursor);  // the banner's hand stops at its address
  banner_address_->on_click = [this] { open_sponsor_address(1); };

  for (Label* label : {title, dedication[0], dedication[1], dedication_heading, freeware, version_label}) {
    label->on_click = [this] { put_away(); };
  }
  accessibility::expose(this);
  // This needs version_label, so it runs only after the labels are built.
  show_version();
}

void AboutWindow::show_version() { version_label->set_caption("v" + version::text()); }

// It hides rather than closes, so the window lives on and show_about reuses it.
void AboutWindow::put_away() {
  hide();
  main_window_->show();
  main_window_->raise();
  main_window_->activateWindow();
  main_window_->setFocus();
}

bool AboutWindow::press_focused() {
  // False lets the keyboard deal with the key some other way.
  if (focusWidget() != banner_) return false;
  open_sponsor_page(1);
  return true;
}

void AboutWindow::open_sponsor_page(int) { open_link(links_, this, choices::sponsor_page); }

// The index is not used: both the banner and its address open choices::sponsor_page.
void AboutWindow::open_sponsor_address(int) { open_sponsor_page(0); }

void AboutWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The picture is drawn at the top-left, and the labels paint over it.
  painter.drawPixmap(0, 0, pictures::about());
}

void AboutWindow::mousePressEvent(QMouseEvent* event) { click_.press(event->pos()); }

void AboutWindow::mouseReleaseEvent(QMouseEvent* event) {
  // click_ compares this release with the recorded press and decides whether to call put_away.
  click_.release(this, event->pos(), [this] { put_away(); });
}

}  // namespace zorbatrix
