#include "windows/PanelServiceWindows.h"

#include "world/Tqo_Role.h"

TDru_SendInvitation* Dru_SendInvitation = nullptr;
TN_SetBackMusicForm* SetBackMusicForm = nullptr;
Trov_Inquire_QA* Inquire_QA = nullptr;
TItem_Exchange* Item_Exchange = nullptr;
TDay_Login* Day_Login = nullptr;

bool CarriesWeddingInvitationCard() {
  constexpr uint16_t kInvitationCard = 40386;
  if (!Role) return false;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    const auto& b = Role->Bags[static_cast<size_t>(bag)];
    for (int32_t i = 0; i < b.Length && i < Tqo_Role::kBagSlots; ++i)
      if (b.Slots[static_cast<size_t>(i)].ItemId == kInvitationCard) return true;
  }
  return false;
}

