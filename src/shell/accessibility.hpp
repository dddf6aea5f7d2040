#pragma once

class QWidget;

// The game's controls as assistive technology (screen readers, UI
// automation through AT-SPI) sees them: labels by their text, balls by
// their colour with a selected state and a press action, the menu entries
// as menu items. The description of every control is its control name
// (`lblscore`, `pcred(17)`, `Menu(1)`), so automation can find any control.
namespace zorbatrix::accessibility {

// Makes the game's own controls known to Qt's accessibility and describes
// every control `window` holds now by its name; call once the controls exist.
void expose(QWidget* window);

// The name field is named by the label above it.
void name_after(QWidget* field, QWidget* label);

// `panel` is announced as an alert, named by `heading`, whenever it appears.
void announce_when_shown(QWidget* panel, QWidget* heading);

}  // namespace zorbatrix::accessibility
