#include "shell/sound_player.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace zorbatrix {

namespace {

// All cues share this one channel, so a new cue cuts the previous one.
constexpr int kCueChannel = 0;

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
// ~23 ms at 44.1 kHz: short enough that a tick follows the click, long enough
// not to underrun on a busy desktop.
constexpr int kBufferFrames = 1024;

// Back ends tried in turn when SDL_AUDIODRIVER is not set. SDL's own list
// would go on to sndio, which prints its failure on stderr when the machine
// has no sound card, and to OSS, long gone from Linux desktops.
constexpr const char* kDriverOrder = "pulseaudio,pipewire,alsa";

// ALSA reports every failed probe ("cannot find card '0'" and the like)
// straight to stderr through a process-wide handler. SDL loads libasound at
// run time, so we load the same library and point that handler at nothing.
// Loading it ourselves also keeps the game free of a link-time ALSA dependency.
constexpr const char* kAlsaLibrary = "libasound.so.2";
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

void set_alsa_error_handler(void* alsa, AlsaErrorHandler handler) {
  if (alsa == nullptr) return;
  auto set_handler = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler != nullptr) set_handler(handler);
}

void* quieten_alsa() {
  void* alsa = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL);
  set_alsa_error_handler(alsa, ignore_alsa_error);
  return alsa;
}

void restore_alsa(void* alsa) {
  if (alsa == nullptr) return;
  set_alsa_error_handler(alsa, nullptr);  // null puts ALSA's default back
  dlclose(alsa);
}

// SDL's own log goes to stderr; some back ends use it for notices (the disk
// driver announces itself at CRITICAL level). The game uses SDL for sound
// only, so while the player lives nothing SDL logs reaches the console.
void drop_sdl_log(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

SoundPlayer::SoundPlayer() : alsa_(quieten_alsa()) {
  SDL_LogOutputFunction previous = nullptr;
  SDL_LogGetOutputFunction(&previous, &sdl_log_data_);
  sdl_log_ = reinterpret_cast<void (*)()>(previous);
  SDL_LogSetOutputFunction(drop_sdl_log, nullptr);
  // Qt owns SIGINT/SIGTERM; SDL's handlers would turn Ctrl+C into an SDL_QUIT
  // event that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Default priority: an SDL_AUDIODRIVER in the environment still wins.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDriverOrder, SDL_HINT_DEFAULT);

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  sdl_audio_ = true;
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) return;
  mixer_open_ = true;
  Mix_AllocateChannels(1);
}

SoundPlayer::~SoundPlayer() {
  if (mixer_open_) {
    Mix_HaltChannel(-1);
    if (current_ != nullptr) Mix_FreeChunk(current_);
    Mix_CloseAudio();
  }
  if (sdl_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_LogSetOutputFunction(reinterpret_cast<SDL_LogOutputFunction>(sdl_log_), sdl_log_data_);
  restore_alsa(alsa_);
}

void SoundPlayer::play(const std::string& snd) {
  if (!mixer_open_) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(snd, ec)) return;
  Mix_Chunk* chunk = Mix_LoadWAV(snd.c_str());
  if (chunk == nullptr) return;

  // The mixer still reads the old chunk while it sounds: halt, then free.
  Mix_HaltChannel(kCueChannel);
  if (current_ != nullptr) Mix_FreeChunk(current_);
  current_ = chunk;
  Mix_PlayChannel(kCueChannel, chunk, 0);
}

bool SoundPlayer::has_audio() const { return mixer_open_; }

}  // namespace zorbatrix
