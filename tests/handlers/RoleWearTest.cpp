// The server's passing of time on the own character (the upkeep tick, the
// daily wear, spoilage and the wear of worn items) and the accessors of the
// practice entries, the portable stall's places and the totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageWorlds.h"
#include "handlers/chat/ChatMessages.h"
#include "handlers/WorldMessages.h"
#include "scene/TFlashPicManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "testkit/FlashPicWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/characters/ManFlashSlots.h"
#include "world/trade/PortableStall.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/npcs/Tqo_NPCManager.h"

using bag_test::BagsConsistent;
using bag_test::BagWorld;

namespace {

constexpr uint16_t kBread = 30600;   // bag 3 food, wears
constexpr uint16_t kMeat = 58600;    // bag 4, kind 34
constexpr uint16_t kWornToken = 50600;  // bag 5, kind 40
constexpr uint16_t kWornSword = 18600;  // bag 2 weapon, place 6
constexpr uint16_t kWornTool = 45100;   // bag 3, kind 35: never wears
constexpr uint16_t kParcel = 47001;  // bag 3, an escort parcel

class WearTest : public handler_test::BagStageWorld {
 protected:
  WearTest() {
    Item({kBread, 21, 0, 100, 1});
    Item({kMeat, 34, 0, 100, 1});
    Item({kWornToken, 40, 0, 100, 0});
    Item({kWornSword, 12, 6, 100, 7});
    Item({kWornTool, 35, 0, 100, 1});
    Item({kParcel, 21, 0, 100, 1});
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    PlayerManager->AddPlayer(character_test::kOwnId);
    // Flashing pictures 1..14: a strip of four 20 x 20 frames each.
    testkit::MrgWriter archive;
    archive.Add("strip", testkit::EncodeMem8bit(80, 20, 20, 20, std::vector<uint16_t>(1600, 0x0841)));
    EXPECT_TRUE(archive.Write(dir.File("pic/flash.mrg")));
    std::vector<testkit::FlashPicDefinition> list;
    for (int32_t id = 1; id <= 14; ++id) {
      testkit::FlashPicDefinition d;
      d.Id = id;
      d.Archive = "pic\\flash.mrg";
      d.PictureName = "strip";
      d.FrameWidth = d.FrameHeight = 20;
      list.push_back(d);
    }
    dir.Write("dat/SingleFlashPic.dat", testkit::EncodeFlashPicDefinitions(list));
    CreateGlobal(StageLifetime(), FlashPicManager, "FlashPicManager");
    FlashPicManager->Load();
  }
  // Flashing pictures count their time while they are drawn: the time
  // passes in 20 ms frames, each drawing the own character's flashes.
  void Advance(int64_t ms) {
    for (; ms > 0; ms -= 20) {
      BagWorld::Advance(std::min<int64_t>(ms, 20));
      for (auto& flash : Own().FlashPictures) flash->Draw(0, 0, 0, 0);
    }
  }
  std::vector<std::pair<std::string, int32_t>> Notices() const {
    std::vector<std::pair<std::string, int32_t>> out;
    for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i)
      out.emplace_back(NoteLog->SystemMessages[i].Text, NoteLog->SystemMessages[i].Colour);
    return out;
  }
  TBagSlot& Slot(int32_t bag, int32_t i) { return R().Bags[bag].Slots[i]; }
};

// --- Upkeep ----------------------------------------------------------------------------------

TEST_F(WearTest, HungerDecidedBeforeTheDecreaseLetsThePoolsRecoverOnceMore) {
  R().Satiety = 3;
  R().Hydration = 50;
  R().CombatExp = 500;
  R().MaxEssence = 100;
  R().Essence = 10;
  R().UpkeepTick();
  EXPECT_EQ(R().Satiety, 0);
  EXPECT_EQ(R().Hydration, 46);
  EXPECT_EQ(R().Essence, 40) << "100 x 3 / 10";
  R().UpkeepTick();
  EXPECT_EQ(R().Essence, 40) << "hungry now: no recovery";
}

