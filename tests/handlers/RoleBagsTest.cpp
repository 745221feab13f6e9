// The own role's bags, loads, equipment, belt bag and shortcut slots: the
// bag operations checked against the bag invariant after every row, the
// load and wear queries, the put-on and take-off handshake on the injected
// clock, the sect equipment at scene entry, the shortcut pages, and the
// equipment messages.
#include <gtest/gtest.h>

#include "StageWorlds.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProtocolError.h"
#include "handlers/role/RoleMessages.h"
#include "handlers/WorldMessages.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/BagWorld.h"
#include "support/TestSupport.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_CardButton.h"
#include "windows/arts/Tqo_WugonForm.h"

using bag_test::BagsConsistent;
using bag_test::BagWorld;
using bag_test::TestItem;

namespace {

constexpr uint16_t kCloth = 12500;   // bag 1, place 2
constexpr uint16_t kCloth2 = 12501;  // bag 1, place 2
constexpr uint16_t kBagSword = 18500;  // bag 2, place 6
constexpr uint16_t kBagHerb = 30500;   // bag 3
constexpr uint16_t kBagBook = 58500;   // bag 4
constexpr uint16_t kBagToken = 50500;  // bag 5
constexpr uint16_t kBagTool = 45100;   // bag 3, kind 35: shown by its bag slot

class BagsTest : public handler_test::BagStageWorld {
 protected:
  BagsTest() {
    Item({kCloth, 5, 2, 100, 3});
    Item({kCloth2, 5, 2, 100, 4});
    Item({kBagSword, 12, 6, 100, 7});
    Item({kBagHerb, 20, 0, 100, 1});
    Item({kBagBook, 34, 0, 100, 2});
    Item({kBagToken, 40, 0, 100, 0});
    Item({kBagTool, 35, 0, 100, 1});
  }
};

using testing_support::Bytes;

}  // namespace

// --- Bag slots and item amounts -------------------------------------------------------------

TEST_F(BagsTest, AddItemStopsAt515AndReusesTheLowestHole) {
  for (int i = 0; i < 514; ++i) Hold(kBagHerb, static_cast<int16_t>(i));
  ASSERT_TRUE(BagsConsistent(R()));
  EXPECT_TRUE(R().AddItem(kCloth, 1, 0, 100)) << "514 held: one more fits";
  EXPECT_TRUE(BagsConsistent(R()));
  const auto before = R().Bags;
  EXPECT_FALSE(R().AddItem(kBagSword, 1, 0, 100)) << "515 held";
  EXPECT_EQ(R().TotalItemCount, 515);
  for (int bag = 1; bag <= 5; ++bag) {
    EXPECT_EQ(R().Bags[bag].Length, before[bag].Length);
    EXPECT_EQ(R().Bags[bag].ItemCount, before[bag].ItemCount);
  }
  EXPECT_TRUE(BagsConsistent(R()));

  // Holes below Length are reused lowest first; Length grows only without one.
  EXPECT_TRUE(R().RemoveItem(kBagHerb, 7, 0, 100));
  EXPECT_TRUE(R().RemoveItem(kBagHerb, 3, 0, 100));
  EXPECT_TRUE(BagsConsistent(R()));
  EXPECT_TRUE(R().AddItem(kBagHerb, 900, 0, 100));
  EXPECT_EQ(R().Bags[3].Slots[3].Extra, 900);
  EXPECT_EQ(R().Bags[3].Length, 514);
  EXPECT_EQ(R().AddItemMark, 3);
  EXPECT_TRUE(BagsConsistent(R()));
}

