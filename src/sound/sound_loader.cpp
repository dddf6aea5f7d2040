#include "sound/sound_loader.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

namespace zorbatrix {

namespace {

constexpr const char* kModuleName = "zorbatrix-sound.so";

// Always beside the program, in the build tree and installed alike; never
// looked up by a search path the environment could bend.
std::filesystem::path module_path() {
  std::error_code ec;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return program.parent_path() / kModuleName;
}

void* open_module() { return dlopen(module_path().c_str(), RTLD_NOW | RTLD_LOCAL); }

template <class F>
F symbol(void* module, const char* name) {
  return reinterpret_cast<F>(dlsym(module, name));
}

struct Module {
  void* player = nullptr;
  void (*play)(void*, const char*) noexcept = nullptr;
  void (*warm_up)(void*) noexcept = nullptr;
  int (*destroy)(void*, int) noexcept = nullptr;
};

}  // namespace

struct SoundLoader::State {
  std::mutex mutex;
  std::condition_variable finished;
  bool loading = false;            // asked for; stays so after a failure, so it is tried once
  bool done = false;               // the loading thread has finished
  bool ending = false;             // stop() was called: nothing more is played
  std::optional<Module> module;    // once loaded
  std::optional<std::string> cue;  // the newest cue asked for while loading
  bool warm = false;               // warming up was asked for

  void load();
};

SoundLoader::SoundLoader() : state_(std::make_shared<State>()) {}

SoundLoader::~SoundLoader() {
  stop();
  // A loading thread still busy keeps the state it shares alive itself.
  if (loader_.joinable()) {
    if (let_go_) {
      loader_.join();
    } else {
      loader_.detach();
    }
  }
}

bool SoundLoader::stop(std::chrono::milliseconds guard) {
  State& state = *state_;  // one reference: a check of state.module then holds for its use
  if (stopped_) return let_go_;
  stopped_ = true;
  const auto until = std::chrono::steady_clock::now() + guard;
  std::unique_lock lock(state.mutex);
  state.ending = true;
  if (state.loading && !state.finished.wait_until(lock, until, [&state] { return state.done; })) {
    let_go_ = false;
    return false;
  }
  if (state.module) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    // The module stays loaded: its libraries may keep threads and exit
    // handlers of their own until the process ends.
    let_go_ = state.module->destroy(state.module->player, static_cast<int>(std::max<long long>(0, left.count()))) != 0;
    state.module.reset();
  }
  return let_go_;
}

void SoundLoader::play(const std::string& cue) {
  State& state = *state_;  // one reference: a check of state.module then holds for its use
  std::lock_guard lock(state.mutex);
  if (state.ending) return;
  if (state.module) {
    state.module->play(state.module->player, cue.c_str());
    return;
  }
  state.cue = cue;  // an older waiting cue would be cut off by this one at once
  start_loading();
}

void SoundLoader::warm_up() {
  State& state = *state_;  // one reference: a check of state.module then holds for its use
  std::lock_guard lock(state.mutex);
  if (state.warm || state.ending) return;  // once: later the device opens with each cue as needed
  state.warm = true;
  if (state.module) {
    state.module->warm_up(state.module->player);
    return;
  }
  start_loading();
}

// With the state's lock held.
void SoundLoader::start_loading() {
  if (state_->loading) return;
  state_->loading = true;
  try {
    loader_ = std::thread([state = state_] { state->load(); });
  } catch (const std::system_error&) {
    state_->loading = false;  // no thread to be had now: the next cue tries again
  }
}

void SoundLoader::State::load() {
  void* handle = open_module();
  Module loaded;
  if (handle != nullptr) {
    auto create = symbol<void* (*)() noexcept>(handle, "zorbatrix_sound_create");
    loaded.play = symbol<decltype(loaded.play)>(handle, "zorbatrix_sound_play");
    loaded.warm_up = symbol<decltype(loaded.warm_up)>(handle, "zorbatrix_sound_warm_up");
    loaded.destroy = symbol<decltype(loaded.destroy)>(handle, "zorbatrix_sound_destroy");
    if (create && loaded.play && loaded.warm_up && loaded.destroy) loaded.player = create();
  }

  std::lock_guard lock(mutex);
  done = true;
  finished.notify_all();
  if (loaded.player == nullptr) return;  // stays silent; `loading` keeps it from trying again
  module = loaded;
  if (ending) return;  // stop() lets the player go
  if (cue) {
    module->play(module->player, cue->c_str());
  } else if (warm) {
    module->warm_up(module->player);
  }
  cue.reset();
}

}  // namespace zorbatrix