TEST_F(WearTest, RecoveryByTheSectBonusConditionsAndDamage) {
  struct Row {
    const char* what;
    uint16_t sect;
    uint8_t skill;
    int cond, value;
    int32_t qi, expected;
  } const rows[] = {
      {"sect 12 skill 20: 3060 div 10 = 306, capped", 12, 20, 0, 0, 900, 1000},
      {"no bonus: 300", 0, 20, 0, 0, 100, 400},
      {"condition 7 halves", 12, 20, 7, 1, 100, 253},
      {"condition 2 starves and costs a tenth", 12, 20, 2, 1, 500, 400},
      {"condition 5 holds a negative amount", 0, 0, 5, -600, 500, 0},
      {"condition 11 costs its value", 0, 0, 11, 30, 500, 470},
      {"the unconscious counter costs no qi", 0, 0, 9, 45, 10, 10},
  };
  for (const Row& row : rows) {
    R().Satiety = R().Hydration = 80;
    R().CombatExp = 0;
    R().Conditions = {};
    if (row.cond) R().Conditions[row.cond] = static_cast<int16_t>(row.value);
    R().SetProfession(row.sect);
    R().SectSkillLevel = row.skill;
    R().MaxQi = 1000;
    R().Qi = row.qi;
    R().UpkeepTick();
    EXPECT_EQ(R().Qi, row.expected) << row.what;
  }
}

TEST_F(WearTest, TheUnconsciousCounterWearsOffByTwentyATick) {
  struct Row {
    int16_t before, after;
  } const rows[] = {{45, 25}, {21, 1}, {20, 0}, {15, 0}, {0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    R().Conditions = {};
    R().Conditions[9] = row.before;
    R().UpkeepTick();
    EXPECT_EQ(R().Conditions[9], row.after);
  }
}

TEST_F(WearTest, InnerForceRecoversAtLeastOneAndItemPoisonAtLeastOne) {
  R().Satiety = R().Hydration = 80;
  R().MaxInnerForce = 3;
  R().InnerForce = 0;
  R().MaxQi = 10;
  R().Qi = 10;
  R().UpkeepTick();
  EXPECT_EQ(R().InnerForce, 1) << "9 div 10 is 0, at least 1";
  R().Conditions[14] = 1;
  R().Conditions[13] = 0;
  R().UpkeepTick();
  EXPECT_EQ(R().Qi, 9);
  R().Conditions[13] = -40;
  R().Constitution = 16;  // t = 0 + 1 + 2 = 3: 40 div 3 = 13
  R().Qi = 100;
  R().UpkeepTick();
  EXPECT_EQ(R().Qi, 87);
}

TEST_F(WearTest, KeptFoodAndDrinkAndTheNoHungerFlags) {
  R().CombatExp = 500;
  R().Satiety = R().Hydration = 50;
  mek_HighLevelSkill->FoodKept = 1;
  R().UpkeepTick();
  EXPECT_EQ(R().Satiety, 50);
  EXPECT_EQ(R().Hydration, 46);
  R().NoHungerNoThirst = 1;
  R().UpkeepTick();
  EXPECT_EQ(R().Satiety, 100);
  EXPECT_EQ(R().Hydration, 100);
}

// --- Daily wear -----------------------------------------------------------------------------------

TEST_F(WearTest, ABag3ItemOnAShortcutLosesADayAndItsShortcutFollows) {
  Hold(kBread, 1, 5);
  R().PlaceOnShortcut(3, 0);
  ASSERT_EQ(Slot(3, 0).State & 0x7F, Tqo_Role::kOnShortcut);
  ASSERT_EQ(R().Shortcuts[0].Key, 5);
  R().DailyWear();
  EXPECT_EQ(Slot(3, 0).Key, 4);
  EXPECT_EQ(R().Shortcuts[0].Key, 4);
}

TEST_F(WearTest, DailyWearByStateAndKey) {
  struct Row {
    const char* what;
    uint16_t id;
    uint8_t key, state;
    uint16_t idAfter;
    uint8_t keyAfter, stateAfter;
    const char* notice;
  } const rows[] = {
      {"lowered", kBread, 3, 0, kBread, 2, 0, nullptr},
      {"worn out", kBread, 1, 0, 0, 0, 0, "损坏"},
      {"state 17 first becomes 0", kBread, 3, 17, kBread, 2, 0, nullptr},
      {"never wears by kind", kWornTool, 3, 0, kWornTool, 3, 0, nullptr},
      {"200 never wears", kBread, 200, 0, kBread, 200, 0, nullptr},
      {"another state is left", kBread, 3, 3, kBread, 3, 3, nullptr},
      {"key 0 stays", kBread, 0, 0, kBread, 0, 0, nullptr},
      {"key 0 on a shortcut stays", kBread, 0, 20, kBread, 0, 20, nullptr},
      {"state 16 with key 0 is emptied", kBread, 0, 16, 0, 0, 0, "损坏"},
      {"an escort parcel fails", kParcel, 1, 0, 0, 0, 0, "代送镖局包裹失败！"},
      {"bag 4 key 0 stays", kMeat, 0, 16, kMeat, 0, 16, nullptr},
      {"bag 4 lowered", kMeat, 2, 16, kMeat, 1, 0, nullptr},
      {"bag 5 key 0 goes", kWornToken, 0, 5, 0, 0, 0, nullptr},
      {"bag 5 in any state", kWornToken, 7, 5, kWornToken, 6, 5, nullptr},
  };
  for (const Row& row : rows) {
    R().ClearBags();
    const size_t before = NoteLog->SystemMessages.size();
    Hold(row.id, 1, row.key, row.state);
    const int32_t bag = Tqo_Role::BagOfItem(row.id);
    R().DailyWear();
    EXPECT_EQ(Slot(bag, 0).ItemId, row.idAfter) << row.what;
    EXPECT_EQ(Slot(bag, 0).Key, row.keyAfter) << row.what;
    EXPECT_EQ(Slot(bag, 0).State & 0x7F, row.stateAfter) << row.what;
    EXPECT_TRUE(BagsConsistent(R())) << row.what;
    if (row.notice) {
      ASSERT_EQ(NoteLog->SystemMessages.size(), before + 1) << row.what;
      EXPECT_NE(NoteLog->SystemMessages.back().Text.find(row.notice), std::string::npos) << row.what;
      EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 2) << row.what;
    } else {
      EXPECT_EQ(NoteLog->SystemMessages.size(), before) << row.what;
    }
  }
}

