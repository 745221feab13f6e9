// What lies on the ground: the item and corpse tables (slots, Top, holes,
// pending states, stall goods, a full table), carrying an item or a corpse
// with the mouse onto the own character (the weight test and the pick-up
// request bytes), drawing and hovering, the ground and corpse messages, and
// the thrown icons.
#include <gtest/gtest.h>

#include "StageWorlds.h"
#include "battle/model/TFal_GushItemMrg.h"
#include "battle/protocol/BattleMessages.h"
#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "session/TControlBarState.h"
#include "session/Tqo_GameSet.h"
#include "session/TNoteLog.h"
#include "support/GroundWorld.h"
#include "support/TestSupport.h"
#include "windows/items/Tqo_ItemForm.h"
#include "world/items/InventoryWindowHooks.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/social/Tqo_PlayerManager.h"

using character_test::kOwnId;
using ground_test::GroundWorld;
using testing_support::Hex;
using testing_support::ToHex;

namespace {

constexpr uint16_t kGroundHerb = 30500;  // bag 3, weight 3
constexpr uint16_t kRock = 30501;   // bag 3, weight 4
constexpr uint16_t kGroundBook = 58500;                   // bag 4, weight 2
constexpr uint16_t kBelt = Tqo_GroundItem::kBeltBagItem;  // bag 3, weight 200
constexpr int32_t kOtherId = 7001;

class GroundTest : public handler_test::GroundStageWorld {
 protected:
  GroundTest() {
    Item({kGroundHerb, 20, 0, 100, 3});
    Item({kRock, 20, 0, 100, 4});
    Item({kGroundBook, 34, 0, 100, 2});
    Item({kBelt, 20, 0, 100, 200});
    Item({Tqo_Body::kIconItem, 20, 0, 0, 0});
  }
  // The map point (1000, 1000) is on the screen: the view is centred on it.
  int32_t Add(uint16_t id, uint16_t x = 1000, uint16_t y = 1000, int16_t extra = 8, uint8_t key = 9) {
    Items().AddItem(id, extra, x, y, key);
    return Items().Find(id, extra, x, y, key, 0);
  }
};

std::string W(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string D(int32_t v) {
  std::string out;
  for (int s = 0; s < 32; s += 8) out += static_cast<char>((static_cast<uint32_t>(v) >> s) & 0xFF);
  return out;
}
std::string Ground(uint16_t id, uint16_t extra, uint8_t key, uint16_t x, uint16_t y) {
  return W(id) + W(extra) + std::string(1, static_cast<char>(key)) + W(x) + W(y);
}

// --- Tables -----------------------------------------------------------------------------------

TEST_F(GroundTest, RemovingTheHighestItemLowersTopPastEveryHoleWhileACorpseInTheMiddleLeavesTop) {
  for (uint16_t i = 0; i < 5; ++i) Add(kGroundHerb, static_cast<uint16_t>(1000 + 2 * i));
  Items().RemoveAt(1);
  Items().RemoveAt(2);
  Items().RemoveAt(3);
  EXPECT_EQ(Items().Top, 5);
  EXPECT_EQ(Items().Count, 2);
  Items().RemoveAt(4);
  EXPECT_EQ(Items().Top, 1) << "past the three holes below";
  EXPECT_EQ(Items().Count, 1);
  Add(kRock, 1100);
  EXPECT_EQ(Items().Top, 2) << "no hole left: the mark grows";

  for (uint16_t i = 0; i < 4; ++i) Bodies().AddBody(0, static_cast<int16_t>(i), 1, 1000, static_cast<uint16_t>(1000 + 2 * i));
  Bodies().RemoveAt(1);
  EXPECT_EQ(Bodies().Top, 4);
  Bodies().RemoveAt(2);
  Bodies().RemoveAt(3);
  EXPECT_EQ(Bodies().Top, 3) << "only the last slot, by one";
  EXPECT_EQ(Bodies().Count, 1);
  Bodies().AddBody(0, 9, 1, 1000, 1100);
  EXPECT_NE(Bodies().BodyAt(1), nullptr) << "the first hole is filled";
  EXPECT_EQ(Bodies().Top, 3);
}

TEST_F(GroundTest, FullTablesIgnoreANewRecordAndWriteNothingPastThem) {
  for (int32_t i = 0; i < Tqo_GdItemManager::kSlots; ++i)
    Items().AddItem(kGroundHerb, static_cast<int16_t>(i), 10, 10, 1);
  ASSERT_EQ(Items().Top, Tqo_GdItemManager::kSlots);
  Items().AddItem(kRock, 1, 10, 10, 1);
  Items().AppendItem(kRock, 1, 10, 10, 1, -1, 0);
  Items().AppendItem(kRock, 1, 10, 10, 1, 77, 21);
  Items().AddDropped(kOtherId, kRock, 1, 10, 10, 1);
  EXPECT_EQ(Items().Count, Tqo_GdItemManager::kSlots);
  EXPECT_EQ(Items().Top, Tqo_GdItemManager::kSlots);
  EXPECT_EQ(Items().Refused, 4);
  EXPECT_EQ(Items().Find(kRock, 1, 10, 10, 1, 0), -1);
  const std::string errors = logs.ErrorText();
  EXPECT_NE(errors.find("10000 slots"), std::string::npos);
  EXPECT_EQ(errors.find("10000 slots"), errors.rfind("10000 slots")) << "logged once";

  for (int32_t i = 0; i < Tqo_BodyManager::kSlots; ++i) Bodies().AddBody(0, static_cast<int16_t>(i), 1, 10, 10);
  Bodies().AddBody(0, -1, 1, 10, 10);
  EXPECT_EQ(Bodies().Count, Tqo_BodyManager::kSlots);
  EXPECT_EQ(Bodies().Refused, 1);
  EXPECT_EQ(Bodies().Find(-1, 1, 10, 10, 0), -1);
  // A freed slot takes the next one again.
  Items().RemoveAt(5000);
  Items().AddItem(kRock, 1, 10, 10, 1);
  EXPECT_EQ(Items().Find(kRock, 1, 10, 10, 1, 0), 5000);
}

TEST_F(GroundTest, AClearedItemTableIsAsANewOne) {
  // A field added to the manager must be brought back by Clear and checked
  // here; this size tells when one was added.
  static_assert(sizeof(Tqo_GdItemManager) == 80088, "a new field: have Clear bring it back and check it here");
  // Everything messages and the mouse can leave in it: a full table (logged,
  // refusals counted), holes, a pending pick-up, an item the cursor carries.
  for (int32_t i = 0; i < Tqo_GdItemManager::kSlots; ++i)
    Items().AddItem(kGroundHerb, static_cast<int16_t>(i), 10, 10, 1);
  Items().AddItem(kRock, 1, 10, 10, 1);
  ASSERT_EQ(Items().Refused, 1);
  Items().RemoveAt(3);
  Items().MarkPickUp(&ItemIn(4));
  Cursor->CarriedObject = &ItemIn(5);
  Cursor->SetDragging(true);
  const size_t bagItems = static_cast<size_t>(R().Bags[3].ItemCount);
  const size_t notices = NoteLog->Notices.size();

  Items().Clear();
  EXPECT_EQ(Items().Count, 0);
  EXPECT_EQ(Items().Top, 0);
  EXPECT_EQ(Items().Refused, 0);
  for (const auto& item : Items().Items) EXPECT_EQ(item, nullptr);
  EXPECT_EQ(Items().Find(kGroundHerb, 7, 10, 10, 1, 0), -1);
  // The carried item left the cursor quietly; the bags are as they were.
  EXPECT_EQ(Cursor->CarriedObject, nullptr);
  EXPECT_FALSE(Cursor->Dragging);
  EXPECT_EQ(static_cast<size_t>(R().Bags[3].ItemCount), bagItems);
  EXPECT_EQ(NoteLog->Notices.size(), notices);

  // It works as a new one: the first item takes slot 0 and is found, and a
  // full table is logged again (after the log's window for repeated lines).
  Advance(2 * kLogRepeatReportLongestMs);
  Items().AddItem(kRock, 1, 10, 10, 1);
  EXPECT_EQ(Items().Find(kRock, 1, 10, 10, 1, 0), 0);
  for (int32_t i = 1; i < Tqo_GdItemManager::kSlots; ++i)
    Items().AddItem(kGroundHerb, static_cast<int16_t>(i), 10, 10, 1);
  Items().AddItem(kRock, 2, 10, 10, 1);
  EXPECT_EQ(Items().Refused, 1);
  const std::string errors = logs.ErrorText();
  EXPECT_NE(errors.find("10000 slots"), errors.rfind("10000 slots")) << "logged again";
}

TEST_F(GroundTest, ARefusedOwnPickUpLiesAgainAndIsDrawnWhileAConfirmedOneIsGoneAndInTheBag) {
  const int32_t slot = Add(kGroundHerb);
  Tqo_GroundItem* item = &ItemIn(slot);
  Items().MarkPickUp(item);
  EXPECT_EQ(item->State, Tqo_GroundItem::kPickUpPending);
  EXPECT_EQ(R().Bags[3].Slots[0].ItemId, kGroundHerb);
  EXPECT_EQ(R().Bags[3].Slots[0].State, Tqo_Role::kPickedUp);
  EXPECT_FALSE(Listed(item)) << "a pending pick-up is not drawn";

  OnPickupRefused(Ground(kGroundHerb, 8, 9, 1000, 1000));
  EXPECT_EQ(item->State, Tqo_GroundItem::kLying);
  EXPECT_EQ(R().Bags[3].ItemCount, 0) << "the placeholder leaves the bag";
  EXPECT_TRUE(Listed(item));
  EXPECT_TRUE(bag_test::BagsConsistent(R()));

  Items().MarkPickUp(item);
  OnPickupConfirmed(Ground(kGroundHerb, 8, 9, 1000, 1000));
  EXPECT_EQ(Items().Count, 0);
  EXPECT_EQ(R().Bags[3].Slots[0].ItemId, kGroundHerb);
  EXPECT_EQ(R().Bags[3].Slots[0].State, Tqo_Role::kNormal);
}

TEST_F(GroundTest, ANewGroundListKeepsStallGoodsWhileWorldObjectsAreActiveAndReturnsAPendingOwnDrop) {
  Hold(kGroundHerb, 7, 9);
  R().DropItem(3, 0);
  ASSERT_EQ(R().Bags[3].Slots[0].State, Tqo_Role::kDropped);
  ASSERT_EQ(Items().Count, 1) << "the own drop lies pending";
  EXPECT_EQ(ItemIn(0).State, Tqo_GroundItem::kDropPending);
  Items().AppendItem(kRock, 1, 900, 900, 200, 77, 21);
  Add(kGroundBook);
  const int32_t picked = Add(kRock, 1010);
  Items().MarkPickUp(&ItemIn(picked));

  // The stalls' pictures loaded: stalls stand on the map.
  EnsureItemNpcManager().LoadPictureGroup(TDru_ItemNpcManager::kStallGroup);
  OnGroundItemList(Ground(kGroundBook, 3, 1, 1200, 1200));
  EXPECT_EQ(R().Bags[3].Slots[0].State, Tqo_Role::kNormal) << "the drop is undone";
  EXPECT_EQ(R().SlotCountOfItem(kRock), 0) << "the pending pick-up's placeholder leaves";
  EXPECT_EQ(Items().Count, 2);
  EXPECT_GE(Items().FindByOwner(77, 1), 0) << "stall goods stay";
  EXPECT_GE(Items().Find(kGroundBook, 3, 1200, 1200, 1, 0), 0);
  EXPECT_TRUE(bag_test::BagsConsistent(R()));

  Dru_ItemNpcManager->Clear();
  OnGroundItemList("");
  EXPECT_EQ(Items().Count, 0) << "an empty list empties the table, stall goods too";
  EXPECT_EQ(Items().Top, 0);
}

TEST_F(GroundTest, DropsRemovalsAndTheThrownIconStep) {
  // The server's drop of the own pending drop only shows it: no second item.
  Hold(kGroundHerb, 7, 9);
  R().DropItem(3, 0);
  const Tqo_GroundItem& drop = ItemIn(0);
  OnItemsDropped(D(kOwnId) + Ground(kGroundHerb, 7, 9, drop.X, drop.Y));
  EXPECT_EQ(Items().Count, 1);
  EXPECT_EQ(drop.State, Tqo_GroundItem::kLying);
  EXPECT_EQ(R().SlotCountOfItem(kGroundHerb), 0) << "the drop leaves the bag";
  // Another player's drop adds; extra 1 is a corpse.
  OnItemsDropped(D(kOtherId) + Ground(kRock, 2, 1, 1100, 1100) + D(kOtherId) + Ground(5, 1, 0, 1200, 1200) +
                 D(kOtherId) + Ground(0, 2, 1, 1300, 1300));
  EXPECT_EQ(Items().Count, 2);
  EXPECT_EQ(Bodies().Count, 1);
  // Op 53: extra 3 is a corpse; op 17: extra 3 is an item.
  Bodies().AddBody(kOtherId, 6, 3, 1400, 1400);
  Items().AddItem(kRock, 3, 1500, 1500, 1);
  OnGroundItemsGone(Ground(6, 3, 0, 1400, 1400));
  EXPECT_EQ(Bodies().Count, 1);
  OnGroundItemTaken(D(kOtherId) + Ground(kRock, 3, 1, 1500, 1500));
  EXPECT_EQ(Items().Find(kRock, 3, 1500, 1500, 1, 0), -1);
  OnGroundItemTaken(D(kOtherId) + Ground(5, 1, 0, 1200, 1200));
  EXPECT_EQ(Bodies().Count, 0);

  // Nothing on the ground: the thrown icon with these values goes.
  TFal_GushItemMrg& icons = TFal_GushItemMrg::Instance();
  icons.AddFromMessage(2, Ground(kGroundBook, 4, 2, 0, 0) + W(1600) + W(1600));
  ASSERT_EQ(icons.Icons.size(), 1u);
  OnGroundItemsGone(Ground(kRock, 2, 1, 1100, 1100));
  EXPECT_EQ(icons.Icons.size(), 1u) << "a ground item went instead";
  OnGroundItemsGone(Ground(kGroundBook, 4, 2, 1600, 1600));
  EXPECT_TRUE(icons.Icons.empty());
}

TEST_F(GroundTest, ThrownIconsFlyThroughTheDrawListAndLandAsGroundItems) {
  TFal_GushItemMrg& icons = TFal_GushItemMrg::Instance();
  icons.AddFromMessage(2,
                       Ground(kGroundBook, 4, 2, 900, 900) + W(1100) + W(1000) + Ground(0, 0, 0, 0, 0) + W(0) + W(0));
  ASSERT_EQ(icons.Icons.size(), 1u) << "item id 0 is skipped";
  icons.AddFromMessage(2, "cut");
  EXPECT_EQ(icons.Icons.size(), 1u) << "not whole records: nothing";
  Advance(400);
  MapCtrl->ClearDrawList();
  icons.AddVisibleToDrawList(*MapCtrl, MapCtrl->ViewLeft, MapCtrl->ViewTop);
  ASSERT_EQ(MapCtrl->DrawCount, 1);
  EXPECT_EQ(MapCtrl->Entry(0).KeyX, 1000) << "half way";
  EXPECT_EQ(MapCtrl->Entry(0).KeyY, 950);
  Advance(400);
  MapCtrl->ClearDrawList();
  icons.AddVisibleToDrawList(*MapCtrl, MapCtrl->ViewLeft, MapCtrl->ViewTop);
  EXPECT_TRUE(icons.Icons.empty());
  EXPECT_GE(Items().Find(kGroundBook, 4, 1100, 1000, 2, 0), 0) << "landed";
  TFal_GushItemMrg::FreeInstance();
  EXPECT_EQ(Tqo_GdItemManager::RemoveThrownIconHook, nullptr);
}

TEST_F(GroundTest, StallGoodsAreRemovedByOwnerAndSlotAndACarriedOneLeavesTheCursor) {
  Items().AppendItem(kGroundHerb, 1, 1000, 1000, 200, 77, 21);
  Items().AppendItem(kRock, 1, 1002, 1000, 200, 77, 22);
  Items().AppendItem(kGroundBook, 1, 1004, 1000, 200, 78, 21);
  Items().RemoveItems(77, 2);
  EXPECT_EQ(Items().FindByOwner(77, 2), -1);
  EXPECT_EQ(Items().Count, 2);
  // A stall item cannot be carried by a press, but the cursor may hold one
  // some other way: freeing the stall's goods drops it from the cursor.
  Cursor->CarriedObject = &ItemIn(0);
  Cursor->SetDragging(true);
  Items().RemoveItems(77, -1);
  EXPECT_EQ(Cursor->CarriedObject, nullptr);
  EXPECT_FALSE(Cursor->Dragging);
  EXPECT_EQ(Items().Count, 1);
  EXPECT_EQ(Items().Top, 3) << "the other stall's item stays in its slot";
}

// --- Notices ------------------------------------------------------------------------------------

TEST_F(GroundTest, CorpseNamesAndRefusalNotices) {
  const int32_t player = PlayerManager->AddPlayer(kOtherId);
  SetPlayerName(*PlayerManager->PlayerAt(player), "张三");
  struct Row {
    int32_t owner;
    const char* name;
  } const rows[] = {{kOtherId, "张三的骸骨"}, {8888, "某人的骸骨"}, {0, "无名骸骨"}};
  for (const Row& row : rows) {
    Bodies().Clear();
    Bodies().AddBody(row.owner, 4, 1, 1000, 1000);
    EXPECT_EQ(Bodies().BodyAt(0)->Name, row.name) << row.owner;
  }

  Bodies().Clear();
  OnCorpseList(D(kOwnId) + W(10) + W(1) + W(1000) + W(1000) + D(kOtherId) + W(11) + W(1) + W(1100) + W(1000));
  ASSERT_EQ(Bodies().Count, 2);
  Bodies().MarkPickUp(Bodies().BodyAt(0));
  Bodies().MarkPickUp(Bodies().BodyAt(1));
  OnCorpsePickupRefused(W(10) + W(1));
  OnCorpsePickupRefused(W(11) + W(1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"负重不足无法捡取", "你无权捡取此尸体"}));
  EXPECT_EQ(Bodies().BodyAt(0)->State, Tqo_Body::kLying);
  EXPECT_EQ(Bodies().BodyAt(1)->State, Tqo_Body::kLying);
}

TEST_F(GroundTest, AnItemTakenWhileCarriedEndsTheDragWithTheNotice) {
  const int32_t slot = Add(kGroundHerb);
  HoverOn(ItemIn(slot));
  Press();
  ASSERT_EQ(Cursor->CarriedObject, &ItemIn(slot));
  OnGroundItemsGone(Ground(kGroundHerb, 8, 9, 1000, 1000));
  EXPECT_EQ(Cursor->CarriedObject, nullptr);
  EXPECT_FALSE(Cursor->Dragging);
  EXPECT_EQ(Notices(), std::vector<std::string>{"物品已被别人捡走"});
  Release();
  EXPECT_TRUE(Sent().empty());
}

// --- Carrying -------------------------------------------------------------------------------------

TEST_F(GroundTest, PressingStallGoodsAsksTheServerAndCarriesNothing) {
  Items().AppendItem(kGroundHerb, 1, 1000, 1000, 200, 0x01020304, 23);
  HoverOn(ItemIn(0));
  Press();
  EXPECT_EQ(Cursor->CarriedObject, nullptr);
  EXPECT_EQ(ItemIn(0).Dragging, 0);
  EXPECT_EQ(testing_support::ToHex(Sent().at(0)), "A0 2F 04 03 02 01 03");
  EXPECT_EQ(R().StallQueryOwner, 0x01020304);
  EXPECT_EQ(R().StallQuerySlot, 3);
  // The own stall's goods are not asked about.
  Items().AppendItem(kGroundHerb, 2, 1100, 1000, 200, kOwnId, 21);  // beside the other
  HoverOn(ItemIn(1));
  Press();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GroundTest, AnItemReleasedAnywhereButOnTheOwnCharacterSendsNothingAndLiesAgain) {
  const int32_t slot = Add(kGroundHerb);
  Tqo_Man& other = Man(kOtherId);
  for (Tqo_HoverObject* target : {static_cast<Tqo_HoverObject*>(&other), static_cast<Tqo_HoverObject*>(nullptr)}) {
    HoverOn(ItemIn(slot));
    Press();
    EXPECT_EQ(ItemIn(slot).Dragging, 1);
    EXPECT_TRUE(Cursor->Dragging);
    if (target) HoverGiven(target);
    else HoverNothing();
    Release();
    EXPECT_EQ(ItemIn(slot).Dragging, 0);
    EXPECT_EQ(ItemIn(slot).State, Tqo_GroundItem::kLying);
    EXPECT_EQ(Cursor->CarriedObject, nullptr);
    EXPECT_TRUE(Sent().empty());
  }
  // The cursor's reset drops a carried item too.
  R().ArmStrength = 10;
  HoverOn(ItemIn(slot));
  Press();
  HoverGiven(&Own());
  Cursor->Reset();
  EXPECT_EQ(ItemIn(slot).Dragging, 0);
  EXPECT_EQ(Sent().size(), 1u) << "released over the own character: picked up";
}

TEST_F(GroundTest, NoPressReachesAnItemJustAfterASceneChangeOrUnderAModalState) {
  const int32_t slot = Add(kGroundHerb);
  MenuHandler->SceneChangeTime = Now() - 250;
  HoverOn(ItemIn(slot));
  Press();
  EXPECT_EQ(ItemIn(slot).Dragging, 0);
  MenuHandler->SceneChangeTime = Now() - 251;
  MenuHandler->ModalOn = true;
  HoverOn(ItemIn(slot));
  Press();
  EXPECT_EQ(ItemIn(slot).Dragging, 0);
  MenuHandler->ModalOn = false;
  HoverOn(ItemIn(slot));
  Press();
  EXPECT_EQ(ItemIn(slot).Dragging, 1);
}

TEST_F(GroundTest, TheWeightTestLetsAnExactLoadThroughAndRefusesOneMore) {
  R().ArmStrength = 1;  // carrying capacity 5
  Hold(kGroundBook, 1, 1);                 // load 2
  const int32_t herb = Add(kGroundHerb);   // 2 + 3 = 5: fits exactly
  const int32_t rock = Add(kRock, 1010);   // 2 + 4 = 6: one too many
  HoverOn(ItemIn(rock));
  Press();
  HoverGiven(&Own());
  Release();
  EXPECT_EQ(Notices(), std::vector<std::string>{"负重不足"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ItemIn(rock).State, Tqo_GroundItem::kLying);

  HoverOn(ItemIn(herb));
  Press();
  HoverGiven(&Own());
  Release();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // [0F] item id, extra, key, X, Y, then the check byte.
  EXPECT_EQ(ToHex(sent[0].substr(0, 10)), ToHex(Hex("0F") + W(kGroundHerb) + W(8) + "\x09" + W(1000) + W(1000)));
  EXPECT_EQ(sent[0].size(), 11u);
  EXPECT_EQ(ItemIn(herb).State, Tqo_GroundItem::kPickUpPending);
  EXPECT_EQ(R().SlotCountOfItem(kGroundHerb), 1) << "the placeholder";
}

TEST_F(GroundTest, TheBeltBagSwitchesTheInventoryLayoutEvenWhenTooHeavy) {
  InstallInventoryWindowHooks();
  R().ArmStrength = 1;
  const int32_t slot = Add(kBelt);
  ItemIn(slot).DropOnto(&Own());
  EXPECT_EQ(ItemForm->AppliedLayout, 1);
  EXPECT_EQ(ItemForm->LayoutPicture, "Nfrm004");
  EXPECT_EQ(Notices(), std::vector<std::string>{"负重不足"});
}

TEST_F(GroundTest, DroppingTheBeltBagTurnsTheInventoryBackToTheNormalLayoutOnlyWhenItIsEmpty) {
  InstallInventoryWindowHooks();
  InventoryWindowHooks.ApplyBeltBagLayout();
  ASSERT_TRUE(R().AddItem(kBelt, 0, 0, 100));
  const int32_t slot = R().Bags[3].Length - 1;
  R().Storage[1].ItemId = kGroundHerb;
  R().DropItem(3, slot);
  EXPECT_EQ(ItemForm->AppliedLayout, 1) << "a belt bag that holds something is kept";
  EXPECT_EQ(R().Bags[3].Slots[static_cast<size_t>(slot)].State, 0);
  R().Storage[1].ItemId = 0;
  R().DropItem(3, slot);
  EXPECT_EQ(ItemForm->AppliedLayout, 2);
  EXPECT_EQ(ItemForm->LayoutPicture, "frm004");
  EXPECT_EQ(ItemForm->LayoutByte, 2) << "the stored layout waits for the window's own update";
  EXPECT_EQ(R().Bags[3].Slots[static_cast<size_t>(slot)].State, 19);
  EXPECT_EQ(Notices(), std::vector<std::string>{"请先卸下霹雳腰包上的东西"});
}

TEST_F(GroundTest, ACorpseDroppedOnTheOwnCharacterSendsItsRequestAndAPendingOneIsNeitherDrawnNorCarried) {
  Bodies().AddBody(kOtherId, 6, 1, 1000, 1002);
  Tqo_Body& body = *Bodies().BodyAt(0);
  HoverOn(body);
  Press();
  EXPECT_EQ(body.Dragging, 1);
  HoverGiven(&Man(kOtherId));
  Release();
  EXPECT_TRUE(Sent().empty()) << "another player's character takes nothing";
  HoverOn(body);
  Press();
  HoverGiven(&Own());
  Release();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // [0F] item id, extra, key 0, Y, X, then the check byte.
  EXPECT_EQ(ToHex(sent[0].substr(0, 10)), ToHex(Hex("0F") + W(6) + W(1) + std::string(1, '\0') + W(1002) + W(1000)));
  EXPECT_EQ(body.State, Tqo_Body::kPickUpPending);

  sink.grounds.clear();
  body.DrawBones(MapCtrl->ViewLeft, MapCtrl->ViewTop);
  body.DrawIcon(MapCtrl->ViewLeft, MapCtrl->ViewTop);
  EXPECT_TRUE(sink.grounds.empty()) << "no icon while pending";
  ASSERT_EQ(sink.calls.size(), 1u) << "the bones still";
  EXPECT_EQ(sink.calls[0].Routine, "keyed");
  EXPECT_EQ(sink.calls[0].Source.Left, 2 * 120) << "item id 6: frame 2";
  // A frame no longer draws the pending corpse: the hover it left before.
  HoverGiven(&body);
  Press();
  EXPECT_EQ(body.Dragging, 0);
}

TEST_F(GroundTest, BonesFramesAreNeverNegative) {
  SceneCtrl->SceneMode = 1;
  Bodies().AddBody(0, -1, 1, 1000, 1000);  // 65535 mod 4 = 3
  Bodies().BodyAt(0)->DrawBones(MapCtrl->ViewLeft, MapCtrl->ViewTop);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Source.Left, 3 * 160);
  EXPECT_EQ(sink.calls[0].X, 1000 - MapCtrl->ViewLeft - 80);
}

// --- Drawing -----------------------------------------------------------------------------------

TEST_F(GroundTest, DrawingByModeWithTheHoverTestTheCarriedItemAndTheDisguiseMap) {
  const int32_t slot = Add(kGroundHerb);
  Tqo_GroundItem& item = ItemIn(slot);
  const int32_t x = 1000 - MapCtrl->ViewLeft - 18, y = 1000 - MapCtrl->ViewTop - 18;
  sink.hoverX = x;
  sink.hoverY = y;
  MenuHandler->HoverObject = nullptr;
  item.Draw(MapCtrl->ViewLeft, MapCtrl->ViewTop);
  ASSERT_EQ(sink.grounds.size(), 1u);
  EXPECT_FALSE(sink.grounds[0].Tiles);
  EXPECT_EQ(sink.grounds[0].ItemId, kGroundHerb);
  EXPECT_EQ(MenuHandler->HoverObject, &item);

  item.Dragging = 1;
  sink.grounds.clear();
  item.Draw(MapCtrl->ViewLeft, MapCtrl->ViewTop);
  EXPECT_TRUE(sink.grounds.at(0).AtMouse);
  EXPECT_EQ(MapCtrl->HoverGroundItem, &item);
  item.Dragging = 0;

  struct Row {
    uint8_t mode;
    uint16_t map;
    bool drawn, tiles;
    int32_t picture;
  } const rows[] = {{1, 1001, true, true, kGroundHerb},
                    {6, 1001, true, true, kGroundHerb},
                    {8, 6461, true, true, Tqo_GroundItem::kDisguiseItem},
                    {0, 6461, true, false, kGroundHerb},
                    {2, 1001, false, false, 0}};
  for (const Row& row : rows) {
    SceneCtrl->SceneMode = row.mode;
    Own().MapNo = row.map;
    sink.grounds.clear();
    item.Draw(MapCtrl->ViewLeft, MapCtrl->ViewTop);
    ASSERT_EQ(sink.grounds.size(), row.drawn ? 1u : 0u) << int(row.mode);
    if (row.drawn) {
      EXPECT_EQ(sink.grounds[0].Tiles, row.tiles) << int(row.mode);
      EXPECT_EQ(sink.grounds[0].ItemId, row.picture) << int(row.mode);
    }
  }
}

TEST_F(GroundTest, NamesWithTheItemNameSwitchOnTheMapElseForTheHoveredItemInTheOverlay) {
  const int32_t slot = Add(kGroundHerb);
  Tqo_GroundItem& item = ItemIn(slot);
  ControlBarState->ItemNameSwitch = 1;
  item.Draw(MapCtrl->ViewLeft, MapCtrl->ViewTop);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Routine, "text");
  EXPECT_EQ(sink.calls[0].X, 1000 - MapCtrl->ViewLeft - 12);
  EXPECT_EQ(sink.calls[0].LineHeight, 15);
  item.DrawName();
  EXPECT_EQ(sink.calls.size(), 1u) << "no overlay name while the switch is on";

