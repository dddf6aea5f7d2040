#pragma once

#include <QString>

class QWidget;

// The game's controls as assistive technology (screen readers, UI
// automation through AT-SPI) sees them: labels by their text, balls by
// their colour with a selected state and a press action, the menu entries
// as menu items. Every control carries its control name (`lblscore`,
// `pcred(17)`, `Menu(1)`) as the object attribute "id", so automation can
// find any control; a screen reader does not read it out.
namespace zorbatrix::accessibility {

// Makes the game's own controls and their control names known to the
// desktop's accessibility; call once the controls exist.
void expose(QWidget* window);

// How a screen reader reads a SpokenItem: a list, or one item of it, named
// by its accessible name.
enum class ReadAs { List, ListItem };
void read_as(QWidget* widget, ReadAs role);

// Drawn for the eye only: a screen reader skips it, for something else
// reads the same out better.
void drawn_only(QWidget* widget);

// Renames a control for a screen reader only when the name changes: Qt tells
// assistive technology of every rename, and the views rename on every redraw.
void rename(QWidget* control, const QString& name);

// `panel` is announced as an alert, named by `heading`, whenever it appears.
void announce_when_shown(QWidget* panel, QWidget* heading);

}  // namespace zorbatrix::accessibility