TEST_F(BagsTest, RemovalsMatchTheStateAndKeepTheCounts) {
  struct Row {
    const char* what;
    std::function<void(Tqo_Role&)> act;
    int32_t herbs;  // herb slots left in bag 3
  } rows[] = {
      {"state 0 leaves a state-20 slot", [](Tqo_Role& r) { EXPECT_FALSE(r.RemoveItem(kBagHerb, 2, 0, 100)); }, 4},
      {"state 20 takes it", [](Tqo_Role& r) { EXPECT_TRUE(r.RemoveItem(kBagHerb, 2, 20, 100)); }, 3},
      {"count 0 clears nothing", [](Tqo_Role& r) { r.ClearMatchingSlots(kBagHerb, 1, 0, 0, 100); }, 3},
      {"up to the count", [](Tqo_Role& r) { r.ClearMatchingSlots(kBagHerb, 1, 1, 0, 100); }, 2},
      {"any extra in the state", [](Tqo_Role& r) { r.RemoveItemsInState(kBagHerb, 0, 5); }, 1},
      {"a dropped item restored", [](Tqo_Role& r) { r.ChangeBagItemKind19(kBagHerb, 9, false, 100); }, 1},
  };
  Hold(kBagHerb, 1);
  Hold(kBagHerb, 2, 100, 20);
  Hold(kBagHerb, 1);
  Hold(kBagHerb, 9, 100, 19);
  for (const Row& row : rows) {
    row.act(R());
    EXPECT_EQ(R().SlotCountOfItem(kBagHerb), row.herbs) << row.what;
    EXPECT_TRUE(BagsConsistent(R())) << row.what;
  }
  EXPECT_EQ(R().Bags[3].Slots[3].State, 0) << "the drop's refusal gives the slot back";
}

TEST_F(BagsTest, CountsIncludeWornItemsAndTheAllowedStates) {
  R().Equipment[2] = {kCloth, 1, 100, 0};
  EXPECT_TRUE(R().CheckItemCount(kCloth, 0, 1)) << "the only instance is worn";
  EXPECT_FALSE(R().CheckItemCount(kCloth, 0, 2));
  Hold(kCloth, 2, 100, 2);   // taken off: counts in bags 1 and 2
  Hold(kBagHerb, 1, 100, 4);  // usable: counts in bag 3
  Hold(kBagHerb, 2, 50, 0);   // worn down
  Hold(kBagBook, 1, 100, 4);  // bag 4 does not count state 4
  EXPECT_TRUE(R().CheckItemCount(kCloth, 2, 2));
  EXPECT_TRUE(R().CheckItemCount(kBagHerb, 2, 2));
  EXPECT_TRUE(R().CountItemSlots(kBagHerb, 2, true, 1)) << "only the unworn one is fresh";
  EXPECT_TRUE(R().CheckItemCount(kBagBook, 2, 0));
  EXPECT_FALSE(R().CheckItemCount(kBagBook, 9, 0)) << "an unknown mode";
  EXPECT_TRUE(BagsConsistent(R()));
}

TEST_F(BagsTest, ChangeItemAmountClearsAuctionedSlotsAndShortcutsLast) {
  Hold(kBagHerb, 1);
  Hold(kBagHerb, 1);
  Hold(kBagHerb, 1, 100, 21);
  R().ChangeItemAmount(kBagHerb, -3, 0);
  EXPECT_EQ(R().SlotCountOfItem(kBagHerb), 0);
  EXPECT_EQ(R().Bags[3].Slots[2].State, 0);
  EXPECT_TRUE(BagsConsistent(R()));

  Hold(kBagHerb, 4);
  Hold(kBagHerb, 5, 100, 20);
  R().Shortcuts[3] = {kBagHerb, 5, 100, 1, 1, 0, 1};
  R().ChangeItemAmount(kBagHerb, -3, 0);
  EXPECT_EQ(R().SlotCountOfItem(kBagHerb), 0);
  EXPECT_EQ(R().Shortcuts[3].ItemId, 0);
  EXPECT_TRUE(BagsConsistent(R()));

  R().ChangeItemAmount(kBagHerb, 2, 7);
  EXPECT_EQ(R().FreeSlotCountWithKey(kBagHerb, 100), 2) << "added with the maximum durability as key";
  EXPECT_TRUE(BagsConsistent(R()));
}

TEST_F(BagsTest, SortingMovesItemsUpAndShortcutsFollow) {
  Hold(kBagTool, 1);
  Hold(kCloth, 2);
  Hold(kBagTool, 3);
  Hold(kBagTool, 4);
  R().ClearBagSlot(3, 0);  // the first slot is empty
  ASSERT_TRUE(BagsConsistent(R()));
  GameSet->ShortcutPage = 1;
  R().PlaceShortcut(0, 3, 1);
  ASSERT_EQ(R().Shortcuts[0].BagSlot, 1);
  ASSERT_EQ(R().Shortcuts[0].InUse, 1) << "a kind-35 item is released by its bag slot";
  R().SortBags();
  EXPECT_EQ(R().Bags[3].Slots[0].ItemId, kBagTool);
  EXPECT_EQ(R().Bags[3].Slots[0].Extra, 3);
  EXPECT_EQ(R().Bags[3].Slots[1].Extra, 4);
  EXPECT_EQ(R().Shortcuts[0].BagSlot, 0) << "the shortcut follows its moved slot";
  EXPECT_TRUE(BagsConsistent(R()));
  R().ClearShortcut(0);
  EXPECT_EQ(R().Bags[3].Slots[0].State, 0) << "the right slot is released";
  EXPECT_TRUE(BagsConsistent(R()));
}

