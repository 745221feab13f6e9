// The right press on a bag cell: the entry checks in their order, the
// equipment path, the gate, the shrine item, the effect items, the filters,
// the category and use-kind stages, and the stage tables themselves.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BagUseTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TCommandPanelState.h"
#include "support/TextInputSteps.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/items/InventoryItemUse.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/rewards/TCard_System.h"
#include "windows/services/ServiceWindows.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/headquarters/Trov_OkCancelForm.h"
#include "testkit/WorldTableWriters.h"
#include "world/role/TEffectManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace inventory_item_use_test {

using bag_use_test::BagUseWorld;

constexpr uint16_t kHelmet = 1003, kUniform = 11177, kOtherArmour = 12001, kSectUniform = 11128;
constexpr uint16_t kPlainItem = 30500;  // bag 3, no row, use kind 1 value 0: plain use
constexpr uint16_t kEffectItem = 30600, kTrainingEffectItem = 30601, kStackedEffectItem = 30602;

class InventoryItemUse : public BagUseWorld {
 protected:
  InventoryItemUse() {
    LoadItems({
        {kHelmet, 1, 0, 0, 1, "helmet"},
        {kUniform, 1, 0, 0, 1, "uniform"},
        {kOtherArmour, 12, 0, 0, 2, "armour"},
        {kSectUniform, 1, 0, 0, 1, "sect uniform"},
        {kPlainItem, 26, 1, 0},
        {28408, 22},
        {45001, 34},
        {58521, 22},
        {33780, 22},
        {28300, 22},
        {48013, 22},
        {28409, 22},
        {28046, 22},
        {kEffectItem, 22, 6, 0},
        {kTrainingEffectItem, 22, 6, 700},
        {kStackedEffectItem, 22, 6, 701},
        {40788, 22, 0, 0, 0, "肉骨头"},
        {63026, 22},
        {16030, 6},
        {54003, 44},
        {54200, 44},
        {30700, 26, 1, 3},
        {30701, 26, 1, 4},
        {28055, 22},
        {45211, 34},
        {45201, 34},
        {48021, 22},
    });
  }
  // The last request when it is the use request of the bag-3 instance.
  bool UsedItem(uint16_t item, uint16_t second = 7, uint8_t third = 100) {
    const std::vector<std::string> requests = TakeRequests();
    return requests.size() == 1 && requests[0].rfind(ItemBytes(item, second, third), 0) == 0;
  }
};

TEST_F(InventoryItemUse, TheStageTablesAreSortedAndNameEachNumberOnce) {
  EXPECT_TRUE(BagRowTablesSound());
  for (uint8_t stage = 4; stage <= 7; ++stage) {
    const auto rows = BagStageRows(stage);
    for (size_t n = 0; n < rows.size(); ++n) {
      EXPECT_LE(rows[n].First, rows[n].Last);
      if (n > 0) {
        EXPECT_LT(rows[n - 1].Last, rows[n].First) << "stage " << int(stage);
      }
      EXPECT_EQ(FindBagRow(stage, rows[n].First), &rows[n]);
      EXPECT_EQ(FindBagRow(stage, rows[n].Last), &rows[n]);
    }
  }
  EXPECT_EQ(FindBagRow(3, 48021), nullptr) << "only stages 4-7 have tables";
  EXPECT_NE(FindBagRow(7, 48021), nullptr);
}

TEST_F(InventoryItemUse, TheMapAndQuizChecksComeFirstEvenForEquipment) {
  SceneCtrl->MapNumber = 6457;
  EXPECT_EQ(Use(kHelmet), std::vector<std::string>{"特殊场景不能使用此指令"});
  EXPECT_TRUE(Role->Equipment[1].ItemId == 0);
  SceneCtrl->MapNumber = 2800;
  Role->QuizRunning = 1;
  EXPECT_EQ(Use(kPlainItem), std::vector<std::string>{"「智力大挑战活动尚未结束」"});
  Role->QuizRunning = 0;
  SceneCtrl->MapNumber = command_test::kHomeMap;
  Dru_Form->RememberedSlot = 9;
  Use(kPlainItem);
  EXPECT_EQ(Dru_Form->RememberedSlot, 0) << "every press clears the list's remembered slot";
}

