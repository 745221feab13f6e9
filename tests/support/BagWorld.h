#pragma once
// The world of the bag, equipment and shortcut tests: the role world with
// item records the tests describe field by field, and the bag invariant
// every table row is checked against.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/RoleWorld.h"
#include "world/items/ItemTable.h"

namespace bag_test {

struct TestItem {
  uint16_t id;
  uint8_t kind;
  uint8_t place = 0;
  uint8_t maxDurability = 0;
  uint8_t weight = 0;
  int32_t requirementCode = 0;
  uint16_t requirementValue = 0;
  uint8_t sex = 0;
  uint8_t transferClass = 0;
};

// The invariant of the bags: each bag's ItemCount equals its filled slots
// below Length, nothing is filled at or above Length, Length is at most 515
// and TotalItemCount is the sum of the counts.
inline ::testing::AssertionResult BagsConsistent(const Tqo_Role& r) {
  int32_t total = 0;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    const Tqo_Role::TBag& b = r.Bags[bag];
    if (b.Length < 0 || b.Length > Tqo_Role::kBagSlots)
      return ::testing::AssertionFailure() << "bag " << bag << " Length " << b.Length;
    int32_t used = 0;
    for (int32_t i = 0; i < Tqo_Role::kBagSlots; ++i) {
      if (r.Bags[bag].Slots[i].ItemId == 0) continue;
      if (i >= b.Length) return ::testing::AssertionFailure() << "bag " << bag << " slot " << i << " beyond Length";
      ++used;
    }
    if (used != b.ItemCount)
      return ::testing::AssertionFailure() << "bag " << bag << " ItemCount " << b.ItemCount << " but " << used
                                           << " slots in use";
    total += b.ItemCount;
  }
  if (total != r.TotalItemCount)
    return ::testing::AssertionFailure() << "TotalItemCount " << r.TotalItemCount << " but bags hold " << total;
  return ::testing::AssertionSuccess();
}

class BagWorld : public role_test::RoleWorld {
 protected:
  using role_test::RoleWorld::RoleWorld;

  // Appends a record to the loaded item table (or rewrites the item's).
  TItemRecord& Item(const TestItem& item) {
    uint16_t index = ItemIndexOf(item.id);
    if (index == 0) {
      index = static_cast<uint16_t>(ItemCount + 1);
      ItemCount = index;
      ItemIdIndex[item.id] = index;
    }
    TItemRecord& r = ItemTable[index];
    std::memset(r.Bytes, 0, sizeof r.Bytes);
    std::memcpy(r.Bytes + TItemRecord::kId, &item.id, 2);
    r.Bytes[TItemRecord::kKind] = item.kind;
    r.Bytes[TItemRecord::kEquipPlace] = item.place;
    r.Bytes[TItemRecord::kMaxDurability] = item.maxDurability;
    r.Bytes[TItemRecord::kWeight] = item.weight;
    r.Bytes[TItemRecord::kRequiredSex] = item.sex;
    r.Bytes[TItemRecord::kTransferClass] = item.transferClass;
    std::memcpy(r.Bytes + TItemRecord::kRequirementCode, &item.requirementCode, 4);
    std::memcpy(r.Bytes + TItemRecord::kRequirementValue, &item.requirementValue, 2);
    return r;
  }

  // The same with the item's name.
  void Named(const TestItem& item, const std::string& name) {
    TItemRecord& r = Item(item);
    r.Bytes[TItemRecord::kName] = static_cast<uint8_t>(name.size());
    std::memcpy(r.Bytes + TItemRecord::kName + 1, name.data(), name.size());
  }

  // Puts items into the bags through AddItem (state 0 unless given).
  void Hold(uint16_t id, int16_t extra = 1, uint8_t key = 100, uint8_t state = 0) {
    ASSERT_TRUE(R().AddItem(id, extra, state, key)) << id;
  }

  // The bag-slot index of the first slot holding the id, -1 when none.
  int32_t SlotOf(int32_t bag, uint16_t id) const {
    for (int32_t i = 0; i < Role->Bags[bag].Length; ++i)
      if (Role->Bags[bag].Slots[i].ItemId == id) return i;
    return -1;
  }
};

}  // namespace bag_test
