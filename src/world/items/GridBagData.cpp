#include "world/items/GridBagData.h"

#include <vector>

#include "core/Lifetime.h"
#include "ui/TDru_Grid.h"
#include "world/items/ItemTable.h"
#include "world/PlacementRoutines.h"
#include "world/role/Tqo_Role.h"

namespace grid_bag_data {

// Every slot of own bag 1..4 in slot order (empty without the character).
std::vector<TGridBagItem> OwnBag(int32_t bag) {
  std::vector<TGridBagItem> slots;
  if (!Role || bag < 1 || bag > Tqo_Role::kBags) return slots;
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  for (int32_t i = 0; i < b.Length && i < Tqo_Role::kBagSlots; ++i) {
    const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    slots.push_back({s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, s.State});
  }
  return slots;
}

}  // namespace grid_bag_data

void InstallGridBagData() {
  TDru_GridData data;
  data.OwnBag = grid_bag_data::OwnBag;
  data.ItemBagKind = [](uint16_t itemId) { return BagOfKind(ItemRecord(itemId).Kind()); };
  data.SpecialItemClass = [](uint16_t itemId) { return SpecialItemClass(itemId); };
  data.QueryItemFlag = [](uint16_t itemId) { return QueryItemFlagOnly(itemId); };
  SetGridData(std::move(data));
  // The grids of a later stage (or test) start without them again.
  static int installed = 0;
  StageLifetime().Record("GridBagData", &installed, [](void*) { SetGridData({}); });
}
