// The pictures are drawn at build time; these checks read them back through
// the same resource paths the game uses and verify what the game relies on.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "common/backdrop_pieces.hpp"

namespace {

// Declared ahead because loadPicture and loadBackdrop call each other: the backdrop is assembled
// from pieces that loadPicture reads.
QImage loadBackdrop(int scale);

// The raw pixels the game shows: "ZBPX", width, height, QImage format (32-bit
// little-endian each), then unpadded 32-bit rows.
QImage loadPicture(const char* name, int scale = 1) {
  // The backdrop has no single resource; it is assembled from its pieces at the same scale.
  if (QLatin1String(name) == QLatin1String("backdrop")) return loadBackdrop(scale);
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
  QFile file(QStringLiteral(":/pictures/%1%2.pixels").arg(QLatin1String(name), suffix));
  // A missing resource, a bad header or a wrong length each give a null image, which the tests
  // catch with ASSERT_FALSE(isNull()).
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  constexpr int kHeader = 16;
  // The header is 16 bytes: the four-byte tag followed by three 32-bit numbers at offsets 4, 8 and
  // 12.
  if (bytes.size() < kHeader || !bytes.startsWith("ZBPX")) return {};
  auto number = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  const int width = int(number(4));
  const int height = int(number(8));
  const auto format = QImage::Format(number(12));
  // The product is widened before multiplying. A 45×45 picture must carry exactly 8100 pixel bytes
  // after the header.
  if (qsizetype(width) * height * 4 != bytes.size() - kHeader) return {};
  // The view borrows the bytes with a stride of width·4, since the rows are unpadded.
  const QImage view(reinterpret_cast<const uchar*>(bytes.constData()) + kHeader, width, height, width * 4, format);
  // Premultiplied, so fully transparent pixels compare equal whatever their colour;
  // a copy, since the view ends with the bytes.
  return view.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy();
}

// The backdrop put together from the pieces it is stored in, the field's
// place left transparent; null if a piece is missing or of the wrong size.
QImage loadBackdrop(int scale) {
  namespace pieces = zorbatrix::backdrop_pieces;
  // The canvas starts fully transparent, and only piece areas are written, so the field's place
  // stays clear.
  QImage whole(QSize(pieces::kWidth, pieces::kHeight) * scale, QImage::Format_ARGB32_Premultiplied);
  whole.fill(Qt::transparent);
  for (const pieces::Piece& piece : pieces::kPieces) {
    const zorbatrix::PixelArea& a = piece.area;
    const QImage part = loadPicture(piece.name, scale);
    // Each piece must measure its area times the scale; any mismatch makes the whole backdrop
    // null.
    if (part.size() != QSize(a.width, a.height) * scale) return {};
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x) whole.setPixel(a.x * scale + x, a.y * scale + y, part.pixel(x, y));
  }
  return whole;
}

// Weights sum to 1000, so the result stays in 0..255. White gives 255, and pure red gives
// 299·255/1000 = 76.
int luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

struct Stats {
  double mean = 0;
  // Starting min high and max low lets the first pixel set both.
  int min = 255;
  int max = 0;
};

Stats lumaStats(const QImage& image, const QRect& area) {
  Stats s;
  double sum = 0;
  // QRect's right and bottom are inclusive, so a 41-wide area runs from left to left+40.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const int l = luma(image.pixel(x, y));
      sum += l;
      s.min = std::min(s.min, l);
      s.max = std::max(s.max, l);
    }
  s.mean = sum / (area.width() * area.height());
  return s;
}

// Reads b at a's coordinates, so b must be at least a's size. The result is the mean absolute
// difference per channel, from 0 to 255. For example, one channel off by 16 at every pixel gives
// 4.
double meanChannelDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  return sum / (4.0 * a.width() * a.height());
}

// ---------------------------------------------------------------- every picture

struct Picture {
  const char* name;
  QSize size;
};

// Lets gtest print the picture's name rather than raw bytes when a case fails.
std::ostream& operator<<(std::ostream& os, const Picture& p) { return os << p.name; }

class EveryPicture : public testing::TestWithParam<Picture> {};

