// The cue file's header check and the decoding to the device's samples.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "sound/wav_cue.hpp"

namespace zorbatrix {
namespace {

// The device every decode here converts to: 44100 Hz, signed 16-bit samples in the system's byte
// order, two channels, so each output frame takes 4 bytes, which is why the size checks below
// divide by 4.
constexpr DeviceFormat kDevice{44100, AUDIO_S16SYS, 2};

// A WAV file built field by field; each field may be set to a wrong value.
struct Wav {
  // Format tag written to the fmt chunk: 1 is integer PCM and 3 IEEE float in the WAV format; with
  // extensible set it moves into the extension and the main tag becomes 0xFFFE.
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::uint32_t frames = 100;
  // Zero: what the other fields make them.
  std::uint32_t bytes_per_second = 0;
  std::uint16_t block_align = 0;
  std::uint32_t fmt_size = 16;
  // Added to the true data and RIFF sizes as written in their headers, while the bytes that follow
  // stay as they are, so a header can claim more or fewer bytes than the file holds.
  std::int64_t data_size_change = 0;
  std::int64_t riff_size_change = 0;
  bool data_first = false;
  bool extensible = false;

  // Builds a little-endian file: the fmt and data chunks are each built in their own buffer, then
  // wrapped in a RIFF header whose size counts "WAVE" plus both chunks. With the defaults, align
  // is 1*16/8 = 2, the byte rate is 22050*2 = 44100, the data is 100*2 = 200 bytes, the fmt chunk
  // is 8+16 = 24 bytes, so the RIFF size reads 4+24+208 = 236 and the file is 244 bytes long.
  std::vector<std::uint8_t> bytes() const {
    const std::uint16_t align = block_align != 0 ? block_align : static_cast<std::uint16_t>(channels * bits / 8);
    const std::uint32_t per_second = bytes_per_second != 0 ? bytes_per_second : rate * align;
    // Bytes of sample data, not a sample count; 12-bit mono at 100 frames gives 100*1*12/8 = 150.
    const std::uint32_t samples = frames * channels * bits / 8;
    std::vector<std::uint8_t> fmt, data, out;
    // Appends the low n bytes of x, least significant first.
    const auto put = [](std::vector<std::uint8_t>& v, std::uint64_t x, int n) {
      for (int i = 0; i < n; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    };
    const auto text = [](std::vector<std::uint8_t>& v, const char* s) { v.insert(v.end(), s, s + 4); };
    // An extensible body is 40 bytes: the 16 standard ones, a 2-byte extension size and the
    // 22-byte extension.
    const std::uint32_t fmt_body = extensible ? 40 : fmt_size;
    text(fmt, "fmt ");
    put(fmt, fmt_body, 4);
    put(fmt, extensible ? 0xFFFE : tag, 2);
    put(fmt, channels, 2);
    put(fmt, rate, 4);
    put(fmt, per_second, 4);
    put(fmt, align, 2);
    put(fmt, bits, 2);
    if (extensible) {
      // The extension: its size (22), the valid bits, a channel mask of 0, then the sub-format,
      // whose first two bytes carry the real tag, followed by fourteen fixed bytes.
      put(fmt, 22, 2);
      put(fmt, bits, 2);
      put(fmt, 0, 4);
      put(fmt, tag, 2);
      const std::uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
      fmt.insert(fmt.end(), std::begin(tail), std::end(tail));
    }
    // Pads with zeros up to the declared body size, or cuts off whatever lies past it; with
    // fmt_size 14 the 24 bytes built shrink to 22 and the bits-per-sample field is gone.
    fmt.resize(8 + fmt_body, 0);
    text(data, "data");
    // The written size moves by data_size_change while exactly samples bytes follow, so +2 claims
    // two bytes past the end of the file.
    put(data, static_cast<std::uint32_t>(samples + data_size_change), 4);
    for (std::uint32_t i = 0; i < samples; ++i) data.push_back(static_cast<std::uint8_t>(i * 37));
    text(out, "RIFF");
    put(out, static_cast<std::uint32_t>(4 + fmt.size() + data.size() + riff_size_change), 4);
    text(out, "WAVE");
    // data_first swaps the chunk order so the data chunk comes before fmt.
    const auto& a = data_first ? data : fmt;
    const auto& b = data_first ? fmt : data;
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
  }
};

struct HeaderCase {
  const char* label;
  Wav wav;
  bool accepted;
};

// Lets gtest print a case by its label rather than by its raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.label; }

class CueHeaderCheck : public testing::TestWithParam<HeaderCase> {};

TEST_P(CueHeaderCheck, AcceptsOnlyFieldsThatAgree) {
  const HeaderCase& c = GetParam();
  const auto file = c.wav.bytes();
  const auto header = read_cue_header(file);
  // A case must be accepted or refused exactly as marked; only accepted headers go on to the field
  // checks.
  ASSERT_EQ(header.has_value(), c.accepted);
  if (!header) return;
  EXPECT_EQ(header->rate, static_cast<int>(c.wav.rate));
  EXPECT_EQ(header->channels, c.wav.channels);
  EXPECT_EQ(header->frames, c.wav.frames);
  // Bytes per sample are the bits over 8: 24-bit gives 3 and 8-bit gives 1.
  EXPECT_EQ(header->sample_bytes, c.wav.bits / 8);
  // Every sample lies within the file.
  EXPECT_LE(header->data_offset + header->frames * header->channels * header->sample_bytes, file.size());
}

// The bounds are fixed by pairs of cases: 8000 and 192000 Hz pass but 7999 and 192001 fail, and 8
// channels pass but 9 fail. DataOfPartFrames is stereo 16-bit at 4 bytes a frame, so 400 bytes
// less 2 leaves 398, which is no whole number of frames.
INSTANTIATE_TEST_SUITE_P(
    SoundCue, CueHeaderCheck,
    testing::Values(
        HeaderCase{"Plain16BitMono", Wav{}, true}, HeaderCase{"LowestRate", Wav{.rate = 8000}, true},
        HeaderCase{"HighestRate", Wav{.rate = 192000}, true}, HeaderCase{"RateBelowAnyCue", Wav{.rate = 7999}, false},
        HeaderCase{"RateAboveAnyCue", Wav{.rate = 192001}, false},
        HeaderCase{"OneHertz", Wav{.rate = 1, .bits = 8}, false},
        HeaderCase{"ByteRateThatDisagrees", Wav{.bytes_per_second = 0xFFFFFFFF}, false},
        HeaderCase{"BlockAlignThatDisagrees", Wav{.block_align = 4}, false},
        HeaderCase{"NoChannels", Wav{.channels = 0}, false}, HeaderCase{"EightChannels", Wav{.channels = 8}, true},
        HeaderCase{"NineChannels", Wav{.channels = 9}, false}, HeaderCase{"EightBit", Wav{.bits = 8}, true},
        HeaderCase{"TwentyFourBit", Wav{.channels = 2, .bits = 24}, true},
        HeaderCase{"TwelveBit", Wav{.bits = 12}, false}, HeaderCase{"Float", Wav{.tag = 3, .bits = 32}, true},
        HeaderCase{"SixtyFourBitFloat", Wav{.tag = 3, .bits = 64}, false},
        HeaderCase{"Adpcm", Wav{.tag = 2, .bits = 4}, false},
        HeaderCase{"ExtensiblePcm", Wav{.channels = 2, .extensible = true}, true},
        HeaderCase{"ExtensibleOfUnknownKind", Wav{.tag = 2, .extensible = true}, false},
        HeaderCase{"ShortFormatChunk", Wav{.fmt_size = 14}, false},
        HeaderCase{"DataPastTheFile", Wav{.data_size_change = 2}, false},
        HeaderCase{"DataOfPartFrames", Wav{.channels = 2, .data_size_change = -2}, false},
        HeaderCase{"RiffPastTheFile", Wav{.riff_size_change = 1}, false},
        HeaderCase{"DataBeforeFormat", Wav{.data_first = true}, false}, HeaderCase{"NoFrames", Wav{.frames = 0}, true}),
    [](const testing::TestParamInfo<HeaderCase>& tested) { return tested.param.label; });

// Eleven bytes end inside the "WAVE" tag at bytes 8 to 11; writing 'X' over byte 8 then spoils
// that tag in a file that is otherwise whole.
TEST(SoundCue, RefusesWhatIsNoRiffWave) {
  auto file = Wav{}.bytes();
  EXPECT_FALSE(read_cue_header(std::vector<std::uint8_t>(file.begin(), file.begin() + 11)));
  file[8] = 'X';
  EXPECT_FALSE(read_cue_header(file));
}

// The decoded size is known from the header, before anything is converted.
TEST(SoundCue, DecodesToTheSizeTheHeaderForetells) {
  // Four files between them cover mono and eight channels, the lowest and highest rates, 8-, 16-
  // and 24-bit integers, and float.
  for (const Wav wav : {Wav{}, Wav{.channels = 8, .rate = 8000, .bits = 8, .frames = 8001},
                        Wav{.channels = 2, .rate = 192000, .bits = 24, .frames = 19200},
                        Wav{.tag = 3, .rate = 44100, .bits = 32, .frames = 4410}}) {
    const auto file = wav.bytes();
    const auto header = read_cue_header(file);
    ASSERT_TRUE(header);
    const auto decoded = decode_cue(file, *header, kDevice);
    ASSERT_TRUE(decoded) << SDL_GetError();
    // Frames the rate change should give; at 8000 Hz that is 8001 * 44100 / 8000 = 44105.5125, and
    // the output may be off by at most one frame.
    const double exact_frames = static_cast<double>(wav.frames) * kDevice.rate / wav.rate;
    // decoded_bytes must predict the output length exactly, not just approximately.
    EXPECT_EQ(decoded->size(), decoded_bytes(*header, kDevice)) << wav.rate << " Hz";
    EXPECT_NEAR(static_cast<double>(decoded->size()) / 4, exact_frames, 1.0) << wav.rate << " Hz";
  }
}

// Float samples that are no number, or far past full scale, come out as
// silence and full scale rather than whatever a cast makes of them.
TEST(SoundCue, TamesFloatSamplesOutOfRange) {
  Wav wav{.tag = 3, .rate = 44100, .bits = 32, .frames = 4};
  auto file = wav.bytes();
  const auto header = read_cue_header(file);
  ASSERT_TRUE(header);
  const float samples[4] = {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f, 0.5f};
  // Writes the four test floats over the sample bytes, starting at the data offset the header
  // reports.
  std::memcpy(file.data() + header->data_offset, samples, sizeof samples);
  const auto decoded = decode_cue(file, *header, kDevice);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->size(), 4u * 4);
  // Mono goes out as stereo, so source sample k lands at out[2k] and out[2k+1]: out has 8 values.
  std::vector<std::int16_t> out(decoded->size() / 2);
  std::memcpy(out.data(), decoded->data(), decoded->size());
  EXPECT_EQ(out[0], 0);
  // 1e30 clamps to 32767, -1e30 to -32767 or below, and 0.5 to about half scale, 16384 give or
  // take rounding.
  EXPECT_EQ(out[2], 32767);
  EXPECT_LE(out[4], -32767);
  EXPECT_NEAR(out[6], 16384, 2);
  for (std::size_t i = 0; i < out.size(); i += 2) EXPECT_EQ(out[i], out[i + 1]) << "both channels alike";
}

// The game's own cues pass the check and decode in full.
TEST(SoundCue, TheGamesCuesPass) {
  int found = 0;
  // Reads each .wav file in the sounds directory whole and puts it through the header check and a
  // full decode; any file that is refused stops the test and names that file.
  for (const auto& entry : std::filesystem::directory_iterator(ZORBATRIX_SOUNDS_DIR)) {
    if (entry.path().extension() != ".wav") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const auto header = read_cue_header(file);
    ASSERT_TRUE(header) << entry.path();
    const auto decoded = decode_cue(file, *header, kDevice);
    ASSERT_TRUE(decoded) << entry.path();
    EXPECT_GT(decoded->size(), 0u);
    ++found;
  }
  // Exactly nine cues must be found, so a missing or an extra file fails as well.
  EXPECT_EQ(found, 9);
}

}  // namespace
}  // namespace zorbatrix
