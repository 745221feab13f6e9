// The command panel's gun list: the guns that take bullets in the own bags,
// one line each in the shared list dialog; a chosen line opens the gun
// loading window for that gun.
#include <string>

#include "windows/commands/PanelLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tmek_GunBulletLoaded.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace command_form_gun_list {

constexpr uint16_t kFirstGun = 14901, kLastGun = 14908;
constexpr int32_t kLastBag = 3;
constexpr int32_t kLeft = 300, kTop = 200, kWidth = 133, kHeight = 194;
constexpr int32_t kTextTop = 56, kLineHeight = 30;

// Bits 2-7 of a gun's extra: the bullets in its magazine; bits 10-15: the
// bullets it has fired, which its capacity (the full-quality byte) bounds.
Tqo_CommandForm::TGunSlot GunRecord(const TBagSlot& slot, const TItemRecord& record) {
  Tqo_CommandForm::TGunSlot gun;
  gun.Name = record.Name();
  gun.Range = std::to_string(record.BattleRange());
  gun.ItemId = slot.ItemId;
  gun.Extra = slot.Extra;
  gun.Key = slot.Key;
  const auto extra = static_cast<uint16_t>(slot.Extra);
  const int32_t fired = (extra >> 10) & 63;
  gun.First = record.MaxDurability();
  gun.Second = static_cast<uint8_t>((extra >> 2) & 63);
  gun.Third = static_cast<uint8_t>(gun.First > fired ? gun.First - fired : 0);
  return gun;
}

}  // namespace command_form_gun_list

void Tqo_CommandForm::ShowGunList() {
  using namespace command_form_gun_list;
  TDru_Form* d = PanelList(kLeft, kTop, kWidth, kHeight, "add009", "");
  if (!d || !Role) return;
  GunSlots.clear();
  for (int32_t bag = 1; bag <= kLastBag; ++bag) {
    const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    for (int32_t i = 0; i < b.Length && i < Tqo_Role::kBagSlots; ++i) {
      const TBagSlot& slot = b.Slots[static_cast<size_t>(i)];
      if (slot.ItemId < kFirstGun || slot.ItemId > kLastGun) continue;
      const TItemRecord* record = FindItemRecord(slot.ItemId);
      if (!record) continue;
      GunSlots.push_back(GunRecord(slot, *record));
      d->AddLine(GunSlots.back().Name);
    }
  }
  if (GunSlots.empty()) return;
  d->OnLineClick = [](int32_t line) { OpenGunLoadWindow(line); };
  d->SetTextTop(kTextTop);
  d->SetLineHeight(kLineHeight);
  d->ShowList(2);
}
