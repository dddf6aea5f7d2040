#include "shell/links.hpp"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace zorbatrix {

void DesktopLinkOpener::open(const std::string& address) {
  // Only ever our own fixed addresses: nothing from outside reaches here.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace zorbatrix
