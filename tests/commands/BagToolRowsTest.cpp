// The work-tool, crafting-tool and life-skill rows of the bag press: the
// event maps' tools, fishing, the workshop tools, the crafting windows with
// their advanced skills, restoring, work-click, prospecting and gathering
// tools, fire, the poison items and the devil, materials, seeds and plants,
// the lists and the stalls, and the row table itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagUseTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "support/TextInputSteps.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lifeskills/Tmek_ExplainForm.h"
#include "windows/lifeskills/Tmek_StoneMaker.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "support/WorldObjectTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace bag_tool_rows_test {

using bag_use_test::BagUseWorld;
using bag_use_test::TItemSpec;

constexpr uint8_t kToolCategory = 26;      // bag 3, nothing at the category stage
constexpr uint8_t kMaterialCategory = 34;  // bag 4
constexpr uint8_t kDevilCategory = 35;     // bag 3
constexpr int32_t kTargetCursor = 20, kSecondToolCursor = 23;
constexpr uint8_t kToolInUse = 4, kWaiting = 0x11;
constexpr size_t kFarmer = 8, kFisher = 9, kLumberjack = 0, kHunter = 4, kBasicPoison = 8, kBasicMedicine = 9,
                 kCook = 10;

class BagToolRows : public BagUseWorld {
 protected:
  BagToolRows() {
    std::vector<TItemSpec> items;
    for (uint16_t tool : {45001, 45002, 45003, 45006, 45007, 45010, 45011, 45017, 45020, 45028, 45029, 45031,
                          45016, 45032, 45201, 45204, 45205, 45210, 45211, 45214, 45227, 45251, 45230, 45307,
                          45404, 45405, 45411, 45416, 40145, 58098, 58099, 58256, 58257, 58384, 37148, 48033})
      items.push_back({tool, kToolCategory});
    for (uint16_t material : {44201, 44232, 44234, 16121, 59605, 59640, 55030}) items.push_back({material, kMaterialCategory});
    items.push_back({45030, kDevilCategory});
    LoadItems(items);
    // The advanced tools used here pass the press's own filter: the
    // records they need (grade, kind, level, experience): mining, fishing,
    // farming, smelting, lumbering and tailoring.
    Role->SecondTierSkills = {};
    const TAdvancedRecord records[] = {{1, 6, 1, 0}, {0, 10, 1, 0}, {1, 9, 1, 0}, {1, 7, 1, 0}, {1, 1, 1, 0}, {1, 4, 1, 0}};
    for (size_t i = 0; i < std::size(records); ++i) Role->SecondTierSkills[i] = records[i];
    Role->SecondLifeSkills[kCook].Level = 1;
    EnsureItemNpcManager();
    mek_HighLevelSkill->SetState(1);
    Cursor->SetKind(0);
  }

  uint8_t StateOf(int32_t bag, int32_t slot) const {
    return Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)].State;
  }
  void ClearHide() {
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
  }
  // Used at slot 3 of its bag in the given state; answers the notices.
  std::vector<std::string> UseAt3(uint16_t item, uint8_t state = 0) {
    ClearHide();
    const int32_t bag = Put(item, 3, 7, 100, state);
    Press(bag, 3);
    return TakeNotices();
  }
  static std::string Targeted(uint16_t item) {
    return Request("[5F] + uint16 " + std::to_string(item) + " + uint16 7 + uint8 100");
  }
};

TEST_F(BagToolRows, TheTableIsSoundAndEveryNumberFindsItsRow) {
  EXPECT_TRUE(BagRowTablesSound());
  const auto rows = ToolBagRows();
  ASSERT_FALSE(rows.empty());
  for (const TBagRow& row : rows) {
    EXPECT_EQ(row.Stage, 7);
    for (uint32_t item = row.First; item <= row.Last; ++item) {
      const TBagRow* found = FindBagRow(row.Stage, static_cast<uint16_t>(item));
      ASSERT_NE(found, nullptr) << item;
      EXPECT_EQ(found->Run, row.Run) << item;
    }
  }
  // Every number of 45303-45437 has its row; the numbers beside the tables
  // have none.
  for (uint32_t item = 45303; item <= 45440; ++item) EXPECT_NE(FindBagRow(7, static_cast<uint16_t>(item)), nullptr) << item;
  for (uint16_t item : {45005, 45008, 45015, 45027, 45041, 45248, 45250, 44206, 44233, 59631, 59697})
    EXPECT_EQ(FindBagRow(7, item), nullptr) << item;
}