TEST_F(BagsTest, ExchangeListSaturatesAndFrees) {
  R().ExchangeAdd(kBagHerb, 65000);
  R().ExchangeAdd(kBagHerb, 1000);
  EXPECT_EQ(R().ExchangeAmount(kBagHerb), 65535);
  R().ExchangeTake(kBagHerb, 535);
  EXPECT_EQ(R().ExchangeAmount(kBagHerb), 65000);
  R().ExchangeTake(kBagHerb, 65000);
  EXPECT_EQ(R().ExchangeAmount(kBagHerb), -1);
  EXPECT_TRUE(R().ExchangeIsEmpty());
}

TEST_F(BagsTest, DroppingNearTheCornerSendsNoNegativeSpot) {
  Own().PlaceAt(3, 2, 0);
  SetProgramRandomHook([](int32_t) { return 0; });  // -10 on both axes
  Hold(kBagHerb, 1);
  TakeQueued();
  R().DropItem(3, 0);
  EXPECT_EQ(R().Bags[3].Slots[0].State, 19);
  const auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes({0x0D, 0x24, 0x77, 1, 0, 100, 0, 0, 0, 0}));
  R().ChangeBagItemKind19(kBagHerb, 1, true, 100);
  EXPECT_EQ(R().SlotCountOfItem(kBagHerb), 0);
  EXPECT_TRUE(BagsConsistent(R()));
}

TEST_F(BagsTest, ScalingTheArtsTakesTheSkillWindowsListAgainWhileItExists) {
  CreateGlobal(StageLifetime(), WugonForm, "WugonForm");
  R().SetArt(1001, 10, 5);
  // Without a catalogue the art falls into no list: the refresh hides the
  // cards as for a character without arts.
  WugonForm->Cards[0]->SetVisible(true);
  OnArtsScaled("");
  EXPECT_EQ(R().Arts[0].Level, 8);
  EXPECT_FALSE(WugonForm->Cards[0]->Visible);
  FreeGlobal(&WugonForm);
  EXPECT_FALSE(Tqo_Role::RefreshSkillsHook) << "a closed window is not reached";
  OnArtsScaled("");
  EXPECT_EQ(R().Arts[0].Level, 6);
}

// --- Loads and queries ---------------------------------------------------------------------------

TEST_F(BagsTest, MaxLoadCountsEachLoadItemOnce) {
  Item({40331, 20});
  Item({37387, 20});
  R().ArmStrength = 20;
  R().Constitution = 10;
  Hold(40331, 1);
  Hold(40331, 2);
  Hold(37387, 1, 100, 5);
  EXPECT_EQ(R().MaxLoad(), 230);
  struct Row {
    uint8_t level;
    int added;
  } rows[] = {{12, 0}, {13, 2}, {25, 4}, {37, 6}};
  Own().Player->SectId = 15;
  for (const Row& row : rows) {
    R().SectSkillLevel = row.level;
    EXPECT_EQ(R().MaxLoad(), 230 + row.added) << int(row.level);
  }
  R().LoadBonus = 65535;
  EXPECT_EQ(R().MaxLoad(), 65535) << "saturates";
}

TEST_F(BagsTest, WearGradeUsesSinglePrecision) {
  struct Row {
    uint8_t key;
    int grade;
  } rows[] = {{70, 0}, {50, 1}, {20, 2}, {66, 0}};
  for (const Row& row : rows) {
    R().ClearBags();
    Hold(kBagHerb, 1, row.key);
    EXPECT_EQ(R().WearGrade(kBagHerb), row.grade) << int(row.key);
  }
  EXPECT_EQ(R().WearGrade(kCloth), -1);
  Item({kBagHerb, 20, 0, 0});
  EXPECT_EQ(R().WearGrade(kBagHerb), 2) << "a maximum of 0 needs no division";
}

