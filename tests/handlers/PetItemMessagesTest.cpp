// Message 183's pet items and money: 35 fills both session copies, 36 and
// 37 undo the pending text and apply the confirmed items, 39 sets both
// amounts; an empty reply only tells, a cut record drops the message.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/pets/QPetMessages.h"
#include "session/TGameSession.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace pet_item_messages_test {

class PetItemMessages : public command_test::CommandWorld {
 protected:
  PetItemMessages() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(30001, "stone", 20, 0, 0, 0, 2);
    file += testkit::ItemFileRecord(30002, "ore", 20, 0, 0, 0, 3);
    file += testkit::ItemFileRecord(58205, "backpack", 20, 0, 0, 0, 1);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  }
  static std::string Item(uint16_t item, uint16_t extra, uint8_t key) {
    return {static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), static_cast<char>(extra & 0xFF),
            static_cast<char>(extra >> 8), static_cast<char>(key)};
  }
  static std::string Sub(uint8_t code, const std::string& rest = {}) { return std::string(1, static_cast<char>(code)) + rest; }
  int32_t Held(uint16_t item) const { return Role->SlotCountOfItem(item); }
};

TEST_F(PetItemMessages, ItemsFillBothCopiesInReadingOrderAndSetTheBackpackFlag) {
  Own().AttachPet(52001, "Qbao");
  std::string records;
  for (int i = 0; i < 101; ++i) records += Item(30001, static_cast<uint16_t>(i), 1);
  records = Item(58205, 0, 0) + records;
  ASSERT_TRUE(RouteQPetMessage(Sub(35, records)));
  EXPECT_EQ(Session->PetStorage[0].ItemNumber, 58205);
  EXPECT_EQ(Session->PetStorage[25].Extra, 0);  // row 0 column 1
  EXPECT_EQ(Session->PetErrandItems[34].Extra, 0);  // row 0 column 1 of 3 x 34
  EXPECT_EQ(Own().Pet->Backpack, 1);
  // 100 fit the first copy (1 + 99 x 2 weight), all 102 the second.
  EXPECT_EQ(Session->PetItemsWeight, 1 + 99 * 2);
  EXPECT_EQ(Session->PetErrandItems[101].ItemNumber, 30001);
  ASSERT_TRUE(RouteQPetMessage(Sub(35)));
  EXPECT_TRUE(Session->PetStorage[0].Empty());
  EXPECT_EQ(Session->PetItemsWeight, 0);
}

TEST_F(PetItemMessages, ACutRecordDropsTheMessage) {
  Session->PetStorage[0].ItemNumber = 30002;
  for (uint8_t code : {35, 36, 37})
    EXPECT_THROW(RouteQPetMessage(Sub(code, Item(30001, 1, 1) + "\x01\x02")), TProtocolError) << int(code);
  EXPECT_THROW(RouteQPetMessage(Sub(39, "\x01\x02\x03")), TProtocolError);
  EXPECT_EQ(Session->PetStorage[0].ItemNumber, 30002);
}

