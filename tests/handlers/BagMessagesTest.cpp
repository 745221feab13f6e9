// The server's bag messages (items used up, granted, received, the work
// item), the looting permission, the bonus items' totals through pick-up
// and drop, and the index the ground-item table finds its items by.
#include <gtest/gtest.h>

#include "StageWorlds.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "support/TestSupport.h"
#include "testkit/LittleEndian.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_PlayerManager.h"

using character_test::kOwnId;
using handler_test::GroundStageWorld;

namespace {

constexpr uint16_t kPotion = 28001;  // kind 18: put back when none was used
constexpr uint16_t kHerb = 30500;    // bag 3
constexpr uint16_t kCharm = 37003;   // kind 27: a timed mark
constexpr uint16_t kBonus = 58396;   // a bonus item
constexpr uint16_t kLetter = 58119;  // the master's warning letter

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
std::string BagRecord(uint16_t id, uint16_t extra = 1, uint8_t key = 100) { return Le16(id) + Le16(extra) + Byte(key); }
std::string GroundItemRecord(uint16_t id, uint16_t extra, uint8_t key, uint16_t x, uint16_t y) {
  return Le16(id) + Le16(extra) + Byte(key) + Le16(x) + Le16(y);
}

class BagMessagesTest : public GroundStageWorld {
 protected:
  BagMessagesTest() {
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    Item({kPotion, 18, 0, 0, 1});
    Item({kHerb, 20, 0, 100, 1});
    Item({kCharm, 27, 0, 0, 1});
    Item({kBonus, 20, 0, 0, 1});
    Item({kLetter, 20, 0, 0, 1});
  }
  int32_t Units(uint16_t id) const {
    int32_t n = 0;
    for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag)
      for (int32_t i = 0; i < Role->Bags[bag].Length; ++i) n += Role->Bags[bag].Slots[i].ItemId == id;
    return n;
  }
  // 日防, which a held 58396 raises by 100.
  int32_t Bonus() { return mek_HighLevelSkill->Totals[Tmek_HighLevelSkill::SeriesDefence(1)]; }
};

TEST_F(BagMessagesTest, ItemUsedAddsOneUnitOfAKind18ItemWhenNoneWasUsedAndRemovesNUnitsInUseFirst) {
  const struct {
    uint16_t item;
    uint8_t held, inUse, n;
    int32_t left;
  } cases[] = {
      {kPotion, 1, 0, 0, 2},  // kind 18, n 0: one unit back
      {kPotion, 3, 0, 2, 1},  // two removed
      {kHerb, 1, 0, 0, 1},    // another kind with n 0 changes nothing
      {kHerb, 2, 1, 1, 2},    // the unit in use (17) goes first
      {kHerb, 1, 0, 3, 0},    // more than held: all of them, nothing else
  };
  for (const auto& c : cases) {
    R().ClearBags();
    for (int i = 0; i < c.held; ++i) Hold(c.item, 1, 100);
    for (int i = 0; i < c.inUse; ++i) Hold(c.item, 1, 100, Tqo_Role::kInUse);
    OnItemUsed(BagRecord(c.item) + Byte(c.n));
    EXPECT_EQ(Units(c.item), c.left) << c.item << " n " << int(c.n);
    if (c.inUse != 0) {
      for (int32_t i = 0; i < Role->Bags[3].Length; ++i) {
        if (Role->Bags[3].Slots[i].ItemId == 0) continue;
        EXPECT_NE(Role->Bags[3].Slots[i].State & 0x7F, Tqo_Role::kInUse) << "the unit in use went first";
      }
    }
    EXPECT_TRUE(bag_test::BagsConsistent(R()));
  }
}

TEST_F(BagMessagesTest, ItemUsedOfKind27GivesTheOwnCharacterItsTimedMark) {
  Hold(kCharm);
  OnItemUsed(BagRecord(kCharm) + Byte(1));
  EXPECT_EQ(Own().TrainingKind, 4);
  EXPECT_EQ(Own().TrainingDuration, 900000u);
}