TEST_P(EveryPicture, HasItsSizeAtOneXAndShowsTheSameAtTwoX) {
  const Picture& picture = GetParam();
  const QImage one = loadPicture(picture.name, 1);
  const QImage two = loadPicture(picture.name, 2);
  ASSERT_FALSE(one.isNull());
  ASSERT_FALSE(two.isNull());
  EXPECT_EQ(one.size(), picture.size);
  EXPECT_EQ(two.size(), picture.size * 2);

  // A misplaced or unscaled 2x render would differ wildly from the 1x one.
  const QImage reduced = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A mean below 4 out of 255 per channel allows smoothing differences but not a shifted or
  // unscaled picture.
  EXPECT_LT(meanChannelDifference(one, reduced), 4.0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EveryPicture,
    testing::Values(Picture{"backdrop", {729, 605}}, Picture{"field", {499, 543}}, Picture{"menu", {204, 79}},
                    Picture{"ball_red", {45, 45}}, Picture{"ball_green", {45, 45}}, Picture{"ball_blue", {45, 45}},
                    Picture{"ball_yellow", {45, 45}}, Picture{"ball_purple", {45, 45}}, Picture{"bomb", {45, 45}},
                    Picture{"banner", {468, 60}}, Picture{"hand", {32, 32}}, Picture{"icon", {32, 32}},
                    Picture{"icon_64", {64, 64}}, Picture{"icon_128", {128, 128}}, Picture{"about", {499, 543}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------- balls

struct Ball {
  const char* name;
  int minOpaqueSpan;  // width and height of the fully opaque part
};

std::ostream& operator<<(std::ostream& os, const Ball& b) { return os << b.name; }

class EveryBall : public testing::TestWithParam<Ball> {};

TEST_P(EveryBall, IsASolidDiscOnATransparentCell) {
  const QImage image = loadPicture(GetParam().name);
  ASSERT_FALSE(image.isNull());
  // In a 45-pixel cell, x and y run from 0 to 44, so these are the four corner pixels, and (22,
  // 22) is the centre.
  for (const QPoint corner : {QPoint(0, 0), QPoint(44, 0), QPoint(0, 44), QPoint(44, 44)})
    EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
  EXPECT_EQ(qAlpha(image.pixel(22, 22)), 255);

  QRect opaque;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) opaque |= QRect(x, y, 1, 1);
  // A span of at least 41 in a 45-pixel cell leaves at most 4 pixels of soft edge in total.
  EXPECT_GE(opaque.width(), GetParam().minOpaqueSpan);
  EXPECT_GE(opaque.height(), GetParam().minOpaqueSpan);
}

INSTANTIATE_TEST_SUITE_P(Balls, EveryBall,
                         testing::Values(Ball{"ball_red", 41}, Ball{"ball_green", 41}, Ball{"ball_blue", 41},
                                         Ball{"ball_yellow", 41}, Ball{"ball_purple", 41}, Ball{"bomb", 32}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Balls, HaveClearlyDifferentHuesAndTheBombIsDark) {
  const char* const names[] = {"ball_red", "ball_green", "ball_blue", "ball_yellow", "ball_purple"};
  auto averageColour = [](const QImage& image, const QRect& core) {
    long r = 0, g = 0, b = 0;
    for (int y = core.top(); y <= core.bottom(); ++y)
      for (int x = core.left(); x <= core.right(); ++x) {
        const QRgb c = image.pixel(x, y);
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
      }
    const long n = core.width() * core.height();
    return QColor(int(r / n), int(g / n), int(b / n));
  };

  std::vector<int> hues;
  for (const char* name : names) {
    // The 15×15 core spans 15..29, centred on the cell's middle at 22.
    const QColor c = averageColour(loadPicture(name), QRect(15, 15, 15, 15));
    // Enough saturation gives each ball a meaningful hue; hsvHue reports -1 for a grey.
    EXPECT_GT(c.hsvSaturation(), 120) << name;
    hues.push_back(c.hsvHue());
  }
  for (size_t i = 0; i < hues.size(); ++i)
    for (size_t j = i + 1; j < hues.size(); ++j) {
      const int apart = std::abs(hues[i] - hues[j]);
      // Hue distance wraps around the circle. Hues 350 and 10 are 340 apart, which becomes
      // min(340, 20) = 20, and that fails the 30-degree check.
      EXPECT_GE(std::min(apart, 360 - apart), 30) << names[i] << " vs " << names[j];
    }

  // The bomb's core is sampled from a square lower in the cell than the balls' core.
  EXPECT_LT(averageColour(loadPicture("bomb"), QRect(14, 18, 15, 15)).lightness(), 80);
}

// ---------------------------------------------------------------- where text goes

struct Ground {
  const char* picture;
  const char* what;
  // The area is given in 1x pixels of the named picture.
  QRect area;
};

std::ostream& operator<<(std::ostream& os, const Ground& g) { return os << g.picture << " " << g.what; }

class TextGround : public testing::TestWithParam<Ground> {};

// Black and navy labels are painted over these spots, so they must stay pale.
TEST_P(TextGround, IsPale) {
  const Ground& ground = GetParam();
  const QImage image = loadPicture(ground.picture);
  ASSERT_FALSE(image.isNull());
  const Stats s = lumaStats(image, ground.area);
  // The mean must be at least 205, and no single pixel may fall below 150, so a dark speck fails
  // even on a pale average.
  EXPECT_GE(s.mean, 205);
  EXPECT_GE(s.min, 150);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, TextGround,
    testing::Values(Ground{"backdrop", "game_menu", {8, 3, 41, 13}},
                    Ground{"backdrop", "web_address", {544, 0, 177, 25}},
                    Ground{"backdrop", "group_value", {544, 52, 157, 29}},
                    Ground{"backdrop", "score", {552, 76, 145, 49}},
                    Ground{"backdrop", "highscores", {548, 368, 153, 213}}, Ground{"field", "balls", {0, 0, 499, 543}},
                    Ground{"menu", "items", {2, 2, 200, 75}}, Ground{"about", "title", {0, 0, 468, 140}},
                    Ground{"about", "side_labels", {0, 140, 105, 360}}),
    [](const auto& tested) { return std::string(tested.param.picture) + "_" + tested.param.what; });

TEST(Banner, EndsInAPlainDarkBandUnderAColourfulAdvert) {
  const QImage banner = loadPicture("banner");
  ASSERT_FALSE(banner.isNull());
  // Rows 37..59, the bottom 23 rows of the 60-high banner. Every luma value must be below 50 and
  // within 4 of the others.
  const Stats band = lumaStats(banner, QRect(0, 37, 468, 23));
  EXPECT_LT(band.max, 50);
  EXPECT_LE(band.max - band.min, 4);

  // Rows 0..35 must span a wide luma range; row 36 is left out of both checks.
  const Stats advert = lumaStats(banner, QRect(0, 0, 468, 36));
  EXPECT_GT(advert.max - advert.min, 150);
}

TEST(HandCursor, FingertipIsAtTheHotSpot) {
  // At 2x the same logical hot spot (12, 1) covers device pixels (24..25, 2..3).
  for (const int scale : {1, 2}) {
    const QImage hand = loadPicture("hand", scale);
    ASSERT_FALSE(hand.isNull());
    // The tip scales with the picture: (12, 1) at 1x and (24, 2) at 2x.
    const QPoint tip(12 * scale, 1 * scale);
    EXPECT_EQ(qAlpha(hand.pixel(tip)), 255) << scale << "x";
    EXPECT_LT(luma(hand.pixel(tip)), 60) << scale << "x";
    // The pixel just above the tip must be nearly transparent, so the tip is the top of the hand.
    EXPECT_LT(qAlpha(hand.pixel(tip - QPoint(0, 1))), 60) << scale << "x";
    // Four logical pixels below the tip, the finger must be pure white.
    EXPECT_EQ(luma(hand.pixel(tip + QPoint(0, 4 * scale))), 255) << scale << "x";  // white finger
    // The top-right corner, (31, 0) at 1x and (62, 0) at 2x, must be fully transparent.
    EXPECT_EQ(qAlpha(hand.pixel(QPoint(31, 0) * scale)), 0) << scale << "x";
  }
}

}  // namespace