TEST_F(BagsTest, WorkTitleAndSkillQueries) {
  R().WorkSkills[3].Level = 57;
  R().WorkSkills[1].Level = 20;
  EXPECT_EQ(R().WorkTitleOf(), 35);
  R().WorkSkills[3].Level = 150;
  EXPECT_EQ(R().WorkTitleOf(), 40);
  R().Arts[0] = {0, 30, 0, 1201};
  R().Arts[2] = {0, 40, 0, 1202};
  R().ArtCount = 2;
  EXPECT_EQ(R().SkillLevel(1201), 30);
  EXPECT_EQ(R().SkillLevel(1202), 0) << "beyond ArtCount";
  R().CompactArts();
  EXPECT_EQ(R().Arts[1].SkillId, 1202);
  EXPECT_EQ(R().Arts[2].SkillId, 0);
}

TEST_F(BagsTest, RequirementsRefuseBadItemData) {
  R().BasicSkills[3].Level = 40;
  struct Row {
    int32_t code;
    uint16_t value;
    bool meets;
  } rows[] = {{0, 0, true}, {31, 40, true}, {31, 41, false}, {32, 1, false}, {39, 1, true},
              {-31, 1, false}, {151, 1, false}, {1031, 1, true}};
  for (const Row& row : rows) {
    const TItemRecord& r = Item({kCloth, 5, 2, 100, 3, row.code, row.value});
    EXPECT_EQ(R().MeetsEquipRequirement(r), row.meets) << row.code;
  }
  const TItemRecord& female = Item({kCloth, 5, 2, 100, 3, 0, 0, 2});
  R().Sex = 1;
  EXPECT_FALSE(R().MeetsEquipRequirement(female));
}

TEST_F(BagsTest, CompactingReconnectsShortcutsOnEveryPage) {
  Hold(kBagSword, 1);
  Hold(kBagSword, 2);
  Hold(kBagSword, 3);
  Hold(kBagHerb, 1);
  Hold(kBagHerb, 2);
  Hold(kBagHerb, 3, 100, 20);
  R().RemoveItem(kBagSword, 2, 0, 100);
  R().RemoveItem(kBagHerb, 2, 0, 100);
  // A saved entry on page 12 shows the herb at slot 2.
  GameSet->ShortcutPage = 12;
  R().PlaceShortcut(5, 3, 2);
  GameSet->ShortcutPage = 1;
  R().Shortcuts = {};
  R().CompactBags();
  EXPECT_EQ(R().Bags[2].Length, 2);
  EXPECT_EQ(R().Bags[2].Slots[1].Extra, 3);
  EXPECT_EQ(R().Bags[3].Slots[1].Extra, 3);
  const uint8_t* entry = GameSet->ShortcutSlots.data() + ((11 * 8) + 5) * 10;
  EXPECT_EQ(entry[6], 1) << "page 12 follows the moved slot";
  EXPECT_TRUE(BagsConsistent(R()));
}

// --- Equipment ---------------------------------------------------------------------------------

TEST_F(BagsTest, PutOnHandshake) {
  Hold(kCloth, 1);
  Hold(kCloth2, 2);
  TakeQueued();
  R().EquipFromBag(2, 1, 0);
  EXPECT_EQ(R().Equipment[2].ItemId, kCloth);
  EXPECT_EQ(R().Equipment[2].State, 18);
  EXPECT_EQ(R().Bags[1].Slots[0].ItemId, 0) << "an empty place empties the slot";
  EXPECT_EQ(R().Bags[1].ItemCount, 1);
  EXPECT_TRUE(BagsConsistent(R()));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Bytes({0x15, 2, 0xD4, 0x30, 1, 0, 100})});

  R().ConfirmEquip(2, kCloth, 100, 1);
  EXPECT_EQ(R().Equipment[2].State, 0);
  Advance(100);
  R().EquipFromBag(2, 1, 1);
  EXPECT_EQ(R().Equipment[2].ItemId, kCloth) << "within 500 ms: ignored";
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(NoteLog->SystemMessages.size(), 0u);

  Advance(500);
  R().EquipFromBag(2, 1, 1);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{Bytes({0x16, 2}), Bytes({0x15, 2, 0xD5, 0x30, 2, 0, 100})}));
  EXPECT_EQ(R().Bags[1].Slots[1].ItemId, kCloth) << "the old item lands in the same slot";
  EXPECT_EQ(R().Bags[1].Slots[1].State, 2);
  EXPECT_TRUE(BagsConsistent(R()));

  // The take-off confirmation and the put-on confirmation from the server.
  OnEquipPiecesCleared(Bytes({0x88, 0x13, 0, 0, 2}));
  EXPECT_EQ(R().Bags[1].Slots[1].State, 0);
  OnEquipPieces(Bytes({0x88, 0x13, 0, 0, 2, 0xD5, 0x30, 2, 0, 100}));
  EXPECT_EQ(R().Equipment[2].State, 0);
}

