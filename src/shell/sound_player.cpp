#include "shell/sound_player.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace zorbatrix {

namespace {

using Clock = std::chrono::steady_clock;

// All cues share this one channel, so a new cue cuts the previous one.
constexpr int kCueChannel = 0;

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
// ~23 ms at 44.1 kHz: short enough that a tick follows the click, long enough
// not to underrun on a busy desktop.
constexpr int kBufferFrames = 1024;

// The longest a decoded cue may be, in bytes of device samples: about a
// minute and a half at 44.1 kHz stereo. Checked from the file's header before
// decoding, since a small file of low-rate samples decodes to a large one.
constexpr double kLongestCueBytes = 16.0 * 1024 * 1024;

// How often to look again when a cue sounds longer than its length says.
constexpr std::chrono::milliseconds kRecheck{100};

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

std::uint32_t little_endian(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// How long a RIFF WAVE file sounds, from its header; nothing when it is not
// one. The platform the cues were made for played WAV files only.
std::optional<double> wav_seconds(std::span<const std::uint8_t> file) {
  constexpr std::size_t kRiffHeader = 12, kChunkHeader = 8;
  if (file.size() < kRiffHeader || std::memcmp(file.data(), "RIFF", 4) != 0 ||
      std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  std::uint32_t bytes_per_second = 0;
  for (std::size_t at = kRiffHeader; at + kChunkHeader <= file.size();) {
    const std::uint32_t size = little_endian(file, at + 4, 4);
    const std::size_t body = at + kChunkHeader;
    if (std::memcmp(&file[at], "fmt ", 4) == 0 && body + 12 <= file.size()) {
      bytes_per_second = little_endian(file, body + 8, 4);  // nAvgBytesPerSec
    } else if (std::memcmp(&file[at], "data", 4) == 0) {
      if (bytes_per_second == 0) return std::nullopt;
      return static_cast<double>(size) / bytes_per_second;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

// The whole file; nothing when it is no regular file or too large. Should it
// be replaced between the caller's look at it and this read, the cue kept is
// the newer one under the older identity, and the next play reads it again.
std::optional<std::vector<std::uint8_t>> read_cue_file(const std::string& snd, std::uintmax_t largest) {
  const int fd = open(snd.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes;
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= largest) {
    bytes.emplace(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes->size()) {
      const ssize_t n = read(fd, bytes->data() + got, bytes->size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes->resize(got);
  }
  close(fd);
  return bytes;
}

}  // namespace

SoundPlayer::SoundPlayer(std::chrono::milliseconds idle_close)
    : idle_close_(idle_close), thread_([this] { run(); }) {}

SoundPlayer::~SoundPlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SoundPlayer::play(const std::string& snd) {
  {
    std::lock_guard lock(mutex_);
    // A cue still waiting would be cut off at once by this one anyway.
    request_ = Request{true, snd};
  }
  wake_.notify_all();
}

void SoundPlayer::warm_up() {
  {
    std::lock_guard lock(mutex_);
    if (request_) return;  // a waiting cue opens the device itself
    request_ = Request{false, {}};
  }
  wake_.notify_all();
}

void SoundPlayer::settle() {
  std::unique_lock lock(mutex_);
  handled_.wait(lock, [this] { return !request_ && !busy_; });
}

bool SoundPlayer::wait_until_closed(std::chrono::milliseconds guard) {
  std::unique_lock lock(mutex_);
  return handled_.wait_for(lock, guard, [this] { return !request_ && !busy_ && !open_; });
}

bool SoundPlayer::has_audio() const {
  std::lock_guard lock(mutex_);
  return open_;
}

int SoundPlayer::decodes() const {
  std::lock_guard lock(mutex_);
  return decodes_;
}

std::size_t SoundPlayer::kept_bytes() const {
  std::lock_guard lock(mutex_);
  return kept_bytes_;
}

// The player's thread: handles the newest request, closes the device once the
// last cue and its grace are over, and otherwise sleeps without a timeout.
void SoundPlayer::run() {
  std::unique_lock lock(mutex_);
  const auto requested = [this] { return stopping_ || request_.has_value(); };
  while (!stopping_) {
    if (request_) {
      const Request request = std::move(*request_);
      request_.reset();
      busy_ = true;
      lock.unlock();
      handle(request);
      lock.lock();
      busy_ = false;
      handled_.notify_all();
    } else if (open_) {
      if (wake_.wait_until(lock, quiet_at_, requested)) continue;
      lock.unlock();
      const bool sounding = Mix_Playing(kCueChannel) != 0;
      if (sounding) {
        quiet_at_ = Clock::now() + kRecheck;
      } else {
        close_device();
      }
      lock.lock();
      handled_.notify_all();
    } else {
      wake_.wait(lock, requested);
    }
  }
  lock.unlock();
  shut_down();
}

void SoundPlayer::handle(const Request& request) {
  if (request.play) {
    start_cue(request.snd);
  } else if (open_device()) {
    quiet_at_ = Clock::now() + idle_close_;
  }
}

void SoundPlayer::start_cue(const std::string& snd) {
  struct stat st {};
  if (stat(snd.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if (static_cast<std::uintmax_t>(st.st_size) > kLargestFile) return;
  const FileIdentity file{st.st_dev, st.st_ino, st.st_size,
                          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
  if (!open_device()) return;
  Mix_Chunk* chunk = cue_chunk(snd, file);
  if (chunk == nullptr) return;

  Mix_PlayChannel(kCueChannel, chunk, 0);
  const auto length = std::chrono::duration<double>(static_cast<double>(chunk->alen) / bytes_per_second_);
  quiet_at_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(length) + idle_close_;
}

// The decoded cue for this version of the file: the kept one, or a new one
// read and decoded now. The cue channel is halted on the way, since the
// chunk it plays may be replaced or let go.
Mix_Chunk* SoundPlayer::cue_chunk(const std::string& snd, const FileIdentity& file) {
  auto entry = kept_.find(snd);
  if (entry != kept_.end() && entry->second.file == file) {
    Mix_HaltChannel(kCueChannel);
    entry->second.last_use = ++uses_;
    return entry->second.chunk;
  }

  const auto bytes = read_cue_file(snd, kLargestFile);
  if (!bytes) return nullptr;
  const auto seconds = wav_seconds(*bytes);
  if (!seconds || *seconds * bytes_per_second_ > kLongestCueBytes) return nullptr;
  {
    std::lock_guard lock(mutex_);
    ++decodes_;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (chunk == nullptr) return nullptr;
  if (chunk->alen > kLongestCueBytes) {
    Mix_FreeChunk(chunk);
    return nullptr;
  }
  Mix_HaltChannel(kCueChannel);
  keep(snd, FileIdentity{file}, chunk);
  return chunk;
}

// Keeps a decoded cue in place of an older version, letting the least
// recently played ones go while the kept cues would grow past their bound.
void SoundPlayer::keep(const std::string& snd, const FileIdentity& file, Mix_Chunk* chunk) {
  if (auto old = kept_.find(snd); old != kept_.end()) forget(old);
  std::size_t total = kept_bytes();
  while (!kept_.empty() && total + chunk->alen > kKeptBytes) {
    auto oldest = kept_.begin();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->second.last_use < oldest->second.last_use) oldest = it;
    }
    forget(oldest);
    total = kept_bytes();
  }
  kept_[snd] = Kept{file, chunk, ++uses_};
  std::lock_guard lock(mutex_);
  kept_bytes_ += chunk->alen;
}

void SoundPlayer::forget(std::map<std::string, Kept>::iterator entry) {
  {
    std::lock_guard lock(mutex_);
    kept_bytes_ -= entry->second.chunk->alen;
  }
  Mix_FreeChunk(entry->second.chunk);
  kept_.erase(entry);
}

bool SoundPlayer::open_device() {
  if (has_audio()) return true;
  if (!console_quiet_) {
    console_quiet_ = true;
    alsa_ = quieten_alsa();
    SDL_LogOutputFunction previous = nullptr;
    SDL_LogGetOutputFunction(&previous, &sdl_log_data_);
    sdl_log_ = reinterpret_cast<void (*)()>(previous);
    SDL_LogSetOutputFunction(drop_sdl_log, nullptr);
    // Qt owns SIGINT/SIGTERM; SDL's handlers would turn Ctrl+C into an SDL_QUIT
    // event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Default priority: an SDL_AUDIODRIVER in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDriverOrder, SDL_HINT_DEFAULT);
  }

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    // Without a device the subsystem would only keep watching for one.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  const DeviceFormat device{rate, format, channels};
  // Kept cues hold samples in the device's format; another format needs others.
  if (device != decoded_for_) {
    while (!kept_.empty()) forget(kept_.begin());
    decoded_for_ = device;
  }
  bytes_per_second_ = std::max(1, rate * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
  std::lock_guard lock(mutex_);
  open_ = true;
  return true;
}

void SoundPlayer::close_device() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  // Quitting the subsystem ends SDL's watch for devices coming and going.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard lock(mutex_);
  open_ = false;
}

void SoundPlayer::shut_down() {
  if (has_audio()) Mix_HaltChannel(-1);
  while (!kept_.empty()) forget(kept_.begin());
  if (has_audio()) close_device();
  if (console_quiet_) {
    SDL_LogSetOutputFunction(reinterpret_cast<SDL_LogOutputFunction>(sdl_log_), sdl_log_data_);
    restore_alsa(alsa_);
  }
}

}  // namespace zorbatrix
