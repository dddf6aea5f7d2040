#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "sound/wav_cue.hpp"

namespace zorbatrix {

class RegularFile;

// Plays the game's short cues through an SDL2 audio device.
//
// Sound is a nicety: when there is no audio device, or a cue file is missing
// or cannot be decoded, the player stays silent and the game goes on. It
// never throws and never writes to the console.
//
// All the work happens on a thread of the player's own, so a caller never
// waits for a device or a file. The device is opened for the first cue and
// closed again a short while after the last one has sounded: an open device
// mixes silence all the time, and SDL's audio subsystem watches for devices
// coming and going, both of which would wake the machine while the game sits
// idle. Each cue file is decoded once, to the device's format, and kept until
// it changes on disk.
class SoundPlayer {
 public:
  // The samples asked of the device: SDL converts them to whatever the
  // hardware takes, so the kept cues always fit.
  static constexpr int kOutputRate = 44100;
  static constexpr int kOutputChannels = 2;
  // How long the device stays open after the last cue has ended.
  static constexpr std::chrono::milliseconds kIdleClose{5000};
  // A cue file larger than this is silence; the game's cues are a few
  // hundred kilobytes.
  static constexpr std::uintmax_t kLargestFile = std::uintmax_t{10} * 1024 * 1024;
  // The longest a decoded cue may be, in bytes of device samples: about a
  // minute and a half. Worked out from the header before decoding, since a
  // small file of low-rate samples decodes to a large one.
  static constexpr std::uint64_t kLongestCue = std::uint64_t{16} * 1024 * 1024;
  // Decoded cues kept at most, in bytes of device samples.
  static constexpr std::size_t kKeptBytes = std::size_t{32} * 1024 * 1024;

  // Starts the player's thread; opens nothing yet. SDL_AUDIODRIVER in the
  // environment is respected.
  explicit SoundPlayer(std::chrono::milliseconds idle_close = kIdleClose);
  ~SoundPlayer();
  // Asks the player's thread to end and waits for it at most `guard`;
  // false when it is still busy (stuck in the sound system, say).
  bool stop(std::chrono::milliseconds guard);

  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays a cue by bare file name, relative to the current working directory,
  // and returns at once. Cues share a single channel: a new cue stops the
  // one still sounding. A cue that cannot be played leaves the current one be.
  void play(const std::string& name);
  // Opens the device ahead of the first cue, so that cue is not late.
  void warm_up();

  // What the player's thread has done, for tests and measurements.
  // Returns once every request made so far has been handled.
  void settle();
  // Returns once the device is closed, or false when `guard` ran out first.
  bool wait_until_closed(std::chrono::milliseconds guard);
  // Whether an audio device is open now.
  bool has_audio() const;
  // How many times a cue file was read and decoded.
  int decodes() const;
  // Bytes of decoded cues kept.
  std::size_t kept_bytes() const;
  // The samples the open device takes; zeros while none is open.
  DeviceFormat device_format() const;

 private:
  // What tells one version of a file from another.
  struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t mtime_ns = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
  };
  using Samples = std::shared_ptr<const std::vector<std::uint8_t>>;
  struct Kept {
    FileIdentity file;
    Samples samples;
    std::uint64_t last_use = 0;
  };
  // What the device's callback plays from; changed under the device's lock.
  struct Playing {
    Samples samples;
    std::size_t at = 0;
  };
  struct Request {
    bool play = false;  // else: only open the device
    std::string name;
  };

  void run();
  void handle(const Request& request);
  void start_cue(const std::string& name);
  Samples cue_samples(const std::string& name, const FileIdentity& file, RegularFile& cue);
  void keep(const std::string& name, const FileIdentity& file, const Samples& samples);
  void forget(std::map<std::string, Kept>::iterator entry);
  static void fill(void* player, std::uint8_t* stream, int length);
  // Puts these samples on the device in place of the ones sounding; returns the old.
  Samples swap_playing(Samples samples);
  bool sounding();
  bool open_device();
  void close_device();
  void shut_down();

  const std::chrono::milliseconds idle_close_;

  // Shared with the callers' thread.
  mutable std::mutex mutex_;
  std::condition_variable wake_;     // a request came, or the player is ending
  std::condition_variable handled_;  // a request was handled, or the device closed
  std::optional<Request> request_;   // the newest one not yet handled
  bool busy_ = false;
  bool stopping_ = false;
  bool finished_ = false;  // the thread has shut the device and ends
  bool open_ = false;
  DeviceFormat device_format_;
  int decodes_ = 0;
  std::size_t kept_bytes_ = 0;

  // The player's thread only.
  bool console_quiet_ = false;
  void* alsa_ = nullptr;         // libasound handle, held while its error handler is ours
  void (*sdl_log_)() = nullptr;  // SDL's log output as it was before us, put back at the end
  void* sdl_log_data_ = nullptr;
  std::uint32_t device_ = 0;  // SDL's id of the open device
  DeviceFormat decoded_for_;  // the device format the kept cues hold
  int bytes_per_second_ = 0;
  Playing playing_;
  std::map<std::string, Kept> kept_;
  std::uint64_t uses_ = 0;
  std::chrono::steady_clock::time_point quiet_at_;  // the last cue is over, and the grace with it

  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace zorbatrix
