/*
 * Turns a plain record into the one stored line and back. To write, each record character is
 * substituted through the tables, an offset and the marker go in front, and every character
 * becomes a three-digit group that depends on its place and the offset. Each digit is written as a
 * character of the digit alphabet, after zero to two random noise characters whose step distances
 * are summed with the offset into a check value, stored as an eight-character trailer; at the end
 * every code is shifted. Reading undoes the shift, recomputes the noise sum against the trailer
 * and decodes groups from the third on. The static_asserts check at compile time that the fixed
 * values allow all this.
 */
#include "scores/score_line.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/lenient_number.hpp"
#include "common/number_format.hpp"

namespace zorbatrix {

using namespace score_line;

namespace {

constexpr int kGroupDigits = 3;
// Offset and marker come before the record, so the last group's n is the record length plus two.
constexpr int kLongestPrefixed = static_cast<int>(kLongestRecord) + 2;
// The low end of a signed 16-bit number; a trailer value below it, or above kLargestCheck, fails
// the line.
constexpr int kSmallestCheck = -32768;

// A byte-to-byte map: each character of `from` to the one at its place in `to`.
using ByteMap = std::array<unsigned char, 256>;
// Bytes not in `from` map to themselves; a byte repeated in `from` takes the mapping of its last
// place.
constexpr ByteMap substitution(std::string_view from, std::string_view to) {
  ByteMap map{};
  for (int c = 0; c < 256; ++c) map[c] = static_cast<unsigned char>(c);
  for (std::size_t p = 0; p < from.size(); ++p) {
    map[static_cast<unsigned char>(from[p])] = static_cast<unsigned char>(to[p]);
  }
  return map;
}
// Both tables hold codes 33..126 once each, so the two maps undo each other on those codes and
// leave all other bytes unchanged.
constexpr ByteMap kScramble = substitution(kFirstTable, kSecondTable);
constexpr ByteMap kUnscramble = substitution(kSecondTable, kFirstTable);

// Position of each code in the digit alphabet, -1 for the noise.
constexpr std::array<int, 256> digit_positions() {
  // -1 marks every code outside the digit alphabet; the reader counts those as noise.
  std::array<int, 256> positions{};
  for (int& p : positions) p = -1;
  for (std::size_t d = 0; d < kDigitAlphabet.size(); ++d) {
    positions[static_cast<unsigned char>(kDigitAlphabet[d])] = static_cast<int>(d);
  }
  return positions;
}
constexpr std::array<int, 256> kDigitPosition = digit_positions();

// ---- The constraints the fixed values must meet ----

constexpr bool same_printables(std::string_view table) {
  // 94 is the number of codes from 33 to 126.
  if (table.size() != 94) return false;
  std::array<int, 256> seen{};
  for (char c : table) ++seen[static_cast<unsigned char>(c)];
  for (int c = 0; c < 256; ++c) {
    if (seen[c] != ((c >= 33 && c <= 126) ? 1 : 0)) return false;
  }
  return true;
}
static_assert(same_printables(kFirstTable) && same_printables(kSecondTable) && kFirstTable != kSecondTable);

static_assert(kHeaderNumber >= 1000 && kHeaderNumber <= 9999);
static_assert(kOffsetBound >= 1 && kOffsetBound <= 256, "the offset is the code of a character");

// Group 1 leaves the offset out because its code is the offset itself: with offset 37 it is 401 -
// 37 = 364, and the reader gets 401 - 364 = 37 back. For n = 3, code 65, offset 10: 400 + 3 - 65 -
// 10 = 328.
constexpr int group(int n, int code, int offset) { return kGroupBase + n - code - (n == 1 ? 0 : offset); }
constexpr bool groups_fit(int lowest, int highest) { return lowest >= 0 && highest <= 999; }
// Each group falls as the code and the offset grow and rises with n.
static_assert(groups_fit(group(1, kOffsetBound - 1, kOffsetBound - 1), group(1, 0, 0)));
static_assert(groups_fit(group(2, static_cast<unsigned char>(kMarker), kOffsetBound - 1),
                         group(2, static_cast<unsigned char>(kMarker), 0)));
static_assert(groups_fit(group(3, 255, kOffsetBound - 1), group(kLongestPrefixed, 0, 0)));

constexpr bool distinct_digits() {
  // Ten digit characters plus the eleventh that reads as "10".
  if (kDigitAlphabet.size() != 11) return false;
  for (std::size_t i = 0; i < kDigitAlphabet.size(); ++i)
    if (kDigitAlphabet.find(kDigitAlphabet[i], i + 1) != std::string_view::npos) return false;
  return true;
}
static_assert(distinct_digits());

constexpr bool noise_has_room() {
  // Without one non-digit code in the range, the writer's noise loop could never end.
  for (int x = kNoiseFirst; x <= kNoiseLast; ++x)
    if (kDigitPosition[x] < 0) return true;
  return false;
}
static_assert(kNoiseFirst <= kNoiseLast && noise_has_room(), "the writer must find a noise character");

constexpr bool stored_byte(int code) {
  // Only the first line is read, so no stored byte may be a line feed or carriage return.
  const int shifted = code + kCharacterShift;
  return shifted >= 0 && shifted <= 255 && shifted != '\n' && shifted != '\r';
}
constexpr bool every_stored_code_is_a_byte() {
  for (char c : kDigitAlphabet)
    if (!stored_byte(static_cast<unsigned char>(c))) return false;
  for (int x = kNoiseFirst; x <= kNoiseLast; ++x)
    if (!stored_byte(x)) return false;
  for (int d = 0; d <= 9; ++d)
    if (!stored_byte(d + kTrailerOffset)) return false;
  return true;
}
static_assert(every_stored_code_is_a_byte());

// ---- Writing ----

// floor(count * u), kept below count should u ever reach 1.
int draw_below(Random& random, int count) { return std::min(count - 1, static_cast<int>(count * random.next())); }

// Each group is zero-padded, so group 49 adds "049" and every character adds exactly three digits.
std::string digit_stream(std::string_view prefixed, int offset) {
  std::string digits;
  digits.reserve(prefixed.size() * kGroupDigits);
  for (std::size_t i = 0; i < prefixed.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    digits += zero_padded(group(n, static_cast<unsigned char>(prefixed[i]), offset), kGroupDigits);
  }
  return digits;
}

}  // namespace

std::string scramble_line(std::string_view record, Random& random) {
  const int offset = draw_below(random, kOffsetBound);
  std::string prefixed{static_cast<char>(offset), kMarker};
  for (char c : record) prefixed += static_cast<char>(kScramble[static_cast<unsigned char>(c)]);

  std::string line;
  // The check starts at the offset; the reader subtracts it again before comparing.
  int running = kStartCode;
  long check = offset;
  for (char d : digit_stream(prefixed, offset)) {
    const int noise = draw_below(random, kNoiseCountLimit + 1);
    for (int i = 0; i < noise; ++i) {
      int x = 0;
      do {
        x = kNoiseFirst + draw_below(random, kNoiseLast - kNoiseFirst + 1);
      } while (kDigitPosition[x] >= 0);
      check += std::abs(running - x);
      running = x;
      line += static_cast<char>(x);
    }
    line += kDigitAlphabet[static_cast<std::size_t>(d - '0')];
  }
  // The check is written as eight digits, each raised by kTrailerOffset.
  for (char d : zero_padded(check, static_cast<int>(kTrailerLength))) {
    line += static_cast<char>(d - '0' + kTrailerOffset);
  }
  // The shift comes last, so the check is measured on unshifted codes, as the reader does.
  for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) + kCharacterShift);
  return line;
}

