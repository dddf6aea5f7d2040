#include "sound/sound_loader.hpp"

#include <dlfcn.h>

#include <filesystem>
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

}  // namespace

SoundLoader::SoundLoader() = default;

SoundLoader::~SoundLoader() {
  if (loader_.joinable()) loader_.join();
  // The module stays loaded: its libraries may keep threads and exit
  // handlers of their own until the process ends.
  if (module_) module_->destroy(module_->player);
}

void SoundLoader::play(const std::string& cue) {
  std::lock_guard lock(mutex_);
  if (module_) {
    module_->play(module_->player, cue.c_str());
    return;
  }
  cue_ = cue;  // an older waiting cue would be cut off by this one at once
  start_loading();
}

void SoundLoader::warm_up() {
  std::lock_guard lock(mutex_);
  if (warm_) return;  // once: later the device opens with each cue as needed
  warm_ = true;
  if (module_) {
    module_->warm_up(module_->player);
    return;
  }
  start_loading();
}

void SoundLoader::start_loading() {
  if (loading_) return;
  loading_ = true;
  try {
    loader_ = std::thread([this] { load(); });
  } catch (const std::system_error&) {
    loading_ = false;  // no thread to be had now: the next cue tries again
  }
}

void SoundLoader::load() {
  void* module = open_module();
  Module loaded;
  if (module != nullptr) {
    auto create = symbol<void* (*)() noexcept>(module, "zorbatrix_sound_create");
    loaded.play = symbol<decltype(loaded.play)>(module, "zorbatrix_sound_play");
    loaded.warm_up = symbol<decltype(loaded.warm_up)>(module, "zorbatrix_sound_warm_up");
    loaded.destroy = symbol<decltype(loaded.destroy)>(module, "zorbatrix_sound_destroy");
    if (create && loaded.play && loaded.warm_up && loaded.destroy) loaded.player = create();
  }
  if (loaded.player == nullptr) return;  // stays silent; loading_ keeps it from trying again

  std::lock_guard lock(mutex_);
  module_ = loaded;
  if (cue_) {
    module_->play(module_->player, cue_->c_str());
  } else if (warm_) {
    module_->warm_up(module_->player);
  }
  cue_.reset();
}

}  // namespace zorbatrix
