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

// The same font with its letters narrowed to `percent` of their width and
// its height and line spacing kept, for captions whose longest text would
// not fit their label otherwise.
QFont narrowed(QFont font, int percent);

// How far below the label's top a caption's first line must start so that
// its baseline lies where the classic face would put it: the stand-in for
// "Arial Black" has a much smaller ascent.
int baseline_drop(const QFont& font);

// `font` as it is, or narrowed just enough for `text` to fit `width` pixels:
// a long caption is squeezed rather than cut, a short one keeps its face.
QFont fitted(const QFont& font, const QString& text, int width);

}  // namespace zorbatrix
