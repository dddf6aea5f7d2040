#pragma once

#include <QFont>
#include <QStringList>

namespace zorbatrix {

// A font by the classic family name the layout was designed with ("Arial",
// "Arial Black", "MS Sans Serif"), mapped onto an installed face of the same
// build, at its point size on a 96-dpi screen so text fits its label.
QFont classic_font(const char* family, double points, bool bold = false, bool italic = false);

// The font of controls that set none: "MS Sans Serif" 8.25 pt.
QFont default_font();

}  // namespace zorbatrix
