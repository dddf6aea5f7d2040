#pragma once

#include <QString>
#include <array>

// Every control's name, in one table. The names are data, not code: they
// reach the desktop's accessibility bus as each control's id, and UI
// automation, the screen-reader tests and players' scripts find controls by
// them, so they stay as they are whatever the code calls the widget.
namespace zorbatrix::control_name {

// The main window.
inline constexpr const char* kWindow = "Form1";
inline constexpr const char* kBallTemplate = "pcred(0)";  // hidden: ball 0, the one the others are made after
inline constexpr const char* kWorth = "lblcur";           // what the selected group is worth
inline constexpr const char* kScore = "lblscore";
inline constexpr const char* kTableNames = "Label1";
inline constexpr const char* kTableScores = "Label2";
inline constexpr const char* kTableRanks = "Label3";
inline constexpr const char* kTableList = "List1";  // hidden: every entry of the high-score table
// What a screen reader reads in place of the three columns: the table, row by row.
inline constexpr const char* kTableRows = "HighScores";
inline QString table_row(int rank) { return QString("HighScores(%1)").arg(rank); }
inline constexpr const char* kSponsorAddress = "lblreclame(0)";
inline constexpr const char* kField = "picfield";
inline constexpr const char* kColourMap = "Picture1";  // hidden: the colour map's place
inline constexpr const char* kBombHolder = "pcbom";    // hidden: holds the bomb's picture
inline constexpr const char* kTicker = "Timer1";

// The start screen, on the field.
inline constexpr const char* kTitle = "Label7";
inline constexpr const char* kVisitCaption = "Label6";
inline constexpr const char* kBanner = "picReclame";
inline constexpr const char* kBannerAddress = "lblreclame(1)";

// The pop-up menu: "Game" on the window, the commands on the panel.
inline constexpr const char* kMenuTitle = "Menu(0)";  // "Game"
inline constexpr const char* kMenuPanel = "popmenu";
inline constexpr const char* kMenuLine = "Line1";
inline QString menu_item(int item) { return QString("Menu(%1)").arg(item); }  // 0 is "Game"
inline bool is_menu_item(const QString& name) { return name.startsWith("Menu("); }

// The game-over panel and its name entry.
inline constexpr const char* kGameOver = "Picture3";
inline constexpr const char* kGameOverTitle = "Label4";
inline constexpr const char* kOkButton = "Command2(0)";
inline constexpr const char* kNameEntry = "pichiscore";
inline constexpr const char* kNamePrompt = "Label5(0)";
inline constexpr const char* kNameField = "Text1";

// The How-to-play window and its text.
inline constexpr const char* kHowToPlay = "HowToPlay";
inline constexpr const char* kHowToPlayText = "HowToPlayText";

// The boxes that tell how the player's entry was saved, and the one that
// says no web browser could be started.
inline constexpr const char* kSaveKept = "SaveKept";
inline constexpr const char* kSaveFailed = "SaveFailure";
inline constexpr const char* kSaved = "SaveDone";
inline constexpr const char* kNoBrowser = "NoBrowser";

// A ball on the field, numbered from 1.
inline QString ball(int index) { return QString("pcred(%1)").arg(index); }

// The About window.
inline constexpr const char* kAboutWindow = "Form2";
inline constexpr const char* kAboutTitle = "Label1";
inline constexpr const char* kAboutDedicationHeading = "Label3";
inline constexpr const char* kAboutSponsorHeading = "Label4";
inline constexpr const char* kAboutDedication = "Label2(0)";
inline constexpr const char* kAboutDedicationShadow = "Label2(1)";
inline constexpr const char* kAboutFreeware = "Label6";
inline constexpr const char* kAboutVersion = "Label7";
inline constexpr const char* kAboutBanner = "Picture1(1)";
inline constexpr const char* kAboutBannerAddress = "Label5(1)";

// The main window's own controls back to front: the labels behind, the
// panels in front of them, the last in front of all. Each view makes its
// controls where it likes; the window stacks them in this order.
inline constexpr std::array kWindowBackToFront = {kBallTemplate, kWorth,      kScore,          kTableNames, kMenuTitle,
                                                  kTableScores,  kTableRanks, kSponsorAddress, kField,      kColourMap,
                                                  kMenuPanel,    kTableList,  kGameOver,       kBombHolder};

}  // namespace zorbatrix::control_name