TEST_F(BagToolRows, TheEventMapsAllowOnlyTheirOwnTools) {
  struct TCase {
    uint16_t map, tool;
    bool aims;
  } cases[] = {{9122, 45010, false}, {9122, 45007, true}, {9122, 45001, false}, {9123, 45007, false},
               {9123, 45010, true},  {command_test::kHomeMap, 45001, true}, {command_test::kHomeMap, 45010, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " " + std::to_string(c.tool));
    Own().MapNo = c.map;
    Cursor->SetKind(0);
    Role->AdvancedToolId = 0;
    EXPECT_TRUE(UseAt3(c.tool).empty());
    EXPECT_EQ(StateOf(3, 3), c.aims ? kToolInUse : 0);
    EXPECT_EQ(Cursor->Kind, c.aims ? kTargetCursor : 0);
    EXPECT_EQ(Role->AdvancedToolId, c.aims ? c.tool : 0);
    EXPECT_EQ(HideQueued(), c.aims);
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(BagToolRows, TheAdvancedHoesForgetThePlotTended) {
  Role->PlotWorkKind = 1;
  Role->WorkPlot = 3;
  EXPECT_TRUE(UseAt3(45001).empty());
  EXPECT_EQ(Role->WorkPlot, 3) << "an ordinary tool keeps it";
  EXPECT_TRUE(UseAt3(45214).empty());
  EXPECT_EQ(Role->PlotWorkKind, 0);
  EXPECT_EQ(Role->WorkPlot, 0);
  EXPECT_EQ(Cursor->Kind, kTargetCursor);
}

TEST_F(BagToolRows, FishingRodsAskTheirFishingSkill) {
  Role->LifeSkills[kFisher].Level = 30;
  EXPECT_EQ(UseAt3(45002), std::vector<std::string>{"捕鱼技能等级不足"});
  EXPECT_EQ(StateOf(3, 3), 0);
  EXPECT_FALSE(HideQueued());
  Role->LifeSkills[kFisher].Level = 31;
  EXPECT_TRUE(UseAt3(45002).empty());
  EXPECT_EQ(StateOf(3, 3), kToolInUse);
  EXPECT_EQ(Cursor->Kind, kTargetCursor);
  // The advanced rod asks the advanced fishing skill instead (the press's
  // third-tier test refuses it first).
  EXPECT_EQ(UseAt3(45405), std::vector<std::string>{"无此进阶技能 无法使用此工具"});
  Role->SecondLifeSkills[kFisher].Level = 1;
  EXPECT_TRUE(UseAt3(45405).empty());
  EXPECT_EQ(Role->AdvancedToolId, 45405);
}

TEST_F(BagToolRows, WorkshopToolsAreUsedAndCarriedToTheWorkshop) {
  EXPECT_TRUE(UseAt3(45003).empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Targeted(45003)});
  EXPECT_EQ(StateOf(3, 3), kToolInUse);
  EXPECT_EQ(Cursor->Kind, kSecondToolCursor);
  EXPECT_EQ(Role->WorkToolId, 45003);
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagToolRows, TheWorkbenchOpensTheCategoryChooserAndFreesItsSlot) {
  EXPECT_TRUE(UseAt3(45006, 0x80).empty());
  EXPECT_EQ(Role->WorkToolId, 45006);
  EXPECT_EQ(Role->WorkToolExtra, 7);
  EXPECT_EQ(Role->WorkToolKey, 100);
  ASSERT_NE(Zil_ComChooseForm1, nullptr);
  EXPECT_EQ(Zil_ComChooseForm1->Tool, 45006);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Targeted(45006)});
  EXPECT_EQ(StateOf(3, 3), 0x80) << "state 0 again, bit 7 kept";
  EXPECT_TRUE(HideQueued());
  // 45020 opens the same chooser.
  Zil_ComChooseForm1->SetTool(0);
  EXPECT_TRUE(UseAt3(45020).empty());
  EXPECT_EQ(Zil_ComChooseForm1->Tool, 45006);
}

