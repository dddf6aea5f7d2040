#include "sound/wav_cue.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "common/little_endian.hpp"

namespace zorbatrix {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
// The tail shared by the sub-format GUIDs of PCM and float samples.
constexpr std::uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Frames handed to the converter at a time, so its own buffers stay small.
constexpr std::size_t kBlockFrames = 4096;
// SDL's converter (2.26) holds back the last few hundred frames of a
// resampled stream even when flushed, so the cue is followed by this much
// silence, at least, and the output cut at the cue's own length.
constexpr std::size_t kTailFrames = 1024;

std::size_t frame_bytes_of(const CueHeader& header) {
  return static_cast<std::size_t>(header.channels) * static_cast<std::size_t>(header.sample_bytes);
}

bool is(std::span<const std::uint8_t> bytes, std::size_t at, const char (&id)[5]) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

// The "fmt " chunk's body: fills rate, channels, sample size and kind.
bool read_format(std::span<const std::uint8_t> body, CueHeader& header) {
  if (body.size() < 16) return false;
  std::uint16_t tag = little_endian16(body, 0);
  const std::uint32_t channels = little_endian16(body, 2);
  const std::uint32_t rate = little_endian32(body, 4);
  const std::uint32_t bytes_per_second = little_endian32(body, 8);
  const std::uint32_t block_align = little_endian16(body, 12);
  const std::uint32_t bits = little_endian16(body, 14);
  if (tag == kExtensible) {
    // cbSize, valid bits, channel mask, then the sub-format GUID.
    if (body.size() < 40 || little_endian16(body, 16) < 22 || little_endian16(body, 18) > bits) return false;
    if (std::memcmp(body.data() + 26, kGuidTail, sizeof kGuidTail) != 0) return false;
    tag = little_endian16(body, 24);
  }
  if (tag == kPcm) {
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  } else if (tag == kFloat) {
    if (bits != 32) return false;
  } else {
    return false;
  }
  if (channels < 1 || channels > kMostCueChannels) return false;
  if (rate < kLowestCueRate || rate > kHighestCueRate) return false;
  if (block_align != channels * bits / 8 || bytes_per_second != rate * block_align) return false;
  header.rate = static_cast<int>(rate);
  header.channels = static_cast<int>(channels);
  header.sample_bytes = static_cast<int>(bits / 8);
  header.is_float = tag == kFloat;
  return true;
}

// SDL's code for the samples as they go into the converter: 24-bit samples
// are widened to 32 bits on the way, as SDL takes no 24-bit samples.
SDL_AudioFormat converter_format(const CueHeader& header) {
  if (header.is_float) return AUDIO_F32LSB;
  switch (header.sample_bytes) {
    case 1:
      return AUDIO_U8;
    case 2:
      return AUDIO_S16LSB;
    default:
      return AUDIO_S32LSB;
  }
}

// Copies frames as the converter takes them: 24-bit samples widened, and
// float samples that are no number or beyond full scale made silent or
// clipped, since the converter's casts to integers do not expect them.
void prepare(std::span<const std::uint8_t> in, const CueHeader& header, std::vector<std::uint8_t>& out) {
  if (header.sample_bytes == 3) {
    out.resize(in.size() / 3 * 4);
    for (std::size_t i = 0, o = 0; i + 3 <= in.size(); i += 3, o += 4) {
      out[o] = 0;
      std::memcpy(&out[o + 1], &in[i], 3);
    }
    return;
  }
  out.assign(in.begin(), in.end());
  if (!header.is_float) return;
  for (std::size_t at = 0; at + 4 <= out.size(); at += 4) {
    float x = 0;
    std::uint32_t bits = little_endian32(out, at);
    std::memcpy(&x, &bits, 4);
    x = std::isnan(x) ? 0.0f : std::fmax(-1.0f, std::fmin(1.0f, x));
    std::memcpy(&bits, &x, 4);
    for (int b = 0; b < 4; ++b) out[at + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
}

struct StreamFree {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

}  // namespace

std::optional<CueHeader> read_cue_header(std::span<const std::uint8_t> file) {
  constexpr std::size_t kRiffHeader = 12, kChunkHeader = 8;
  if (file.size() < kRiffHeader || !is(file, 0, "RIFF") || !is(file, 8, "WAVE")) return std::nullopt;
  // The RIFF chunk must lie within the file, and every chunk within it.
  const std::uint64_t riff_end = std::uint64_t{kChunkHeader} + little_endian32(file, 4);
  if (riff_end < kRiffHeader || riff_end > file.size()) return std::nullopt;
  const std::span<const std::uint8_t> riff = file.first(static_cast<std::size_t>(riff_end));

  CueHeader header;
  bool have_format = false;
  for (std::size_t at = kRiffHeader; at + kChunkHeader <= riff.size();) {
    const std::size_t body = at + kChunkHeader;
    const std::size_t size = little_endian32(riff, at + 4);
    if (size > riff.size() - body) return std::nullopt;
    if (is(riff, at, "fmt ")) {
      if (have_format || !read_format(riff.subspan(body, size), header)) return std::nullopt;
      have_format = true;
    } else if (is(riff, at, "data")) {
      const std::size_t frame_bytes = frame_bytes_of(header);
      if (!have_format || size % frame_bytes != 0) return std::nullopt;
      header.data_offset = body;
      header.frames = size / frame_bytes;
      return header;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

std::uint64_t decoded_bytes(const CueHeader& header, const DeviceFormat& device) {
  if (header.rate <= 0 || device.rate <= 0) return 0;
  const auto rate = static_cast<std::uint64_t>(header.rate);
  const std::uint64_t frames = (header.frames * static_cast<std::uint64_t>(device.rate) + rate - 1) / rate;
  const auto frame_bytes = static_cast<std::uint64_t>(device.channels) * (SDL_AUDIO_BITSIZE(device.format) / 8);
  return frames * frame_bytes;
}

std::optional<std::vector<std::uint8_t>> decode_cue(std::span<const std::uint8_t> file, const CueHeader& header,
                                                    const DeviceFormat& device) {
  const std::unique_ptr<SDL_AudioStream, StreamFree> stream(
      SDL_NewAudioStream(converter_format(header), static_cast<Uint8>(header.channels), header.rate, device.format,
                         static_cast<Uint8>(device.channels), device.rate));
  if (!stream) return std::nullopt;
  const auto most = static_cast<std::size_t>(decoded_bytes(header, device));
  std::vector<std::uint8_t> out;
  out.reserve(most);
  std::vector<std::uint8_t> got(std::size_t{64} * 1024);
  const auto drain = [&] {
    for (int available; (available = SDL_AudioStreamAvailable(stream.get())) > 0;) {
      const int n = SDL_AudioStreamGet(stream.get(), got.data(), std::min(available, static_cast<int>(got.size())));
      if (n <= 0) return n == 0;
      out.insert(out.end(), got.begin(), got.begin() + std::min<std::ptrdiff_t>(n, most - out.size()));
    }
    return true;
  };
  const auto put = [&](const std::vector<std::uint8_t>& block) {
    return SDL_AudioStreamPut(stream.get(), block.data(), static_cast<int>(block.size())) == 0 && drain();
  };

  const std::size_t frame_bytes = frame_bytes_of(header);
  const auto samples = file.subspan(header.data_offset, header.frames * frame_bytes);
  std::vector<std::uint8_t> block;
  for (std::size_t at = 0; at < samples.size(); at += kBlockFrames * frame_bytes) {
    prepare(samples.subspan(at, std::min(kBlockFrames * frame_bytes, samples.size() - at)), header, block);
    if (!put(block)) return std::nullopt;
  }
  const std::size_t tail_frames = std::max(
      kTailFrames, kTailFrames * static_cast<std::size_t>(header.rate) / static_cast<std::size_t>(device.rate));
  const std::size_t converter_frame =
      static_cast<std::size_t>(header.channels) * SDL_AUDIO_BITSIZE(converter_format(header)) / 8;
  block.assign(tail_frames * converter_frame, header.sample_bytes == 1 ? 0x80 : 0);  // unsigned 8-bit silence is 0x80
  if (!put(block)) return std::nullopt;
  if (SDL_AudioStreamFlush(stream.get()) != 0 || !drain()) return std::nullopt;
  return out;
}

}  // namespace zorbatrix
