#include "sound/sound_player.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "common/files.hpp"

namespace zorbatrix {

namespace {

using Clock = std::chrono::steady_clock;

// ~23 ms at 44.1 kHz: short enough that a tick follows the click, long enough
// not to underrun on a busy desktop.
constexpr int kBufferFrames = 1024;

// How often to look again when a cue sounds longer than its length says.
constexpr std::chrono::milliseconds kRecheck{100};

// Back ends tried in turn when SDL_AUDIODRIVER is not set. SDL's own list
// would go on to sndio, which prints its failure on stderr when the machine
// has no sound card, and to OSS, long gone from Linux desktops. PipeWire's
// own back end is tried only where its client configuration is installed:
// libpipewire without it (pulled in by a screen reader, say) cannot start,
// and says so in two lines on stderr each time it tries. A PipeWire desktop
// serves the PulseAudio back end anyway.
constexpr const char* kDriverOrder = "pulseaudio,pipewire,alsa";
constexpr const char* kDriverOrderWithoutPipeWire = "pulseaudio,alsa";

// Where libpipewire looks for its client configuration, in its own order.
bool pipewire_configured() {
  std::vector<std::string> dirs;
  if (const char* dir = std::getenv("PIPEWIRE_CONFIG_DIR"); dir != nullptr && *dir != '\0') dirs.emplace_back(dir);
  if (const char* dir = std::getenv("XDG_CONFIG_HOME"); dir != nullptr && *dir != '\0') {
    dirs.push_back(std::string(dir) + "/pipewire");
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    dirs.push_back(std::string(home) + "/.config/pipewire");
  }
  dirs.emplace_back("/etc/pipewire");
  dirs.emplace_back("/usr/share/pipewire");
  struct stat st = {};
  return std::any_of(dirs.begin(), dirs.end(),
                     [&](const std::string& dir) { return stat((dir + "/client.conf").c_str(), &st) == 0; });
}

// How the desktop's sound settings name the game and its stream.
constexpr const char* kAppName = "Zorbatrix";
constexpr const char* kStreamName = "Zorbatrix cues";
constexpr const char* kStreamRole = "game";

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

SoundPlayer::SoundPlayer(std::chrono::milliseconds idle_close) : idle_close_(idle_close), thread_([this] { run(); }) {}

SoundPlayer::~SoundPlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

bool SoundPlayer::stop(std::chrono::milliseconds guard) {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  wake_.notify_all();
  return handled_.wait_for(lock, guard, [this] { return finished_; });
}

void SoundPlayer::play(const std::string& name) {
  {
    std::lock_guard lock(mutex_);
    // A cue still waiting would be cut off at once by this one anyway.
    request_ = Request{true, name};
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

DeviceFormat SoundPlayer::device_format() const {
  std::lock_guard lock(mutex_);
  return open_ ? device_format_ : DeviceFormat{};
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
      if (sounding()) {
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
  lock.lock();
  finished_ = true;
  handled_.notify_all();
}

void SoundPlayer::handle(const Request& request) {
  if (request.play) {
    start_cue(request.name);
  } else if (open_device()) {
    quiet_at_ = Clock::now() + idle_close_;
  }
}

void SoundPlayer::start_cue(const std::string& name) {
  // Opened once, and never a pipe or a device put in a cue's place.
  RegularFile cue(name);
  if (!cue) return;
  const struct stat& st = cue.status();
  if (static_cast<std::uintmax_t>(st.st_size) > kLargestFile) return;
  const FileIdentity file{st.st_dev, st.st_ino, st.st_size,
                          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
  if (!open_device()) return;
  Samples samples = cue_samples(name, file, cue);
  if (!samples || samples->empty()) return;

  const auto length = std::chrono::duration<double>(static_cast<double>(samples->size()) / bytes_per_second_);
  swap_playing(std::move(samples));  // the old cue's samples, if let go, go here, off the device's thread
  quiet_at_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(length) + idle_close_;
}

// The decoded cue for this version of the file: the kept one, or a new one
// read, checked and decoded now.
SoundPlayer::Samples SoundPlayer::cue_samples(const std::string& name, const FileIdentity& file, RegularFile& cue) {
  auto entry = kept_.find(name);
  if (entry != kept_.end() && entry->second.file == file) {
    entry->second.last_use = ++uses_;
    return entry->second.samples;
  }

  const auto read = cue.whole(kLargestFile);
  if (!read) return nullptr;
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(read->data()), read->size());
  const auto header = read_cue_header(bytes);
  if (!header || decoded_bytes(*header, decoded_for_) > kLongestCue) return nullptr;
  {
    std::lock_guard lock(mutex_);
    ++decodes_;
  }
  auto decoded = decode_cue(bytes, *header, decoded_for_);
  if (!decoded) return nullptr;
  auto samples = std::make_shared<const std::vector<std::uint8_t>>(std::move(*decoded));
  keep(name, file, samples);
  return samples;
}

// Keeps a decoded cue in place of an older version, letting the least
// recently played ones go while the kept cues would grow past their bound.
void SoundPlayer::keep(const std::string& name, const FileIdentity& file, const Samples& samples) {
  if (auto old = kept_.find(name); old != kept_.end()) forget(old);
  std::size_t total = kept_bytes();
  while (!kept_.empty() && total + samples->size() > kKeptBytes) {
    auto oldest = kept_.begin();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->second.last_use < oldest->second.last_use) oldest = it;
    }
    forget(oldest);
    total = kept_bytes();
  }
  kept_[name] = Kept{file, samples, ++uses_};
  std::lock_guard lock(mutex_);
  kept_bytes_ += samples->size();
}

// A cue that sounds still holds its samples; they go when it ends or is cut.
void SoundPlayer::forget(std::map<std::string, Kept>::iterator entry) {
  {
    std::lock_guard lock(mutex_);
    kept_bytes_ -= entry->second.samples->size();
  }
  kept_.erase(entry);
}

// The device's thread: copies the cue on from where it was, then silence.
void SoundPlayer::fill(void* player, std::uint8_t* stream, int length) {
  Playing& playing = static_cast<SoundPlayer*>(player)->playing_;
  const auto wanted = static_cast<std::size_t>(std::max(0, length));
  std::size_t copied = 0;
  if (playing.samples) {
    copied = std::min(wanted, playing.samples->size() - playing.at);
    std::memcpy(stream, playing.samples->data() + playing.at, copied);
    playing.at += copied;
  }
  std::memset(stream + copied, 0, wanted - copied);  // signed samples: zero is silence
}

SoundPlayer::Samples SoundPlayer::swap_playing(Samples samples) {
  SDL_LockAudioDevice(device_);
  std::swap(playing_.samples, samples);
  playing_.at = 0;
  SDL_UnlockAudioDevice(device_);
  return samples;
}

bool SoundPlayer::sounding() {
  SDL_LockAudioDevice(device_);
  const bool sounding = playing_.samples && playing_.at < playing_.samples->size();
  SDL_UnlockAudioDevice(device_);
  return sounding;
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
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, pipewire_configured() ? kDriverOrder : kDriverOrderWithoutPipeWire,
                            SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kAppName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, kStreamRole);
  }

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = kOutputChannels;
  want.samples = kBufferFrames;
  want.callback = fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // Without a device the subsystem would only keep watching for one.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const DeviceFormat device{have.freq, have.format, have.channels};
  // Kept cues hold samples in the device's format; another format needs others.
  if (device != decoded_for_) {
    while (!kept_.empty()) forget(kept_.begin());
    decoded_for_ = device;
  }
  bytes_per_second_ = std::max(1, have.freq * have.channels * static_cast<int>(SDL_AUDIO_BITSIZE(have.format) / 8));
  playing_ = {};
  SDL_PauseAudioDevice(device_, 0);
  std::lock_guard lock(mutex_);
  device_format_ = device;
  open_ = true;
  return true;
}

void SoundPlayer::close_device() {
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  playing_ = {};
  // Quitting the subsystem ends SDL's watch for devices coming and going.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard lock(mutex_);
  open_ = false;
}

void SoundPlayer::shut_down() {
  if (has_audio()) close_device();
  while (!kept_.empty()) forget(kept_.begin());
  if (console_quiet_) {
    SDL_LogSetOutputFunction(reinterpret_cast<SDL_LogOutputFunction>(sdl_log_), sdl_log_data_);
    restore_alsa(alsa_);
  }
}

}  // namespace zorbatrix
