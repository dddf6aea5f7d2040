#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/random.hpp"
#include "common/rules.hpp"

// The one scrambled line that "HiScore.dat" holds, and the plain record it
// carries: header number, then score and name of each entry, every field
// followed by a tab.
namespace zorbatrix::score_line {

// ---- The fixed values of the scrambling: writer and reader share them. ----

// Field 0 of every record; a record with another header is not ours.
inline constexpr int kHeaderNumber = 4711;

// Substitution of the record's printable characters: both hold codes 33 to
// 126, each exactly once, in two different orders.
inline constexpr std::string_view kFirstTable =
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
inline constexpr std::string_view kSecondTable =
    "AM\"Gn`i!QBPb6Nm~^K/+j1]_#l97s:[Yvd>5r\\@.H$RqoT8wIZFcuLUD}ExCy;32&fz|h=0{Wgp?)VX,%<a(kO-e*'tS4J";

// The line offset is drawn from 0 to kOffsetBound - 1. It is also the code
// of the record's first character, so it stays a byte.
inline constexpr int kOffsetBound = 100;

// The second character of the prefixed record; its group is never read back.
inline constexpr char kMarker = 'Z';

// Enters every group. With records of up to 407 characters (codes 0 to 255)
// and offsets below kOffsetBound, every group stays within 0..999, three
// digits: the lowest is kGroupBase + 3 - 255 - 99 = 49, the highest
// kGroupBase + 407 = 807 (checked below).
inline constexpr int kGroupBase = 400;

// The character at position d stands for the digit d (d = 0..9); the
// eleventh is never written and reads as "10". Eleven distinct characters.
inline constexpr std::string_view kDigitAlphabet = "KmTqYbWdRxG";

// Before each digit character the writer puts 0 to kNoiseCountLimit noise
// characters with codes kNoiseFirst..kNoiseLast. The reader keeps the check
// value as a signed 16-bit number; even the worst case stays below 32,767:
// 99 (offset) + 6 (first step) + (3 x 407 x 2 - 1) x 11 = 26,956.
inline constexpr int kNoiseCountLimit = 2;
inline constexpr int kNoiseFirst = 40;  // '('
inline constexpr int kNoiseLast = 51;   // '3'; none of the range is a digit character

// The first noise character's distance is measured from this code; inside
// the noise range, so that first step is at most 6.
inline constexpr int kStartCode = 45;

// Added to each digit of the eight-digit check value: trailer codes 150..159.
inline constexpr int kTrailerOffset = 150;

// Added to every stored code. Noise (40..51), digit characters (71..120) and
// trailer (150..159) land in 111..230: bytes, never a line feed or carriage return.
inline constexpr int kCharacterShift = 71;

// ---- Limits that follow from them ----

// The longest record the writer is given: a header, a tab and the entries
// kept, each a score and a name with a tab after each.
inline constexpr std::size_t kLongestRecord =
    4 + 1 + kRules.entries_kept * (kRules.score_digits + 1 + kRules.longest_name + 1);
// The reader's limits: a trailer needs 8 characters; the check value is a
// signed 16-bit number, and so is the length of a line it takes.
inline constexpr std::size_t kTrailerLength = 8;
inline constexpr std::size_t kLongestLine = 32767;
inline constexpr int kLargestCheck = 32767;

// The longest record the groups and the check value can carry: a record
// with its offset and marker in front, three digits a character.
inline constexpr long kDigitsOfLongest = 3 * (static_cast<long>(kLongestRecord) + 2);
// The worst check value the writer can make: the largest offset, the
// largest first step, then the widest step of noise before every digit.
inline constexpr long kWorstCheck = (kOffsetBound - 1) + std::max(kStartCode - kNoiseFirst, kNoiseLast - kStartCode) +
                                    (kDigitsOfLongest * kNoiseCountLimit - 1) * (kNoiseLast - kNoiseFirst);
static_assert(kGroupBase + 3 - 255 - (kOffsetBound - 1) >= 0 &&
                  kGroupBase + static_cast<long>(kLongestRecord) + 2 <= 999,
              "every group of the longest record stays three digits");
static_assert(kWorstCheck <= kLargestCheck,
              "more entries, or longer names or scores, than the file's check value can carry");

// What the reader answers for a line that fails a check.
inline constexpr std::string_view kError = "ERROR";

}  // namespace zorbatrix::score_line

namespace zorbatrix {

// The stored line for a plain record: a fresh line offset and fresh noise
// on every call, drawn from `random`.
std::string scramble_line(std::string_view record, Random& random);

// The plain record a stored line carries, or "ERROR". Takes any bytes of any
// length and never reads outside them.
std::string unscramble_line(std::string_view line);

}  // namespace zorbatrix
