#pragma once

// The entry points of the sound module (zorbatrix-sound.so), looked up by
// name when the game loads it.
#define ZORBATRIX_SOUND_ENTRY __attribute__((visibility("default")))

extern "C" {
ZORBATRIX_SOUND_ENTRY void* zorbatrix_sound_create() noexcept;
ZORBATRIX_SOUND_ENTRY void zorbatrix_sound_play(void* player, const char* cue) noexcept;
ZORBATRIX_SOUND_ENTRY void zorbatrix_sound_warm_up(void* player) noexcept;
ZORBATRIX_SOUND_ENTRY void zorbatrix_sound_destroy(void* player) noexcept;
}
