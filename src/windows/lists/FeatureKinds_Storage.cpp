// The storage and crystal kinds: the materials box (22) and its deposit (21), the storage boxes (25) and the crystals (27, 28, 29).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/Trov_SaveStuffForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace feature_list_kinds {

namespace feature_kinds_storage {

constexpr int32_t kMaterialsBag = 3, kCrystalsBag = 4;
constexpr uint16_t kFirstCrystal = 44076, kLastCrystal = 44086;
constexpr int32_t kFirstStorageBox = 37122, kStorageBoxes = 3;
constexpr size_t kNameColumn = 18;
constexpr int32_t kCrystalKnockKind = 27;

bool IsMaterial(uint16_t id) { return (id >= 41051 && id <= 41232) || (id >= 63601 && id <= 64000); }
bool IsCrystal(uint16_t id) { return id >= kFirstCrystal && id <= kLastCrystal; }

// The item ids of the bag's slots that may be in use, in slot order.
std::vector<uint16_t> SlotItems(int32_t bag) {
  std::vector<uint16_t> ids;
  if (!Role) return ids;
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  const int32_t length = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
  for (int32_t i = 0; i < length; ++i) ids.push_back(b.Slots[static_cast<size_t>(i)].ItemId);
  return ids;
}

// One line a distinct item of the bag: the name in 18 columns, "   X" and
// the number of its unlocked slots; values (item, count; name).
void AddHeldItems(TDru_Form& d, int32_t bag, bool (*fits)(uint16_t)) {
  for (uint16_t id : DistinctItems(SlotItems(bag), fits, kHeldItemLines)) {
    const std::string name = ItemNameOf(id);
    const int32_t count = Role ? Role->FreeSlotCountOfItem(id) : 0;
    AddLine(d, PadRight(name, kNameColumn) + "   X" + std::to_string(count), id, count, 0, name);
  }
}

// A bag slot given as decimal text: false unless it is one of the bag's.
bool SlotOf(const std::string& data, int32_t& slot) {
  return TryStrToInt(data, slot) && slot >= 0 && slot < Tqo_Role::kBagSlots;
}

}  // namespace feature_kinds_storage

std::vector<uint16_t> DistinctItems(const std::vector<uint16_t>& ids, bool (*fits)(uint16_t), size_t limit) {
  std::vector<uint16_t> distinct;
  for (uint16_t id : ids) {
    if (distinct.size() >= limit) break;
    if (id == 0 || !fits(id) || std::find(distinct.begin(), distinct.end(), id) != distinct.end()) continue;
    distinct.push_back(id);
  }
  return distinct;
}

void FillMaterialBox(int32_t, const std::string&) {
  TDru_Form* d = Begin(TPreset::Small, 20);
  if (!d) return;
  d->LargeTitle = true;
  d->Title = "原料储藏箱";
  d->OnLineClick = MaterialBoxChoice;
  AddLine(*d, "1.存入");
  AddLine(*d, "2.领取");
  Show(*d, 1);
}

void FillMaterialsToStore(int32_t, const std::string&) {
  TDru_Form* d = Begin(TPreset::Child, 50);
  if (!d) return;
  d->Title = "请选择要存放的物品";
  d->OnLineClick = MaterialStoreChoice;
  feature_kinds_storage::AddHeldItems(*d, feature_kinds_storage::kMaterialsBag, feature_kinds_storage::IsMaterial);
  Show(*d, 2);
}

void FillStorageBox(int32_t, const std::string& data) {
  using namespace feature_kinds_storage;
  int32_t item = 0;
  if (!TryStrToInt(data, item) || item < kFirstStorageBox || item >= kFirstStorageBox + kStorageBoxes) return;
  TDru_Form* d = Begin(TPreset::Small, 20);
  if (!d) return;
  d->LargeTitle = true;
  SetTag(*d, item - kFirstStorageBox);
  StorageBoxIndex = static_cast<uint8_t>(item - kFirstStorageBox);
  d->Title = StorageBoxTitle(d->UserValue1);
  d->OnLineClick = StorageBoxChoice;
  AddLine(*d, "1.领取");
  AddLine(*d, "2.存入");
  AddLine(*d, "3.离开");
  Show(*d, 1);
}

void FillCrystalsToKnock(int32_t kind, const std::string& data) {
  using namespace feature_kinds_storage;
  int32_t slot = 0;
  if (!SlotOf(data, slot)) return;
  TDru_Form* d = Begin(TPreset::Child, 50);
  if (!d) return;
  SetTagFrom(*d, data);
  d->Title = "请选择要敲打的水晶";
  if (kind == kCrystalKnockKind)
    d->OnLineClick = CrystalKnockChoice;
  else
    d->OnLineClick = CrystalPickChoice;
  AddHeldItems(*d, kCrystalsBag, IsCrystal);
  Show(*d, 2);
}

void FillCrystalTargets(int32_t, const std::string& data) {
  using namespace feature_kinds_storage;
  int32_t tag = 0;
  if (!TryStrToInt(data, tag)) return;
  TDru_Form* d = Begin(TPreset::Child, 50);
  if (!d) return;
  SetTagFrom(*d, data);
  d->Title = "请选择要敲打的水晶";
  d->OnLineClick = CrystalTargetChoice;
  for (uint16_t id = kFirstCrystal; id <= kLastCrystal; ++id) {
    const std::string name = ItemNameOf(id);
    AddLine(*d, PadRight(name, kNameColumn), id, 0, 0, name);
  }
  Show(*d, 2);
}

}  // namespace feature_list_kinds