TEST_F(InventoryItemUse, EntryChecksInTheirOrder) {
  struct TCase {
    const char* name;
    uint16_t item;
    uint8_t state;
    void (*setup)(BagUseWorld&);
    std::vector<std::string> notices;
    bool used;
  };
  const TCase cases[] = {
      {"a free item is used", kPlainItem, 0, [](BagUseWorld&) {}, {}, true},
      {"a tool in use is used", kPlainItem, 4, [](BagUseWorld&) {}, {}, true},
      {"a locked item does nothing", kPlainItem, 2, [](BagUseWorld&) {}, {}, false},
      {"bit 7 of the state is no lock", kPlainItem, 0x80, [](BagUseWorld&) {}, {}, true},
      {"the oil is never used here", 28408, 0, [](BagUseWorld&) {}, {}, false},
      {"in jail", kPlainItem, 0, [](BagUseWorld&) { Role->QuizRunning = 0, OwnMan()->SetMapNo(1802); },
       {"狱中不能使用任何物品"}, false},
      {"a merchant's tool", 45001, 0, [](BagUseWorld&) { OwnMan()->SetPlayerLook(140); }, {"商人,不能使用此指令"},
       false},
      {"a merchant in jail hears of the jail", 45001, 0,
       [](BagUseWorld&) { OwnMan()->SetPlayerLook(11), OwnMan()->SetMapNo(1802); }, {"狱中不能使用任何物品"}, false},
      {"the tournament server keeps 37162 silent", 37162, 0, [](BagUseWorld&) { Commute->ContestMode = 1; }, {},
       false},
      {"in a coma", kPlainItem, 0, [](BagUseWorld&) { Role->Conditions[Tqo_Role::kComaCondition] = 31; },
       {"昏迷状态下无法使用"}, false},
      {"at coma 30 the use goes on", kPlainItem, 0,
       [](BagUseWorld&) { Role->Conditions[Tqo_Role::kComaCondition] = 30; }, {}, true},
      {"the clay doll blocks every use", kPlainItem, 0,
       [](BagUseWorld& w) {
         w.StartBattle(1);
         VH_Fight->puppetEffect = 1;
       },
       {"绝学泥偶效用仍在,不得使用此指令"}, false},
      {"war kind 25", 63026, 0, [](BagUseWorld& w) { w.StartBattle(25); }, {"战斗中不能使用此物品"}, false},
      {"a number missing from the item table", 30999, 0, [](BagUseWorld&) {}, {}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Role->ClearBags();
    Role->Conditions = {};
    OwnMan()->SetMapNo(command_test::kHomeMap);
    OwnMan()->SetPlayerLook(0);
    Commute->ContestMode = 0;
    c.setup(*this);
    TakeRequests();
    Put(c.item, 0, 7, 100, c.state, 3);
    Press(3, 0);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(UsedItem(c.item), c.used);
    EndBattle();
  }
}

TEST_F(InventoryItemUse, EquipmentGoesOnThroughItsPlaceUnlessTheSceneForbidsIt) {
  Use(kHelmet);
  EXPECT_EQ(Role->Equipment[1].ItemId, kHelmet);
  EXPECT_TRUE(Role->Bags[1].Slots[0].ItemId == 0);

  // An attribute weapon still at work keeps bag 1 shut in a battle.
  Role->Equipment = {};
  Wait(1000);
  StartBattle(1);
  VH_Fight->AttributeWeaponFlags[2] = 1;
  EXPECT_EQ(Use(kHelmet), std::vector<std::string>{"属性武器效果尚未结束,无法卸下此装备"});
  EXPECT_EQ(Role->Equipment[1].ItemId, 0);
  EndBattle();

  // The arena maps take only their uniforms.
  SceneCtrl->MapNumber = 1744;
  EXPECT_EQ(Use(kHelmet), std::vector<std::string>{"特殊场景,请装备统一装备"});
  EXPECT_EQ(Role->Equipment[1].ItemId, 0);
  Wait(1000);
  EXPECT_TRUE(Use(kSectUniform).empty());
  EXPECT_EQ(Role->Equipment[1].ItemId, kSectUniform);

  // The sect maps refuse the restricted pieces.
  Role->Equipment = {};
  SceneCtrl->MapNumber = 1710;
  Wait(1000);
  LoadItems({{11023, 1, 0, 0, 1}});
  EXPECT_EQ(Use(11023), std::vector<std::string>{"特殊场景,不得装备此装备"});
  EXPECT_EQ(Role->Equipment[1].ItemId, 0);
}

TEST_F(InventoryItemUse, AUniformOnTheCrossServerMapTakesOffEveryOtherPieceFirst) {
  Role->Equipment[2] = {kOtherArmour, 1, 100};
  Role->Equipment[1] = {kHelmet, 1, 100};
  Commute->WcgMode = 1;
  Commute->ContestMode = 1;
  Use(kUniform);
  EXPECT_EQ(Role->Equipment[2].ItemId, kOtherArmour) << "the tournament server keeps the uniform rule off";
  Commute->ContestMode = 0;
  Role->ClearBags();
  Wait(1000);
  Use(kUniform);
  EXPECT_EQ(Role->Equipment[2].ItemId, 0);
  EXPECT_EQ(Role->Equipment[1].ItemId, kUniform);
}

TEST_F(InventoryItemUse, APlainPieceIsRefusedWhileAUniformIsWornOnTheCrossServerMap) {
  Role->Equipment[1] = {kUniform, 1, 100};
  Commute->WcgMode = 1;
  EXPECT_EQ(Use(kOtherArmour), std::vector<std::string>{"请先卸下统一装备"});
  EXPECT_EQ(Role->Equipment[2].ItemId, 0);
  Commute->ContestMode = 1;
  Wait(1000);
  EXPECT_TRUE(Use(kOtherArmour).empty()) << "the special server mode keeps the uniform rule off";
  EXPECT_EQ(Role->Equipment[2].ItemId, kOtherArmour);
  Role->Equipment[2] = {};
  Commute->ContestMode = 0;
  Commute->WcgMode = 0;
  Wait(1000);
  EXPECT_TRUE(Use(kOtherArmour).empty()) << "without the cross-server flag";
  EXPECT_EQ(Role->Equipment[2].ItemId, kOtherArmour);
}

TEST_F(InventoryItemUse, TheGateRefusesByBattleTeamAndStatus) {
  OwnMan()->GroupId = 7001;
  EXPECT_EQ(Use(58521), std::vector<std::string>{"组队状态下不可使用此物品"});
  OwnMan()->GroupLeader = 0;
  EXPECT_EQ(Use(48013), std::vector<std::string>{"队员无法使用此物品"});
  OwnMan()->GroupLeader = 1;
  TakeRequests();
  EXPECT_TRUE(Use(48013).empty()) << "the team's leader goes on";
  OwnMan()->GroupId = 0;

  StartBattle(1);
  EXPECT_EQ(Use(28300), std::vector<std::string>{"战斗中不能使用此物品"});
  Role->Conditions[10] = 1;
  TakeRequests();
  EXPECT_TRUE(Use(28046).empty());
  EXPECT_TRUE(TakeRequests().empty()) << "status value 10 stops the calm items silently";
  EndBattle();

  EXPECT_TRUE(Use(28409).empty());
  EXPECT_TRUE(UsedItem(28409));
  EXPECT_TRUE(HideQueued());
}

TEST_F(InventoryItemUse, TheShrineItemArmsTheShrineClickOnlyOnItsMap) {
  EXPECT_TRUE(Use(33780).empty());
  EXPECT_NE(Cursor->Kind, 105);
  EXPECT_FALSE(HideQueued());
  OwnMan()->SetMapNo(2807);
  CommandForm->ShrineTarget = {3, 4};
  Use(33780);
  EXPECT_EQ(Cursor->Kind, 105);
  EXPECT_EQ(CommandForm->ShrineTarget.X, 0);
  EXPECT_TRUE(HideQueued());
  PressGroundAtMapPoint({40, 50});
  EXPECT_EQ(CommandForm->ShrineTarget.X, 40);
  EXPECT_TRUE(TakeRequests().empty()) << "33780 never reaches the later stages";
}

TEST_F(InventoryItemUse, EffectItemsNeedTheirEffectAndAskBeforeReplacingOneOfType14) {
  EXPECT_EQ(Use(kEffectItem), std::vector<std::string>{"效果添加失败"});
  EXPECT_EQ(Use(kTrainingEffectItem), std::vector<std::string>{"效果添加失败"}) << "no effect table";

  data_.Write("Dat\\Effect.dat", testkit::EffectFile({{700, 12, "", "", "", "", "", ""},
                                                      {701, 14, "", "", "", "", "", ""},
                                                      {702, 14, "双倍经验", "", "", "", "", ""}}));
  TEffectTBManager table;
  ASSERT_TRUE(table.Load(data_.File("Dat\\Effect.dat")));
  TEffectTBManager* kept = EffectTBManager;
  EffectTBManager = &table;
  TEffectManager effects;
  TEffectManager* keptEffects = EffectManager;
  EffectManager = &effects;

  EXPECT_TRUE(Use(kTrainingEffectItem).empty());
  ASSERT_NE(Dru_DrillWugon, nullptr);
  EXPECT_EQ(Dru_DrillWugon->PracticeItem, kTrainingEffectItem);
  EXPECT_TRUE(Dru_DrillWugon->Visible) << "opened on the own arts";
  EXPECT_TRUE(HideQueued());
  EXPECT_TRUE(TakeRequests().empty());

  EXPECT_TRUE(Use(kStackedEffectItem).empty());
  EXPECT_TRUE(UsedItem(kStackedEffectItem)) << "no effect of type 14 runs: used at once";
  effects.AddOrReplace(702, 0, 60000, 0, 0, 0, 0, 0, table.FindById(702));
  OKCancelForm->Prompt.clear();
  Use(kStackedEffectItem);
  EXPECT_EQ(OKCancelForm->Prompt, "双倍经验 使用中确定要使用吗?");
  EXPECT_TRUE(TakeRequests().empty());
  OKCancelForm->Confirm();
  EXPECT_TRUE(UsedItem(kStackedEffectItem));

  EffectManager = keptEffects;
  EffectTBManager = kept;
}

TEST_F(InventoryItemUse, FiltersOfStageSix) {
  // Pet food asks for the count, at most 250, only with a current pet.
  EXPECT_TRUE(Use(40788).empty());
  EXPECT_FALSE(TextInputForm->Visible);
  Role->CurrentPet = 1;
  Role->ClearBags();
  for (int32_t n = 0; n < 260; ++n) Put(40788, n);
  Press(3, 7);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入『肉骨头』的喂养数量 1..250");
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 40788);
  // The count prompt is modal: the player cancels it.
  ClickModalButton(*TextInputForm->CancelButton);
  ASSERT_FALSE(TextInputForm->Visible);
  EXPECT_TRUE(TakeRequests().empty());

  // The mode choice continues to the later stages.
  ControlForm->PetModeBytes = {2, 3};
  Use(63026);
  ASSERT_NE(rov_OkCancelForm, nullptr);
  EXPECT_EQ(rov_OkCancelForm->Mode, Trov_OkCancelForm::kCompanionMode);
  EXPECT_EQ(rov_OkCancelForm->Style, Trov_OkCancelForm::kCompactStyle);
  EXPECT_EQ(rov_OkCancelForm->Value, 0);
  EXPECT_EQ(rov_OkCancelForm->ModeBytes, (std::array<uint8_t, 2>{2, 3}));
  EXPECT_EQ(MenuHandler->ModalWindow, rov_OkCancelForm);
  ClickOn(*rov_OkCancelForm->CancelButton);
  ASSERT_EQ(rov_OkCancelForm, nullptr);

  // The special scenes and the ship under way.
  OwnMan()->SetMapNo(1755);
  EXPECT_EQ(Use(28055), std::vector<std::string>{"特殊场景,不能使用此物品"});
  OwnMan()->SetMapNo(command_test::kHomeMap);
  if (!Dru_BoatManager) CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  Dru_BoatManager->OwnShipId = 4321;
  Dru_BoatManager->Sailing = 1;
  EXPECT_EQ(Use(45211), std::vector<std::string>{"船必须停泊"});
  Dru_BoatManager->Sailing = 0;

  // A work tool needs its advanced skill, and no work group.
  EXPECT_EQ(Use(45201), std::vector<std::string>{"无此进阶技能 无法使用此工具"});
  if (!GroupManager) CreateGlobal(StageLifetime(), GroupManager, "GroupManager");
  GroupManager->AddGroup(command_test::kOwnId, "group");
  GroupManager->OwnGroup = GroupManager->GroupOfLeader(command_test::kOwnId);
  EXPECT_EQ(Use(45201), std::vector<std::string>{"组队中 不能工作"});
  OwnMan()->GroupId = 7001;
  GroupManager->OwnGroup = nullptr;
  EXPECT_EQ(Use(45201), std::vector<std::string>{"无此进阶技能 无法使用此工具"}) << "a team is no work group";
  OwnMan()->GroupId = 0;
}

