#pragma once

// The values the game's publisher chooses: addresses, names and the like.
// Kept together here so they can be changed in one place.

namespace zorbatrix::choices {

// Opened by "Check for updates...".
inline constexpr const char* game_page = "https://zorba.example/zorbatrix/";

// The sponsor: the page opened by the banners and address labels, and the
// address as it is written on them.
inline constexpr const char* sponsor_page = "https://www.zorba.example/";
inline constexpr const char* sponsor_address = "www.zorba.example";

// The About window's dedication, quotes included.
inline constexpr const char* dedication = "\"Marieke\"";

}  // namespace zorbatrix::choices
