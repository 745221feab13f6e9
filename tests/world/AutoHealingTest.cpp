// The automatic use of healing and spirit items from the saved shortcut
// pages, and the small tests over the role: pets, suits, arts, the scenes
// that allow items, and the answers to the ring offer and the summons.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/model/TVH_Fight.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "world/events/RouteTable.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/role/Tqo_RoleAnswers.h"

using role_test::BlockWriter;

namespace {

constexpr uint16_t kPill = 30700;    // heals 300 (first effect)
constexpr uint16_t kSalve = 30701;   // heals 100 (second effect)
constexpr uint16_t kTea = 30702;     // spirit 50 (third effect)
constexpr uint16_t kBread = 30703;   // no effect of either type

class AutoHealing : public bag_test::BagWorld {
 protected:
  AutoHealing() {
    Effect(Item({kPill, 21}), 1, 22, 300);
    Effect(Item({kSalve, 21}), 1, 5, 9);
    Effect(Item({kSalve, 21}), 2, 22, 100);
    Effect(Item({kTea, 21}), 3, 26, 50);
    Item({kBread, 21});
    // The bar shows a page the tests leave empty.
    GameSet->ShortcutPage = 50;
  }
  static void Effect(TItemRecord& r, int n, int32_t type, int32_t value) {
    std::memcpy(r.Bytes + TItemRecord::kEffect1Type + 8 * (n - 1), &type, 4);
    std::memcpy(r.Bytes + TItemRecord::kEffect1Type + 8 * (n - 1) + 4, &value, 4);
  }
  uint8_t* Entry(int page, int entry) {
    return GameSet->ShortcutSlots.data() + ((page - 1) * 8 + entry) * TShortcut::kBytes;
  }
  void SetEntry(int page, int entry, uint16_t id, uint16_t extra, uint8_t key, uint8_t count) {
    BlockWriter w(10);
    w.U16(0, id).U16(2, extra).U8(4, key).U8(5, count).U16(6, 0).U8(8, 0).U8(9, static_cast<uint8_t>(page));
    std::memcpy(Entry(page, entry), w.Bytes().data(), 10);
  }
  static std::string UseBytes(uint16_t id, uint16_t extra, uint8_t count, uint32_t value) {
    // Item, extra, key 0, count; the sequence number and check byte are
    // compared separately.
    return BlockWriter(6).U16(0, id).U16(2, extra).U8(4, 0).U8(5, count).Bytes() + "|" +
           BlockWriter(4).U32(0, value).Bytes();
  }
  // A [0B] request cut as UseBytes writes it.
  static std::string Cut(const std::string& request) {
    EXPECT_EQ(request.size(), 16u);
    EXPECT_EQ(static_cast<uint8_t>(request[0]), 0x0B);
    return request.substr(1, 6) + "|" + request.substr(12, 4);
  }
};

TEST_F(AutoHealing, LowHealthDependsOnTheMaximum) {
  struct Row {
    uint16_t max, essence;
    bool low;
  } rows[] = {{600, 79, true}, {600, 80, false}, {601, 299, true}, {601, 300, false},
              {1200, 299, true}, {1201, 599, true}, {1201, 600, false}, {0, 599, true}};
  for (const Row& row : rows) {
    R().MaxEssence = row.max;
    EXPECT_EQ(R().IsLowHealth(row.essence), row.low) << row.max << " " << row.essence;
  }
}

TEST_F(AutoHealing, TheWalkStopsAtTheFirstItemThatWouldOverfill) {
  R().MaxEssence = 1000;
  R().Essence = 500;
  SetEntry(2, 0, kBread, 1, 200, 1);
  SetEntry(2, 1, kPill, 3, 200, 1);
  SetEntry(2, 2, kPill, 4, 200, 1);
  SetEntry(3, 5, kPill, 5, 200, 1);
  EXPECT_TRUE(R().AutoUseHealItems());
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Cut(sent[0]), UseBytes(kPill, 3, 1, 200));
  EXPECT_EQ(R().PendingHealReplies, 1);
  EXPECT_EQ(Entry(2, 1)[0], 0);   // consumed
  EXPECT_EQ(Entry(2, 2)[0] | Entry(2, 2)[1] << 8, kPill);  // left
  EXPECT_EQ(Entry(2, 0)[0] | Entry(2, 0)[1] << 8, kBread);
  EXPECT_EQ(GameSet->ShortcutPage, 2);  // the bar shows the page of the last one
  EXPECT_EQ(R().Shortcuts[2].ItemId, kPill);
}

TEST_F(AutoHealing, NothingFitsYetTheFirstIsUsedOnce) {
  R().MaxEssence = 1000;
  R().Essence = 900;
  SetEntry(1, 3, kPill, 3, 200, 4);
  SetEntry(1, 4, kPill, 3, 200, 1);
  EXPECT_TRUE(R().AutoUseHealItems());
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Cut(sent[0]), UseBytes(kPill, 3, 1, 200));
  EXPECT_EQ(R().PendingHealReplies, 1);
}

