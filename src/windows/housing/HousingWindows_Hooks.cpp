#include "windows/housing/HousingWindows_Hooks.h"

#include "core/Lifetime.h"
#include "windows/housing/TROV_HomeStoreForm.h"
#include "windows/housing/TROV_HomeWorkForm.h"
#include "windows/housing/Tmek_InPutForm.h"
#include "windows/housing/Tmek_OkCancelForm.h"
#include "windows/housing/Tmek_PickUpForm.h"
#include "windows/housing/Tmek_TradeAnsForm.h"
#include "windows/housing/Tmek_homeAttForm.h"
#include "world/housing/HousingWindowHooks.h"

void InstallHousingWindowHooks() {
  FreeGlobal(&HousingWindowHooks);
  HousingWindowHooks.ShowConfirmation.Set([] { ShowHousingConfirmation(); });
  HousingWindowHooks.ShowChoiceMenu.Set([] { ShowHousingChoiceMenu(); });
  HousingWindowHooks.FreeChoiceMenu.Set([] { FreeHousingChoiceMenu(); });
  HousingWindowHooks.ShowInputDialog.Set([] { ShowHousingInput(); });
  HousingWindowHooks.ShowOffer.Set([](uint16_t mapOrStreet, int32_t offerer, uint8_t plot, int32_t price) {
    ShowHousingOffer(mapOrStreet, offerer, plot, price);
  });
  HousingWindowHooks.CloseAttributeWindow.Set([] { CloseHomeAttForm(); });
  HousingWindowHooks.StartDecoration.Set([] { StartHomeDecoration(); });
  HousingWindowHooks.DecorationListChanged.Set([] { RefreshHomeDecoration(); });
  HousingWindowHooks.ShowStorage.Set(
      [](const std::vector<std::pair<uint16_t, uint16_t>>& rows) { ShowHomeStorage(rows); });
  StageLifetime().Record("HousingWindowHooks", &HousingWindowHooks,
                         [](void* hooks) { static_cast<THousingWindowHooks*>(hooks)->Clear(); });
}
