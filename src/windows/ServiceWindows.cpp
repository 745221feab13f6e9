#include "windows/ServiceWindows.h"

#include "core/Lifetime.h"
#include "ui/Tqo_MenuHandler.h"

TDru_billboard* Dru_billboard = nullptr;
LBW_DelSKillForm* DelSKillForm = nullptr;
LBW_LotteryHandle* LotteryHandle = nullptr;
TZil_ZoneStoreResForm* Zil_ZoneStoreResForm = nullptr;
Trov_Pop_5* Rov_Pop_5 = nullptr;
Trov_NpcRaceForm* NpcRaceForm = nullptr;
Tqo_FactionRaceForm* FactionRaceForm = nullptr;
TEminentFight_SelectNpc* EminentFight_SelectNpc = nullptr;
TFal_Inlay* Fal_Inlay = nullptr;
Tmek_ApplyStrongBox* ApplyStrongBox = nullptr;
TRov_DotaStore* Rov_DotaStore = nullptr;
TRov_Laba_Select2* Laba_Select2 = nullptr;
TFal_LogoutStudy* LogoutStudy = nullptr;
Tmek_Game_BoardForm* Game_BoardForm = nullptr;
TDru_CartTicket* Dru_CartTicket = nullptr;
TDru_CartSchedule* Dru_CartSchedule = nullptr;
Trov_Famous_BuyItem* Famous_BuyItem = nullptr;
Trov_FamousSelNpc* FamousSelNpc = nullptr;
TDru_Laba* Dru_Laba = nullptr;
TRD_Online_Laba* RD_Online_Laba = nullptr;
LBW_BankHandle* BankHandle = nullptr;
LBW_PrizeHunterHandle* PrizeHunterHandle = nullptr;

void TServiceWindow::Record(const std::string& call, const std::vector<int32_t>& values) {
  std::string text = call;
  for (int32_t v : values) text += " " + std::to_string(v);
  Calls.push_back(std::move(text));
}

void TServiceWindow::ShowWith(const std::string& call, const std::vector<int32_t>& values) {
  Record(call, values);
  if (MenuHandler && MenuHandler->HasWindow(this)) MenuHandler->SetWindowVisible(this, true);
  else SetVisible(true);
}

void TFal_Inlay::ShowModal() {
  ShowWith("ShowModal", {Kind});
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

LBW_BankHandle& GetBankHandle() {
  if (!BankHandle) CreateGlobal(StageLifetime(), BankHandle, "BankHandle");
  return *BankHandle;
}