TEST_F(WearTest, ADroppedItemThatWearsOutMeanwhileLeavesTheGround) {
  CreateGlobal(StageLifetime(), GdItemManager, "GdItemManager");
  Hold(kBread, 1, 4);
  R().DropItem(3, 0);
  ASSERT_EQ(GdItemManager->Count, 1);
  R().DailyWear();
  EXPECT_EQ(GdItemManager->Count, 0);
  EXPECT_EQ(GdItemManager->Top, 1) << "Top stays";
  EXPECT_EQ(Slot(3, 0).Key, 3);
  EXPECT_EQ(Slot(3, 0).State, Tqo_Role::kNormal);
}

TEST_F(WearTest, SpoilageByAnAmount) {
  Hold(kMeat, 1, 3);
  Hold(kMeat, 2, 4);
  R().SpoilItems(3);
  EXPECT_EQ(R().SlotCountOfItem(kMeat), 1);
  EXPECT_EQ(Slot(4, 0).Key, 1) << "compacted into the first slot";
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_NE(NoteLog->SystemMessages[0].Text.find("腐坏"), std::string::npos);
  EXPECT_TRUE(BagsConsistent(R()));
  // Op 20 kind 4 carries the amount as its second value.
  OnServerNotice(std::string("\x04", 1) + std::string("\x00\x00\x00\x00\x01\x00\x00\x00", 8));
  EXPECT_EQ(R().SlotCountOfItem(kMeat), 0);
}

// --- Wear of worn items -------------------------------------------------------------------------

TEST_F(WearTest, AWornWeaponBrokenEmptiesPlaceSixWithBothNotices) {
  R().Equipment[6] = {kWornSword, 3, 2, 0};
  Own().SetCharacterPiece(6, static_cast<int16_t>(kWornSword), 3, 2);
  OnEquipWear(std::string{static_cast<char>(kWornSword & 0xFF), static_cast<char>(kWornSword >> 8), 3, 0, 2, 0});
  EXPECT_EQ(R().Equipment[6].ItemId, 0);
  const auto notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].first.substr(0, 4), "!$*!");
  EXPECT_EQ(notices[0].second, 2);
  ASSERT_FALSE(NoteLog->History.empty());
  EXPECT_NE(NoteLog->History.back().find("损坏"), std::string::npos) << "and the chat line";
}

