// The roasting window's rows of the multi-feature family 184: 26 opens the
// window with the grill's items (or replaces them while it is open), 27 and
// 28 add and remove one while it is open, 29 tells an item put on the grill
// and takes it from the bags (state 0, else 20), 30 tells a roasted item
// once and adds it to the bags every time; the notices are cut on whole
// characters; a message too short for its fields changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/MiscFeatureMessages.h"
#include "session/TCommandPanelState.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/WorldObjectTable.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_Barbecue.h"
#include "world/items/ItemTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/role/Tqo_Role.h"

namespace roasting_messages_test {

constexpr uint16_t kFish = 44051, kChicken = 44052, kPig = 44053;
constexpr uint16_t kLongName = 44054, kOddName = 44055;
constexpr int32_t kFireOwner = 7001;

std::string Word(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Int32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Word(static_cast<uint16_t>(u & 0xFFFF)) + Word(static_cast<uint16_t>(u >> 16));
}
std::string Rec(uint16_t id, uint16_t extra, uint8_t key) {
  return Word(id) + Word(extra) + std::string(1, static_cast<char>(key));
}
std::string Sub(uint8_t sub, const std::string& rest = {}) { return std::string(1, static_cast<char>(sub)) + rest; }

// 35 two-byte characters (70 bytes), and the same after one ASCII letter.
std::string LongName() {
  std::string s;
  for (int i = 0; i < 35; ++i) s += "鱼";
  return s;
}

class RoastingMessages : public command_test::CommandWorld {
 protected:
  RoastingMessages() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kFish, "烤鱼", 20, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kChicken, "烤鸡", 20, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kPig, "烤猪", 20, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kLongName, LongName(), 20, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kOddName, "a" + LongName(), 20, 0, 0, 0, 1);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    AddWorldObjectAt(kFireOwner, TDru_ItemNpc::kCampFire, 1000, 1000).variety = 1;
    TakeRequests();
    TakeNotices();
  }
  ~RoastingMessages() override {
    if (Dru_Barbecue) Dru_Barbecue->Close();
    Frame();
  }
  // The answer to the roasting request at the fire.
  void OpenAtTheFire(const std::string& items) {
    CommandPanelState->RememberedObjectId = kFireOwner;
    OnMiscFeatures(Sub(26, items));
  }
  static void Hold(uint16_t id, uint16_t extra, uint8_t key, uint8_t state) {
    ASSERT_TRUE(Role->AddItem(id, static_cast<int16_t>(extra), state, key)) << id;
  }
  // How many slots of bag 3 hold the piece in the state.
  static int Holding(uint16_t id, uint16_t extra, uint8_t key, uint8_t state) {
    int n = 0;
    const Tqo_Role::TBag& bag = Role->Bags[3];
    for (int32_t i = 0; i < bag.Length; ++i) {
      const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
      n += s.ItemId == id && static_cast<uint16_t>(s.Extra) == extra && s.Key == key && s.State == state;
    }
    return n;
  }
};

TEST_F(RoastingMessages, TheGrillListOpensTheWindowAtTheRememberedFireAndReplacesItsListWhileOpen) {
  ASSERT_EQ(Dru_Barbecue, nullptr);
  OpenAtTheFire(Word(kFish) + Word(kChicken));
  ASSERT_NE(Dru_Barbecue, nullptr);
  TDru_Barbecue* window = Dru_Barbecue;
  EXPECT_EQ(window->grillItems, (std::vector<uint16_t>{kFish, kChicken}));
  EXPECT_EQ(window->grillNames, (std::vector<std::string>{"烤鱼", "烤鸡"}));
  EXPECT_EQ(window->fireId, kFireOwner);
  EXPECT_EQ(window->fireSlot, Dru_ItemNpcManager->FindObject(kFireOwner, TDru_ItemNpc::kCampFire));
  EXPECT_EQ(CommandPanelState->RememberedObjectId, 0) << "the window took it";
  // Open: the same window takes the new list.
  OnMiscFeatures(Sub(26, Word(kPig)));
  EXPECT_EQ(Dru_Barbecue, window);
  EXPECT_EQ(window->grillItems, (std::vector<uint16_t>{kPig}));
  EXPECT_EQ(window->grillNames, (std::vector<std::string>{"烤猪"}));
  EXPECT_EQ(window->fireId, kFireOwner);
}

