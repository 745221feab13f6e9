// Message 183's pet errand sub-codes: 33 an errand started, 38 its result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/pets/QPetMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace pet_errand_messages_test {

using command_test::CommandWorld;

class PetErrandMessages : public CommandWorld {
 protected:
  PetErrandMessages() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Role->Pets[1].Carried = 1;
    Role->CurrentPet = 1;
    Role->SetPetKind(52001);
    Role->SetPetMoney(100);
  }
  Tux_Pet& Pet() { return *Own().Pet; }
  static std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
  }
  void Carry(int place, uint16_t item, uint16_t extra, uint8_t key) {
    Rux_ItemType entry;
    entry.ItemNumber = item;
    entry.Extra = extra;
    entry.Key = key;
    Session->PetErrandItems[static_cast<size_t>(place)] = entry;
    Session->PetStorage[static_cast<size_t>(place)] = entry;
  }
};

TEST_F(PetErrandMessages, AStartedErrandMarksThePetAndTellsWhatItDoes) {
  const struct {
    int code;
    const char* notice;
    int flag;  // busy flag index, -1 none
  } cases[] = {{1, "你的宠物正在贩卖物品", 0}, {5, "你的宠物正在送物品", 4}, {6, "你的宠物正在寻人", 5},
               {100, "你的宠物正在修行", -1}, {7, nullptr, -1}};
  for (const auto& c : cases) {
    Pet().WorkSkill = {};
    Wait(10);
    EXPECT_TRUE(RouteQPetMessage(Bytes({33, 0x10, 0x27, 0, 0, c.code})));
    EXPECT_EQ(Pet().WorkDone, 10000) << c.code;
    EXPECT_EQ(SceneCtrl->PetWorkStart, GameClockMs());
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.code;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Pet().WorkSkill[static_cast<size_t>(i)], i == c.flag) << c.code;
  }
  RouteQPetMessage(Bytes({33, 0, 0, 0, 0, 99}));
  EXPECT_TRUE(Pet().Playing);
  EXPECT_TRUE(Pet().PlayAllowed);
}

TEST_F(PetErrandMessages, ASaleSetsTheMoneyRemovesTheItemsAndClearsTheFlags) {
  Carry(0, 30001, 7, 3);
  Carry(34, 30001, 7, 3);
  Pet().WorkSkill[0] = true;
  Pet().Playing = true;
  RouteQPetMessage(Bytes({38, 1, 1, 0x2C, 0x01, 0, 0, 0x31, 0x75, 7, 0, 3}));
  EXPECT_EQ(Role->PetMoney(), 300);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Q宝卖掉物品带回来200元。"});
  EXPECT_TRUE(Session->PetErrandItems[0].Empty());
  EXPECT_EQ(Session->PetErrandItems[34].ItemNumber, 30001);  // only the first
  EXPECT_TRUE(Session->PetStorage[0].Empty());
  EXPECT_TRUE(Pet().ReturnedWell);
  EXPECT_FALSE(Pet().WorkSkill[0]);
  EXPECT_FALSE(Pet().Playing);
}

TEST_F(PetErrandMessages, PurchasesRepairsAndFailures) {
  Carry(0, 30001, 7, 3);
  RouteQPetMessage(Bytes({38, 2, 1, 50, 0, 0, 0, 0x32, 0x75, 1, 0, 9}));
  EXPECT_EQ(Session->PetErrandItems[34].ItemNumber, 30002);  // reading order: column 1
  EXPECT_EQ(Session->PetStorage[25].ItemNumber, 30002);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Q宝购买物品回来了。"});
  RouteQPetMessage(Bytes({38, 4, 1, 40, 0, 0, 0, 0x31, 0x75, 7, 0, 99}));
  EXPECT_EQ(Session->PetErrandItems[0].Key, 99);
  EXPECT_EQ(Session->PetStorage[0].Key, 99);
  EXPECT_EQ(Role->PetMoney(), 40);
  TakeNotices();
  Pet().ReturnedWell = true;
  RouteQPetMessage(Bytes({38, 5, 2}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Q宝送东西失败！"});
  EXPECT_FALSE(Pet().ReturnedWell);
}

TEST_F(PetErrandMessages, ASearchAbroadHidesThePlace) {
  const struct {
    int mapLow, mapHigh;
    int x;
    const char* tail;
  } cases[] = {{0x52, 0x26, -2000, "行踪  但此人正在海外 位置将不会显示于地图"},  // 9810
               {0x27, 0x25, 5, "行踪  此人正在崆峒的耕种区"},                       // 9511
               {0x64, 0x00, 5, "行踪  位置将显示于地图(用绿点表示)"}};
  AddMan(0x0102, 10, 10, "finder");
  for (const auto& c : cases) {
    RouteQPetMessage(Bytes({38, 6, 1, 0x02, 0x01, 0, 0, c.mapLow, c.mapHigh, 5, 0, 0, 0, 6, 0, 0, 0}));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{std::string("你的宠物已成功找到finder") + c.tail});
    EXPECT_EQ(SceneCtrl->Tracking.X, c.x);
    EXPECT_EQ(SceneCtrl->Tracking.Map, c.mapLow | c.mapHigh << 8);
  }
  RouteQPetMessage(Bytes({38, 6, 2}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Q宝找不到你想找的人！"});
}

TEST_F(PetErrandMessages, CutMessagesChangeNothingAndAnOtherCodeOnlyClearsTheFlags) {
  Carry(0, 30001, 7, 3);
  Pet().WorkSkill[1] = true;
  for (const std::string& cut : {Bytes({33}), Bytes({33, 1, 2}), Bytes({38}), Bytes({38, 1}), Bytes({38, 1, 1, 0}),
                                 Bytes({38, 1, 1, 0, 0, 0, 0, 0x31}), Bytes({38, 6, 1, 0, 0})}) {
    EXPECT_THROW(RouteQPetMessage(cut), TProtocolError) << cut.size();
  }
  EXPECT_TRUE(Pet().WorkSkill[1]);
  EXPECT_EQ(Role->PetMoney(), 100);
  EXPECT_EQ(Session->PetErrandItems[0].ItemNumber, 30001);
  RouteQPetMessage(Bytes({38, 7, 1}));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(Pet().WorkSkill[1]);
}

}  // namespace pet_errand_messages_test
