// The storage bag's rows of the multi-feature family 184: 177 opens the
// window for the list window's choice when the bag is carried (refusing a
// take-out at full load or 300 items), 178 removes the stored pieces and
// sets the holds-items flag, 179 adds the pieces taken out, 180 sets the
// flag; a list ending inside a record is a protocol error once its whole
// records took effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "handlers/MiscFeatureMessages.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/TDru_SuperPiLi.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace storage_bag_messages_test {

constexpr uint16_t kLight = 30001, kHeavy = 30002;

std::string Rec(uint16_t id, uint16_t extra, uint8_t key) {
  return {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(extra & 0xFF),
          static_cast<char>(extra >> 8), static_cast<char>(key)};
}
std::string Sub(uint8_t sub, const std::string& rest = {}) { return std::string(1, static_cast<char>(sub)) + rest; }

class StorageBagMessages : public command_test::CommandWorld {
 protected:
  StorageBagMessages() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kLight, "轻物", 34, 0, 0, 0, 5);
    file += testkit::ItemFileRecord(kHeavy, "重物", 34, 0, 0, 0, 60);
    file += testkit::ItemFileRecord(TDru_SuperPiLi::kBagItem, "百纳袋", 20, 0, 0, 0, 1);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Role->ArmStrength = 10;  // a maximum load of 50
    Role->Constitution = 0;
    TakeRequests();
    TakeNotices();
  }
  ~StorageBagMessages() override {
    if (Dru_SuperPiLi) Dru_SuperPiLi->Close();
    Frame();
  }
  static void Hold(uint16_t id, uint16_t extra = 1, uint8_t key = 100, uint8_t state = 0) {
    ASSERT_TRUE(Role->AddItem(id, static_cast<int16_t>(extra), state, key)) << id;
  }
  static void Choose(int32_t way) { Dru_Form->UserValue1 = way; }
  static int32_t Count(uint16_t id) { return Role->SlotCountOfItem(id); }
  // Whether a slot of bags 1-4 holds the piece in the state.
  static bool Holds(uint16_t id, uint16_t extra, uint8_t key, uint8_t state = 0) {
    for (int32_t bag = 1; bag <= 4; ++bag)
      for (int32_t i = 0; i < Role->Bags[bag].Length; ++i) {
        const TBagSlot& s = Role->Bags[bag].Slots[i];
        if (s.ItemId == id && static_cast<uint16_t>(s.Extra) == extra && s.Key == key && s.State == state) return true;
      }
    return false;
  }
};

