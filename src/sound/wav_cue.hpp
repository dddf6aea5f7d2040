#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zorbatrix {

// The samples an audio device takes: frames per second, SDL's sample format
// code, channels per frame.
struct DeviceFormat {
  int rate = 0;
  std::uint16_t format = 0;
  int channels = 0;
  friend bool operator==(const DeviceFormat&, const DeviceFormat&) = default;
};

// The sample layouts a cue file may have. Anything else is not a sound the
// game would ship, and a header that claims it is silence.
inline constexpr int kLowestCueRate = 8000;
inline constexpr int kHighestCueRate = 192000;
inline constexpr int kMostCueChannels = 8;

// A RIFF WAVE file's sample layout, every field of which has been checked
// against the others and against the file's length.
struct CueHeader {
  int rate = 0;
  int channels = 0;
  int sample_bytes = 0;  // per sample and channel in the file: 1, 2, 3 or 4
  bool is_float = false;
  std::size_t data_offset = 0;  // where the samples start in the file
  std::size_t frames = 0;
};

// The header of a cue file held in memory; nothing unless the file is a RIFF
// WAVE of integer PCM (8, 16, 24 or 32 bits) or 32-bit float samples whose
// chunks, rates and sizes all agree.
std::optional<CueHeader> read_cue_header(std::span<const std::uint8_t> file);

// The bytes of device samples the cue decodes to, worked out from the header
// alone, so that a cue can be refused before anything is converted.
std::uint64_t decoded_bytes(const CueHeader& header, const DeviceFormat& device);

// The cue's samples converted to the device's format, never more than
// decoded_bytes() and short of it only where SDL's converter gives out;
// nothing when SDL cannot convert them. `file` must be the
// one the header was read from.
std::optional<std::vector<std::uint8_t>> decode_cue(std::span<const std::uint8_t> file, const CueHeader& header,
                                                    const DeviceFormat& device);

}  // namespace zorbatrix
