#pragma once
// The windows an item used from the shortcut bar or the inventory opens:
// the learning-point reset (the treasure dialog is windows/TDru_Treasure.h, the ghost window is windows/TN_DevilForm.h), the reward dialog, the stall
// item window (the card album is windows/TCard_System.h, the flower and
// sky-lantern windows windows/Tux_GiveFlowerForm.h and windows/Tux_AirLightForm.h, the repair
// box windows/Trov_RepairBox.h, the alchemy furnace's help window
// windows/Tmek_ExplainForm.h, the crystal refining furnace
// windows/Tmek_StoneMaker.h, the costume list windows/Tmek_CutBBInfoForm.h, the
// pet/mercenary mode choice windows/Trov_OkCancelForm.h, the card reading
// windows/TRov_ReadBeatifyCard.h, the treasure boxes windows/TZUB_Laba.h, the skill-point
// allocation window windows/Trov_DrillWugon.h, the guardian-god window
// windows/TRov_God_Angel.h, the portable service menus windows/Tmek_VIBank.h,
// windows/Tmek_VIExpress.h and windows/Tmek_VIBodyGuard.h). Each is one global window
// of the stage, made when an item first needs it (CreateGlobalWindow);
// today each keeps what it was asked (windows/ServiceWindows.h).
#include <cstdint>
#include <string>

#include "windows/ServiceWindows.h"
#include "windows/TRov_ShowBmp.h"
#include "windows/TZUB_Laba.h"

// Least version: ShowModal shows and reports the confirmed flag; no points are chosen, so nothing confirms
class TClrLearnPt : public TServiceWindow {
 public:
  bool ShowModal() {
    ShowWith("ShowModal");
    return Confirmed;
  }
  bool Confirmed = false;
};

// Least version: Open records the reward kind (and the item-action menu's title) and shows; no rewards are listed or chosen
class TDru_Bonus : public TServiceWindow {
 public:
  void Open(int32_t kind) { ShowWith("Open", {kind}); }
  // Kind 4, the item-action menu: the title is the item's name, "#@#" and
  // "(1..count)".
  void Open(int32_t kind, const std::string& title) {
    Title = title;
    ShowWith("Open", {kind});
  }
  std::string Title;
};

extern TClrLearnPt* ClrLearnPt;
extern TDru_Bonus* Dru_Bonus;