TEST_F(BagsTest, RefusalsInBattle) {
  Own().Player->SectId = 10;
  R().Equipment[2] = {kCloth, 1, 100, 0};
  R().Equipment[6] = {kBagSword, 1, 100, 0};
  StartBattle(10);
  R().Unequip(2);
  EXPECT_EQ(R().Equipment[2].ItemId, kCloth);
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "门派竞技中无法卸下此装备");
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_EQ(VH_Fight->SkillAssignments, 0);
  R().Unequip(6);
  EXPECT_EQ(R().Equipment[6].ItemId, 0);
  EXPECT_EQ(R().Bags[2].Slots[0].State, 2);
  EXPECT_EQ(VH_Fight->SkillAssignments, 1) << "the weapon's change refills the skill buttons";
  EXPECT_TRUE(BagsConsistent(R()));
}

TEST_F(BagsTest, SectEquipmentAtSceneEntry) {
  FactionManager->SectGates[0] = {10, 1};
  FactionManager->SectGates[1] = {15, 1};
  Own().SetMapNo(1710);
  struct Row {
    uint16_t sect;
    std::vector<std::string> sent;
  } rows[] = {{10, {Bytes({0x9B, 9, 10, 0})}}, {15, {}}};
  for (const Row& row : rows) {
    TakeQueued();
    Own().Player->SectId = row.sect;
    R().CheckSectEquipment();
    EXPECT_EQ(TakeQueued(), row.sent) << row.sect;
  }
}

TEST_F(BagsTest, RemovingSectItemsKeepsTheCounts) {
  Item({11128, 5, 6, 100});
  Item({20047, 12, 3, 100});
  Hold(11128, 1);
  Hold(kCloth, 1);
  Hold(20047, 1);
  R().Equipment[6] = {11128, 2, 100, 0};
  R().Equipment[3] = {20047, 2, 100, 0};
  R().RemoveAllSectItems();
  EXPECT_EQ(R().Equipment[6].ItemId, 0);
  EXPECT_EQ(R().Equipment[3].ItemId, 0);
  EXPECT_EQ(R().TotalItemCount, 1);
  EXPECT_TRUE(BagsConsistent(R()));
}

TEST_F(BagsTest, BeltBagTakesOneItem) {
  Hold(kBagHerb, 1);
  Hold(kBagHerb, 2);
  R().ArmStrength = 100;
  R().PutIntoStorage(0, 3, 1);
  EXPECT_EQ(R().Storage[1].ItemId, kBagHerb);
  EXPECT_EQ(R().Storage[1].State1, 22);
  EXPECT_EQ(R().Bags[3].ItemCount, 1);
  EXPECT_TRUE(BagsConsistent(R()));
  R().ConfirmStorage(kBagHerb, 2, 100);
  EXPECT_EQ(R().Storage[1].State1, 0);
  R().PutIntoStorage(7, 3, 0);  // no such place
  EXPECT_EQ(R().Bags[3].ItemCount, 1);
}

// --- Shortcuts -----------------------------------------------------------------------------------

TEST_F(BagsTest, PlacingTurnsToTheNextPageWithRoom) {
  Hold(kBagHerb, 1);
  GameSet->ShortcutPage = 3;
  for (auto& s : R().Shortcuts) s = {kBagBook, 1, 1, 1, 0, 0, 3};
  R().PlaceOnShortcut(3, 0);
  EXPECT_EQ(GameSet->ShortcutPage, 4);
  EXPECT_EQ(R().Shortcuts[0].ItemId, kBagHerb);
  EXPECT_EQ(R().Bags[3].Slots[0].State, 20);

  // Every page full: nothing is placed and the slot keeps its state.
  Hold(kBagHerb, 2);
  for (size_t at = 0; at < GameSet->ShortcutSlots.size(); at += 10) GameSet->ShortcutSlots[at] = 1;
  for (auto& s : R().Shortcuts) s.ItemId = kBagBook;
  GameSet->ShortcutPage = 50;
  R().PlaceOnShortcut(3, 1);
  EXPECT_EQ(R().Bags[3].Slots[1].State, 0);
}

