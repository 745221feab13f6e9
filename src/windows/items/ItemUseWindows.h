#pragma once
// The windows an item used from the shortcut bar or the inventory opens:
// the learning-point reset (the treasure dialog is windows/events/TDru_Treasure.h, the ghost window is
// windows/pets/TN_DevilForm.h), the stall item window (the reward dialog is windows/events/TDru_Bonus.h,
// the slot machine windows/rewards/TDru_Laba.h, the card album windows/rewards/TCard_System.h, the flower and
// sky-lantern windows windows/social/Tux_GiveFlowerForm.h and windows/social/Tux_AirLightForm.h, the repair
// box windows/lifeskills/Trov_RepairBox.h, the alchemy furnace's help window
// windows/lifeskills/Tmek_ExplainForm.h, the crystal refining furnace
// windows/lifeskills/Tmek_StoneMaker.h, the costume list windows/character/Tmek_CutBBInfoForm.h, the
// pet/mercenary mode choice windows/headquarters/Trov_OkCancelForm.h, the card reading
// windows/events/TRov_ReadBeatifyCard.h, the treasure boxes windows/rewards/TZUB_Laba.h, the skill-point
// allocation window windows/arts/Trov_DrillWugon.h, the guardian-god window
// windows/arts/TRov_God_Angel.h, the portable service menus windows/services/Tmek_VIBank.h,
// windows/services/Tmek_VIExpress.h and windows/services/Tmek_VIBodyGuard.h). Each is one global window
// of the stage, made when an item first needs it (CreateGlobalWindow);
// today each keeps what it was asked (windows/services/ServiceWindows.h).
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/services/ServiceWindows.h"
#include "windows/rewards/TRov_ShowBmp.h"
#include "windows/rewards/TZUB_Laba.h"
#include "windows/events/TDru_Bonus.h"

// The conversion item's question (item 48035): with one of the items
// 58182, 58265 or 63524 in bag 3 it asks "确定要转换?" (else "未持有该道具").
// Never registered or shown. The item use calls Show, reads Confirmed and
// calls Close in one step, before the player answers: the question
// belongs to no window, and its answer ([A5 01] and "开始转换", or
// "取消转换") needs no instance, so Confirmed read at once stays 0.
class TClrLearnPt : public Tqo_Form {
 public:
  // Nothing while an instance exists; else one is made and the check runs.
  static void Show();
  static void Close();
  static void Answer(bool ok);
  int32_t Count58182 = 0;
  int32_t Count58265 = 0;
  int32_t Count63524 = 0;
  uint8_t Confirmed = 0;
};


extern TClrLearnPt* ClrLearnPt;
