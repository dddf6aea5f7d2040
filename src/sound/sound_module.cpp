// The sound player as a module of its own, loaded by the game only when it
// first needs sound: SDL brings a few dozen libraries with it,
// and loading those would otherwise hold up every start of the game.
#include "sound/sound_module.hpp"
#include "sound/sound_player.hpp"

#include <chrono>
#include <cstdio>
#include <exception>

using zorbatrix::SoundPlayer;

extern "C" {

void* zorbatrix_sound_create() noexcept {
  try {
    return new SoundPlayer();
  } catch (...) {
    return nullptr;  // no thread to be had: silence
  }
}

void zorbatrix_sound_play(void* player, const char* cue) noexcept {
  try {
    static_cast<SoundPlayer*>(player)->play(cue);
  } catch (const std::exception& e) {
    // Out of memory or of locks: this cue is lost, the game plays on.
    std::fprintf(stderr, "zorbatrix: cue %s not played: %s\n", cue, e.what());
  }
}

void zorbatrix_sound_warm_up(void* player) noexcept { static_cast<SoundPlayer*>(player)->warm_up(); }

// Quitting waits on the player's thread only a moment: a thread stuck in
// the sound system is left, with its player, to the end of the process.
int zorbatrix_sound_destroy(void* player, int guard_ms) noexcept {
  auto* const cues = static_cast<SoundPlayer*>(player);
  if (!cues->stop(std::chrono::milliseconds(guard_ms))) return 0;
  delete cues;
  return 1;
}

}  // extern "C"