TEST_F(WearTest, WearWarningsAndTheBagFallback) {
  R().Equipment[6] = {kWornSword, 3, 9, 0};
  R().ApplyWear(kWornSword, 3, 4, 9);
  EXPECT_EQ(R().Equipment[6].Key, 4);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].second, 1) << "快要损坏 is a warning";
  R().ApplyWear(kWornSword, 3, 6, 4);
  EXPECT_EQ(Notices().size(), 1u) << "6 warns of nothing";
  // Taken off (state 2) in the bag: updated there; a pending put-on place is passed over.
  R().Equipment[6] = {kWornSword, 3, 6, Tqo_Role::kEquipPending};
  Hold(kWornSword, 3, 6, Tqo_Role::kTakenOff);
  R().ApplyWear(kWornSword, 3, 0, 6);
  EXPECT_EQ(R().Equipment[6].ItemId, kWornSword);
  EXPECT_EQ(Slot(2, 0).ItemId, 0);
  EXPECT_TRUE(BagsConsistent(R()));
}

// --- Stall places and practice -------------------------------------------------------------------------

TEST_F(WearTest, StallAmountsStayAtMost1000AndTakingFreesAnEmptyPlace) {
  constexpr auto kFirst = TStallEdition::First;
  // The hooks record what reaches the stall window of each edition.
  std::vector<std::string> updates;
  bool shown = false;
  StallWindowHooks.Shown.Set([&](TStallEdition) { return shown; });
  StallWindowHooks.UpdateRow.Set([&](TStallEdition edition, int32_t place, bool giveBack) {
    const TStallEntry& e = R().StallItems[static_cast<size_t>(place)];
    updates.push_back(std::string(edition == kFirst ? "N" : "F") + std::to_string(place) + ":" +
                      std::to_string(e.StallItemId) + "x" + std::to_string(e.StallAmount) + (giveBack ? " back" : " sold"));
  });
  TStallEntry e;
  e.StallItemId = kBread;
  e.StallExtra = 1;
  e.StallAmount = 500;
  R().AddStallItem(kFirst, e);
  e.StallAmount = 600;
  R().AddStallItem(kFirst, e);
  EXPECT_EQ(R().StallItems[0].StallAmount, 1000);
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "再也放不下这样物品");
  EXPECT_TRUE(updates.empty()) << "additions reach only a shown window";

  TStallEntry five;
  five.StallItemId = kMeat;
  five.StallAmount = 5;
  five.TermC = 9;
  shown = true;
  R().AddStallItem(TStallEdition::Second, five);
  R().TakeStallItem(TStallEdition::Second, kMeat, 0, false, 3);
  EXPECT_EQ(R().StallItems[1].StallAmount, 2);
  R().TakeStallItem(kFirst, kMeat, 0, true, 5);
  EXPECT_EQ(updates, (std::vector<std::string>{"F1:" + std::to_string(kMeat) + "x5 back",
                                                "F1:" + std::to_string(kMeat) + "x2 sold",
                                                "N1:" + std::to_string(kMeat) + "x0 back"}))
      << "the window sees the emptied place still keyed";
  EXPECT_EQ(R().StallItems[1].StallItemId, 0) << "freed";
  EXPECT_EQ(R().StallItems[1].TermC, 0u) << "a freed place keeps no price";
  EXPECT_EQ(R().FirstFreeStallPlace(), 1);
  EXPECT_EQ(R().StallItemCount(), 1);
  StallWindowHooks.Shown.Clear();
  StallWindowHooks.UpdateRow.Clear();
}