std::string unscramble_line(std::string_view line) {
  if (line.size() < kTrailerLength || line.size() > kLongestLine) return std::string(kError);

  std::string codes(line);
  for (char& c : codes) {
    const int code = static_cast<unsigned char>(c) - kCharacterShift;
    if (code < 0 || code > 255) return std::string(kError);
    c = static_cast<char>(code);
  }
  const std::string_view body = std::string_view(codes).substr(0, codes.size() - kTrailerLength);
  const std::string_view trailer = std::string_view(codes).substr(body.size());

  std::string check_text;
  for (char c : trailer) check_text += std::to_string(static_cast<unsigned char>(c) - kTrailerOffset);
  const double check = lenient_number(check_text);
  if (check < kSmallestCheck || check > kLargestCheck) return std::string(kError);

  std::string digits;
  int sum = 0;
  int running = kStartCode;
  for (char c : body) {
    const int code = static_cast<unsigned char>(c);
    // Digit characters leave `running` where it was: only noise steps count toward the sum.
    if (kDigitPosition[code] >= 0) {
      digits += std::to_string(kDigitPosition[code]);
      continue;
    }
    sum += std::abs(running - code);
    // Stops early once the sum passes what the trailer can hold.
    if (sum > kLargestCheck) return std::string(kError);
    running = code;
  }

  // A group of fewer than three digits, at the end, reads with the digits it has.
  auto group_value = [&](std::size_t start) {
    return static_cast<int>(lenient_number(std::string_view(digits).substr(start, kGroupDigits)));
  };
  // With no digits at all the offset reads as 401.
  const int offset = kGroupBase + 1 - (digits.empty() ? 0 : group_value(0));
  // The writer stored offset plus noise sum, so the noise sum must equal the check minus the
  // offset.
  if (sum != static_cast<int>(check) - offset) return std::string(kError);

  // Groups 1 and 2 (the offset and the marker) are behind us.
  std::string record;
  int n = 3;
  for (auto start = std::size_t{2} * kGroupDigits; start < digits.size(); start += kGroupDigits, ++n) {
    // Inverts the writer's group formula, then the substitution.
    const int code = kGroupBase + n - offset - group_value(start);
    if (code < 0 || code > 255) return std::string(kError);
    record += static_cast<char>(kUnscramble[static_cast<unsigned char>(code)]);
  }
  return record;
}

}  // namespace zorbatrix
