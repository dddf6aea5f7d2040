#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/random.hpp"
#include "scores/score_file.hpp"
#include "scores/score_line.hpp"

namespace zorbatrix {
namespace {

using namespace score_line;

// The shared sequence, except that the first draw, the line offset, gives
// the offset asked for.
class FixedOffset : public Random {
 public:
  explicit FixedOffset(int offset) : offset_(offset) {}
  double next() override {
    if (first_) {
      first_ = false;
      return (offset_ + 0.5) / kOffsetBound;
    }
    return rest_.next();
  }

 private:
  int offset_;
  bool first_ = true;
  SharedRandom rest_;
};

// What a stored line shows once the shift is taken off: the digits of its
// groups, its noise codes and its check value.
struct TakenApart {
  std::string digits;
  std::vector<int> noise;
  long check = 0;
};

TakenApart take_apart(const std::string& line) {
  TakenApart parts;
  const std::size_t body = line.size() - kTrailerLength;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int code = static_cast<unsigned char>(line[i]) - kCharacterShift;
    if (i >= body) {
      parts.check = parts.check * 10 + (code - kTrailerOffset);
    } else if (const auto p = kDigitAlphabet.find(static_cast<char>(code)); p != std::string_view::npos) {
      parts.digits += std::to_string(p);
    } else {
      parts.noise.push_back(code);
    }
  }
  return parts;
}

char scrambled(char c) {
  const auto p = kFirstTable.find(c);
  return p == std::string_view::npos ? c : kSecondTable[p];
}

std::string record_of(const std::vector<ScoreEntry>& pairs) { return score_record(pairs); }

TEST(ScoreLine, RandomRecordsReadBackWhateverOffsetAndNoiseWereDrawn) {
  std::mt19937 pick(7);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(pick); };
  for (int offset = 0; offset < kOffsetBound; ++offset) {
    for (int round = 0; round < 4; ++round) {
      std::vector<ScoreEntry> pairs(static_cast<std::size_t>(between(0, 16)));
      for (ScoreEntry& pair : pairs) {
        pair.score = between(1, 99'999'999);
        pair.name.resize(static_cast<std::size_t>(between(0, 15)));
        for (char& c : pair.name) c = static_cast<char>(between(' ', 255));  // any byte but the tab
      }
      const std::string record = record_of(pairs);
      FixedOffset random(offset);
      ASSERT_EQ(unscramble_line(scramble_line(record, random)), record) << "offset " << offset;
    }
  }
}

TEST(ScoreLine, TwoSavesOfOneRecordDifferAndReadBackTheSame) {
  const std::string record = record_of({{1200, "Ann"}, {300, "Bob"}});
  SharedRandom random;
  const std::string first = scramble_line(record, random);
  const std::string second = scramble_line(record, random);
  EXPECT_NE(first, second);
  EXPECT_EQ(unscramble_line(first), record);
  EXPECT_EQ(unscramble_line(second), record);
  EXPECT_EQ(first.find("Ann"), std::string::npos);
}

TEST(ScoreLine, AChangedTrailerCharacterReadsAsError) {
  SharedRandom random;
  const std::string line = scramble_line(record_of({{1200, "Ann"}}), random);
  for (std::size_t i = line.size() - kTrailerLength; i < line.size(); ++i) {
    for (int digit = 0; digit <= 9; ++digit) {
      std::string changed = line;
      changed[i] = static_cast<char>(digit + kTrailerOffset + kCharacterShift);
      if (changed == line) continue;
      EXPECT_EQ(unscramble_line(changed), kError) << "position " << i << " digit " << digit;
    }
  }
}

// The check covers the offset and the noise only: a digit character of a
// later group, swapped for another, passes and changes one character.
TEST(ScoreLine, ADigitOfALaterGroupReplacedPassesTheCheckAndChangesTheText) {
  SharedRandom random;
  const std::string record = record_of({{1200, "Ann"}});
  const std::string line = scramble_line(record, random);
  std::vector<std::size_t> digit_places;
  for (std::size_t i = 0; i + kTrailerLength < line.size(); ++i) {
    const char code = static_cast<char>(static_cast<unsigned char>(line[i]) - kCharacterShift);
    if (kDigitAlphabet.find(code) != std::string_view::npos) digit_places.push_back(i);
  }
  ASSERT_EQ(digit_places.size(), 3 * (record.size() + 2));
  struct Case {
    std::size_t digit;  // counted from 0 in the digit stream
    bool text_changes;
  };
  // The last digit of group 2 (the marker, never read back) and of groups 3 and 9.
  for (const Case c : {Case{5, false}, Case{8, true}, Case{26, true}}) {
    std::string changed = line;
    char& place = changed[digit_places[c.digit]];
    const auto digit = kDigitAlphabet.find(static_cast<char>(static_cast<unsigned char>(place) - kCharacterShift));
    place = static_cast<char>(kDigitAlphabet[(digit + 1) % 10] + kCharacterShift);
    const std::string read = unscramble_line(changed);
    ASSERT_NE(read, kError) << "digit " << c.digit;
    EXPECT_EQ(read != record, c.text_changes) << "digit " << c.digit;
    EXPECT_EQ(read.size(), record.size());
  }
}

