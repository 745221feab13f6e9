#include "windows/items/OwnBagGridCopy.h"

#include <algorithm>
#include <vector>

#include "ui/TDru_Grid.h"
#include "world/role/Tqo_Role.h"

void CopyOwnBags(TDru_Grid& grid) {
  if (!Role) return;
  for (int32_t bag = 1; bag <= TDru_Grid::kBagTabs && bag <= grid.TabCount(); ++bag) {
    const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    const int32_t length = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
    grid.ResetTab(bag, length);
    std::vector<TDru_GridCell>& cells = *grid.Tab(bag);
    for (int32_t i = 0; i < length; ++i) {
      const TBagSlot& slot = b.Slots[static_cast<size_t>(i)];
      if (slot.ItemId == 0) continue;
      cells[static_cast<size_t>(i)] =
          TDru_GridCell{slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key, slot.State, 1, 1, grid.GridKind};
    }
  }
}
