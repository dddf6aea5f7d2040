#pragma once

namespace zorbatrix {

// A rectangle of a picture, in pixels from its top left corner.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace zorbatrix