TEST_F(BagToolRows, RecipeWindowsOpenForTheirKindWithOrWithoutTheRequest) {
  struct TCase {
    uint16_t item;
    int32_t kind;
    bool sends;
  } cases[] = {{45011, 45011, true}, {45017, 45017, false}, {40145, 40145, false}, {45205, 45205, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_TRUE(UseAt3(c.item, kToolInUse).empty());
    ASSERT_NE(Zil_ComChooseForm2, nullptr);
    EXPECT_EQ(Zil_ComChooseForm2->Kind, c.kind);
    EXPECT_EQ(Role->WorkToolId, c.item);
    EXPECT_EQ(TakeRequests(), c.sends ? std::vector<std::string>{Targeted(c.item)} : std::vector<std::string>{});
    EXPECT_EQ(StateOf(3, 3), 0);
    EXPECT_TRUE(HideQueued());
    ClickOn(*Zil_ComChooseForm2->CancelButton);  // the chooser is modal
  }
  // The category tools of the advanced skills open the chooser of their own number.
  EXPECT_TRUE(UseAt3(45230).empty());
  ASSERT_NE(Zil_ComChooseForm1, nullptr);
  EXPECT_EQ(Zil_ComChooseForm1->Tool, 45230);
}

TEST_F(BagToolRows, ThePoisonBowlAndTheSectToolAskTheirSkills) {
  Role->BasicSkills[kBasicPoison].Level = 59;
  EXPECT_EQ(UseAt3(45031), std::vector<std::string>{"基毒等级未达六十级，不能使用蛊毒钵"});
  EXPECT_FALSE(HideQueued());
  Role->BasicSkills[kBasicPoison].Level = 60;
  EXPECT_TRUE(UseAt3(45031).empty());
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 45031);
  EXPECT_TRUE(TakeRequests().empty());
  ClickOn(*Zil_ComChooseForm2->CancelButton);  // the chooser is modal

  Role->SetProfession(5);
  EXPECT_EQ(UseAt3(58098, kToolInUse), std::vector<std::string>{"你不是恒山派"});
  EXPECT_TRUE(HideQueued());
  EXPECT_EQ(StateOf(3, 3), 0) << "the refusal frees the slot";
  Role->SetProfession(19);
  EXPECT_TRUE(UseAt3(58098).empty());
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 58098);
}

TEST_F(BagToolRows, CraftingToolsAskTheAdvancedSkillOfTheirProfession) {
  Role->SecondLifeSkills = {};
  Role->SecondLifeSkills[kFisher].Level = 1;  // another profession's skill
  for (uint16_t tool : {45404, 45411}) {
    SCOPED_TRACE(tool);
    EXPECT_EQ(UseAt3(tool), std::vector<std::string>{"无此进阶技能 无法使用此工具"});
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_FALSE(HideQueued());
  }
  Role->SecondLifeSkills[kLumberjack].Level = 1;
  EXPECT_TRUE(UseAt3(45404).empty());
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 45404);
  ClickOn(*Zil_ComChooseForm2->CancelButton);  // the chooser is modal
  Role->SecondLifeSkills[kHunter].Level = 1;
  EXPECT_TRUE(UseAt3(45411).empty()) << "45411 is a hunter's tool";
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 45411);
}

TEST_F(BagToolRows, RestoringAndRepairToolsGoOnToTheCategoryStage) {
  // Nothing to restore in the bags: the restore list refuses, the command
  // panel keeps the tool.
  EXPECT_EQ(UseAt3(45227), std::vector<std::string>{"根据你的等级目前无适合物品可还原"});
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 45227);
  EXPECT_EQ(CommandPanelState->UsedItemValue, 7);
  EXPECT_EQ(CommandPanelState->UsedItemQuality, 100);
  EXPECT_TRUE(HideQueued());

  constexpr size_t kTailor = 3;
  Role->SecondLifeSkills[kTailor].Level = 1;
  CommandForm->WorkFlag = 0;
  EXPECT_TRUE(UseAt3(45416).empty());
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_EQ(CommandForm->WorkFlag, 1);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 45416);
  EXPECT_TRUE(HideQueued());
  // The click picks the character under the mouse as the repair target.
  Own().PlaceAt(400, 300, 4);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  PressFigure(Own());
  EXPECT_FALSE(Cursor->ClickHandlerArmed()) << "the press took the armed click";
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 0B] + uint32 " + std::to_string(command_test::kOwnId) +
                                                             " + uint16 45416 + uint16 7 + uint8 100")});
  EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1);
  EXPECT_EQ(mek_HighLevelSkill->RepairsOwnItem, 1);
}

