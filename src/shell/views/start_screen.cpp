/*
 * Sets up what the field shows before play: a title, a caption and a clickable banner with its
 * address label inside it. The constructor sends clicks on both the banner and the address to the
 * same handler. show makes the title, the caption and the banner visible or hidden together.
 */
#include "shell/views/start_screen.hpp"

#include <QCoreApplication>
#include <utility>

#include "common/choices.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/views/pictures.hpp"
#include "shell/views/twips_rect.hpp"

namespace zorbatrix {

StartScreen::StartScreen(Panel* field, const Handler& open_sponsor_page, Handler pointer_moved)
    : title_(new Label(field, control_name::kTitle, twips_rect(layout::kTitle), "Zorbatrix",
                       classic_font("Arial Black", 48, true), Qt::AlignHCenter)),
      visit_caption_(new Label(field, control_name::kVisitCaption, twips_rect(layout::kVisitCaption),
                               QCoreApplication::translate("zorbatrix::MainWindow", "Please visit :"),
                               classic_font("MS Sans Serif", 9.75, true))),
      banner_(new Panel(field, control_name::kBanner, twips_rect(layout::kBanner))),
      banner_address_(new Label(banner_, control_name::kBannerAddress, twips_rect(layout::kBannerAddress),
                                QString(choices::sponsor_address).toUpper(), classic_font("Arial Black", 12, true),
                                Qt::AlignRight, Qt::white)) {
  // Moved in, since only the title takes this handler, while the sponsor handler is copied to two
  // controls below.
  title_->on_mouse_move = std::move(pointer_moved);
  banner_->set_picture(pictures::banner);
  banner_->setCursor(pictures::link_cursor());
  banner_->on_click = open_sponsor_page;
  banner_address_->setCursor(Qt::ArrowCursor);  // the banner's hand stops at its address
  banner_address_->on_click = open_sponsor_page;
}

void StartScreen::show(bool shown) {
  // The address is not listed because it is a child of the banner, so hiding the banner hides it
  // as well.
  for (QWidget* part :
       {static_cast<QWidget*>(title_), static_cast<QWidget*>(visit_caption_), static_cast<QWidget*>(banner_)}) {
    part->setVisible(shown);
  }
}

}  // namespace zorbatrix
