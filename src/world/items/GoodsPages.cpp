#include "world/items/GoodsPages.h"

#include <algorithm>

#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace goods_pages {

struct TMaterialRun {
  uint16_t First;
  TGoodsMaterial Material;
  std::array<int16_t, 14> Values;  // one per id from First on; 0 ends the run
};

constexpr TMaterialRun kMaterialRuns[] = {
    {44151, TGoodsMaterial::Wood, {60, 30, 15, 8, 4, 1}},
    {44001, TGoodsMaterial::Stone, {60, 30, 16, 8, 4, 2, 1}},
    {44008, TGoodsMaterial::Steel, {60, 30, 16, 8, 4, 2, 1, 200, 100, 50, 25, 13, 7, 4}},
    {44157, TGoodsMaterial::Charcoal, {10, 40, 80, 150, 300}},
    {44168, TGoodsMaterial::Charcoal, {300}},
};

constexpr uint16_t kFirstMedicine = 47001, kLastMedicine = 47999;
constexpr uint8_t kPlainFlag = 0, kValueFlag = 128;

// The filter of one page: the bags it reads and the entries it takes.
struct TPageSource {
  int32_t FirstBag = 0;  // 0: the page lists nothing
  int32_t LastBag = 0;
  bool (*Takes)(uint16_t item, uint16_t poisonLevel) = nullptr;  // nullptr: every entry
};

bool InRange(uint16_t item, uint16_t first, uint16_t last) { return item >= first && item <= last; }
uint8_t PoisonClass(uint16_t item) {
  const TItemRecord* r = FindItemRecord(item);
  return r ? r->SubKind() : 0;
}
uint16_t RequiredPoisonLevel(uint16_t item) {
  const TItemRecord* r = FindItemRecord(item);
  return r ? r->RequirementValue() : 0;
}

bool CoatableWeapon(uint16_t item, uint16_t) { return InRange(item, 11001, 19999) && PoisonClass(item) == 1; }
bool WeaponPoison(uint16_t item, uint16_t level) {
  return InRange(item, 46001, 46999) && RequiredPoisonLevel(item) <= level;
}
bool CoatableHiddenWeapon(uint16_t item, uint16_t) { return InRange(item, 31001, 34999) && PoisonClass(item) == 2; }
bool HiddenWeaponPoison(uint16_t item, uint16_t level) {
  return InRange(item, 43001, 43999) && RequiredPoisonLevel(item) <= level;
}
bool Medicine(uint16_t item, uint16_t) { return IsMedicineBoxItem(item); }

// Pages 1..4 of kinds 1..4.
constexpr TPageSource kSources[5][5] = {
    {},
    {{}, {}, {}, {}, {4, 4, nullptr}},
    {{}, {1, 2, CoatableWeapon}, {3, 3, WeaponPoison}, {3, 3, CoatableHiddenWeapon}, {3, 3, HiddenWeaponPoison}},
    {{}, {}, {}, {}, {3, 4, Medicine}},
    {{}, {1, 1, nullptr}, {2, 2, nullptr}, {3, 3, nullptr}, {4, 4, nullptr}},
};

void FillPage(const TPageSource& source, const Tqo_Role& role, TGoodsPage& page) {
  page = TGoodsPage{};
  if (source.FirstBag == 0) return;
  const uint16_t level = role.PoisonLevel();
  for (int32_t bag = source.FirstBag; bag <= source.LastBag; ++bag) {
    const Tqo_Role::TBag& b = role.Bags[static_cast<size_t>(bag)];
    const int32_t length = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
    for (int32_t i = 0; i < length; ++i) {
      const TBagSlot& slot = b.Slots[static_cast<size_t>(i)];
      if (slot.ItemId == 0) continue;
      if (source.Takes && !source.Takes(slot.ItemId, level)) continue;
      // A full page lists no more: a bag may hold more than a page shows.
      if (page.Count >= TGoodsPage::kEntries) return;
      GoodsPageEntry& e = page.Entries[static_cast<size_t>(page.Count++)];
      e.ItemId = slot.ItemId;
      e.Value = static_cast<uint16_t>(slot.Extra);
      e.Variant = slot.Key;
      e.BagFlag = slot.State;
      e.State = slot.State == kPlainFlag || slot.State == kValueFlag ? GoodsPageEntry::kAvailable
                                                                      : GoodsPageEntry::kLocked;
    }
  }
}

}  // namespace goods_pages

int32_t MaterialUnitValue(uint16_t item, TGoodsMaterial* material) {
  for (const goods_pages::TMaterialRun& run : goods_pages::kMaterialRuns) {
    if (item < run.First) continue;
    const size_t at = item - run.First;
    if (at >= run.Values.size() || run.Values[at] == 0) continue;
    if (material) *material = run.Material;
    return run.Values[at];
  }
  if (material) *material = TGoodsMaterial::None;
  return 0;
}

bool IsDonatableMaterial(uint16_t item) { return MaterialUnitValue(item) > 0; }

bool IsMedicineBoxItem(uint16_t item) {
  return goods_pages::InRange(item, goods_pages::kFirstMedicine, goods_pages::kLastMedicine);
}

int32_t GoodsPageRows(int32_t count) { return count > 0 ? (count + 4) / 5 : 0; }

void FillGoodsPages(int32_t kind, const Tqo_Role& role, TGoodsPages& pages) {
  for (int32_t page = 1; page <= 4; ++page) {
    TGoodsPage& p = pages[static_cast<size_t>(page)];
    if (kind >= 1 && kind <= 4) goods_pages::FillPage(goods_pages::kSources[kind][page], role, p);
    else p = TGoodsPage{};
    p.ScrollMax = std::max(0, GoodsPageRows(p.Count) - 1);
  }
}