TEST_F(BagToolRows, ProspectingAsksItsListUnlessOnAFerry) {
  // Level 1 records: tier 1, the first name of each list.
  EXPECT_TRUE(UseAt3(45201).empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"日烁石"});
  Dru_Form->Close();
  EXPECT_TRUE(UseAt3(45210).empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"巨鳞甲鱼"}) << "the fishing grounds without a grade";
  Dru_Form->Close();
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 45210);
  EXPECT_TRUE(HideQueued());
  Role->CoachId = 512;
  EXPECT_EQ(UseAt3(45201), std::vector<std::string>{"在渡轮上无法探勘"});
  EXPECT_FALSE(HideQueued());
  EXPECT_FALSE(Dru_Form->Shown);
  Role->CoachId = 312;  // a coach, not a ferry
  EXPECT_TRUE(UseAt3(45201).empty());
  EXPECT_TRUE(Dru_Form->Shown);
  Dru_Form->Close();
}

TEST_F(BagToolRows, GatheringToolsBecomeTheGatheringCursor) {
  EXPECT_TRUE(UseAt3(45204).empty());
  EXPECT_EQ(Role->AdvancedToolId, 45204);
  EXPECT_EQ(Role->AdvancedToolExtra, 7);
  EXPECT_EQ(Role->AdvancedToolKey, 100);
  EXPECT_EQ(Cursor->Kind, 63);
  EXPECT_EQ(Cursor->ActionFlag, 1);
  EXPECT_EQ(Cursor->ToolClick, 1);  // a work tool is in hand
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagToolRows, TheCampfireNeedsOpenGroundAndNoFireOfItsOwn) {
  AddWorldObjectAt(command_test::kOwnId, TDru_ItemNpc::kCampFire, 0, 0);
  EXPECT_EQ(UseAt3(45028), std::vector<std::string>{"你已经有一个营火堆"});
  EXPECT_TRUE(HideQueued());
  EXPECT_NE(Cursor->Kind, 51);
  Dru_ItemNpcManager->Clear();
  SceneCtrl->SceneMode = 1;
  EXPECT_EQ(UseAt3(45028), std::vector<std::string>{"此地不能生火"});
  EXPECT_FALSE(HideQueued());
  EXPECT_EQ(UseAt3(45029), std::vector<std::string>{"此地不能生火"});
  SceneCtrl->SceneMode = 0;
  Role->CoachId = 301;
  EXPECT_EQ(UseAt3(45028), std::vector<std::string>{"目前状态无法生火"});
  Role->CoachId = 0;
  EXPECT_EQ(UseAt3(45028), std::vector<std::string>{"找个好地方，起个火烤肉去罗"});
  EXPECT_EQ(Cursor->Kind, 51);
  EXPECT_EQ(Cursor->ActionFlag, 1) << "the panel's campfire click is armed";
  EXPECT_TRUE(HideQueued());
  Cursor->SetKind(0);
  EXPECT_EQ(UseAt3(45029), std::vector<std::string>{"放置营火堆上即可烤肉"});
  EXPECT_EQ(Cursor->Kind, 51);
}

