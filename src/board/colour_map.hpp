#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/colours.hpp"
#include "common/twips.hpp"

namespace zorbatrix {

// The hidden raster on which groups are found. It is addressed in field
// twips and stores one pixel per 15 twips. A twip point (x, y) falls on the
// pixel (px(x), px(y)); a pixel (i, j) lies inside a disc when the twip
// point (15 i, 15 j) is no farther from the centre than the radius.
class ColourMap {
 public:
  ColourMap(int width_px, int height_px);

  int width() const { return width_; }
  int height() const { return height_; }

  void clear(Rgb background);
  void fill_circle(double cx, double cy, double radius, Rgb colour);
  // Colour under a twip point; nothing when it falls outside the raster.
  std::optional<Rgb> point(double x, double y) const;
  // Surface fill: every pixel 4-connected to the start pixel that has the
  // start pixel's colour takes `fill`.
  void flood_fill_surface(double x, double y, Rgb fill);

  Rgb pixel(int i, int j) const { return palette_[ink_[offset(i, j)]]; }

 private:
  using Ink = std::uint8_t;

  // The rows of a disc as spans relative to the pixel at or above and left
  // of its centre. Every ball's disc sits the same way on the pixel grid, so a
  // stamp is worked out once and then only copied.
  struct Span {
    int dj, di_first, di_last;
  };
  struct Stamp {
    double fx, fy, radius;
    std::vector<Span> spans;
  };
  const Stamp& stamp_for(double fx, double fy, double radius);

  Ink ink_for(Rgb colour);
  bool contains(int i, int j) const { return i >= 0 && j >= 0 && i < width_ && j < height_; }
  std::size_t offset(int i, int j) const {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(i);
  }

  int width_;
  int height_;
  std::vector<Ink> ink_;  // one palette index per pixel
  std::vector<Rgb> palette_;
  std::vector<Stamp> stamps_;
};

}  // namespace zorbatrix
