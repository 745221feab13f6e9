// The list dialog's family and children choices: the midwife's refusals
// and request, the nursery, the guardian and resource lines, the inner
// power threshold and the child's shopping list.
#include <gtest/gtest.h>

#include "FamilyWorld.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Button.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/family/TDru_KidsMenu.h"
#include "windows/lists/FillListWindow.h"
#include "world/children/TDru_ChildMan.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/children/TChild_Route.h"
#include "world/children/TDru_ChildManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/role/Tqo_Role.h"

using namespace family_test;

namespace {

constexpr int32_t kSpouse = 6001;

class FamilyChoices : public FamilyWorld {
 protected:
  FamilyChoices() {
    Role->Sex = 2;
    Role->SpouseId = kSpouse;
    Role->PregnancyStart = 46000;
    Role->Money = 600000;
  }
  // The own group: the own character leads, the listed ids follow.
  void Group(const std::vector<int32_t>& members) {
    GroupManager->AddGroup(kOwnId, "g");
    for (int32_t id : members) GroupManager->AddToGroup(kOwnId, qo_Mans->ManAt(qo_Mans->AddMan(id)));
  }
  void ChildAlong() { Dru_ChildManager->AddChild(kOwnId + 30000000); }
  TDru_Form& Form() { return *Dru_Form; }
};

TEST_F(FamilyChoices, TheMidwifeDeliversOnlyWithTheHusbandAlone) {
  Form().OnMidwifeChoice(1);
  EXPECT_EQ(Notices(), Lines{"必须跟老公一起组队陪产"});
  Group({kSpouse, 6002, 6003});
  Form().OnMidwifeChoice(1);
  EXPECT_EQ(Notices(), Lines{"太多人陪产"});
  GroupManager->RemoveGroup(kOwnId);
  Group({6002});
  Form().OnMidwifeChoice(1);
  EXPECT_EQ(Notices(), Lines{"必须跟老公一起组队陪产"});
  GroupManager->RemoveGroup(kOwnId);
  Group({kSpouse});
  EXPECT_TRUE(world.TakeQueued().empty());
  Form().OnMidwifeChoice(1);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(world.TakeQueuedHex(), Lines{"A4 01"});
  // The refusals before the group's, in order.
  const struct {
    uint8_t sex;
    double pregnancy;
    uint32_t money;
    const char* notice;
  } cases[] = {{1, 46000, 600000, "别闹了！"}, {2, 0, 600000, "目前没有怀孕"}, {2, 46000, 499999, "生育教养费用不足"}};
  for (const auto& c : cases) {
    Role->Sex = c.sex;
    Role->PregnancyStart = c.pregnancy;
    Role->Money = c.money;
    Form().OnMidwifeChoice(1);
    EXPECT_EQ(Notices(), Lines{c.notice}) << c.notice;
  }
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(FamilyChoices, TheNurseryLetsOneChildAlongAndVisitsAlways) {
  Form().OnNurseryChoice(3);
  EXPECT_EQ(Notices(), Lines{"小孩必须带在身边"});
  ChildAlong();
  Form().OnNurseryChoice(2);
  EXPECT_EQ(Notices(), Lines{"一次只能带一个"});
  EXPECT_TRUE(world.TakeQueued().empty());
  Form().OnNurseryChoice(1);
  EXPECT_EQ(Form().UserValue1, 1);
  Form().OnNurseryChoice(3);
  EXPECT_EQ(world.TakeQueuedHex(), (Lines{"A4 06", "A4 18"}));
}

TEST_F(FamilyChoices, GuardianResourceAndThresholdLinesSendTheirChoice) {
  Form().OnGuardianChoice(2);
  Form().OnResourceDestinationChoice(3);
  EXPECT_EQ(Notices(), Lines{"你没有保险箱"});
  Form().OnResourceDestinationChoice(2);
  Role->MaxInnerForce = 300;
  Form().OnInnerPowerFloor(true, 301);
  EXPECT_EQ(Notices(), Lines{"数量过多"});
  Form().OnInnerPowerFloor(true, 0);
  Form().OnInnerPowerFloor(false, 5);
  EXPECT_TRUE(Notices().empty());
  Form().OnInnerPowerFloor(true, 300);
  EXPECT_EQ(Dru_ChildManager->MinInnerForce, 300);
  EXPECT_EQ(world.TakeQueuedHex(), (Lines{"A4 04 02", "A4 1E 01", "A4 15 2C 01 00 00"}));
}

TEST_F(FamilyChoices, TheShoppingListKeepsQuantitiesWithinTheLimits) {
  Form().Lines = {"Bread                        0", "Water                        0"};
  Form().Tags1 = {101, 102};
  Form().UserValue1 = 0;
  Form().UserValue2 = 0;
  // OK with every quantity 0 sends nothing.
  Form().SendChildPurchase();
  EXPECT_TRUE(world.TakeQueued().empty());
  Form().AskChildBuyCount(1);
  EXPECT_EQ(TextInputForm->Prompt, "请输入购买「Bread」物品的数量");
  Form().OnChildBuyCount(true, 51);
  EXPECT_EQ(Notices(), Lines{"数量过多"});
  Form().OnChildBuyCount(true, 50);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Form().Lines[0], "Bread                       50");
  EXPECT_TRUE(Form().HoverHighlight);
  // The slots already taken count against the limit.
  Form().AskChildBuyCount(2);
  Form().OnChildBuyCount(true, 1);
  EXPECT_EQ(Notices(), Lines{"空间或负重不足"});
  Form().ClearChildPurchase();
  EXPECT_EQ(Form().Lines[0], "Bread                        0");
  // OK sends the city's first route code and the lines with a quantity.
  Form().AskChildBuyCount(1);
  Form().OnChildBuyCount(true, 2);
  world.TakeQueued();
  Form().SendChildPurchase();
  const Lines sent = world.TakeQueuedHex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 5), "A4 0E");
  EXPECT_EQ(sent[0].substr(sent[0].size() - 14), "01 65 00 02 00");
  EXPECT_FALSE(Form().Visible);
}