TEST_F(BagToolRows, TheDevilIsNamedFedOrCalledIntoABattle) {
  Role->BasicSkills[kBasicPoison].Level = 19;
  EXPECT_EQ(UseAt3(45030), std::vector<std::string>{"基毒等级未达二十级，不能饲养小鬼"});
  EXPECT_EQ(DevilForm, nullptr);
  Role->BasicSkills[kBasicPoison].Level = 20;
  EXPECT_TRUE(UseAt3(45030).empty());
  ASSERT_NE(DevilForm, nullptr);
  EXPECT_FALSE(DevilForm->Visible) << "the unnamed ghost's window waits hidden";
  EXPECT_TRUE(TextInputForm->Visible) << "the name is asked";
  EXPECT_TRUE(HideQueued());
  const auto answered = [this] {
    Wait(Tqo_Button::kPressedMs + 1);
    Frame();
    ASSERT_FALSE(TextInputForm->Visible);
  };
  // Still unnamed: the name is asked again.
  testing_support::AnswerTextInput(*TextInputForm, true, "Imp");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 28] + text \"Imp\"")});
  // The dialog lies over the inventory until its button's press has ended.
  answered();
  EXPECT_TRUE(UseAt3(45030).empty());
  EXPECT_FALSE(DevilForm->Visible);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, TextInputForm);
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  answered();
  // Named by the server: the window shows the ghost's food.
  TN_DevilForm::Open().SetName("Imp");
  EXPECT_TRUE(UseAt3(45030).empty());
  ASSERT_NE(DevilForm, nullptr);
  EXPECT_TRUE(DevilForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, DevilForm);
  // The window is modal: the player closes it before the battle; its close
  // box hides it once the press has ended and keeps the ghost.
  ClickModalButton(*DevilForm->CloseBox);
  ASSERT_NE(DevilForm, nullptr);
  EXPECT_FALSE(DevilForm->Visible);
  EXPECT_FALSE(MenuHandler->ModalOn);

  StartBattle(1);
  EXPECT_EQ(UseAt3(45030), std::vector<std::string>{"小鬼己经被召唤"});
  EXPECT_EQ(VH_Fight->openMenuRequest, 1) << "the pending command is cancelled: the bar comes back";
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 2C]")});
  EXPECT_TRUE(HideQueued());
  for (uint8_t war : {6, 9, 18, 32}) {
    SCOPED_TRACE(war);
    VH_Fight->warKind = war;
    EXPECT_TRUE(UseAt3(45030).empty());
    EXPECT_TRUE(TakeRequests().empty());
  }
  EndBattle();
}

TEST_F(BagToolRows, MaterialsWaitInTheirBag4SlotForTheTarget) {
  EXPECT_TRUE(UseAt3(44201, 0x80).empty());
  EXPECT_EQ(StateOf(4, 3), 0x80 | kWaiting);
  EXPECT_EQ(Cursor->Kind, kTargetCursor);
  EXPECT_EQ(Role->AdvancedToolId, 44201);
  EXPECT_EQ(StateOf(3, 3), 0) << "the bag-3 slot of the same number is not touched";
  EXPECT_EQ(mek_HighLevelSkill->State, 1);
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagToolRows, FarmSeedsAskTheFarmersAdvancedSkill) {
  EXPECT_EQ(UseAt3(16121), std::vector<std::string>{"技能等级不足.."});
  EXPECT_EQ(StateOf(4, 3), 0);
  Role->SecondLifeSkills[kFarmer].Level = 1;
  mek_HighLevelSkill->SetState(2);
  EXPECT_TRUE(UseAt3(16121).empty());
  EXPECT_EQ(StateOf(4, 3), kWaiting);
  EXPECT_EQ(Cursor->Kind, kTargetCursor);
  EXPECT_EQ(mek_HighLevelSkill->State, 1);
}

TEST_F(BagToolRows, AdvancedSeedsAskTheirWorkSkillEntry) {
  EXPECT_EQ(UseAt3(59605), std::vector<std::string>{"此进阶技能等级不足 无法种植"});
  EXPECT_EQ(StateOf(4, 3), 0);
  Role->SecondTierSkills[0] = {1, 9, 20, 0};  // tier 5
  EXPECT_TRUE(UseAt3(59605).empty());
  EXPECT_EQ(StateOf(4, 3), kWaiting);
  EXPECT_EQ(mek_HighLevelSkill->State, 2) << "planting";
  EXPECT_EQ(UseAt3(59640), std::vector<std::string>{"此进阶技能等级不足 无法种植"}) << "grade 2 has no entry";
}