TEST_F(PetItemMessages, TheGiveReplyUndoesThePendingTextThenAppliesTheConfirmedItems) {
  // The window moved three items out of the bags; the server took two.
  Session->PetBankPutText = Item(30001, 1, 1) + Item(30001, 2, 1) + Item(30002, 3, 3);
  ASSERT_TRUE(RouteQPetMessage(Sub(36, Item(30001, 1, 1) + Item(30002, 3, 3))));
  EXPECT_EQ(Held(30001), 1);
  EXPECT_EQ(Held(30002), 0);
  EXPECT_EQ(Session->PetStorage[0].ItemNumber, 30001);
  EXPECT_EQ(Session->PetStorage[25].ItemNumber, 30002);
  EXPECT_EQ(Session->PetErrandItems[34].ItemNumber, 30002);
  EXPECT_EQ(Session->PetItemsWeight, 5);
  EXPECT_TRUE(Session->PetBankPutText.empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已成功将物品放于宠物身上"});
  // An empty reply only tells; the pending text stays.
  Session->PetBankPutText = Item(30001, 9, 9);
  ASSERT_TRUE(RouteQPetMessage(Sub(36)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"将物品放于宠物身上失败"});
  EXPECT_EQ(Session->PetBankPutText.size(), 5u);
}

TEST_F(PetItemMessages, TheTakeReplyUndoesThePendingTextThenAppliesTheConfirmedItems) {
  Rux_ItemType herb;
  herb.ItemNumber = 30001;
  herb.Extra = 1;
  herb.Key = 1;
  Session->PetStorage[0] = herb;
  Session->PetErrandItems[0] = herb;
  Session->PetItemsWeight = 2;
  ASSERT_TRUE(Role->AddItem(30001, 1, 0, 1));  // the window's local move
  Session->PetBankTakeText = Item(30001, 1, 1);
  ASSERT_TRUE(RouteQPetMessage(Sub(37, Item(30001, 1, 1))));
  EXPECT_EQ(Held(30001), 1);
  EXPECT_TRUE(Session->PetStorage[0].Empty());
  EXPECT_TRUE(Session->PetErrandItems[0].Empty());
  EXPECT_EQ(Session->PetItemsWeight, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已成功从宠物身上取回物品"});
  ASSERT_TRUE(RouteQPetMessage(Sub(37)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"将宠物身上物品取回失败"});
}

TEST_F(PetItemMessages, TheMoneyReplySetsBothAmounts) {
  Role->Pets[1].Carried = 1;
  Role->CurrentPet = 1;
  const std::string amounts = std::string("\x40\x42\x0F\x00", 4) + std::string("\x64\x00\x00\x00", 4);
  ASSERT_TRUE(RouteQPetMessage(Sub(39, amounts)));
  EXPECT_EQ(Role->Money, 1000000u);
  EXPECT_EQ(Role->PetMoney(), 100);
  EXPECT_TRUE(TakeNotices().empty());  // no storage window
}

TEST_F(PetItemMessages, AFullBackpackGridStillFillsTheErrandGridWithoutWeight) {
  // 101 items: the last one finds the backpack grid's 100 slots full.
  std::string records;
  for (int i = 0; i < 101; ++i) records += Item(30002, static_cast<uint16_t>(i), 1);
  ASSERT_TRUE(RouteQPetMessage(Sub(35, records)));
  EXPECT_EQ(Session->PetItemsWeight, 100 * 3);
  // Slot-major: entry 100 is slot 33 of page 1.
  EXPECT_EQ(Session->PetErrandItems[GridPlace(1, 33, 34)].Extra, 100);
  EXPECT_EQ(Session->PetStorage[GridPlace(3, 24, 25)].Extra, 99);
  // A put-on entry then enters the errand grid only.
  ASSERT_TRUE(Role->AddItem(30001, 7, 0, 1));
  ASSERT_TRUE(RouteQPetMessage(Sub(36, Item(30001, 7, 1))));
  EXPECT_EQ(Session->PetItemsWeight, 100 * 3);
  EXPECT_EQ(Session->PetErrandItems[GridPlace(2, 33, 34)].Extra, 7);
  EXPECT_EQ(Held(30001), 0);
}

TEST_F(PetItemMessages, ARemovalTakesTheFirstMatchInSlotOrder) {
  // The same item in slot 1 of page 0 and slot 0 of page 1: slot 0 of page
  // 1 comes first.
  Rux_ItemType e;
  e.ItemNumber = 30001;
  e.Extra = 4;
  e.Key = 2;
  Session->PetStorage[GridPlace(0, 1, 25)] = e;
  Session->PetStorage[GridPlace(1, 0, 25)] = e;
  Session->PetErrandItems[GridPlace(0, 1, 34)] = e;
  Session->PetErrandItems[GridPlace(2, 0, 34)] = e;
  Session->PetItemsWeight = 4;
  ASSERT_TRUE(RouteQPetMessage(Sub(37, Item(30001, 4, 2))));
  EXPECT_TRUE(Session->PetStorage[GridPlace(1, 0, 25)].Empty());
  EXPECT_FALSE(Session->PetStorage[GridPlace(0, 1, 25)].Empty());
  EXPECT_TRUE(Session->PetErrandItems[GridPlace(2, 0, 34)].Empty());
  EXPECT_FALSE(Session->PetErrandItems[GridPlace(0, 1, 34)].Empty());
  EXPECT_EQ(Session->PetItemsWeight, 2);
}

// Random sequences of 35-38 messages: each grid only ever holds entries a
// message placed, within its pages and slots, and the carried weight stays
// the weight of the backpack grid's entries.
TEST_F(PetItemMessages, RandomSequencesKeepOnlyPlacedEntries) {
  Own().AttachPet(52001, "Qbao");
  Role->Pets[1].Carried = 1;
  Role->CurrentPet = 1;
  std::mt19937 random(149);
  std::set<std::tuple<uint16_t, uint16_t, uint8_t>> placed;
  const auto record = [&](bool remember) {
    const uint16_t item = random() % 2 ? 30001 : 30002;
    const auto extra = static_cast<uint16_t>(random() % 40);
    const auto key = static_cast<uint8_t>(random() % 3);
    if (remember) placed.insert({item, extra, key});
    return Item(item, extra, key);
  };
  for (int step = 0; step < 400; ++step) {
    std::string records;
    const int count = static_cast<int>(random() % 12);
    switch (random() % 5) {
      case 0:
        for (int i = 0; i < count; ++i) records += record(true);
        RouteQPetMessage(Sub(35, records));
        break;
      case 1:
        for (int i = 0; i < count; ++i) records += record(true);
        Session->PetBankPutText = record(false);
        RouteQPetMessage(Sub(36, records));
        break;
      case 2:
        for (int i = 0; i < count; ++i) records += record(false);
        RouteQPetMessage(Sub(37, records));
        break;
      case 3: {  // a purchase errand brings items, a repair changes kinds
        for (int i = 0; i < count; ++i) records += record(true);
        RouteQPetMessage(Sub(38, std::string{2, 1, 0, 0, 0, 0} + records));
        std::string repaired;
        for (int i = 0; i < count; ++i) repaired += record(true);
        RouteQPetMessage(Sub(38, std::string{4, 1, 0, 0, 0, 0} + repaired));
        break;
      }
      default:
        for (int i = 0; i < count; ++i) records += record(false);
        RouteQPetMessage(Sub(38, std::string{3, 1, 0, 0, 0, 0} + records));
        break;
    }
    ASSERT_EQ(Session->PetStorage.size(), 100u);
    ASSERT_EQ(Session->PetErrandItems.size(), 102u);
    int32_t weight = 0;
    for (const Rux_ItemType& e : Session->PetStorage) {
      if (e.Empty()) continue;
      weight += e.ItemNumber == 30001 ? 2 : 3;
      ASSERT_TRUE(placed.count({e.ItemNumber, e.Extra, e.Key})) << step;
    }
    for (const Rux_ItemType& e : Session->PetErrandItems)
      if (!e.Empty()) ASSERT_TRUE(placed.count({e.ItemNumber, e.Extra, e.Key})) << step;
    ASSERT_EQ(Session->PetItemsWeight, weight) << step;
  }
}

}  // namespace pet_item_messages_test
