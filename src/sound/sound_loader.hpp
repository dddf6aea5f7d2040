#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zorbatrix {

// The game's side of the sound module: loads it on a thread of its own the
// first time sound is wanted, so neither the start of the game nor a click
// waits for the sound libraries, then hands the cues on to it. A module that
// cannot be loaded means silence.
class SoundLoader {
 public:
  SoundLoader();
  ~SoundLoader();

  SoundLoader(const SoundLoader&) = delete;
  SoundLoader& operator=(const SoundLoader&) = delete;

  void play(const std::string& cue);
  // Loads the module and opens the device ahead of the first cue; only the
  // first call does anything.
  void warm_up();

 private:
  struct Module {
    void* player = nullptr;
    void (*play)(void*, const char*) noexcept = nullptr;
    void (*warm_up)(void*) noexcept = nullptr;
    void (*destroy)(void*) noexcept = nullptr;
  };
  void start_loading();
  void load();

  std::mutex mutex_;
  bool loading_ = false;
  std::optional<Module> module_;    // once loaded
  std::optional<std::string> cue_;  // the newest cue asked for while loading
  bool warm_ = false;               // warming up was asked for
  std::thread loader_;
};

}  // namespace zorbatrix
