#pragma once

#include <string>

class QWidget;

namespace zorbatrix {

// Opens a web address in the user's browser, without waiting; false when
// no browser could be started. Tests put a recorder in its place.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual bool open(const std::string& address) = 0;
};

class DesktopLinkOpener final : public LinkOpener {
 public:
  bool open(const std::string& address) override;
};

// Opens the address and, when no browser can, tells the player so in a box
// over `window` that shows the address.
void open_link(LinkOpener& links, QWidget* window, const std::string& address);

}  // namespace zorbatrix