TEST_F(WearTest, AFullStallRefusesANewKindAndPricesAreApplied) {
  for (uint16_t i = 0; i < 50; ++i) {
    TStallEntry e;
    e.StallItemId = static_cast<uint16_t>(1000 + i);
    e.StallAmount = 1;
    R().AddStallItem(TStallEdition::First, e);
  }
  TStallEntry extra;
  extra.StallItemId = 2000;
  extra.StallAmount = 1;
  R().AddStallItem(TStallEdition::First, extra);
  EXPECT_EQ(R().StallItemIndex(2000, 0), -1);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "随身摊内的物品种类已达上限");
  EXPECT_EQ(R().FirstFreeStallPlace(), -1);
  EXPECT_EQ(R().StallPlace(50), nullptr);
  EXPECT_EQ(R().StallPlace(-1), nullptr);

  R().SetStallItemTerms(extra);
  EXPECT_EQ(NoteLog->SystemMessages[1].Text, "随身摊内无此样物品");
  TStallEntry terms;
  terms.StallItemId = 1003;
  terms.TermC = 77;
  R().SetStallItemTerms(terms);
  EXPECT_EQ(R().StallItems[3].TermC, 77u);
  EXPECT_EQ(R().StallSpecialCount(), 1);
  AddPendingPrice(TStallEdition::Second, {1004, 0, 1, 2, 3});
  EXPECT_FALSE(R().ApplyPendingPrice(TStallEdition::First, 1004, 0)) << "the other edition's list";
  EXPECT_TRUE(R().ApplyPendingPrice(TStallEdition::Second, 1004, 0));
  EXPECT_EQ(R().StallItems[4].TermB, 2);
  EXPECT_EQ(R().StallSpecialCount(), 2);
  EXPECT_EQ(PendingPriceCount(TStallEdition::Second), 1) << "applying leaves the entry";
  ClearPendingPrices();
}

TEST_F(WearTest, PracticeEntriesTotalsAndCounts) {
  R().Practice[2] = {5, 9, 0, 0};
  R().Practice[4] = {6, 9, 44, 0};
  R().Practice[7] = {5, 3, 12, 0};
  EXPECT_EQ(R().PracticeValue(6, 9), 44);
  EXPECT_EQ(R().PracticeValue(0, 9), 44) << "the first non-zero value";
  EXPECT_EQ(R().PracticeValue(7, 9), 0);
  EXPECT_EQ(R().PracticeSlot(0, 9), 2) << "kind 0 ignores the kind";
  EXPECT_EQ(R().PracticeSlot(5, 3), 7);
  EXPECT_EQ(R().PracticeSlot(5, 4), 255);

  Session->CombatExperienceUnits = 3;
  R().CombatExp = 5;
  EXPECT_EQ(R().TotalCombatExp(), 6000000005LL);

  Hold(kBread, 1, 5);
  Hold(kBread, 2, 5);
  R().PlaceOnShortcut(3, 1);
  EXPECT_EQ(R().ShortcutSlotCount(kBread), 1);
  EXPECT_EQ(R().ShortcutSlotCount(kWornToken), 0);

  Session->CraftingList[3][1] = 1;
  Session->CraftingList[7][0] = 9;
  Session->CraftingList[8][2] = 9;
  EXPECT_EQ(SynthesisListCount(), 2);

  Tqo_NPCManager npcs;
  npcs.AddNpc(1, 41001, "a");
  npcs.AddNpc(2, 41002, "b");
  npcs.AddNpc(3, 41001, "c");
  EXPECT_EQ(NpcIndexOfKind(npcs, 41001, 2), 2);
  EXPECT_EQ(NpcIndexOfKind(npcs, 41001, 3), -1);
  EXPECT_EQ(NpcIndexOfKind(npcs, 41001, 0), -1);
}

// --- Flash slots ---------------------------------------------------------------------------------

TEST_F(WearTest, FlashSlotsStartStopAndFind) {
  Tqo_Man& man = Own();
  EXPECT_TRUE(StartManFlash(man, 11, 1000));
  EXPECT_TRUE(StartManFlash(man, 12, 1000));
  EXPECT_TRUE(StartManFlash(man, 13, 1000));
  EXPECT_FALSE(StartManFlash(man, 14, 1000)) << "three others play";
  Advance(500);
  EXPECT_TRUE(StartManFlash(man, 12, 1000)) << "the same picture restarts";
  Advance(700);
  EXPECT_TRUE(man.FlashPictures[1]->IsActive());
  EXPECT_FALSE(man.FlashPictures[0]->IsActive());
  EXPECT_EQ(ManFlashSlot(man, 12), man.FlashPictures[1].get());
  EXPECT_EQ(ManFlashSlot(man, 99), man.FlashPictures[2].get());
  EXPECT_TRUE(StopManFlash(man, 12));
  EXPECT_FALSE(StopManFlash(man, 12));
  EXPECT_FALSE(StopManFlash(man, 11)) << "run out: no picture id any more";
}

}  // namespace
