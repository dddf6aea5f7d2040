#include "shell/desktop/links.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include "shell/desktop/control_names.hpp"

namespace zorbatrix {

bool DesktopLinkOpener::open(const std::string& address) {
  // Only ever our own fixed addresses: nothing from outside reaches here.
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void open_link(LinkOpener& links, QWidget* window, const std::string& address) {
  if (links.open(address)) return;
  auto* box = new QMessageBox(QMessageBox::Information, window->window()->windowTitle(),
                              QCoreApplication::translate("links", "No web browser could be started to open the page."),
                              QMessageBox::Ok, window);
  box->setObjectName(control_name::kNoBrowser);
  box->setInformativeText(QString::fromStdString(address));
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Never modal: with it open, the player may still close the game.
  box->setWindowModality(Qt::NonModal);
  box->show();
}

}  // namespace zorbatrix
