#include "windows/ServiceWindows.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Tqo_WugonRaceForm.h"
#include "world/Tqo_Role.h"

Trov_Pop_5* Rov_Pop_5 = nullptr;
TEminentFight_SelectNpc* EminentFight_SelectNpc = nullptr;
TRov_DotaStore* Rov_DotaStore = nullptr;
Tmek_Game_BoardForm* Game_BoardForm = nullptr;
Trov_Famous_BuyItem* Famous_BuyItem = nullptr;
Trov_FamousSelNpc* FamousSelNpc = nullptr;
TDru_Laba* Dru_Laba = nullptr;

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

void Trov_Pop_5::PressRow(int32_t row) {
  if (row < 1 || row > 3 || (Kind != kHistoryMenu && Kind != kRaceMenu)) return;
  if (Kind == kHistoryMenu) {
    if (Role) Role->HistoryDivision = static_cast<uint8_t>(row);
    if (MsgSender) MsgSender->SendFamily9B(4, std::string{0, 0, static_cast<char>(row)});
  } else {
    GlobalWindowOnce(WugonRaceForm, "WugonRaceForm").Show(row);
  }
  WithdrawWindow(this);
  if (Rov_Pop_5 == this) FreeGlobalLater(Rov_Pop_5);
}

