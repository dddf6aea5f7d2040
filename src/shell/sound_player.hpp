#pragma once

#include <string>

struct Mix_Chunk;

namespace zorbatrix {

// Plays the game's short cues through SDL2_mixer.
//
// Sound is a nicety: when there is no audio device, or a cue file is missing
// or cannot be decoded, the player stays silent and the game goes on. It
// never throws and never writes to the console.
class SoundPlayer {
 public:
  // Opens SDL's audio subsystem and a mixer device. If that fails, the player
  // stays silent for good. SDL_AUDIODRIVER in the environment is respected.
  SoundPlayer();
  ~SoundPlayer();

  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays a cue by bare file name, relative to the current working directory,
  // without waiting for it. Cues share a single channel: a new cue stops the
  // one still sounding. A cue that cannot be played leaves the current one be.
  void play(const std::string& snd);

  // Whether an audio device was opened.
  bool has_audio() const;

 private:
  void* alsa_ = nullptr;  // libasound handle, held while its error handler is ours
  void (*sdl_log_)() = nullptr;  // SDL's log output as it was before us, put back at the end
  void* sdl_log_data_ = nullptr;
  bool sdl_audio_ = false;
  bool mixer_open_ = false;
  Mix_Chunk* current_ = nullptr;  // the chunk loaded for the latest cue
};

}  // namespace zorbatrix
