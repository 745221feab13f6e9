#pragma once
// The table-game windows an NPC's services open: the number lottery's
// choice and gift windows, the shark windows and the game-table lobby
// (the zodiac ball choice is windows/TFal_SelBallForm.h). Each is one
// global window of the stage, made when first opened; today each keeps
// what it was asked to show (windows/ServiceWindows.h).
#include "windows/ServiceWindows.h"

// Least version: made once and shown modally; no numbers, number pop-up or purchase
class TN_SelectNumForm : public TServiceWindow {
 public:
  // The window, made and registered when there is none.
  static TN_SelectNumForm& OpenInstance();
  // Visible, focused and modal.
  void ShowModal();
};

// The lotto exchange reads the draw number of its combo box (DrawNumber)
// and the row the player picked (StoredRow, the list row + 1).
// Least version: made once and shown modally; no gifts, draw-number box or prize rows (DrawNumber answers 0, StoredRow stays 0)
class TN_Num_Gift_Form : public TServiceWindow {
 public:
  static TN_Num_Gift_Form& OpenInstance();
  void ShowModal();
  uint16_t DrawNumber() const { return 0; }
  uint8_t StoredRow = 0;
};

// Least version: shown; no shark care
class TFal_SharkMenu : public TServiceWindow {};

// Least version: Show records and shows; no race
class TFal_SharkRaceMenu : public TServiceWindow {
 public:
  void Show(const std::string& data) { ShowWith("Show" + std::string(data.empty() ? "" : " data")); }
};

// The shark-race room's member window: while it is visible the shortcut
// bar and the window-opening system buttons hold still.
// Least version: shown; no members are listed
class TFal_SmallMenu : public TServiceWindow {};

// Whether the shark-race room window or its member window is visible.
bool SharkRaceWindowsVisible();

// The game-table lobby (the recreation hall): while it exists the command
// panel holds back most commands and the services see the hall open.
// Least version: nothing creates it yet; no tables or lobby content
class TDru_Casino : public TServiceWindow {};

extern TDru_Casino* Dru_Casino;
extern TN_SelectNumForm* SelectNumForm;
extern TN_Num_Gift_Form* Num_Gift_Form;
extern TFal_SharkMenu* SharkMenu;
extern TFal_SharkRaceMenu* SharkRaceMenu;
extern TFal_SmallMenu* SmallMenu;

// Sets TableGameWindowHooks (the NPC services' steps) to these windows,
// cleared when the stage ends.
void InstallTableGameWindowHooks();
