// The shared transfer tests: which transfer classes each mode refuses, and
// the activation values of the activatable items with their notice.
#include <gtest/gtest.h>

#include "support/BagWorld.h"
#include "world/items/ItemTransferRules.h"
#include "world/pets/PetStorageHooks.h"
#include "world/pets/Rux_ItemType.h"
#include "world/characters/Tqo_Man.h"
#include "world/pets/Tux_Pet.h"

namespace item_transfer_rules_test {

struct ItemTransferRules : bag_test::BagWorld {
  size_t NoticeCount() const { return NoteLog->SystemMessages.size(); }
};

TEST_F(ItemTransferRules, TransferClassesByMode) {
  const struct {
    uint8_t transferClass;
    bool handOver, ownStorage;
  } rows[] = {{0, true, true},  {1, true, true},   {4, false, false}, {5, false, false}, {8, false, false},
              {9, false, true}, {10, true, true},  {11, true, true},  {12, false, false}, {13, true, true}};
  for (const auto& row : rows) {
    Item({.id = 30500, .kind = 20, .transferClass = row.transferClass});
    EXPECT_EQ(IsItemTransferable(30500, 0), row.handOver) << int(row.transferClass);
    EXPECT_EQ(IsItemTransferable(30500, 1), row.ownStorage) << int(row.transferClass);
    EXPECT_TRUE(IsItemTransferable(30500, 2)) << int(row.transferClass);
    EXPECT_TRUE(IsItemTransferable(30500, -1)) << int(row.transferClass);
  }
  // An item without a record has class 0.
  EXPECT_TRUE(IsItemTransferable(31999, 0));
}

TEST_F(ItemTransferRules, ActivationValuesAndTheirNotice) {
  const struct {
    uint16_t item, extra;
    uint8_t key;
    bool activated;
  } rows[] = {{13103, 3, 232, false}, {13103, 7, 232, false}, {13103, 3, 231, true}, {11178, 0, 0, true},
              {24086, 0x0103, 232, false}, {26098, 1000, 0, false}, {26098, 999, 0, true}, {26099, 1001, 232, true},
              {11179, 0, 0, false}, {26100, 5, 0, false}};
  for (const auto& row : rows) {
    const size_t before = NoticeCount();
    EXPECT_EQ(IsItemActivated(row.item, row.extra, row.key), row.activated) << row.item << " " << row.extra;
    ASSERT_EQ(NoticeCount(), before + (row.activated ? 1 : 0)) << row.item;
    if (row.activated) {
      EXPECT_EQ(NoteLog->SystemMessages.back().Text, "该物品已启用，无法执行此动作");
      EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 0);
    }
  }
}

TEST_F(ItemTransferRules, StoresRefuseTheFixedItemsTheFullBeltBagAndWithFlagOneTheBoundClasses) {
  const struct {
    uint8_t transferClass;
    bool withFlag1;
  } rows[] = {{0, false}, {3, false}, {4, true}, {5, true}, {6, false}, {7, false}, {8, true},
              {9, true},  {10, true}, {11, true}, {12, true}, {13, false}};
  for (const auto& row : rows) {
    Item({.id = 30500, .kind = 20, .transferClass = row.transferClass});
    EXPECT_EQ(IsItemUsableInSlot(1, 30500), row.withFlag1) << int(row.transferClass);
    EXPECT_FALSE(IsItemUsableInSlot(0, 30500)) << int(row.transferClass);
  }
  for (uint16_t fixed : {28019, 28062, 35053, 38101, 38105, 40322, 43086, 45018, 45027, 48005, 48009}) {
    EXPECT_TRUE(IsItemUsableInSlot(0, fixed)) << fixed;
    EXPECT_TRUE(IsFixedUnstorableItem(fixed)) << fixed;
  }
  for (uint16_t other : {28020, 38100, 38106, 45017, 45028, 48004, 48010}) EXPECT_FALSE(IsItemUsableInSlot(0, other)) << other;

  // The belt bag is refused, with its notice, only while it holds something.
  constexpr uint16_t kBeltBag = 40943;
  const size_t before = NoticeCount();
  EXPECT_FALSE(IsItemUsableInSlot(0, kBeltBag));
  EXPECT_EQ(NoticeCount(), before);
  R().Storage[3].ItemId = 30500;
  EXPECT_TRUE(IsItemUsableInSlot(0, kBeltBag));
  ASSERT_EQ(NoticeCount(), before + 1);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "请先卸下霹雳腰包上的东西");
}

TEST(PetItemGrid, FirstEmptyPlaceIsInReadingOrderOverColumns) {
  std::array<Rux_ItemType, 100> grid{};
  EXPECT_EQ(FirstEmptyGridPlace(grid, 4, 25), 0);
  grid[0].ItemNumber = 1;
  // Row 0 column 1 is place 25.
  EXPECT_EQ(FirstEmptyGridPlace(grid, 4, 25), 25);
  grid[25].ItemNumber = grid[50].ItemNumber = grid[75].ItemNumber = 1;
  EXPECT_EQ(FirstEmptyGridPlace(grid, 4, 25), 1);
  for (auto& e : grid) e.ItemNumber = 7;
  EXPECT_EQ(FirstEmptyGridPlace(grid, 4, 25), -1);
  // A grid whose size is not columns x rows has no place.
  EXPECT_EQ(FirstEmptyGridPlace(std::span<const Rux_ItemType>(grid.data(), 99), 4, 25), -1);
}

TEST_F(ItemTransferRules, CarryingBonusWithTheErrandsWindowFollowsTheBackpackFlag) {
  R().CurrentPet = 1;
  R().Pets[1].Strength = 30;
  R().Pets[1].Stamina = 30;
  PetStorageWindowHooks.GridHasBackpack.Set([] { return false; });
  Tqo_Role::PetWorkWindowOpenHook = [] { return true; };
  Tqo_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  own->AttachPet(52001, "pet");
  ASSERT_NE(own->Pet, nullptr);
  EXPECT_EQ(R().PetCarryCapacity(), 10);
  own->Pet->Backpack = 1;
  EXPECT_EQ(R().PetCarryCapacity(), 30);
  Tqo_Role::PetWorkWindowOpenHook = [] { return false; };
  EXPECT_EQ(R().PetCarryCapacity(), 10);
  Tqo_Role::PetWorkWindowOpenHook = nullptr;
  PetStorageWindowHooks.Clear();
}

}  // namespace item_transfer_rules_test