// Each family menu fills the list dialog with its title and lines, and a
// line reaches its choice.
TEST_F(FamilyChoices, TheFamilyMenusAreFilledAndTheirLinesReachTheChoices) {
  const struct {
    int32_t kind, selector;
    const char* title;
    size_t lines;
    int32_t click;
    Lines sent;
  } cases[] = {
      {255, 110, "产婆功能", 5, 4, {"A4 03"}},
      {255, 116, "育婴中心", 3, 1, {"A4 06"}},
      {191, 64, "设定监护人", 3, 2, {"A4 04 02"}},
      {255, 120, "设定资源归放处", 3, 2, {"A4 1E 01"}},
      {255, 112, "选择技能", 5, 5, {"A4 11"}},
      {255, 113, "战斗辅助", 3, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    world.TakeQueued();
    FillListWindow(c.kind, c.selector, std::string());
    ASSERT_TRUE(Form().Shown);
    EXPECT_EQ(Form().Title, c.title);
    EXPECT_EQ(Form().Lines.size(), c.lines);
    EXPECT_EQ(Form().Mode, 1);
    ASSERT_TRUE(Form().OnLineClick);
    Form().OnLineClick(c.click);
    EXPECT_EQ(world.TakeQueuedHex(), c.sent);
    Form().Close();
  }
  // While the dialog shows another list, a menu waits for it.
  FillListWindow(255, 116, std::string());
  FillListWindow(255, 110, std::string());
  EXPECT_EQ(Form().Title, "育婴中心");
  Form().Close();
}

TEST_F(FamilyChoices, TheChildrenToTakeBackAreListedFromTheVisitText) {
  FillListWindow(255, 117, "@#@1@#@42@#@Ming@#@0@#@43@#@Hong@#@x@#@44@#@Bad");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Lines, (Lines{"Ming", "Hong"})) << "a record whose state is no number is left out";
  Form().OnLineClick(1);
  EXPECT_EQ(Notices(), Lines{"Ming已被接回"});
  Form().OnLineClick(2);
  EXPECT_EQ(world.TakeQueuedHex(), Lines{"A4 07 2B 00"});
  Form().Close();
}

