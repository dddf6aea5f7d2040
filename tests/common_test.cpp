#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/lenient_number.hpp"
#include "common/number_format.hpp"
#include "common/random.hpp"
#include "common/version.hpp"

namespace zorbatrix {
namespace {

TEST(LenientNumber, ReadsTheLeadingNumberAndNothingElse) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0},          {"abc", 0},        {"   42", 42},     {" 3", 3},
      {"12abc", 12},    {"-7", -7},        {"+5", 5},        {"2.5x", 2.5},
      {"00000123", 123}, {"00000123\tAnn", 123}, {"TOTAL CLEANUP BONUS +100", 0},
      {"-", 0},         {".", 0},          {".5", 0.5},      {"1 2", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberFormat, WritesThePlainAndPaddedForms) {
  EXPECT_EQ(zero_padded(7, 3), "007");
  EXPECT_EQ(zero_padded(132, 3), "132");
  EXPECT_EQ(zero_padded(1234, 3), "1234");
  EXPECT_EQ(zero_padded(306, 8), "00000306");
  EXPECT_EQ(plain_decimal(0), "0");
  EXPECT_EQ(plain_decimal(1234567), "1234567");
}

TEST(NumberFormat, RoundsHalfToEven) {
  const std::array<std::pair<double, long long>, 8> cases{
      {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {521.83, 522}, {44.9, 45}, {3.49, 3}, {-1.5, -2}}};
  for (auto [x, rounded] : cases) EXPECT_EQ(round_half_even(x), rounded) << x;
}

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
  EXPECT_EQ(random.next(), 0x1.4baf4b97a785cp-1);
  EXPECT_EQ(random.next(), 0x1.d253e56e212cp-7);
  EXPECT_EQ(random.next(), 0x1.2337291538b21p-1);
}

TEST(SharedRandom, ColourCodesComeOutEvenly) {
  SharedRandom random;
  std::array<int, 5> counts{};
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<int>(5 * random.next())];
  for (int n : counts) EXPECT_NEAR(n, kDraws / 5, kDraws / 50);
}

TEST(Version, ReadsOneDotZeroDotFour) { EXPECT_EQ(version::text(), "1.0.4"); }

}  // namespace
}  // namespace zorbatrix
