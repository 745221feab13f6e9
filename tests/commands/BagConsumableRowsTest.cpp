// The consumables used from a bag: the elixirs and pills whose effect the
// server starts, the medicines with their timers and modes, the packs that
// need room, the items of a battle or of the map, the bodyguards and the
// items with use limits. Each case presses bag slot 0 holding the item and
// compares the notices, the requests and whether the inventory hides.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BagUseTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "session/TGameSession.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tqo_ItemForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace bag_consumable_rows_test {

using bag_use_test::BagUseWorld;

// A category of bag 3 without a rule of its own.
constexpr uint8_t kPlain = 26;
// Use kind 1 with value 0: stage 9 uses the item.
constexpr uint8_t kUsedByKind = 1;

std::string Bytes(std::initializer_list<uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// The instance's bytes in a request: item and second word (16-bit little
// endian) and the third byte.
std::string Instance(uint16_t item, uint16_t second = 7, uint8_t third = 100) {
  return Int16ToBytes(item) + Int16ToBytes(second) + std::string(1, static_cast<char>(third));
}

struct TCase {
  const char* Name;
  uint16_t Item;
  std::function<void()> Setup = [] {};
  std::vector<std::string> Notices = {};
  // The requests in order: each the start of the request made.
  std::vector<std::string> Requests = {};
  bool Hides = false;
  std::function<void()> Check = [] {};
};

class BagConsumableRowsTest : public BagUseWorld {
 protected:
  BagConsumableRowsTest() {
    LoadItems({
        {28249, 20}, {28250, 20}, {28254, 20}, {28256, 20}, {28311, kPlain, kUsedByKind}, {58515, 20}, {58524, 20},
        {28216, 20}, {28282, 20}, {28219, 20}, {28220, 20}, {28202, 18}, {28203, 19}, {28204, 19}, {28252, 20},
        {28253, 20}, {28165, 18}, {63555, 18}, {28176, 18}, {28190, 21}, {31128, 21}, {31142, 21}, {28322, 21},
        {28324, 21}, {28329, 21}, {28343, 21}, {37174, kPlain, kUsedByKind}, {37170, kPlain}, {37169, kPlain},
        {41004, kPlain}, {28283, kPlain}, {28284, kPlain}, {28319, kPlain}, {28356, kPlain}, {31200, kPlain},
        {63067, kPlain}, {63066, kPlain}, {58603, kPlain}, {31134, kPlain}, {28172, 20}, {28062, kPlain},
        {63585, kPlain}, {28210, kPlain, kUsedByKind}, {28270, 20}, {28272, 20}, {48020, kPlain},
        {58414, 20, kUsedByKind}, {63040, kPlain}, {28054, kPlain}, {28268, 20}, {28199, kPlain},
        {28169, 20}, {30800, 38}, {58179, 30}, {58027, 30}, {58424, 30},
    });
  }

  // The world of one case: nothing running, nothing active, no battle.
  void Reset() {
    EndBattle();
    Role->ClearBags();
    Role->Conditions = {};
    Role->LearningPoints = 0;
    Role->Qi = 0;
    Role->InnerForce = 0;
    Role->MaxInnerForce = 0;
    Role->Fame = 0;
    Role->Worldliness = 0;
    Role->PkValue = 0;
    Role->KillingSpirit = 0;
    Role->ArmStrength = 0;
    Role->Constitution = 0;
    Role->Satiety = 0;
    Role->Hydration = 0;
    Role->BreadEaten = 0;
    Role->KillingSpiritPill = {};
    Role->TrainingPillTimer = {};
    Role->InnerTrainingPillTimer = {};
    Role->TrainingPillInBattle = 0;
    Role->SetProfession(0);
    Role->Arts = {};
    mek_HighLevelSkill->Pills = {};
    mek_HighLevelSkill->PillFlags = {};
    mek_HighLevelSkill->PillCounts = {};
    mek_HighLevelSkill->ProficiencyMode = 0;
    mek_HighLevelSkill->FoodKept = 0;
    if (CommandForm) CommandForm->FastPointMode = 0;
    Session->OnlineCounter = 0;
    Own().Group = nullptr;
    Own().GroupId = 0;
    if (GroupManager) GroupManager->Clear();
    Own().Riding = 0;
    Own().SetMapNo(command_test::kHomeMap);
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
    TakeRequests();
    TakeNotices();
  }

  // Whether the inventory is to hide; the hide is dropped.
  bool TakeHide() {
    const bool hides = HideQueued();
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
    return hides;
  }

  void RunCase(const TCase& c) {
    SCOPED_TRACE(c.Name);
    Reset();
    c.Setup();
    EXPECT_EQ(Use(c.Item), c.Notices);
    const std::vector<std::string> requests = TakeRequests();
    ASSERT_EQ(requests.size(), c.Requests.size());
    for (size_t n = 0; n < requests.size(); ++n)
      EXPECT_EQ(requests[n].rfind(c.Requests[n], 0), 0u) << n;
    EXPECT_EQ(TakeHide(), c.Hides);
    c.Check();
    // A list a row opened is modal: the player closes it before the next case.
    if (Dru_Form && Dru_Form->Shown) ClickOn(*Dru_Form->CloseBox);
  }

  // The start of the use request of the bag-3 slot holding the item.
  static std::string Used(uint16_t item) { return ItemBytes(item); }

  static void Working(int32_t n) { mek_HighLevelSkill->Pills[static_cast<size_t>(n)].Active = 1234; }

  void Battle(uint8_t war = 1) {
    StartBattle(war);
    TakeRequests();
  }

  // The own character in a work group of its own.
  void JoinWorkGroup() {
    if (!GroupManager) CreateGlobal(StageLifetime(), GroupManager, "GroupManager");
    GroupManager->AddGroup(command_test::kOwnId, "group");
    GroupManager->OwnGroup = GroupManager->GroupOfLeader(command_test::kOwnId);
    ASSERT_NE(GroupManager->OwnGroup, nullptr);
  }
};

TEST_F(BagConsumableRowsTest, EveryNumberOfTheTablesFindsItsRowAtItsStage) {
  ASSERT_TRUE(BagRowTablesSound());
  const std::span<const TBagRow> rows = ConsumableBagRows();
  ASSERT_FALSE(rows.empty());
  for (const TBagRow& row : rows) {
    ASSERT_GE(row.Stage, 4);
    ASSERT_LE(row.Stage, 7);
    ASSERT_LE(row.First, row.Last);
    for (uint32_t item = row.First; item <= row.Last; ++item) {
      const TBagRow* found = FindBagRow(row.Stage, static_cast<uint16_t>(item));
      ASSERT_NE(found, nullptr) << item;
      EXPECT_EQ(found->Run, row.Run) << item;
      EXPECT_EQ(found->First, row.First) << item;
      // No other stage names it.
      for (uint8_t stage = 4; stage <= 7; ++stage)
        if (stage != row.Stage) {
          EXPECT_EQ(FindBagRow(stage, static_cast<uint16_t>(item)), nullptr) << item;
        }
    }
  }
  // Numbers of every family of rows, each at its stage.
  const std::pair<uint8_t, uint16_t> named[] = {
      {4, 28280}, {4, 28283}, {4, 28319}, {4, 31218}, {4, 37214}, {5, 28274}, {5, 37169}, {5, 37176}, {5, 37182},
      {5, 63062}, {6, 37171}, {6, 63594}, {6, 63598}, {7, 28249}, {7, 28251}, {7, 28311}, {7, 58525}, {7, 28282},
      {7, 28221}, {7, 28011}, {7, 28202}, {7, 28390}, {7, 58602}, {7, 37135}, {7, 28215}, {7, 58494}, {7, 31907},
      {7, 48029}, {7, 40826}, {7, 58635}, {7, 63043}, {7, 63585}};
  for (const auto& [stage, item] : named) EXPECT_NE(FindBagRow(stage, item), nullptr) << item;
  // Medicines that stage 8 handles by their category have no row.
  for (uint16_t item : {28165, 28201, 28204, 28252, 28253, 28322})
    for (uint8_t stage = 4; stage <= 7; ++stage) {
      EXPECT_EQ(FindBagRow(stage, item), nullptr) << item;
    }
}

TEST_F(BagConsumableRowsTest, ElixirsAreRefusedWhileTheirRecordsWorkElseTheServerStartsThem) {
  const TCase cases[] = {
      {.Name = "28249 while 28250 works",
       .Item = 28249,
       .Setup = [] { Working(8); },
       .Notices = {"丹药药效中..."}},
      {.Name = "28249 while itself and 28250 work: its own notice first",
       .Item = 28249,
       .Setup = [] {
         Working(7);
         Working(8);
       },
       .Notices = {"朝阳无极丹药效中..."}},
      {.Name = "28249 in the sect contest",
       .Item = 28249,
       .Setup = [this] { Battle(10); },
       .Notices = {"门派比武,无法食用此丹药"}},
      {.Name = "28250 in the tournament",
       .Item = 28250,
       .Setup = [this] { Battle(18); },
       .Notices = {"武林大会,无法食用此丹药"}},
      {.Name = "28254 starts record 5",
       .Item = 28254,
       .Requests = {Bytes({0x9E, 0x50, 0x06, 0x01}) + Instance(28254)},
       .Hides = true,
       .Check =
           [] {
             const auto& record = mek_HighLevelSkill->Pills[5];
             EXPECT_EQ(record.ItemId, 28254);
             EXPECT_EQ(record.Serial, 7);
             EXPECT_EQ(record.Key, 100);
             EXPECT_EQ(record.Active, 0) << "the server starts it";
           }},
      {.Name = "28254 while it works", .Item = 28254, .Setup = [] { Working(5); }, .Notices = {"正露丸药效中..."}},
      {.Name = "28256 while the large pill works",
       .Item = 28256,
       .Setup = [] { Working(12); },
       .Notices = {"自修加倍丹(大)药效中..."}},
      {.Name = "28256 with nothing working",
       .Item = 28256,
       .Requests = {Bytes({0x9E, 0x50, 0x01, 0x01}) + Instance(28256)},
       .Hides = true},
      {.Name = "28311 while 28256 works",
       .Item = 28311,
       .Setup = [] { Working(0); },
       .Notices = {"自修加倍丹药效中..."}},
      {.Name = "28311 is kept in record 12 and goes on to its use",
       .Item = 28311,
       .Requests = {Used(28311)},
       .Check = [] { EXPECT_EQ(mek_HighLevelSkill->Pills[12].ItemId, 28311); }},
      {.Name = "58515 in a battle", .Item = 58515, .Setup = [this] { Battle(); }, .Notices = {"战斗中不能使用此物品"}},
      {.Name = "58524 in a team",
       .Item = 58524,
       .Setup =
           [this] { Own().GroupId = command_test::kOwnId + 1; },
       .Notices = {"组队状态下不可使用此物品"}},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST_F(BagConsumableRowsTest, SunMoonPillsAndCountedPills) {
  const TCase cases[] = {
      {.Name = "28216 with flag 0 clear", .Item = 28216, .Requests = {Bytes({0x9E, 0x4A, 0x01, 0x01})}, .Hides = true},
      {.Name = "28216 with flag 0 set",
       .Item = 28216,
       .Setup = [] { mek_HighLevelSkill->PillFlags[0] = 1; },
       .Notices = {"烈日丹药效中..."}},
      {.Name = "28282 uses flag 3 and kind 4", .Item = 28282, .Requests = {Bytes({0x9E, 0x4A, 0x04, 0x01})}, .Hides = true},
      {.Name = "28282 with flag 3 set",
       .Item = 28282,
       .Setup = [] { mek_HighLevelSkill->PillFlags[3] = 1; },
       .Notices = {"寒冰丹药效中..."}},
      {.Name = "28220 eaten twice",
       .Item = 28220,
       .Setup = [] { mek_HighLevelSkill->PillCounts[1] = 2; },
       .Notices = {"只能吃两颗唷"}},
      {.Name = "28220 eaten once", .Item = 28220, .Setup = [] { mek_HighLevelSkill->PillCounts[1] = 1; },
       .Requests = {Bytes({0xA6, 0x09, 0x02})}},
      {.Name = "28219 with another counter full",
       .Item = 28219,
       .Setup = [] { mek_HighLevelSkill->PillCounts[1] = 2; },
       .Requests = {Bytes({0xA6, 0x09, 0x01})}},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST_F(BagConsumableRowsTest, TheKillingSpiritPillStartsItsTimerOnceAndIsRefusedWhileItRuns) {
  Reset();
  EXPECT_EQ(Use(28202), std::vector<std::string>{"「杀气不减丹」药效开始"});
  const std::vector<std::string> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind(Used(28202), 0), 0u);
  EXPECT_TRUE(Role->KillingSpiritPill.Armed);
  EXPECT_EQ(Role->KillingSpiritPill.Seconds, 1200);
  EXPECT_EQ(Use(28202), std::vector<std::string>{"「杀气不减丹」药效时间未过，不能使用此物品"});
  EXPECT_TRUE(TakeRequests().empty());
  // In a battle the running timer refuses as well.
  Battle();
  EXPECT_EQ(Use(28202), std::vector<std::string>{"「杀气不减丹」药效时间未过，不能使用此物品"});
  EXPECT_TRUE(TakeRequests().empty());
  // The practice pills run for two hours.
  Reset();
  Use(28204);
  EXPECT_TRUE(Role->InnerTrainingPillTimer.Armed);
  EXPECT_EQ(Role->InnerTrainingPillTimer.Seconds, 7200);
  EXPECT_FALSE(Role->TrainingPillTimer.Armed);
}

TEST_F(BagConsumableRowsTest, MedicinesInABattleAreAimedUnlessTheirRuleRefuses) {
  const TCase cases[] = {
      {.Name = "28252 outside a battle", .Item = 28252, .Notices = {"此物品只能在战斗中使用..."}},
      {.Name = "28252 with 9,999 hit points",
       .Item = 28252,
       .Setup = [this] {
         Battle();
         Role->Qi = 9999;
       },
       .Notices = {"你的血量太低了, 先治疗一下吧!"}},
      {.Name = "28252 with 10,000 hit points is aimed",
       .Item = 28252,
       .Setup = [this] {
         Battle();
         Role->Qi = 10000;
       },
       .Hides = true,
       .Check =
           [] {
             EXPECT_EQ(static_cast<uint16_t>(VH_Fight->sideA[0].itemInUse), 28252);
             EXPECT_EQ(Role->Bags[3].Slots[0].ItemId, 0) << "the slot is cleared";
           }},
      {.Name = "28252 in the sect battle",
       .Item = 28252,
       .Setup = [this] {
         Battle(19);
         Role->Qi = 10000;
       },
       .Notices = {"名门之战,无法食用此丹药"}},
      {.Name = "28253 below half its inner power",
       .Item = 28253,
       .Setup = [this] {
         Battle();
         Role->InnerForce = 49;
         Role->MaxInnerForce = 100;
       },
       .Notices = {"你的内力太少了, 先补充一下吧!"}},
      {.Name = "28165 in a battle", .Item = 28165, .Setup = [this] { Battle(); }, .Notices = {"战斗中不能使用此物品"},
       .Hides = true},
      {.Name = "28252 in the team spar",
       .Item = 28252,
       .Setup = [this] {
         Battle(12);
         VH_Fight->battleMapId = 9602;
       },
       .Notices = {"团体切磋模式不可使用"}},
      {.Name = "28203 in a battle clears the in-battle value",
       .Item = 28203,
       .Setup = [this] {
         Own().SetMapNo(13000);
         Battle();
         Role->TrainingPillInBattle = 1;
       },
       .Hides = true,
       .Check = [] { EXPECT_EQ(Role->TrainingPillInBattle, 0); }},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST_F(BagConsumableRowsTest, MedicinesOutsideABattleKeepTheirModesAndAreUsed) {
  const TCase cases[] = {
      {.Name = "28165 with 999 study points", .Item = 28165, .Setup = [] { Role->LearningPoints = 999; },
       .Notices = {"学点不够 至少要1000点"}},
      {.Name = "28165 with 1000 study points",
       .Item = 28165,
       .Setup = [] { Role->LearningPoints = 1000; },
       .Notices = {"你现在是快速消点状态 快去消点吧!"},
       .Requests = {Used(28165)},
       .Check =
           [] {
             EXPECT_EQ(CommandForm->FastPointMode, 1);
             EXPECT_EQ(CommandForm->FastPointItem, 28165);
             EXPECT_EQ(CommandForm->FastPointInterval, 250u);
           }},
      {.Name = "63555 steps by 2500",
       .Item = 63555,
       .Setup = [] { Role->LearningPoints = 1000; },
       .Notices = {"你现在是快速消点状态 快去消点吧!"},
       .Requests = {Used(63555)},
       .Check = [] { EXPECT_EQ(CommandForm->FastPointInterval, 2500u); }},
      {.Name = "28165 while the mode is on",
       .Item = 28165,
       .Setup = [] {
         Role->LearningPoints = 5000;
         CommandForm->FastPointMode = 1;
       },
       .Notices = {"药效尚未消除 无法使用此物品"}},
      {.Name = "28190 doubles proficiency with kind 3",
       .Item = 28190,
       .Notices = {"你现在是熟练度加倍加成状态!"},
       .Requests = {Used(28190)},
       .Check = [] { EXPECT_EQ(mek_HighLevelSkill->ProficiencyMode, 3); }},
      {.Name = "28176 while a kind works",
       .Item = 28176,
       .Setup = [] { mek_HighLevelSkill->ProficiencyMode = 2; },
       .Notices = {"药效尚未消除 无法使用此物品"}},
      {.Name = "31128 keeps food for a day",
       .Item = 31128,
       .Notices = {"吃了法国面包 饱食度将维持一天"},
       .Requests = {Used(31128)},
       .Check = [] { EXPECT_EQ(mek_HighLevelSkill->FoodKept, 1); }},
      {.Name = "31142 fills satiety and thirst",
       .Item = 31142,
       .Requests = {Used(31142)},
       .Check =
           [] {
             EXPECT_EQ(Role->Satiety, 100);
             EXPECT_EQ(Role->Hydration, 100);
             EXPECT_EQ(Role->BreadEaten, 1);
           }},
      {.Name = "28322 while record 15 works", .Item = 28322, .Setup = [] { Working(15); },
       .Notices = {"爆击丹药效中..."}},
      {.Name = "28322 starts record 15 here",
       .Item = 28322,
       .Requests = {Used(28322)},
       .Check =
           [] {
             EXPECT_EQ(mek_HighLevelSkill->Pills[15].ItemId, 28322);
             EXPECT_NE(mek_HighLevelSkill->Pills[15].Active, 0);
           }},
      {.Name = "28329 at 臂力 100", .Item = 28329, .Setup = [] { Role->ArmStrength = 100; }, .Notices = {"臂力已达上限"}},
      {.Name = "28329 at 臂力 99", .Item = 28329, .Setup = [] { Role->ArmStrength = 99; }, .Requests = {Used(28329)}},
      {.Name = "28324 at 悟性 100", .Item = 28324, .Setup = [] { Role->SetAttributeByCode(32, 100); },
       .Notices = {"悟性已达上限"}},
      {.Name = "28343 without a PK value", .Item = 28343, .Notices = {"使用条件不符"}},
      {.Name = "28343 with a PK value", .Item = 28343, .Setup = [] { Role->PkValue = 1; }, .Requests = {Used(28343)}},
      {.Name = "28190 in a battle: categories 21-24 keep the map rules",
       .Item = 28190,
       .Setup = [this] { Battle(); },
       .Notices = {"你现在是熟练度加倍加成状态!"},
       .Requests = {Used(28190)}},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST_F(BagConsumableRowsTest, PacksAndRankItemsOfTheFirstTables) {
  const TCase cases[] = {
      {.Name = "37174 without room goes on to its use by kind",
       .Item = 37174,
       .Notices = {"空间或负重不足"},
       .Requests = {Used(37174)}},
      {.Name = "37174 with room", .Item = 37174, .Setup = [] { Role->ArmStrength = 2; }, .Requests = {Used(37174)},
       .Hides = true},
      {.Name = "37170 without room stops", .Item = 37170, .Setup = [] { Role->ArmStrength = 11; },
       .Notices = {"空间或负重不足"}},
      {.Name = "37170 with room", .Item = 37170, .Setup = [] { Role->ArmStrength = 12; }, .Requests = {Used(37170)},
       .Hides = true},
      {.Name = "37169 without 41004 goes on", .Item = 37169},
      {.Name = "37169 with 41004",
       .Item = 37169,
       .Setup = [this] { Put(41004, 3); },
       .Requests = {Used(37169)},
       .Hides = true},
      {.Name = "28283 below the fame cap",
       .Item = 28283,
       .Setup = [] { Role->Fame = 99999999; },
       .Requests = {Used(28283)},
       .Hides = true},
      {.Name = "28283 at the fame cap", .Item = 28283, .Setup = [] { Role->Fame = 100000000; },
       .Notices = {"名声已达100000000!"}},
      {.Name = "28284 at the cap", .Item = 28284, .Setup = [] { Role->Worldliness = 100000000; },
       .Notices = {"江湖历练已达100000000!"}},
      {.Name = "28319 after 2499 hours", .Item = 28319, .Setup = [] { Session->OnlineCounter = 2499 * 48; },
       .Notices = {"累计在线时间不足！"}},
      {.Name = "28319 after 2500 hours", .Item = 28319, .Setup = [] { Session->OnlineCounter = 2500 * 48; },
       .Requests = {Used(28319)}, .Hides = true},
      {.Name = "28356 after 2000 hours", .Item = 28356, .Setup = [] { Session->OnlineCounter = 2000 * 48; },
       .Requests = {Used(28356)}, .Hides = true},
      {.Name = "31200 after 1499 hours", .Item = 31200, .Setup = [] { Session->OnlineCounter = 1500 * 48 - 1; },
       .Notices = {"累计在线时间不足！"}},
      {.Name = "63067 in a work group", .Item = 63067, .Setup = [this] { JoinWorkGroup(); },
       .Notices = {"组队状况下,不能使用此指令"}},
      {.Name = "63066 in a work group", .Item = 63066, .Setup = [this] { JoinWorkGroup(); }, .Requests = {Used(63066)},
       .Hides = true},
      {.Name = "63067 alone", .Item = 63067, .Requests = {Used(63067)}, .Hides = true},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST_F(BagConsumableRowsTest, NumberRowsOfBattleAndMapItems) {
  const TCase cases[] = {
      {.Name = "58603 outside a battle", .Item = 58603, .Notices = {"非战斗中,无法使用"}},
      {.Name = "58603 without inner power", .Item = 58603, .Setup = [this] { Battle(); }, .Notices = {"内力不足"}},
      {.Name = "58603 in a battle that allows it",
       .Item = 58603,
       .Setup = [this] {
         Battle();
         VH_Fight->sideA[0].energy = 250;
         Role->KillingSpirit = 10000;
       },
       .Requests = {Used(58603)},
       .Check = [] { EXPECT_EQ(VH_Fight->puppetEffect, 58603); }},
      {.Name = "31134 in a battle", .Item = 31134, .Setup = [this] { Battle(); }, .Notices = {"战斗中无法使用轻盈之烟"}},
      {.Name = "31134 riding", .Item = 31134, .Setup = [this] { Own().Riding = 1; }, .Notices = {"骑马无法使用轻盈之烟"}},
      {.Name = "31134 on foot", .Item = 31134, .Requests = {Used(31134)}, .Hides = true},
      {.Name = "28172 outside a battle cures all but the 17th status",
       .Item = 28172,
       .Setup = [] {
         Role->Conditions[3] = 5;
         Role->Conditions[17] = 6;
       },
       .Requests = {Used(28172)},
       .Check =
           [] {
             EXPECT_EQ(Role->Condition(3), 0);
             EXPECT_EQ(Role->Condition(17), 6);
           }},
      {.Name = "28062 is used without hiding", .Item = 28062, .Requests = {Used(28062)}},
      {.Name = "63585 in a battle", .Item = 63585, .Setup = [this] { Battle(); }, .Notices = {"战斗中不能使用此物品"}},
      {.Name = "28203 outside the caves", .Item = 28203, .Notices = {"此场景不能使用「练功丹」"}},
      {.Name = "28203 in a cave starts its timer",
       .Item = 28203,
       .Setup = [this] { Own().SetMapNo(13100); },
       .Notices = {"「练功丹」药效开始"},
       .Requests = {Used(28203)},
       .Check = [] { EXPECT_TRUE(Role->TrainingPillTimer.Armed); }},
      {.Name = "28210 does nothing, not even its use by kind", .Item = 28210},
      {.Name = "28270 outside a battle", .Item = 28270, .Notices = {"非战斗中,无法使用"}},
      {.Name = "28272 in the sect contest", .Item = 28272, .Setup = [this] { Battle(10); }},
      {.Name = "28268 in the sham contest", .Item = 28268, .Setup = [this] { Battle(32); },
       .Notices = {"模拟比武,无法使用"}},
      {.Name = "28169 without the talisman", .Item = 28169, .Notices = {"没有中生死符"}},
      {.Name = "48020 outside a battle", .Item = 48020, .Requests = {Used(48020)}, .Hides = true},
      {.Name = "48020 in the tournament", .Item = 48020, .Setup = [this] { Battle(6); },
       .Notices = {"武林大会,无法使用"}},
      {.Name = "58414 outside a battle lists and is used", .Item = 58414, .Requests = {Used(58414)}, .Hides = true},
      {.Name = "63040 in a battle", .Item = 63040, .Setup = [this] { Battle(); }, .Notices = {"战斗中不能使用此物品"}},
      {.Name = "28054 hides and goes on", .Item = 28054, .Hides = true},
      {.Name = "28199 in a battle only hides", .Item = 28199, .Setup = [this] { Battle(); }, .Hides = true},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST_F(BagConsumableRowsTest, BodyguardsAreSummonedInBattlesThatAllowThem) {
  const TCase cases[] = {
      {.Name = "outside a battle", .Item = 30800},
      {.Name = "in a battle",
       .Item = 30800,
       .Setup = [this] { Battle(); },
       .Requests = {Used(30800)},
       .Hides = true,
       .Check =
           [] {
             // The pending command is cancelled (the bar comes back); 30800
             // is neither the escape item nor the personal bodyguard.
             EXPECT_EQ(VH_Fight->openMenuRequest, 1);
             EXPECT_EQ(VH_Fight->bodyguardSummoned1 + VH_Fight->bodyguardSummoned2, 0);
           }},
      {.Name = "in the tournament", .Item = 30800, .Setup = [this] { Battle(6); },
       .Check = [] { EXPECT_EQ(VH_Fight->openMenuRequest, 0); }},
      {.Name = "in war kind 9", .Item = 30800, .Setup = [this] { Battle(9); }},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST_F(BagConsumableRowsTest, ItemsWithUseLimitsInABattle) {
  const auto qualify = [] {
    Role->SetProfession(36);
    Role->Arts[0].SkillId = 3607;
    Role->Arts[0].Level = 50;
  };
  const TCase cases[] = {
      {.Name = "58179 without the qualification", .Item = 58179, .Setup = [this] { Battle(); },
       .Notices = {"资格不符,无法使用"}},
      {.Name = "58179 in a headquarters war's safe zone",
       .Item = 58179,
       .Setup = [this, qualify] {
         qualify();
         Battle(5);
         Own().SetMapNo(9606);
         VH_Fight->sideA[0].cellY = 149;
       },
       .Notices = {"安全区内无法使用寒冰生死符"}},
      {.Name = "58027 in a headquarters war's safe zone",
       .Item = 58027,
       .Setup = [this] {
         Battle(5);
         Own().SetMapNo(9606);
         VH_Fight->sideA[0].cellY = 149;
       },
       .Notices = {"安全区内无法使用蛊雷"}},
      {.Name = "58179 qualified is aimed",
       .Item = 58179,
       .Setup = [this, qualify] {
         qualify();
         Battle(5);
       },
       .Hides = true,
       .Check = [] { EXPECT_EQ(static_cast<uint16_t>(VH_Fight->sideA[0].itemInUse), 58179); }},
      {.Name = "58179 while the items are locked",
       .Item = 58179,
       .Setup = [this] {
         Battle();
         VH_Fight->ItemLock = 1;
       },
       .Check = [] { EXPECT_EQ(static_cast<uint16_t>(VH_Fight->sideA[0].itemInUse), 0); }},
      {.Name = "58179 outside a battle", .Item = 58179},
      {.Name = "58424 starts the effect and the flash",
       .Item = 58424,
       .Requests = {Used(58424)},
       .Hides = true,
       .Check =
           [] {
             ASSERT_NE(MapCtrl, nullptr);
             EXPECT_EQ(MapCtrl->Flashing, 1);
           }},
  };
  for (const TCase& c : cases) RunCase(c);
}

}  // namespace bag_consumable_rows_test
