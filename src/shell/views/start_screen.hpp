#pragma once

#include "shell/views/controls.hpp"

namespace zorbatrix {

// What the field shows before the first game: the title, and the sponsor's
// banner with its address.
class StartScreen {
 public:
  // `open_sponsor_page` runs on a click on the banner or its address;
  // `pointer_moved` as the pointer moves over the title.
  StartScreen(Panel* field, const Handler& open_sponsor_page, Handler pointer_moved);

  void show(bool shown);

 private:
  Label* title_;
  Label* visit_caption_;
  Panel* banner_;
  Label* banner_address_;
};

}  // namespace zorbatrix
