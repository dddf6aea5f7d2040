#pragma once

#include "common/twips.hpp"

// Where the main window puts what every part of the game must agree on: its
// size, the field's place and size, and the backdrop behind them. In twips,
// as the window is laid out.
namespace zorbatrix {

struct Size {
  int width = 0;
  int height = 0;
};

// The window's client area: 729 x 603 pixels.
inline constexpr Size kClientSize{10935, 9045};

// The backdrop is drawn two rows taller than the client area, 729 x 605
// pixels; the window shows its top 603 rows and the bottom two never show.
inline constexpr Size kBackdropSize{10935, 9075};
static_assert(kBackdropSize.width == kClientSize.width && kBackdropSize.height >= kClientSize.height,
              "the backdrop must cover the whole client area");

// The field the balls stand on, and where the window places it.
inline constexpr Size kFieldSize{7485, 8145};
inline constexpr int kFieldLeft = 360;
inline constexpr int kFieldTop = 600;

// A control's rectangle in its container, in twips.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Every control of the main window, where it stands in its container (the
// window, the field, a panel's client area), in one table. The window scales
// the whole of it as one (shell/views/layout_scale.hpp).
namespace layout {

// In the window.
inline constexpr TwipsRect kField{kFieldLeft, kFieldTop, kFieldSize.width, kFieldSize.height};
inline constexpr TwipsRect kSponsorAddress{8160, 0, 2655, 375};
inline constexpr TwipsRect kWorth{8160, 780, 2355, 435};
inline constexpr TwipsRect kScore{8280, 1140, 2175, 735};
inline constexpr TwipsRect kTableRanks{8220, 5520, 315, 3195};
inline constexpr TwipsRect kTableNames{8520, 5520, 1455, 3195};
inline constexpr TwipsRect kTableScores{9900, 5520, 615, 3195};
// From the left of the ranks to the right of the scores: one row a line.
inline constexpr TwipsRect kTableRows{8220, 5520, 10515 - 8220, 3195};
inline constexpr TwipsRect kTableList{7860, 8700, 2655, 255};
inline constexpr TwipsRect kMenuTitle{120, 45, 615, 195};
inline constexpr int kMenuOpenHeight = 1335;  // the menu's panel fully open
inline constexpr TwipsRect kMenuPanel{80, 240, 2235, kMenuOpenHeight};
inline constexpr TwipsRect kGameOver{300, 1920, 7515, 3435};
// Never shown: they hold pictures and the colour map's place.
inline constexpr TwipsRect kBallTemplate{7080, 0, 0, 0};  // a ball's size

inline constexpr TwipsRect kBombHolder{8280, 60, 795, 795};
inline constexpr TwipsRect kColourMapPlace{11100, 420, 0, 0};  // the colour map's size

// On the field.
inline constexpr TwipsRect kTitle{0, 0, 7335, 1215};
inline constexpr TwipsRect kVisitCaption{240, 6720, 1515, 255};
inline constexpr TwipsRect kBanner{240, 6960, 7020, 900};
// On the banner.
inline constexpr TwipsRect kBannerAddress{0, 540, 6975, 375};

// In the menu's panel: an item at each command's own height, and the line
// above "Exit".
inline constexpr int kMenuItemLeft = 60, kMenuItemWidth = 2115, kMenuItemHeight = 195;
inline constexpr int kMenuLineLeft = 60, kMenuLineRight = 2160, kMenuLineTop = 960;

// In the game-over panel, and in its name entry.
inline constexpr TwipsRect kGameOverTitle{0, -180, 7395, 1455};
inline constexpr TwipsRect kOkButton{3000, 2460, 1815, 495};
inline constexpr TwipsRect kNameEntry{960, 1320, 6015, 1035};
inline constexpr TwipsRect kNamePrompt{780, 120, 4395, 255};
inline constexpr TwipsRect kNameField{780, 360, 4395, 615};

}  // namespace layout

}  // namespace zorbatrix
