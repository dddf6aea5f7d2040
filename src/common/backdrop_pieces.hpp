#pragma once

#include <array>
#include <cstddef>

#include "common/pixel_area.hpp"
#include "common/twips.hpp"
#include "common/window_layout.hpp"

// The window's backdrop is stored as the four pieces around the field. The
// field's own picture covers the rest of it for as long as the window is
// open, yet a backdrop stored whole had those pixels read in with every row
// they share a page with: a megabyte of the game's memory at start that
// nobody sees. Cut by assets/pictures (which also writes the whole backdrop as
// backdrop.png, for looking at), painted by shell/pictures.cpp.
namespace zorbatrix::backdrop_pieces {

struct Piece {
  const char* name = "";
  PixelArea area;
};

// The whole backdrop in pixels.
inline constexpr int kWidth = kBackdropSize.width / kTwipsPerPixel;
inline constexpr int kHeight = kBackdropSize.height / kTwipsPerPixel;

// The field in pixels.
inline constexpr PixelArea kField{kFieldLeft / kTwipsPerPixel, kFieldTop / kTwipsPerPixel,
                                  kFieldSize.width / kTwipsPerPixel, kFieldSize.height / kTwipsPerPixel};
static_assert(kFieldLeft % kTwipsPerPixel == 0 && kFieldTop % kTwipsPerPixel == 0 &&
                  kFieldSize.width % kTwipsPerPixel == 0 && kFieldSize.height % kTwipsPerPixel == 0,
              "the field must lie on whole pixels for the pieces to meet it");

inline constexpr int kFieldRight = kField.x + kField.width;
inline constexpr int kFieldBottom = kField.y + kField.height;

inline constexpr std::array kPieces = {
    Piece{"backdrop_top", {0, 0, kWidth, kField.y}},
    Piece{"backdrop_left", {0, kField.y, kField.x, kField.height}},
    Piece{"backdrop_right", {kFieldRight, kField.y, kWidth - kFieldRight, kField.height}},
    Piece{"backdrop_bottom", {0, kFieldBottom, kWidth, kHeight - kFieldBottom}},
};

constexpr bool overlap(const PixelArea& a, const PixelArea& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The pieces and the field cover the backdrop, each pixel once.
constexpr bool pieces_and_field_tile_the_backdrop() {
  int covered = kField.width * kField.height;
  for (std::size_t i = 0; i < kPieces.size(); ++i) {
    const PixelArea& a = kPieces[i].area;
    if (a.width <= 0 || a.height <= 0 || a.x < 0 || a.y < 0 || a.x + a.width > kWidth || a.y + a.height > kHeight)
      return false;
    if (overlap(a, kField)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (overlap(a, kPieces[j].area)) return false;
    }
    covered += a.width * a.height;
  }
  return covered == kWidth * kHeight;
}
static_assert(pieces_and_field_tile_the_backdrop());

}  // namespace zorbatrix::backdrop_pieces