TEST_F(BagsTest, RemovingEntriesWithCountZeroTakesTheFirst) {
  GameSet->ShortcutPage = 2;
  Hold(kBagHerb, 1);
  Hold(kBagHerb, 2);
  R().PlaceShortcut(1, 3, 0);
  GameSet->ShortcutPage = 7;
  R().Shortcuts = {};
  R().PlaceShortcut(4, 3, 1);
  R().RemoveShortcutEntries(kBagHerb, 0);
  EXPECT_EQ(GameSet->ShortcutPage, 2);
  EXPECT_EQ(R().Shortcuts[1].ItemId, 0);
  const uint8_t* page7 = GameSet->ShortcutSlots.data() + ((6 * 8) + 4) * 10;
  EXPECT_EQ(page7[0] | page7[1] << 8, kBagHerb) << "only one entry removed";
}

TEST_F(BagsTest, RemovingEntriesOnTwoPagesReleasesBothInstancesAndStaysOnTheLast) {
  GameSet->ShortcutPage = 1;
  Hold(kBagHerb, 1);
  Hold(kBagHerb, 2);
  R().PlaceShortcut(0, 3, 0);
  GameSet->ShortcutPage = 7;
  R().Shortcuts = {};
  R().PlaceShortcut(4, 3, 1);
  ASSERT_EQ(R().Bags[3].Slots[0].State, 20);
  ASSERT_EQ(R().Bags[3].Slots[1].State, 20);
  R().RemoveShortcutEntries(kBagHerb, 2);
  EXPECT_EQ(GameSet->ShortcutPage, 7);
  EXPECT_EQ(R().Shortcuts[4].ItemId, 0);
  for (int page : {1, 7}) {
    const uint8_t* entry = GameSet->ShortcutSlots.data() + ((page - 1) * 8 + (page == 1 ? 0 : 4)) * 10;
    EXPECT_EQ(entry[0] | entry[1] << 8, 0) << page;
  }
  // Neither instance stays marked as shown on a shortcut.
  EXPECT_EQ(R().Bags[3].Slots[0].State, 0);
  EXPECT_EQ(R().Bags[3].Slots[1].State, 0);
}

// --- Messages -----------------------------------------------------------------------------------

TEST_F(BagsTest, TruncatedEquipmentMessagesChangeNothing) {
  R().Equipment[2] = {kCloth, 1, 100, 18};
  EXPECT_THROW(OnEquipPieces(Bytes({0x88, 0x13, 0, 0, 2, 0xD4, 0x30, 1, 0})), TProtocolError);
  EXPECT_EQ(R().Equipment[2].State, 18);
  EXPECT_THROW(OnJobFailed(Bytes({0x24, 0x77, 1, 0, 100})), TProtocolError);
  // Op 107 takes the worn instance as the last resort.
  R().Equipment[2].State = 0;
  OnJobFailed(Bytes({0xD4, 0x30, 1, 0, 100, 1}));
  EXPECT_EQ(R().Equipment[2].ItemId, 0);
}

TEST_F(BagsTest, SlotWritesKeepTheCountsEqualToTheSlots) {
  struct Row {
    int32_t bag, slot;
    uint16_t id;
    int32_t count;
  } rows[] = {{3, 0, kBagHerb, 1}, {3, 0, 0, 0},        {3, 0, 0, 0},         {3, 9, kBagHerb, 1},
              {3, 9, kBagTool, 1}, {5, 0, kBagHerb, 1}, {3, 515, kBagHerb, 1}};
  Hold(kBagHerb, 1);
  for (const Row& row : rows) {
    R().SetBagSlot(row.bag, row.id, row.slot, 100, 1);
    EXPECT_EQ(R().TotalItemCount, row.count) << row.bag << "/" << row.slot << "/" << row.id;
    EXPECT_TRUE(BagsConsistent(R())) << row.bag << "/" << row.slot << "/" << row.id;
  }
  EXPECT_EQ(R().Bags[3].Slots[9].State, 5);
  R().ConfirmPendingItem(kBagTool, 1, 100);
  EXPECT_EQ(R().Bags[3].Slots[9].State, 0);
}