TEST_F(AutoHealing, TwoEntriesOfOneItemAndKeyGoAsOneRequest) {
  R().MaxEssence = 1000;
  R().Essence = 100;
  SetEntry(4, 0, kSalve, 7, 9, 1);
  SetEntry(4, 1, kSalve, 8, 9, 1);
  SetEntry(4, 2, kSalve, 7, 10, 1);
  EXPECT_TRUE(R().AutoUseHealItems());
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Cut(sent[0]), UseBytes(kSalve, 7, 2, 9));
  EXPECT_EQ(Cut(sent[1]), UseBytes(kSalve, 7, 1, 10));
  EXPECT_EQ(R().PendingHealReplies, 3);
}

TEST_F(AutoHealing, LimitsOfItemsUnderWay) {
  R().MaxEssence = 10000;
  R().Essence = 0;
  for (int i = 0; i < 8; ++i) SetEntry(1, i, kSalve, static_cast<uint16_t>(i), static_cast<uint8_t>(i), 1);
  R().HealItemCount = 15;
  EXPECT_FALSE(R().AutoUseHealItems());
  EXPECT_TRUE(TakeQueued().empty());
  R().HealItemCount = 12;
  EXPECT_TRUE(R().AutoUseHealItems());
  // 12 + 0 and 12 + 1 are at most 13; at 12 + 2 the walk stops.
  EXPECT_EQ(TakeQueued().size(), 2u);
  EXPECT_EQ(R().PendingHealReplies, 2);
  // No healing entries at all: nothing.
  R().PendingHealReplies = 0;
  R().HealItemCount = 0;
  GameSet->ShortcutSlots.fill(0);
  EXPECT_FALSE(R().AutoUseHealItems());
}

TEST_F(AutoHealing, SpiritItemsUseTheirThirdEffectWithoutTheHealingLimit) {
  R().MaxSpirit = 100;
  R().Spirit = 0;
  R().HealItemCount = 20;
  SetEntry(5, 0, kPill, 1, 200, 1);
  SetEntry(5, 1, kTea, 1, 200, 1);
  SetEntry(5, 2, kTea, 2, 200, 1);
  SetEntry(5, 3, kTea, 3, 200, 1);
  EXPECT_TRUE(R().AutoUseSpiritItems());
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Cut(sent[0]), UseBytes(kTea, 1, 2, 200));
  EXPECT_EQ(R().PendingHealReplies, 0);
  EXPECT_EQ(Entry(5, 3)[0] | Entry(5, 3)[1] << 8, kTea);
}

TEST_F(AutoHealing, RemovingAnEntryOfAnotherPageReleasesTheBagInstance) {
  Hold(kPill, 3, 200, Tqo_Role::kOnShortcut);
  SetEntry(6, 2, kPill, 3, 200, 1);
  R().RemoveShortcutEntry(6, 2);
  EXPECT_EQ(R().AutoUsePage, 6);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Entry(6, 2)[i], 0) << i;
  EXPECT_EQ(R().Bags[3].Slots[SlotOf(3, kPill)].State, Tqo_Role::kNormal);
  // Records of the current page.
  R().Shortcuts[3].ItemId = 5;
  R().Shortcuts[3].Count = 2;
  R().ClearShortcutRecord(3);
  EXPECT_EQ(R().Shortcuts[3], TShortcut{});
  R().ClearShortcutRecord(8);
}

// --- Tests over the role ---------------------------------------------------------------------

TEST_F(AutoHealing, ArtsAndWorkSkills) {
  R().Arts[4].SkillId = 77;
  R().Arts[9].SkillId = 77;
  R().SetArtProgress(77, 5, 1234);
  EXPECT_EQ(R().Arts[4].Level, 5);
  EXPECT_EQ(R().Arts[4].Exp, 1234);
  EXPECT_EQ(R().Arts[9].Level, 0);
  R().SetArtProgress(78, 5, 1);
  for (size_t i = 0; i < R().WorkSkills.size(); ++i) R().WorkSkills[i].Level = static_cast<uint8_t>(i + 1);
  EXPECT_EQ(R().TotalSkillPoints(), 66);
}