TEST_F(BagMessagesTest, GrantedReceivedAndWorkItemsEnterTheBagsAndStopWhenTheBagsAreFull) {
  OnItemsGranted(std::string(9, '\x7F') + BagRecord(kHerb) + BagRecord(kBonus));
  EXPECT_EQ(Units(kHerb), 1);
  EXPECT_EQ(Units(kBonus), 1);
  OnItemsReceived(BagRecord(kHerb) + Byte(3) + BagRecord(kLetter) + Byte(1));
  EXPECT_EQ(Units(kHerb), 4);
  EXPECT_EQ(Notices().back(), "你的师父寄警告函给你  ");
  OnWorkItem(BagRecord(kHerb));
  EXPECT_EQ(Units(kHerb), 5);
  EXPECT_EQ(Notices().back().substr(0, 12), "获得打工物品");
  // A full bag: the additions stop at 515 items and nothing is written past the bags.
  R().ClearBags();
  for (int i = 0; i < Tqo_Role::kMaxItems - 1; ++i) Hold(kHerb);
  const size_t notices = Notices().size();
  OnItemsReceived(BagRecord(kHerb) + Byte(5) + BagRecord(kLetter) + Byte(1));
  EXPECT_EQ(Units(kHerb), Tqo_Role::kMaxItems);
  EXPECT_EQ(Units(kLetter), 0);
  EXPECT_EQ(Notices().size(), notices) << "the letter after a full bag is not announced";
  OnWorkItem(BagRecord(kHerb));
  EXPECT_EQ(Notices().size(), notices);
  EXPECT_TRUE(bag_test::BagsConsistent(R()));
}

TEST_F(BagMessagesTest, TruncatedBagMessagesChangeNothing) {
  Hold(kHerb);
  EXPECT_THROW(OnItemUsed(BagRecord(kHerb)), TProtocolError);
  EXPECT_THROW(OnWorkItem(BagRecord(kHerb).substr(0, 4)), TProtocolError);
  EXPECT_THROW(OnLootPermission(Le32(5)), TProtocolError);
  EXPECT_EQ(Units(kHerb), 1);
  // A trailing partial record is not read.
  OnItemsGranted(std::string(9, '\0') + BagRecord(kHerb).substr(0, 3));
  EXPECT_EQ(Units(kHerb), 1);
}

TEST_F(BagMessagesTest, LootPermissionNamesAKnownPlayerOnly) {
  PlayerManager->AddPlayer(701);
  SetPlayerName(*PlayerManager->PlayerOfId(701), "Lee");
  OnLootPermission(Le32(701) + Byte(1));
  EXPECT_EQ(Notices().back(), "Lee授权你捡取他尸体上的物品");
  OnLootPermission(Le32(701) + Byte(2));
  EXPECT_EQ(Notices().back(), "Lee取消授权你捡取他尸体上的物品");
  const size_t before = Notices().size();
  OnLootPermission(Le32(701) + Byte(3));
  OnLootPermission(Le32(999) + Byte(1));
  EXPECT_EQ(Notices().size(), before);
}

TEST_F(BagMessagesTest, TheFirstBonusItemPickedUpRaisesTheTotalOnceAndDroppingTheLastLowersIt) {
  const std::string at1 = GroundItemRecord(kBonus, 3, 100, 1000, 1000),
                    at2 = GroundItemRecord(kBonus, 4, 100, 1010, 1000);
  Items().AddItem(kBonus, 3, 1000, 1000, 100);
  Items().AddItem(kBonus, 4, 1010, 1000, 100);
  Items().MarkPickUp(&ItemIn(0));
  OnPickupConfirmed(at1);
  EXPECT_EQ(Bonus(), 100);
  Items().MarkPickUp(&ItemIn(1));
  OnPickupConfirmed(at2);
  EXPECT_EQ(Bonus(), 100) << "a second unit does not raise it";
  OnItemsDropped(Le32(kOwnId) + at1);
  EXPECT_EQ(Bonus(), 100) << "one unit is still held";
  OnItemsDropped(Le32(kOwnId) + at2);
  EXPECT_EQ(Bonus(), 0);
}