  ControlBarState->ItemNameSwitch = 0;
  sink.calls.clear();
  item.DrawName();
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Colour, 2016);
  item.State = 21;
  item.DrawName();
  EXPECT_EQ(sink.calls[1].Colour, 0xF800) << "stall goods in red";
}

TEST_F(GroundTest, WithTheNamesOptionAnItemsNameStillShowsOnlyWhileTheMouseIsOnIt) {
  // Away from the own character, whose name the mouse on it would show.
  Tqo_GroundItem& item = ItemIn(Add(kGroundHerb, 1100));
  if (!GameSet) CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->OptionSwitches[4] = 1;  // the names option
  ControlBarState->ItemNameSwitch = 0;
  ASSERT_TRUE(Listed(&item));
  sink.calls.clear();
  MapCtrl->DrawOverlays();
  EXPECT_TRUE(sink.Of("text").empty()) << "the name step leaves the ground to the hover label";
  HoverOn(item);
  MapCtrl->DrawOverlays();
  const std::vector<character_test::TDrawCall> texts = sink.Of("text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Y, 1000 - 8 - MapCtrl->ViewTop);
  EXPECT_EQ(texts[0].LineHeight, 18);
  EXPECT_EQ(texts[0].Colour, 2016);
}

TEST_F(GroundTest, VisibleRectanglesByModeIncludeTheTopLeftEdgeAndExcludeTheBottomRight) {
  const int32_t l = MapCtrl->ViewLeft, t = MapCtrl->ViewTop;
  struct Row {
    uint8_t mode;
    int32_t x, y;
    bool listed;
  } const rows[] = {{0, l - 14, t - 14, true},  {0, l - 15, t, false},     {0, l + 813, t + 553, true},
                    {0, l + 814, t, false},      {0, l, t + 554, false},    {1, l - 18, t - 18, true},
                    {8, l + 817, t + 557, true}, {6, l + 818, t, false},    {2, l + 100, t + 100, false}};
  for (const Row& row : rows) {
    SceneCtrl->SceneMode = row.mode;
    Items().AddItem(kGroundHerb, 1, static_cast<uint16_t>(row.x), static_cast<uint16_t>(row.y), 1);
    EXPECT_EQ(Listed(Items().ItemAt(0)), row.listed) << int(row.mode) << " " << row.x - l << "," << row.y - t;
    Items().RemoveAt(0);
  }
}

// --- Messages ------------------------------------------------------------------------------------

TEST_F(GroundTest, TruncatedMessagesChangeNothing) {
  Add(kGroundHerb);
  Bodies().AddBody(0, 4, 1, 1000, 1000);
  const std::pair<void (*)(const std::string&), std::string> cases[] = {
      {OnGroundItemList, Ground(kRock, 1, 1, 10, 10) + "\x01"},
      {OnCorpseList, D(0) + W(5)},
      {OnCorpsesAdded, D(0)},
      {OnItemsDropped, D(kOtherId) + Ground(kRock, 1, 1, 10, 10) + D(1)},
      {OnGroundItemsGone, Ground(kGroundHerb, 8, 9, 1000, 1000) + "\x05"},
      {OnPickupConfirmed, Ground(kGroundHerb, 8, 9, 1000, 1000).substr(0, 8)},
      {OnPickupRefused, "\x01"},
      {OnGroundItemTaken, D(kOtherId) + W(kGroundHerb)},
      {OnCorpsePickupRefused, W(4)},
      {OnEquipWear, W(1) + W(2) + "\x03"},
      {OnPlayerValues, ""},
  };
  for (const auto& [handler, payload] : cases) {
    EXPECT_THROW(handler(payload), TProtocolError) << ToHex(payload);
    EXPECT_EQ(Items().Count, 1);
    EXPECT_EQ(Bodies().Count, 1);
  }
  EXPECT_EQ(R().TotalItemCount, 0);
}

TEST_F(GroundTest, TheGroundListAnswersTheProbeRecord) {
  OnGroundItemList(Ground(kGroundHerb, 1, 1, 0xFFFF, 0xFFFE) + Ground(kRock, 1, 1, 20, 20));
  EXPECT_EQ(Items().Count, 1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0]), "06 FF FF FE FF 34 12 21 43");
}

}  // namespace