TEST_F(RoastingMessages, AddedAndRemovedItemsChangeTheOpenWindowOnly) {
  // Closed: nothing to change, nothing made.
  OnMiscFeatures(Sub(27, Word(kFish)));
  OnMiscFeatures(Sub(28, Word(kFish)));
  EXPECT_EQ(Dru_Barbecue, nullptr);
  OpenAtTheFire(Word(kFish));
  OnMiscFeatures(Sub(27, Word(kChicken)));
  OnMiscFeatures(Sub(27, Word(kFish)));
  EXPECT_EQ(Dru_Barbecue->grillItems, (std::vector<uint16_t>{kFish, kChicken, kFish}));
  OnMiscFeatures(Sub(28, Word(kFish)));
  EXPECT_EQ(Dru_Barbecue->grillItems, (std::vector<uint16_t>{kChicken, kFish}));
  EXPECT_EQ(Dru_Barbecue->grillNames, (std::vector<std::string>{"烤鸡", "烤鱼"}));
  OnMiscFeatures(Sub(28, Word(kPig)));  // not on the grill
  EXPECT_EQ(Dru_Barbecue->grillItems, (std::vector<uint16_t>{kChicken, kFish}));
}

TEST_F(RoastingMessages, AnItemPutOnTheGrillLeavesTheBagsInStateZeroElseTwenty) {
  struct Case {
    const char* name;
    std::vector<uint8_t> held;  // states of the piece held, in order
    std::vector<int> left;      // pieces left in state 0 and in state 20
  } cases[] = {
      {"state 0", {0}, {0, 0}},
      {"state 20 when no state-0 piece", {20}, {0, 0}},
      {"the state-0 piece first", {20, 0}, {0, 1}},
      {"none held", {}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint8_t state : c.held) Hold(kFish, 3, 9, state);
    OnMiscFeatures(Sub(29, Rec(kFish, 3, 9)));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"烤鱼已经置入烤肉架"});
    EXPECT_EQ(Holding(kFish, 3, 9, 0), c.left[0]);
    EXPECT_EQ(Holding(kFish, 3, 9, 20), c.left[1]);
    Role->RemoveItem(kFish, 3, 20, 9);
  }
}

TEST_F(RoastingMessages, ARoastedItemIsToldOnceAndAddedEveryTime) {
  OnMiscFeatures(Sub(30, Rec(kFish, 1, 2)));
  OnMiscFeatures(Sub(30, Rec(kFish, 1, 2)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"香喷喷，热腾腾的烤鱼，好烫哦！趁热吃吧！"});
  EXPECT_EQ(Holding(kFish, 1, 2, 0), 2);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, kFish);
  // Another item is told, and the first one again after it.
  OnMiscFeatures(Sub(30, Rec(kChicken, 1, 2)));
  OnMiscFeatures(Sub(30, Rec(kFish, 1, 2)));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"香喷喷，热腾腾的烤鸡，好烫哦！趁热吃吧！",
                                                     "香喷喷，热腾腾的烤鱼，好烫哦！趁热吃吧！"}));
  EXPECT_EQ(Holding(kFish, 1, 2, 0), 3);
}

// The returned item is the last used item that the family's later results
// read: the snowman's refusal (99) names the item used last, whether the
// panel used it or it came back roasted.
TEST_F(RoastingMessages, ARoastedItemBecomesTheLastUsedItemThatTheLaterResultsRead) {
  constexpr uint16_t kSnowman = 58106;
  if (!StageCtrl) CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  const auto dispatch = [](const std::string& body) { StageCtrl->DispatchMessage(184, body); };
  CommandPanelState->UsedItemNumber = kSnowman;
  dispatch(Sub(99, std::string(1, '\x01')));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"只能同时堆一雪人"});
  dispatch(Sub(30, Rec(kFish, 1, 2)));
  EXPECT_EQ(CommandPanelState->UsedItemNumber, kFish);
  dispatch(Sub(99, std::string(1, '\x01')));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"香喷喷，热腾腾的烤鱼，好烫哦！趁热吃吧！"})
      << "the fish, not the snowman, is the last used item now";
  // An item the panel uses after the fish makes the fish's return told again.
  CommandPanelState->UsedItemNumber = kSnowman;
  dispatch(Sub(30, Rec(kFish, 1, 2)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"香喷喷，热腾腾的烤鱼，好烫哦！趁热吃吧！"});
  EXPECT_EQ(Holding(kFish, 1, 2, 0), 2);
}