TEST_F(BagsTest, ServerOrderedRemovalsGiveTheItemsBack) {
  struct Row {
    uint8_t code;
    std::vector<int> emptied;  // places left empty
  } rows[] = {{10, {1, 2, 3, 4, 7, 8, 9}}, {13, {6}}, {21, {1}}, {25, {5}}, {29, {9}}, {30, {}}, {9, {}}};
  for (const Row& row : rows) {
    R().ClearBags();
    for (int place = 1; place <= 9; ++place) R().Equipment[place] = {kBagHerb, static_cast<uint16_t>(place), 100, 0};
    R().ServerUnequip(row.code);
    int empty = 0;
    for (int place = 1; place <= 9; ++place) empty += R().Equipment[place].ItemId == 0;
    EXPECT_EQ(empty, static_cast<int>(row.emptied.size())) << int(row.code);
    for (int place : row.emptied) EXPECT_EQ(R().Equipment[place].ItemId, 0) << int(row.code) << "/" << place;
    EXPECT_EQ(R().TotalItemCount, static_cast<int>(row.emptied.size())) << int(row.code);
    EXPECT_TRUE(BagsConsistent(R())) << int(row.code);
  }
}

TEST(RoleQueries, PetIconsToolsAndCompares) {
  struct Pet {
    int32_t kind, icon;
  } pets[] = {{52001, 20504}, {52003, 20500}, {52008, 20511}, {52019, 20518}, {52000, -1}, {52020, -1}};
  for (const Pet& p : pets) EXPECT_EQ(Tqo_Role::PetIconOfKind(p.kind), p.icon) << p.kind;
  struct Compare {
    int32_t value;
    uint8_t mode;
    int64_t reference;
    bool result;
  } compares[] = {{5, 0, 5, true}, {5, 1, 5, false}, {5, 2, 5, true}, {5, 3, 5, false}, {5, 4, 5, false},
                  {-1, 1, 4294967295LL, true}};
  for (const Compare& c : compares)
    EXPECT_EQ(Tqo_Role::CompareSigned(c.value, c.mode, c.reference), c.result) << c.value << "/" << int(c.mode);
  EXPECT_FALSE(Tqo_Role::CompareUnsigned(4294967295u, 1, 4294967295ull));
  EXPECT_TRUE(Tqo_Role::IsSectEquipment(27123));
  EXPECT_FALSE(Tqo_Role::IsSectEquipment(27124));
  EXPECT_TRUE(Tqo_Role::IsHeadquartersEquipment(24064));
  EXPECT_TRUE(Tqo_Role::IsRestrictedEquipment(12020));
  EXPECT_FALSE(Tqo_Role::IsRestrictedEquipment(24064));
}

TEST_F(BagsTest, ToolsFitTheirNpcsAndHorsesTheirMaps) {
  struct Row {
    int32_t tool, npc;
    bool fits;
  } rows[] = {{45013, 41001, true}, {45025, 41026, true}, {45003, 41055, true}, {45022, 41029, true},
              {45012, 41037, true}, {45012, 41001, false}, {45013, 40000, false}};
  for (const Row& row : rows) {
    R().WorkToolId = row.tool;
    EXPECT_EQ(R().ToolFitsNpc(row.npc), row.fits) << row.tool << "/" << row.npc;
  }
  EXPECT_FALSE(R().HorseBarredOnMap(1234)) << "no horse";
}

TEST_F(BagsTest, RemovingTheShortcutOfAnItemOnAnotherPageSwitchesToIt) {
  Item({16013, 5});
  Hold(16013, 1);
  GameSet->ShortcutPage = 5;
  R().PlaceShortcut(2, 1, 0);
  GameSet->ShortcutPage = 1;
  R().Shortcuts = {};
  R().Shortcuts[0] = {kBagBook, 1, 1, 1, 0, 0, 1};
  EXPECT_TRUE(R().RemoveItem(16013, 1, 20, 100));
  EXPECT_EQ(GameSet->ShortcutPage, 5);
  EXPECT_EQ(R().Shortcuts[2].ItemId, 0);
  const uint8_t* page1 = GameSet->ShortcutSlots.data();
  EXPECT_EQ(page1[0] | page1[1] << 8, kBagBook) << "the page shown before keeps its slot";
  EXPECT_TRUE(BagsConsistent(R()));
}