TEST(ScoreLine, TheLongestRecordRoundTripsAtEveryOffset) {
  std::vector<ScoreEntry> pairs;
  for (int i = 0; i < 16; ++i) pairs.push_back({99'999'999 - i, std::string(15, 'a' + i)});
  const std::string record = record_of(pairs);
  ASSERT_EQ(record.size(), kLongestRecord);
  ASSERT_EQ(record.size(), 405u);
  for (int offset = 0; offset < kOffsetBound; ++offset) {
    FixedOffset random(offset);
    ASSERT_EQ(unscramble_line(scramble_line(record, random)), record) << "offset " << offset;
  }
}

// Every line offset and every record code from 9 to 255 in a record of the
// longest length: every group lies in 0..999, exactly as the formula has
// it, and every stored byte is neither a line feed nor a carriage return.
TEST(ScoreLine, EveryOffsetAndCodeKeepsGroupsInThreeDigitsAndLinesFreeOfLineBreaks) {
  for (int offset = 0; offset < kOffsetBound; ++offset) {
    for (int code = 9; code <= 255; ++code) {
      const std::string record(kLongestRecord, static_cast<char>(code));
      FixedOffset random(offset);
      const std::string line = scramble_line(record, random);
      ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << "offset " << offset << " code " << code;

      const TakenApart parts = take_apart(line);
      ASSERT_EQ(parts.digits.size(), 3 * (kLongestRecord + 2));
      const int substituted = static_cast<unsigned char>(scrambled(static_cast<char>(code)));
      for (std::size_t g = 0; g < kLongestRecord + 2; ++g) {
        const int n = static_cast<int>(g) + 1;
        const int expected = n == 1   ? kGroupBase + 1 - offset
                             : n == 2 ? kGroupBase + 2 - kMarker - offset
                                      : kGroupBase + n - substituted - offset;
        ASSERT_GE(expected, 0);
        ASSERT_LE(expected, 999);
        ASSERT_EQ(std::stoi(parts.digits.substr(3 * g, 3)), expected) << "offset " << offset << " group " << n;
      }
      ASSERT_EQ(unscramble_line(line), record);
    }
  }
}

// Always the most noise, each character at the far end of the range from
// the one before: the largest check value a record can get.
class MostNoise : public Random {
 public:
  double next() override {
    const long call = calls_++;
    if (call == 0) return 1 - 1e-9;                                 // the highest offset
    if ((call - 1) % (kNoiseCountLimit + 1) == 0) return 1 - 1e-9;  // the most noise
    const int far = std::abs(running_ - kNoiseFirst) >= std::abs(running_ - kNoiseLast) ? kNoiseFirst : kNoiseLast;
    running_ = far;
    return (far - kNoiseFirst + 0.5) / (kNoiseLast - kNoiseFirst + 1);
  }

 private:
  long calls_ = 0;
  int running_ = kStartCode;
};

TEST(ScoreLine, TheWorstCaseCheckValueFitsSixteenBits) {
  const long digits = 3 * (static_cast<long>(kLongestRecord) + 2);
  const long first_step = std::max(std::abs(kStartCode - kNoiseFirst), std::abs(kStartCode - kNoiseLast));
  const long worst = (kOffsetBound - 1) + first_step + (digits * kNoiseCountLimit - 1) * (kNoiseLast - kNoiseFirst);
  EXPECT_LE(worst, 32767);
  EXPECT_EQ(worst, kWorstCheck);  // the limit the header checks at compile time

  std::vector<ScoreEntry> pairs;
  for (int i = 0; i < kRules.entries_kept; ++i)
    pairs.push_back({kHighestScore, std::string(static_cast<std::size_t>(kRules.longest_name), '~')});
  const std::string record = record_of(pairs);
  ASSERT_EQ(record.size(), kLongestRecord);
  MostNoise random;
  const std::string line = scramble_line(record, random);
  const TakenApart parts = take_apart(line);
  EXPECT_EQ(parts.noise.size(), static_cast<std::size_t>(digits * kNoiseCountLimit));
  EXPECT_EQ(parts.check, worst);
  EXPECT_EQ(unscramble_line(line), record);
}

TEST(ScoreLine, LinesThatCannotBeTakenApartReadAsError) {
  SharedRandom random;
  const std::string good = scramble_line(record_of({{5, "x"}}), random);
  struct Case {
    const char* what;
    std::string line;
  };
  const Case cases[] = {
      {"empty", ""},
      {"seven characters", good.substr(good.size() - 7)},
      {"a byte below the shift", std::string(1, '\x01') + good},
      {"longer than 32767",
       std::string(32768 - good.size(), static_cast<char>(kDigitAlphabet[0] + kCharacterShift)) + good},
      {"a check value beyond 16 bits",
       good.substr(0, good.size() - 8) + std::string(8, static_cast<char>(9 + kTrailerOffset + kCharacterShift))},
      {"all bytes 255", std::string(5000, '\xFF')},
  };
  for (const Case& c : cases) EXPECT_EQ(unscramble_line(c.line), kError) << c.what;
}

}  // namespace
}  // namespace zorbatrix