TEST_F(RoastingMessages, TheNoticesAreCutOnWholeCharacters) {
  const std::string name = LongName();
  // 70 + 14 bytes cut to 78: four of the seven characters of the ending.
  OnMiscFeatures(Sub(29, Rec(kLongName, 0, 0)));
  // 71 + 14 cut to 78 would split a character: 77.
  OnMiscFeatures(Sub(29, Rec(kOddName, 0, 0)));
  // 16 + 70 cut to 80 (32 of the 35 characters), then the ending (100).
  OnMiscFeatures(Sub(30, Rec(kLongName, 0, 0)));
  // 16 + 71 cut to 80 would split one: 79, then the ending (99).
  OnMiscFeatures(Sub(30, Rec(kOddName, 0, 0)));
  const std::vector<std::string> notices = TakeNotices();
  ASSERT_EQ(notices.size(), 4u);
  EXPECT_EQ(notices[0], name + "已经置入");
  EXPECT_EQ(notices[1], "a" + name + "已经置");
  EXPECT_EQ(notices[2], "香喷喷，热腾腾的" + name.substr(0, 64) + "，好烫哦！趁热吃吧！");
  EXPECT_EQ(notices[3], "香喷喷，热腾腾的a" + name.substr(0, 62) + "，好烫哦！趁热吃吧！");
  for (const std::string& n : notices) EXPECT_LE(n.size(), 100u);
}

TEST_F(RoastingMessages, TheWatchedFiresRemovalClosesTheWindowAtTheNextTickTellingTheServerOnce) {
  InstallBarbecueHooks();
  OpenAtTheFire(Word(kFish));
  TakeRequests();
  // Another fire's removal leaves it open.
  AddWorldObjectAt(kFireOwner + 1, TDru_ItemNpc::kCampFire, 2000, 2000);
  OnMiscFeatures(Sub(25, Int32(kFireOwner + 1)));
  Dru_ItemNpcManager->AnimateAll();
  Frame();
  ASSERT_NE(Dru_Barbecue, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{});
  // The watched one's: closed on the tick, [98 13] once.
  OnMiscFeatures(Sub(25, Int32(kFireOwner)));
  EXPECT_NE(Dru_Barbecue, nullptr) << "not before the tick";
  Dru_ItemNpcManager->AnimateAll();
  Dru_ItemNpcManager->AnimateAll();
  Frame();
  EXPECT_EQ(Dru_Barbecue, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 13]")});
  Dru_ItemNpcManager->AnimateAll();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{});
}

TEST_F(RoastingMessages, AMessageShortOfItsFieldsChangesNothing) {
  OpenAtTheFire(Word(kFish));
  Hold(kChicken, 1, 2, 0);
  const std::string cases[] = {Sub(27), Sub(27, "\x01"), Sub(28, "\x01"), Sub(29, Rec(kChicken, 1, 2).substr(0, 4)),
                               Sub(30, Rec(kChicken, 1, 2).substr(0, 4))};
  for (const std::string& c : cases) {
    SCOPED_TRACE(static_cast<int>(c[0]));
    EXPECT_THROW(OnMiscFeatures(c), TProtocolError);
    EXPECT_EQ(Dru_Barbecue->grillItems, (std::vector<uint16_t>{kFish}));
    EXPECT_EQ(Holding(kChicken, 1, 2, 0), 1);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  }
  // A list with a trailing half number keeps its whole numbers.
  OnMiscFeatures(Sub(26, Word(kPig) + "\x01"));
  EXPECT_EQ(Dru_Barbecue->grillItems, (std::vector<uint16_t>{kPig}));
}

}  // namespace roasting_messages_test