// The totals are summed from the places as they are after the item left
// its place: the stones of the weapon still worn stay, the armour's go.
TEST_F(BagMessagesTest, TheTakeOffConfirmationLeavesOutOnlyTheStonesOfTheItemTakenOff) {
  constexpr uint16_t kWeapon = 61001, kArmour = 61002;
  constexpr uint16_t kFirstStoneSun = 0x1004;  // depth 1, first stone of series 1: +5
  Item({.id = kWeapon, .kind = 5, .place = 6, .transferClass = 11});
  Item({.id = kArmour, .kind = 12, .place = 2, .transferClass = 11});
  Role->Equipment[6] = {kWeapon, kFirstStoneSun, 100, 0};
  Role->Equipment[2] = {kArmour, kFirstStoneSun, 100, 0};
  mek_HighLevelSkill->RecomputeBonuses();
  const auto sunAttack = [] { return mek_HighLevelSkill->Totals[Tmek_HighLevelSkill::SeriesAttack(1)]; };
  ASSERT_EQ(sunAttack(), 5);
  ASSERT_EQ(Bonus(), 5);
  Role->Unequip(2);
  const int32_t slot = SlotOf(2, kArmour);  // armour goes back to bag 2
  ASSERT_GE(slot, 0);
  StageCtrl->DispatchMessage(24, Le32(kOwnId) + Byte(2));
  EXPECT_EQ(Role->Bags[2].Slots[slot].State, 0) << "the take-off is confirmed";
  EXPECT_EQ(sunAttack(), 5) << "the weapon still worn keeps its stone";
  EXPECT_EQ(Bonus(), 0);
}

TEST_F(BagMessagesTest, AnOwnDropWithAPendingItemOnlyShowsItAgain) {
  Items().AppendItem(kHerb, 2, 1000, 1000, 100, -1, 0);
  OnItemsDropped(Le32(kOwnId) + GroundItemRecord(kHerb, 2, 100, 1000, 1000));
  EXPECT_EQ(Items().Count, 1);
  EXPECT_EQ(ItemIn(0).State, Tqo_GroundItem::kLying);
}

TEST_F(BagMessagesTest, AnEmptyGroundListEmptiesTheTable) {
  for (uint16_t i = 0; i < 5; ++i) Items().AddItem(kHerb, static_cast<int16_t>(i), 1000, 1000, 1);
  OnGroundItemList("");
  EXPECT_EQ(Items().Count, 0);
  EXPECT_EQ(Items().Top, 0);
}

TEST_F(BagMessagesTest, TheIndexFindsTheLowestSlotOfAnIdentityInItsStateAcrossHolesAndRemovals) {
  // Three items share an identity; the lowest one in the asked state wins.
  Items().AddItem(kHerb, 2, 50, 60, 7);
  Items().AddItem(kHerb, 2, 50, 60, 7);
  Items().AddItem(kHerb, 2, 50, 60, 8);
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 60, 7, 0), 0);
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 60, 8, 0), 2);
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 61, 7, 0), -1);
  ItemIn(0).State = Tqo_GroundItem::kPickUpPending;
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 60, 7, 0), 1);
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 60, 7, Tqo_GroundItem::kPickUpPending), 0);
  Items().RemoveAt(1);
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 60, 7, 0), -1);
  // A new item fills the hole and is found there.
  Items().AddItem(kHerb, 2, 50, 60, 7);
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 60, 7, 0), 1);
  OnGroundItemsGone(GroundItemRecord(kHerb, 2, 7, 50, 60) + GroundItemRecord(kHerb, 2, 8, 50, 60));
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 60, 7, 0), -1);
  EXPECT_EQ(Items().Find(kHerb, 2, 50, 60, 8, 0), -1);
  EXPECT_EQ(Items().Count, 1) << "the pending pick-up stays";
}

}  // namespace
