/*
 * Tests for the shared helpers: lenient number reading, number formatting and half-to-even
 * rounding, the n-formula evaluator and its rewriting, phrase filling, the shared random generator
 * and splitmix64, little-endian byte access, the pixel file header and the version text. Most
 * tests are tables of cases, and each expectation streams its input so that a failure names the
 * case. No test depends on state left by another.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/formula.hpp"
#include "common/lenient_number.hpp"
#include "common/number_format.hpp"
#include "common/phrase.hpp"
#include "common/pixel_file.hpp"
#include "common/random.hpp"
#include "common/splitmix64.hpp"
#include "common/version.hpp"

namespace zorbatrix {
namespace {

// The cases show the rule: after leading spaces, an optional sign, digits and a fraction are read
// up to the first other character. Text that does not start with a number gives 0, so "TOTAL
// CLEANUP BONUS +100" gives 0 although it holds a number later, and "1 2" gives 1.
TEST(LenientNumber, ReadsTheLeadingNumberAndNothingElse) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {"   42", 42},
      {" 3", 3},
      {"12abc", 12},
      {"-7", -7},
      {"+5", 5},
      {"2.5x", 2.5},
      {"00000123", 123},
      {"00000123\tAnn", 123},
      {"TOTAL CLEANUP BONUS +100", 0},
      {"-", 0},
      {".", 0},
      {".5", 0.5},
      {"1 2", 1},
  };
  // The text is streamed in quotes so that an empty or space-led case can be told apart in the
  // failure message.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(lenient_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberFormat, WritesThePlainAndPaddedForms) {
  // The width is a minimum and is never used to cut digits: 1234 at width 3 stays "1234".
  EXPECT_EQ(zero_padded(7, 3), "007");
  EXPECT_EQ(zero_padded(132, 3), "132");
  EXPECT_EQ(zero_padded(1234, 3), "1234");
  EXPECT_EQ(zero_padded(306, 8), "00000306");
  EXPECT_EQ(plain_decimal(0), "0");
  EXPECT_EQ(plain_decimal(1234567), "1234567");
}

TEST(NumberFormat, RoundsHalfToEven) {
  // Only exact ties go to the even neighbour (0.5 to 0, 2.5 to 2, -1.5 to -2). Other values round
  // to the nearest integer, so 521.83 gives 522 and 3.49 gives 3.
  const std::array<std::pair<double, long long>, 8> cases{
      {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {521.83, 522}, {44.9, 45}, {3.49, 3}, {-1.5, -2}}};
  for (auto [x, rounded] : cases) EXPECT_EQ(round_half_even(x), rounded) << x;
}

// Multiplication binds tighter than addition, so "2 + 3 * n" at n = 2 gives 2 + 6 = 8. Subtraction
// groups left to right, so "n - 1 - 1" at 5 gives 3. The last case gives 132 × 131 = 17292.
TEST(Formula, ReadsNNumbersSignsAndBrackets) {
  struct Case {
    const char* formula;
    long long n;
    long long value;
  };
  const Case cases[] = {
      {"n * (n - 1)", 5, 20}, {"n*n", 3, 9},     {"2 + 3 * n", 2, 8}, {"(n - 2) * (n - 2)", 5, 9},
      {"n - 1 - 1", 5, 3},    {" ((n)) ", 7, 7}, {"100", 4, 100},     {"n * (n - 1)", 132, 17292},
  };
  for (const Case& c : cases) EXPECT_EQ(formula::value(c.formula, c.n), c.value) << c.formula;
}

TEST(Formula, RefusesWhatIsNoFormula) {
  // Each of these returns std::nullopt: a trailing operator, "2n" written without a sign, an
  // unmatched bracket, an unknown name, division, a leading minus and a doubled sign.
  for (const char* text : {"", "n *", "2n", "(n", "n)", "x", "n / 2", "-n", "n + + 1"})
    EXPECT_EQ(formula::value(text, 3), std::nullopt) << '"' << text << '"';
}

TEST(Formula, IsWrittenWithTheSignsAsked) {
  // Only the multiplication and minus signs are swapped for the ones asked. Spacing stays as it
  // is, and "+" passes through unchanged.
  EXPECT_EQ(formula::written("n * (n - 1)", "\u00d7", "\u2212"), "n \u00d7 (n \u2212 1)");
  EXPECT_EQ(formula::written("n * (n - 1) + 2", "x", "-"), "n x (n - 1) + 2");
}

TEST(Phrase, FillsInEachValueOnceAndTheCountWithItsEnglishForOne) {
  struct Case {
    Phrase phrase;
    const char* english;
  };
  // The first case shows that a value containing "%2" is not filled in again. The third shows that
  // a placeholder with no value stays as written. In a count phrase the fourth member is the form
  // used when the count is 1.
  const Case cases[] = {
      {{MARKED_TEXT("t", "Recorded %1, rank %2."), {"%2 100%", "3"}}, "Recorded %2 100%, rank 3."},
      {{MARKED_TEXT("t", "%2 before %1"), {"a", "b"}}, "b before a"},
      {{MARKED_TEXT("t", "%3 is not given, nor %n"), {"a"}}, "%3 is not given, nor %n"},
      {{MARKED_COUNT("t", "%n balls, %1 points."), {"7"}, 4, "%n ball, %1 points."}, "4 balls, 7 points."},
      {{MARKED_COUNT("t", "%n balls, %1 points."), {"7"}, 1, "%n ball, %1 points."}, "1 ball, 7 points."},
  };
  for (const Case& c : cases) EXPECT_EQ(english(c.phrase), c.english) << c.phrase.marked.text;
}

// Two generators built separately must agree draw for draw, and every draw must lie in the
// half-open interval [0, 1).
TEST(SharedRandom, EveryStartGivesTheSameSequenceInTheUnitInterval) {
  SharedRandom first, second;
  for (int i = 0; i < 1000; ++i) {
    const double u = first.next();
    ASSERT_EQ(u, second.next());
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(SharedRandom, FirstNumbersArePinnedSoNoCompilerOrRefactoringChangesTheFirstBoard) {
  SharedRandom random;
  // The values are written as hex floats, so the comparison is exact to the last bit.
  EXPECT_EQ(random.next(), 0x1.4baf4b97a785cp-1);
  EXPECT_EQ(random.next(), 0x1.d253e56e212cp-7);
  EXPECT_EQ(random.next(), 0x1.2337291538b21p-1);
}

TEST(SharedRandom, ColourCodesComeOutEvenly) {
  SharedRandom random;
  std::array<int, 5> counts{};
  constexpr int kDraws = 50000;
  // Five times a draw in [0, 1) truncates to a code from 0 to 4. With 50000 draws each code
  // expects 10000, give or take 1000 (kDraws / 50).
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<int>(5 * random.next())];
  for (int n : counts) EXPECT_NEAR(n, kDraws / 5, kDraws / 50);
}

TEST(SplitMix64, GivesTheGeneratorsPublishedSequence) {
  std::uint64_t state = 0;
  // The state is passed by reference and advanced by each call, so the two calls check successive
  // outputs.
  EXPECT_EQ(splitmix64(state), 0xE220'A839'7B1D'CDAFULL);
  EXPECT_EQ(splitmix64(state), 0x6E78'9E6A'A1B9'65F4ULL);
  EXPECT_DOUBLE_EQ(unit_fraction(0), 0.0);
  // The largest 64-bit input must still stay below 1.0, which keeps the range half-open.
  EXPECT_LT(unit_fraction(~0ULL), 1.0);
}

TEST(LittleEndian, LeastSignificantByteFirst) {
  std::array<std::uint8_t, 6> bytes{0xAA, 0x01, 0x02, 0x03, 0x84, 0xBB};
  // Reading at offset 1 takes 01 02 03 84, with the first byte as the lowest. The 0x84 byte, with
  // its top bit set, must come back unsigned in the top position.
  EXPECT_EQ(little_endian32(bytes, 1), 0x8403'0201U);
  // Writing at offset 0 changes bytes 0 to 3 only; bytes 4 and 5 keep 0x84 and 0xBB.
  put_little_endian32(bytes, 0, 0x1122'3344U);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{0x44, 0x33, 0x22, 0x11, 0x84, 0xBB}));
}

// A stored picture of `width` x `height` with `pixel_bytes` after the header.
std::vector<std::uint8_t> pixel_file_of(std::uint32_t width, std::uint32_t height, std::size_t pixel_bytes) {
  // The header always says format 4. The filler byte count is taken as given, so pictures with too
  // few or too many bytes can be built.
  const auto header = pixel_file::encode({width, height, 4});
  std::vector<std::uint8_t> file(header.begin(), header.end());
  file.resize(file.size() + pixel_bytes, 0x7F);
  return file;
}

TEST(PixelFile, HeaderReadsBackAsWritten) {
  const auto file = pixel_file_of(3, 2, 3 * 2 * 4);
  // The header is the mark followed by width, height and format, each as a little-endian 32-bit
  // word.
  ASSERT_EQ(std::memcmp(file.data(), "ZBPX\x03\0\0\0\x02\0\0\0\x04\0\0\0", pixel_file::kHeaderBytes), 0);
  const auto header = pixel_file::decode(file);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, 3U);
  EXPECT_EQ(header->height, 2U);
  EXPECT_EQ(header->format, 4U);
}

TEST(PixelFile, RefusesAnythingButWholePictures) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  auto wrong_mark = pixel_file_of(1, 1, 4);
  // Only the first byte changes, so this case fails on the mark check alone.
  wrong_mark[0] = 'z';
  // The pixel bytes must be exactly width × height × 4. In the last case 2^31 × 2^31 × 4 = 2^64,
  // which wraps to 0 in 32- or 64-bit arithmetic and would match the zero bytes given.
  const Case cases[] = {
      {"empty", {}},
      {"header cut short", std::vector<std::uint8_t>(pixel_file::kHeaderBytes - 1, 0)},
      {"wrong mark", wrong_mark},
      {"no width", pixel_file_of(0, 2, 0)},
      {"no height", pixel_file_of(2, 0, 0)},
      {"a pixel missing", pixel_file_of(3, 2, 3 * 2 * 4 - 4)},
      {"a pixel too many", pixel_file_of(3, 2, 3 * 2 * 4 + 4)},
      {"part of a pixel", pixel_file_of(1, 1, 5)},
      {"sizes whose product wraps around", pixel_file_of(0x8000'0000U, 0x8000'0000U, 0)},
  };
  for (const auto& c : cases) EXPECT_FALSE(pixel_file::decode(c.file)) << c.what;
}

// The window and the About box show the version the build was given.
TEST(Version, ReadsAsTheProjectVersion) { EXPECT_EQ(version::text(), ZORBATRIX_PROJECT_VERSION); }

}  // namespace
}  // namespace zorbatrix