TEST_F(StorageBagMessages, TheContentsOpenTheWindowOfTheChosenWay) {
  Hold(TDru_SuperPiLi::kBagItem);
  const struct Case {
    int32_t way;
    bool opens;
  } cases[] = {{1, true}, {2, true}, {0, false}, {3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Choose(c.way);
    OnMiscFeatures(Sub(177, Rec(kLight, 1, 1) + Rec(kLight, 1, 2)));
    ASSERT_EQ(Dru_SuperPiLi != nullptr, c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(Dru_SuperPiLi->Kind, c.way);
    EXPECT_EQ(Dru_SuperPiLi->Contents.size(), 2u);
    EXPECT_EQ(MenuHandler->ModalWindow, Dru_SuperPiLi);
    Dru_SuperPiLi->Close();
    Frame();
  }
}

TEST_F(StorageBagMessages, ACutContentsRecordIsAnErrorAfterTheWholeOnesAreShown) {
  Hold(TDru_SuperPiLi::kBagItem);
  Choose(2);
  EXPECT_THROW(OnMiscFeatures(Sub(177, Rec(kLight, 1, 1) + Rec(kHeavy, 2, 2) + std::string("\x01\x02", 2))),
               TProtocolError);
  ASSERT_NE(Dru_SuperPiLi, nullptr);
  EXPECT_EQ(Dru_SuperPiLi->Contents.size(), 2u);
}

TEST_F(StorageBagMessages, ASecondContentsMessageReplacesTheOpenWindow) {
  Hold(TDru_SuperPiLi::kBagItem);
  Choose(1);
  OnMiscFeatures(Sub(177, Rec(kLight, 1, 1)));
  Choose(2);
  OnMiscFeatures(Sub(177, Rec(kLight, 1, 1) + Rec(kLight, 1, 2)));
  Frame();
  ASSERT_NE(Dru_SuperPiLi, nullptr);
  EXPECT_EQ(Dru_SuperPiLi->Kind, 2);
  EXPECT_EQ(Dru_SuperPiLi->Contents.size(), 2u);
}

TEST_F(StorageBagMessages, WithoutTheBagOrWithoutRoomNothingOpens) {
  Choose(1);
  OnMiscFeatures(Sub(177, Rec(kLight, 1, 1)));
  EXPECT_EQ(Dru_SuperPiLi, nullptr);
  Hold(TDru_SuperPiLi::kBagItem);
  Hold(kHeavy);  // 61 of 50
  Choose(2);
  OnMiscFeatures(Sub(177));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上负重已满"});
  EXPECT_EQ(Dru_SuperPiLi, nullptr);
  Role->ArmStrength = 255;
  Role->Constitution = 255;
  for (int32_t i = 0; i < 298; ++i) Hold(kLight, static_cast<uint16_t>(i), 7);  // 300 items with the bag and the heavy one
  OnMiscFeatures(Sub(177));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间不足"});
  EXPECT_EQ(Dru_SuperPiLi, nullptr);
  Choose(1);  // storing needs no room
  OnMiscFeatures(Sub(177));
  EXPECT_NE(Dru_SuperPiLi, nullptr);
}

TEST_F(StorageBagMessages, AStoreAnswerRemovesThePiecesAndSetsTheFlag) {
  Hold(TDru_SuperPiLi::kBagItem);
  Hold(kLight, 1, 1);
  Hold(kLight, 2, 2, Tqo_Role::kOnShortcut);
  Hold(kLight, 3, 3);
  EXPECT_THROW(OnMiscFeatures(Sub(178, Rec(kLight, 1, 1) + Rec(kLight, 2, 2) + std::string("\x31\x75", 2))),
               TProtocolError);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"放置物品成功"});
  EXPECT_EQ(Role->StorageBagFlag, 1);
  EXPECT_EQ(Count(kLight), 1);
  EXPECT_TRUE(Holds(kLight, 3, 3));
  // Without the bag the answer changes nothing.
  Role->StorageBagFlag = 0;
  ASSERT_TRUE(Role->RemoveItem(TDru_SuperPiLi::kBagItem, 1, 0, 100));
  OnMiscFeatures(Sub(178, Rec(kLight, 3, 3)));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Role->StorageBagFlag, 0);
  EXPECT_EQ(Count(kLight), 1);
}

TEST_F(StorageBagMessages, ATakeOutAnswerAddsThePiecesAndTheFlagMessageSetsTheFlag) {
  EXPECT_THROW(OnMiscFeatures(Sub(179, Rec(kLight, 0x0102, 9) + Rec(kHeavy, 4, 10) + std::string("\x01", 1))),
               TProtocolError);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"取出物品成功"});
  EXPECT_TRUE(Holds(kLight, 0x0102, 9));
  EXPECT_TRUE(Holds(kHeavy, 4, 10));
  OnMiscFeatures(Sub(179));
  EXPECT_TRUE(TakeNotices().empty());

  const struct Case {
    std::string rest;
    uint8_t flag;
  } cases[] = {{"\x01", 1}, {std::string("\x00", 1), 0}, {"\x02", 0}};
  for (const Case& c : cases) {
    Role->StorageBagFlag = 5;
    OnMiscFeatures(Sub(180, c.rest));
    EXPECT_EQ(Role->StorageBagFlag, c.flag);
  }
  OnMiscFeatures(Sub(180));  // no value byte: unchanged
  EXPECT_EQ(Role->StorageBagFlag, 0);
}

}  // namespace storage_bag_messages_test