TEST_F(FamilyChoices, TheShoppingListShowsItsButtonsAndOkSendsAndCloses) {
  FillListWindow(255, 111, std::string());
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Title, "购买物品");
  EXPECT_EQ(Form().SubTitle, "物品名称         购买数量");
  EXPECT_EQ(Form().Mode, 2);
  EXPECT_TRUE(Form().OkButton->Visible);
  EXPECT_TRUE(Form().CancelButton->Visible);
  EXPECT_EQ(Form().OkButton->Left, 75);
  EXPECT_EQ(Form().OkButton->Top, 415);
  testing_support::ClickCentreOf(*Form().OkButton);
  EXPECT_TRUE(world.TakeQueued().empty()) << "no quantity chosen";
  EXPECT_FALSE(Form().Shown);
}

TEST_F(FamilyChoices, TheChildMenuOpensTheListsAndWaitsForABusyChild) {
  ChildAlong();
  OpenKidsMenu();
  Dru_ChildManager->OwnChild->Activity = 7;
  Dru_KidsMenu->Choose(8);
  EXPECT_EQ(Notices(), Lines{"请先停止小孩做技能状态"});
  EXPECT_EQ(Dru_KidsMenu, nullptr);
  EXPECT_FALSE(Form().Shown);
  Dru_ChildManager->OwnChild->Activity = 0;
  for (const auto& [entry, title] : {std::pair{8, "购买物品"}, std::pair{4, "选择技能"}, std::pair{9, "战斗辅助"}}) {
    OpenKidsMenu();
    Dru_KidsMenu->Choose(entry);
    EXPECT_EQ(Dru_KidsMenu, nullptr);
    ASSERT_TRUE(Form().Shown) << entry;
    EXPECT_EQ(Form().Title, title);
    Form().Close();
  }
}

TEST_F(FamilyChoices, TheChildMenuAsksForTheSkillsAndRenamesThroughTheStagesTextCheck) {
  ChildAlong();
  OpenKidsMenu();
  Dru_KidsMenu->Choose(7);
  EXPECT_EQ(Dru_KidsMenu, nullptr);
  EXPECT_EQ(world.TakeQueuedHex(), Lines{"A4 0D"});
  EXPECT_EQ(Dru_ChildMenu, nullptr);
  Send(191, B(73) + std::string(24, '\0'));
  ASSERT_NE(Dru_ChildMenu, nullptr) << "the answer opens the skills page";
  EXPECT_EQ(Dru_ChildMenu->Kind, 2);
  FreeGlobal(&Dru_ChildMenu);
  // The stage's chat text check decides the name.
  for (const auto& [name, sent] : {std::pair{"小宝", true}, std::pair{"系统", false}, std::pair{"a b", false}}) {
    OpenKidsMenu();
    Dru_KidsMenu->Choose(6);
    Dru_KidsMenu->OnNameEntered(true, name);
    EXPECT_EQ(Dru_KidsMenu, nullptr);
    EXPECT_EQ(world.TakeQueued().size(), sent ? 1u : 0u) << name;
    EXPECT_EQ(Notices(), sent ? Lines{} : Lines{"请输入适当的文字"}) << name;
  }
}

TEST(ChildRouteCodes, CitiesGiveTheirThreeCodesOtherMapsNone) {
  const struct {
    int32_t map, first, second, third;
  } cases[] = {{1000, 121, 642, 691}, {9351, 311, 312, 371}, {9852, 9811, 9812, 9851}, {9804, 0, 0, 77}, {7000, 731, 811, 861}};
  for (const auto& c : cases) {
    int32_t first = c.map, second = 5, third = 77;
    TChild_Route::CityRouteCodes(first, second, third);
    EXPECT_EQ(first, c.first) << c.map;
    EXPECT_EQ(second, c.second) << c.map;
    EXPECT_EQ(third, c.third) << c.map;
  }
}

}  // namespace