TEST_F(InventoryItemUse, CategoryAndUseKindStages) {
  // Hidden weapons (bag 1 holds them; one that reached bag 3 goes by its
  // category) in the safe zone of war kind 5.
  StartBattle(5);
  VH_Fight->SafeZone = 90;
  Put(16030, 0, 7, 100, 0, 3);
  Press(3, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"安全区内无法使用暗器"});
  VH_Fight->SafeZone = 89;
  Press(3, 0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(static_cast<uint16_t>(VH_Fight->sideA[0].itemInUse), 16030);
  EXPECT_TRUE(HideQueued());
  EndBattle();

  EXPECT_EQ(Use(54003), std::vector<std::string>{"Q宝专用物品，请在Q宝页面使用"});
  EXPECT_EQ(Card_System, nullptr);
  Use(54200);
  ASSERT_NE(Card_System, nullptr);
  EXPECT_TRUE(Card_System->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Card_System);
  ClickOn(*Card_System->CloseBox);  // modal: closed before the next press
  ASSERT_EQ(Card_System, nullptr);

  Use(30700);
  ASSERT_NE(Dru_Laba, nullptr);
  EXPECT_EQ(Dru_Laba->Machine, TDru_Laba::kTicketMachine);
  EXPECT_EQ(Dru_Laba->Ticket, 30700);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_Laba);
  // While the machine is open it takes every press: the next ticket is not used.
  TakeRequests();
  TDru_Laba* const machine = Dru_Laba;
  Use(30700);
  EXPECT_EQ(Dru_Laba, machine);
  EXPECT_EQ(Dru_Laba->Ticket, 30700);
  EXPECT_FALSE(HideQueued());
  EXPECT_TRUE(TakeRequests().empty());
  ClickOn(*Dru_Laba->CloseBox);
  ASSERT_EQ(Dru_Laba, nullptr);
  Use(30701);
  EXPECT_TRUE(TakeRequests().empty()) << "the exchange list sends nothing itself";
  ASSERT_TRUE(Dru_Form->Shown);
  ClickOn(*Dru_Form->CloseBox);  // the list is modal
  Use(kPlainItem);
  EXPECT_TRUE(UsedItem(kPlainItem));
}

TEST_F(InventoryItemUse, TheSearchItemNotesItselfAndAsksForThePerson) {
  Use(48021, 9, 4);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 48021);
  EXPECT_EQ(CommandPanelState->UsedItemValue, 9);
  EXPECT_EQ(CommandPanelState->UsedItemQuality, 4);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要寻找的人");
  EXPECT_TRUE(HideQueued());
  testing_support::AnswerTextInput(*TextInputForm, true, "Nobody");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人目前不在线上"});
}

}  // namespace inventory_item_use_test
