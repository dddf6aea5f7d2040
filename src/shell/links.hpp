#pragma once

#include <string>

namespace zorbatrix {

// Opens a web address in the user's browser, without waiting and without
// a word on failure. Tests put a recorder in its place.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void open(const std::string& address) = 0;
};

class DesktopLinkOpener final : public LinkOpener {
 public:
  void open(const std::string& address) override;
};

}  // namespace zorbatrix