TEST_F(BagToolRows, PlantsAskFarmingOrganisationAndOneAtATime) {
  Role->LifeSkills[kFarmer].Level = 4;
  EXPECT_EQ(UseAt3(44232), std::vector<std::string>{"农夫技能等级必须5级以上"});
  EXPECT_TRUE(HideQueued());
  Role->LifeSkills[kFarmer].Level = 5;
  Role->SetOrgId(0);
  EXPECT_EQ(UseAt3(44234), std::vector<std::string>{"你不是组织成员"});
  Role->SetOrgId(12);
  AddWorldObjectAt(command_test::kOwnId, 5, 0, 0);
  EXPECT_EQ(UseAt3(44234), std::vector<std::string>{"只能同时种一颗和平树"});
  EXPECT_TRUE(UseAt3(44232).empty());
  EXPECT_EQ(Cursor->Kind, 54);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 44232);
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagToolRows, TheListsShowTheirLines) {
  EXPECT_TRUE(UseAt3(48033).empty());
  EXPECT_EQ(Dru_Form->Title, "职业种类");
  ASSERT_EQ(Dru_Form->Lines.size(), 11u);
  EXPECT_EQ(Dru_Form->Lines[6], "炼铁");
  EXPECT_EQ(Dru_Form->RememberedSlot, 3);
  EXPECT_EQ(Dru_Form->Mode, 2);
  EXPECT_TRUE(HideQueued());
  Dru_Form->Close();

  EXPECT_TRUE(UseAt3(58384).empty());
  EXPECT_EQ(Dru_Form->Title, "寻找资源");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"}));
  EXPECT_FALSE(HideQueued());
  Dru_Form->Close();

  Role->SetProfession(0);
  Role->BasicSkills[kBasicMedicine].Level = 79;
  EXPECT_EQ(UseAt3(58099), std::vector<std::string>{"基本医术必须80级以上"});
  EXPECT_TRUE(HideQueued());
  Role->SetProfession(7);
  EXPECT_EQ(UseAt3(58099), std::vector<std::string>{"你不是恒山派"});
}

TEST_F(BagToolRows, StallsFurnacesAndMaterialWindowsOpen) {
  Role->TradeLevel = 0;
  EXPECT_EQ(UseAt3(58257), std::vector<std::string>{"商道等级不足"});
  EXPECT_EQ(StallInOutItemForm, nullptr);
  Role->TradeLevel = 1;
  EXPECT_TRUE(UseAt3(58257).empty());
  ASSERT_NE(StallInOutItemForm, nullptr);
  EXPECT_TRUE(StallInOutItemForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, StallInOutItemForm);
  ClickOn(*StallInOutItemForm->CloseBox);  // modal: closed before the next press
  ASSERT_EQ(StallInOutItemForm, nullptr);

  EXPECT_TRUE(UseAt3(37148).empty());
  ASSERT_NE(F_StallInOutItemForm, nullptr);
  EXPECT_TRUE(F_StallInOutItemForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, F_StallInOutItemForm);
  ClickOn(*F_StallInOutItemForm->CloseBox);
  ASSERT_EQ(F_StallInOutItemForm, nullptr);

  EXPECT_TRUE(UseAt3(45032).empty());
  ASSERT_NE(mek_StoneMaker, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, mek_StoneMaker);
  ClickOn(*mek_StoneMaker->CloseBox);
  ASSERT_EQ(mek_StoneMaker, nullptr);
  EXPECT_TRUE(UseAt3(58256).empty());
  ASSERT_NE(ExplainForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, ExplainForm);
  // Its one button closes it (without the alchemy skill, with the notice).
  ClickOn(*ExplainForm->FurnaceButton);
  ASSERT_EQ(ExplainForm, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无炼金术技能 无法使用此工具"});

  Role->BasicSkills[kBasicPoison].Level = 19;
  EXPECT_EQ(UseAt3(45016), std::vector<std::string>{"基本毒术需达20级以上"});
  EXPECT_TRUE(HideQueued());
  Role->BasicSkills[kBasicPoison].Level = 20;
  EXPECT_TRUE(UseAt3(45016).empty());
  ASSERT_NE(Dru_ItemForm, nullptr);
  EXPECT_EQ(Dru_ItemForm->Kind, 2);
  EXPECT_TRUE(Dru_ItemForm->Visible);
}

}  // namespace bag_tool_rows_test
