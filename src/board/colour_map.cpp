/*
 * Keeps a raster of one-byte inks, each an index into a palette that starts with the map
 * background, on which discs are stamped and regions flood-filled. fill_circle splits a centre
 * into a base pixel and an offset inside it, takes the disc's spans for that offset from a small
 * stamp cache, and copies them clipped to the raster. point and flood_fill_surface read and
 * rewrite the same inks.
 */
#include "board/colour_map.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace zorbatrix {

ColourMap::ColourMap(int width_px, int height_px)
    : width_(width_px),
      height_(height_px),
      ink_(static_cast<std::size_t>(width_px) * static_cast<std::size_t>(height_px), 0),
      palette_{kMapBackground} {}

// A linear search is enough, since the palette never grows past 256 entries, the most an 8-bit ink
// can index.
ColourMap::Ink ColourMap::ink_for(Rgb colour) {
  auto found = std::find(palette_.begin(), palette_.end(), colour);
  if (found != palette_.end()) return static_cast<Ink>(found - palette_.begin());
  // The game uses eight colours; should a caller ever bring more than the
  // palette holds, the last entry is reused rather than growing past it.
  if (palette_.size() == 256) {
    palette_.back() = colour;
    return 255;
  }
  palette_.push_back(colour);
  return static_cast<Ink>(palette_.size() - 1);
}

// The background is looked up or added to the palette first, then every pixel's byte is set to its
// index.
void ColourMap::clear(Rgb background) { std::memset(ink_.data(), ink_for(background), ink_.size()); }

const ColourMap::Stamp& ColourMap::stamp_for(double fx, double fy, double radius) {
  for (const Stamp& stamp : stamps_) {
    if (stamp.fx == fx && stamp.fy == fy && stamp.radius == radius) return stamp;
  }
  constexpr std::size_t kKeptStamps = 8;
  // Only eight stamps are kept; when the cache is full, the oldest one is dropped before the new
  // one is added.
  if (stamps_.size() == kKeptStamps) stamps_.erase(stamps_.begin());

  Stamp stamp{fx, fy, radius, {}};
  const double r2 = radius * radius;
  const int k = kTwipsPerPixel;
  auto inside = [&](int di, double dy2) {
    const double dx = di * k - fx;
    return dx * dx + dy2 <= r2;
  };
  // Only rows whose twip height dj * 15 lies within the radius of fy can hold pixels. Example: fy
  // 0 and radius 30 give dj from -2 to 2.
  const int dj_first = static_cast<int>(std::ceil((fy - radius) / k));
  const int dj_last = static_cast<int>(std::floor((fy + radius) / k));
  for (int dj = dj_first; dj <= dj_last; ++dj) {
    const double dy = dj * k - fy;
    const double dy2 = dy * dy;
    if (dy2 > r2) continue;
    const double half = std::sqrt(r2 - dy2);
    // Start from the rounded span ends and settle them on the exact rule.
    int first = static_cast<int>(std::ceil((fx - half) / k));
    int last = static_cast<int>(std::floor((fx + half) / k));
    while (inside(first - 1, dy2)) --first;
    while (first <= last && !inside(first, dy2)) ++first;
    while (inside(last + 1, dy2)) ++last;
    while (last >= first && !inside(last, dy2)) --last;
    // A row whose settled span is empty, where first ended above last, adds no span.
    if (first <= last) stamp.spans.push_back({dj, first, last});
  }
  stamps_.push_back(std::move(stamp));
  return stamps_.back();
}

void ColourMap::fill_circle(double cx, double cy, double radius, Rgb colour) {
  if (radius < 0) return;
  const Ink ink = ink_for(colour);
  const int k = kTwipsPerPixel;
  const int base_i = static_cast<int>(std::floor(cx / k));
  const int base_j = static_cast<int>(std::floor(cy / k));
  // The offsets lie in [0, 15), so discs whose centres sit the same way within a pixel share one
  // stamp. Example: cx 1000 gives base_i 66 and fx 10.
  const Stamp& stamp = stamp_for(cx - base_i * k, cy - base_j * k, radius);
  for (const Span& span : stamp.spans) {
    const int j = base_j + span.dj;
    // Rows outside the raster are skipped and each span is clipped to the columns, so a disc at
    // the edge paints only its part inside.
    if (j < 0 || j >= height_) continue;
    const int first = std::max(base_i + span.di_first, 0);
    const int last = std::min(base_i + span.di_last, width_ - 1);
    if (first > last) continue;
    const int run = last - first + 1;
    std::memset(&ink_[offset(first, j)], ink, static_cast<std::size_t>(run));
  }
}

std::optional<Rgb> ColourMap::point(double x, double y) const {
  const int i = px(x);
  const int j = px(y);
  if (!contains(i, j)) return std::nullopt;
  return pixel(i, j);
}

void ColourMap::flood_fill_surface(double x, double y, Rgb fill) {
  const int si = px(x);
  const int sj = px(y);
  if (!contains(si, sj)) return;
  // When the start pixel already has the fill's ink, nothing changes. Going on would also loop for
  // ever, because filled pixels would still match the target.
  const Ink target = ink_[offset(si, sj)];
  const Ink ink = ink_for(fill);
  if (target == ink) return;

  // Scanline fill: fill a whole run on one row, then look for runs to seed
  // on the rows above and below it.
  std::vector<std::pair<int, int>> seeds{{si, sj}};
  while (!seeds.empty()) {
    auto [i, j] = seeds.back();
    seeds.pop_back();
    // A seed can be painted by an earlier run before it is popped.
    if (ink_[offset(i, j)] != target) continue;
    int left = i;
    while (left > 0 && ink_[offset(left - 1, j)] == target) --left;
    int right = i;
    while (right + 1 < width_ && ink_[offset(right + 1, j)] == target) ++right;
    const int run = right - left + 1;
    std::memset(&ink_[offset(left, j)], ink, static_cast<std::size_t>(run));
    for (int nj : {j - 1, j + 1}) {
      if (nj < 0 || nj >= height_) continue;
      bool in_run = false;
      for (int ni = left; ni <= right; ++ni) {
        const bool match = ink_[offset(ni, nj)] == target;
        // Only the first pixel of each unbroken run of target pixels directly above or below the
        // filled run becomes a seed, so neighbours are taken 4-connected.
        if (match && !in_run) seeds.emplace_back(ni, nj);
        in_run = match;
      }
    }
  }
}

}  // namespace zorbatrix
