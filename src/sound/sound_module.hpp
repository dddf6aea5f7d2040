#pragma once

// The entry points of the sound module (zorbatrix-sound.so), looked up by
// name when the game loads it.
#define ZORBATRIX_SOUND_ENTRY __attribute__((visibility("default")))

extern "C" {
ZORBATRIX_SOUND_ENTRY void* zorbatrix_sound_create() noexcept;
ZORBATRIX_SOUND_ENTRY void zorbatrix_sound_play(void* player, const char* cue) noexcept;
ZORBATRIX_SOUND_ENTRY void zorbatrix_sound_warm_up(void* player) noexcept;
// Waits for the player's thread at most `guard_ms`: 1 when the player is
// gone, 0 when it was left, stuck, to the end of the process.
ZORBATRIX_SOUND_ENTRY int zorbatrix_sound_destroy(void* player, int guard_ms) noexcept;
}
