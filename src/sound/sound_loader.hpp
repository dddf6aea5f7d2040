#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace zorbatrix {

// The game's side of the sound module: loads it on a thread of its own the
// first time sound is wanted, so neither the start of the game nor a click
// waits for the sound libraries, then hands the cues on to it. A module that
// cannot be loaded means silence.
class SoundLoader {
 public:
  // The longest the end of the game waits for the sound: loading the module
  // and stopping the player together.
  static constexpr std::chrono::milliseconds kLongestStop{500};

  SoundLoader();
  ~SoundLoader();

  SoundLoader(const SoundLoader&) = delete;
  SoundLoader& operator=(const SoundLoader&) = delete;

  void play(const std::string& cue);
  // Loads the module and opens the device ahead of the first cue; only the
  // first call does anything.
  void warm_up();

  // Ends the sound, waiting at most `guard`; false when a thread of it is
  // still busy (stuck in the sound system, say), and is left to the end of
  // the process. Cues asked for later are not played.
  bool stop(std::chrono::milliseconds guard = kLongestStop);

 private:
  struct State;
  void start_loading();

  std::shared_ptr<State> state_;  // shared with the loading thread, which may outlive us
  std::thread loader_;
  bool stopped_ = false;
  bool let_go_ = true;  // what stop() found
};

}  // namespace zorbatrix
