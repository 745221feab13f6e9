#include "sea/windows/TDru_MainSelForm.h"

#include "core/Lifetime.h"
#include "scene/NpcServiceHooks.h"
#include "ui/StageWindows.h"

TDru_MainSelForm* Dru_MainSelForm = nullptr;

void TDru_MainSelForm::Fill(const std::string& text) {
  FillText = text;
  ShowWith("Fill", {First, Second});
}

std::string TDru_MainSelForm::EquipmentName(uint8_t code) const {
  for (const TShipItem& item : ShipItems)
    if (item.Code == code) return item.Name;
  return std::string();
}

void InstallShipWindowHooks() {
  FreeGlobal(&ShipWindowHooks);
  ShipWindowHooks.OpenMainSel.Set([](int32_t first, int32_t second) {
    if (!Dru_MainSelForm) CreateGlobalWindow(Dru_MainSelForm, "Dru_MainSelForm", false, first, second)->Fill("");
  });
  StageLifetime().Record("ShipWindowHooks", &ShipWindowHooks,
                         [](void* hooks) { static_cast<TShipWindowHooks*>(hooks)->Clear(); });
}