TEST_F(AutoHealing, PetsOutAndTheCurrentPetsValues) {
  for (size_t i = 1; i <= 4; ++i) R().Pets[i].Carried = 1;
  R().Pets[2].Kind = 52008;
  R().Pets[3].Kind = 52008;
  EXPECT_FALSE(R().AllPetsOut());
  R().Pets[5].Carried = 2;
  EXPECT_TRUE(R().AllPetsOut());
  EXPECT_EQ(R().PetsOutCount(), 4);
  EXPECT_EQ(R().PetsOutOfKind(52008), 2);
  EXPECT_FALSE(R().PetTest(1, 1, 0)) << "no current pet";
  R().CurrentPet = 2;
  R().Pets[2].Tameness = 50;
  R().Pets[2].Growth = 70000;
  R().Pets[2].Sick = 1;
  R().Pets[2].MoodValue = 9;
  struct Row {
    int32_t field, mode, value;
    bool result;
  } rows[] = {{1, 1, 50, true},     {1, 2, 50, false}, {1, 3, 50, true},  {1, 4, 50, false},
              {2, 1, 70000, true},  {2, 2, 70001, true}, {9, 1, 1, true}, {9, 2, 1, true},
              {9, 1, 0, false},     {9, 4, 0, true},   {11, 3, 9, true},  {12, 1, 0, false},
              {1, 5, 0, false},     {0, 1, 0, false}};
  for (const Row& row : rows)
    EXPECT_EQ(R().PetTest(row.field, row.mode, row.value), row.result) << row.field << " " << row.mode;
  EXPECT_FALSE(R().PetHasItems());
  Session->PetStorage[99].ItemNumber = 256;
  EXPECT_TRUE(R().PetHasItems());
}

TEST_F(AutoHealing, ASuitNeedsSevenPieces) {
  const uint16_t pieces[] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  for (int i = 0; i < 6; ++i) R().Equipment[static_cast<size_t>(i + 1)].ItemId = pieces[i];
  EXPECT_FALSE(R().SuitComplete(1));
  R().Equipment[9].ItemId = pieces[6];
  EXPECT_TRUE(R().SuitComplete(1));
  EXPECT_FALSE(R().SuitComplete(2));
  EXPECT_FALSE(R().SuitComplete(3));
}

TEST_F(AutoHealing, ItemsAreUsableInListedScenesOnly) {
  size_t seen = NoteLog->SystemMessages.size();
  auto lastNotice = [&]() -> std::string {
    if (NoteLog->SystemMessages.size() == seen) return "";
    seen = NoteLog->SystemMessages.size();
    return NoteLog->SystemMessages.back().Text;
  };
  SceneCtrl->MapNumber = 1000;
  EXPECT_TRUE(R().CanSummonHere());
  EXPECT_EQ(lastNotice(), "");
  SceneCtrl->MapNumber = 1001;
  EXPECT_FALSE(R().CanSummonHere());
  EXPECT_EQ(lastNotice(), "此场景无法使用此物品");
  SceneCtrl->MapNumber = 10703;
  R().CoachId = 3;
  EXPECT_FALSE(R().CanSummonHere());
  EXPECT_EQ(lastNotice(), "坐马车时无法使用此物品");
  R().CoachId = 0;
  R().BoatId = 1;
  EXPECT_FALSE(R().CanSummonHere());
  EXPECT_EQ(lastNotice(), "坐船时无法使用此物品");
  R().BoatId = 0;
  // In a walking group: a member is refused; the leader only in a battle.
  Own().Group = GroupManager->GroupAt(GroupManager->AddGroup(999, "g"));
  EXPECT_FALSE(R().CanSummonHere());
  EXPECT_EQ(lastNotice(), "队员无法使用此物品");
  Own().GroupLeader = 1;
  EXPECT_TRUE(R().CanSummonHere());
  StartBattle();
  EXPECT_FALSE(R().CanSummonHere());
  EXPECT_EQ(lastNotice(), "战斗中无法使用此物品");
  Own().Group = nullptr;
  Own().GroupLeader = 0;
  EXPECT_TRUE(R().CanSummonHere()) << "alone, the battle does not matter here";
}

TEST(RouteTable, FourRoutesOfTheirLengthsEndingInAFinish) {
  const int lengths[kRouteCount] = {75, 28, 27, 25};
  for (int r = 1; r <= kRouteCount; ++r) {
    for (int p = 1; p <= kRoutePoints; ++p) {
      const TRoutePoint* point = RoutePointAt(r, p);
      ASSERT_NE(point, nullptr);
      if (p > lengths[r - 1]) {
        EXPECT_TRUE(point->X == 0 && point->Y == 0 && point->Kind == 0) << r << " " << p;
        continue;
      }
      EXPECT_GT(point->X, 0) << r << " " << p;
      EXPECT_GT(point->Y, 0) << r << " " << p;
      EXPECT_EQ((point->X + point->Y) % 2, 0) << r << " " << p;
      EXPECT_LE(point->Kind, 12) << r << " " << p;
      EXPECT_EQ(point->Kind == 0, p == lengths[r - 1]) << r << " " << p;
    }
  }
  EXPECT_EQ(RoutePointAt(1, 2)->X, 8688);
  EXPECT_EQ(RoutePointAt(1, 3)->Kind, 1);
  EXPECT_EQ(RoutePointAt(2, 2)->Y, 2688);
  EXPECT_EQ(RoutePointAt(0, 1), nullptr);
  EXPECT_EQ(RoutePointAt(1, 76), nullptr);
}

}  // namespace
