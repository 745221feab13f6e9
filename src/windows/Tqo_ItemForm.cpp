#include "windows/Tqo_ItemForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/InventoryWindowHooks.h"
#include "world/Tqo_Role.h"

Tqo_ItemForm* ItemForm = nullptr;

void Tqo_ItemForm::UpdateBagLayout() {
  const bool belt = Role && Role->CheckItemCount(kBeltBagItem, 0, 1);
  LayoutPicture = belt ? "Nfrm004" : "frm004";
  LayoutByte = belt ? 1 : 2;
  ApplyBagLayout(LayoutByte);
}

void Tqo_ItemForm::UpdateExtraBagFlag() { ExtraBagFlag = Role && Role->SlotCountOfItem(kExtraBagItem) > 0 ? 1 : 0; }

void Tqo_ItemForm::RefreshScrollRange() {
  const uint16_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if ((map == 1750 || map == 1751) && (CurrentTab == 3 || CurrentTab == 4)) CurrentTab = 1;
  for (int32_t bag = 1; bag <= 4; ++bag) {
    const int32_t held = Role ? Role->Bags[static_cast<size_t>(bag)].Length : 0;
    const auto i = static_cast<size_t>(bag);
    LastFirstRow[i] = std::max(0, (held + 4) / 5 - 1);
    FirstRow[i] = std::min(FirstRow[i], LastFirstRow[i]);
  }
}

void InstallInventoryWindowHooks() {
  InventoryWindowHooks.ApplyBeltBagLayout.Set([] {
    if (!ItemForm) return;
    ItemForm->LayoutPicture = "Nfrm004";
    ItemForm->LayoutByte = 1;
    ItemForm->ApplyBagLayout(1);
  });
  InventoryWindowHooks.ApplyNormalLayout.Set([] {
    if (!ItemForm) return;
    ItemForm->LayoutPicture = "frm004";
    ItemForm->LayoutByte = 2;
    ItemForm->ApplyBagLayout(2);
  });
  // Without the window no instance is selected: no special item matches.
  Tqo_Role::SelectedItemHook = [](uint16_t& itemId, int16_t& extra, uint8_t& key) {
    itemId = ItemForm ? ItemForm->SelectedItemId : 0;
    extra = ItemForm ? ItemForm->SelectedExtra : 0;
    key = ItemForm ? ItemForm->SelectedKey : 0;
  };
  StageLifetime().Record("inventory window hooks", nullptr, [](void*) {
    InventoryWindowHooks.ApplyBeltBagLayout.Clear();
    InventoryWindowHooks.ApplyNormalLayout.Clear();
    Tqo_Role::SelectedItemHook = nullptr;
  });
}
