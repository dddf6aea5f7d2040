// Feeds arbitrary bytes to the cue path as the content of a cue file: the
// header check, then the decoding to the samples of a device opened on SDL's
// dummy driver. It must never crash or read out of bounds, and a cue must
// never decode to more than its header foretold.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "sound/sound_player.hpp"
#include "sound/wav_cue.hpp"

namespace {

using namespace zorbatrix;

DeviceFormat device;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "violated: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  require(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0, "SDL's dummy audio driver starts");
  SDL_AudioSpec want{};
  want.freq = SoundPlayer::kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = SoundPlayer::kOutputChannels;
  want.samples = 1024;
  SDL_AudioSpec have{};
  require(SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0) != 0, "the dummy device opens");
  device = {have.freq, have.format, have.channels};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const auto header = read_cue_header(file);
  if (!header) return 0;
  require(header->rate >= kLowestCueRate && header->rate <= kHighestCueRate, "the rate is a cue's");
  require(header->channels >= 1 && header->channels <= kMostCueChannels, "the channels are a cue's");
  const std::size_t frame_bytes = static_cast<std::size_t>(header->channels * header->sample_bytes);
  require(header->data_offset <= size && header->frames <= (size - header->data_offset) / frame_bytes,
          "the samples lie within the file");
  const std::uint64_t most = decoded_bytes(*header, device);
  if (most > SoundPlayer::kLongestCue) return 0;
  const auto decoded = decode_cue(file, *header, device);
  if (decoded) require(decoded->size() <= most, "the cue decodes to no more than its header foretold");
  return 0;
}
