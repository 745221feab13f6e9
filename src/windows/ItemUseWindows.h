#pragma once
// The windows an item used from the shortcut bar or the inventory opens:
// the learning-point reset (the treasure dialog is windows/TDru_Treasure.h, the ghost window is
// windows/TN_DevilForm.h), the stall item window (the reward dialog is windows/events/TDru_Bonus.h,
// the slot machine windows/events/TDru_Laba.h, the card album windows/TCard_System.h, the flower and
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
#include "windows/events/TDru_Bonus.h"

// Least version: ShowModal shows and reports the confirmed flag; no points are chosen, so nothing confirms
class TClrLearnPt : public TServiceWindow {
 public:
  bool ShowModal() {
    ShowWith("ShowModal");
    return Confirmed;
  }
  bool Confirmed = false;
};


extern TClrLearnPt* ClrLearnPt;
