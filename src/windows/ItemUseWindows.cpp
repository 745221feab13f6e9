#include "windows/ItemUseWindows.h"

#include "ui/Tqo_MenuHandler.h"

TRov_ReadBeatifyCard* ReadBeatifyCard = nullptr;
Tux_GiveFlowerForm* GiveFlowerForm = nullptr;
Tux_AirLightForm* AirLightForm = nullptr;
TN_DevilForm* DevilForm = nullptr;
TClrLearnPt* ClrLearnPt = nullptr;
TDru_Bonus* Dru_Bonus = nullptr;
TRov_ShowBmp* Rov_ShowBmp = nullptr;
Tmek_ExplainForm* ExplainForm = nullptr;
TN_StallInOutItemForm* StallInOutItemForm = nullptr;
Trov_OkCancelForm* rov_OkCancelForm = nullptr;
TCard_System* Card_System = nullptr;
Trov_DrillWugon* rov_DrillWugon = nullptr;

void TN_StallInOutItemForm::ShowModal() {
  ShowWith("ShowModal");
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
}
