// The alchemy furnace and its help window: the help window's button with
// and without an alchemy kind, the six rows' level and servant rules, the
// ingredient count and its question, the answers (too many, not a number,
// empty), the automatic composition, the overload stop, the burning timer
// and its one time-up report per result, the results with and without the
// window, the resume of the loop and the level text's slide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "scene/FurnaceWindowHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "media/Tqo_CachePicDB.h"
#include "support/TextInputSteps.h"
#include "testkit/CraftData.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/StageWindows.h"
#include "platform/Input.h"
#include "session/TProgramSettings.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lifeskills/Tmek_ExplainForm.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace gold_stove_test {

using W = Tmek_GoldStoveForm;

// Tools' products 61538..61543 (rows 1..6), pills' 61532..61537.
constexpr uint16_t kToolRow1 = 61538, kToolRow3 = 61540, kPillRow2 = 61533;
constexpr uint16_t kHerb = 30001, kOre = 30002;
constexpr uint8_t kMaterialKind = '#';

class GoldStove : public command_test::CommandWorld {
 protected:
  GoldStove() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kHerb, "药草", kMaterialKind);
    file += testkit::ItemFileRecord(kOre, "矿石", kMaterialKind);
    for (uint16_t id = 61532; id <= 61543; ++id) file += testkit::ItemFileRecord(id, "宝物" + std::to_string(id), kMaterialKind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    // Every product: 2 herbs and 1 ore.
    std::string recipes;
    for (uint16_t id = 61532; id <= 61543; ++id)
      recipes += testkit::CraftRecipeRecord({.product = id, .materials = {{kHerb, 2}, {kOre, 1}}});
    testkit::InstallCraftRecipes(recipes);
    Role->AlchemyKind = Tmek_HighLevelSkill::kToolAlchemy;
    Role->AlchemyLevel = 30;
    Role->ArmStrength = 20;
    Role->Money = 1000;
    if (!ProgramSettings) CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
    InstallFurnaceWindowHooks();
  }

  // n slots of the item in bag 3.
  static void Carry(uint16_t item, int n) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    for (int i = 0; i < n; ++i) bag.Slots[static_cast<size_t>(bag.Length++)] = {item, 0, 200, 1, 0, 0};
  }
  W& Open() {
    W::Open();
    Frame();
    return *mek_GoldStoveForm;
  }
  static Tmek_HighLevelSkill& Skill() { return *mek_HighLevelSkill; }
  std::string ComposeRequest(uint16_t product) {
    return Request("[A0 1D] + uint16 " + std::to_string(CraftRecipes().RecipeOf(product)));
  }
  // A click on the list dialog's line `line` (1-based).
  void ClickListLine(int32_t line) {
    const TLineBox box = Dru_Form->LineBoxOf(line - 1);
    const int32_t x = box.Left + 2, y = box.Top + 2;
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  void Press(Tqo_GrBasic* button) {
    const TPoint o = button->ScreenPos();
    const int32_t x = o.X + 2, y = o.Y + 2;
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  // The Compose button, then row `row` of the list.
  void Choose(int32_t row) {
    Press(mek_GoldStoveForm->ComposeButton);
    ASSERT_TRUE(Dru_Form->Shown);
    ClickListLine(row);
  }
  // A question waits for its answer.
  static bool Asking() { return static_cast<bool>(TextInputForm->TextCallback); }
};

// --- The help window -----------------------------------------------------------------------

TEST_F(GoldStove, TheHelpWindowsButtonWithoutAnAlchemyKindTellsAndCloses) {
  Role->AlchemyKind = 0;
  CreateGlobalWindow(ExplainForm, "ExplainForm", false)->Show();
  Frame();
  ASSERT_NE(ExplainForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, ExplainForm);
  EXPECT_EQ(ExplainForm->Left, Tmek_ExplainForm::kLeft);
  EXPECT_EQ(ExplainForm->Width, Tmek_ExplainForm::kWidth);
  Press(ExplainForm->FurnaceButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无炼金术技能 无法使用此工具"});
  EXPECT_EQ(ExplainForm, nullptr);
  EXPECT_EQ(mek_GoldStoveForm, nullptr);
}

TEST_F(GoldStove, TheHelpWindowsButtonOpensTheFurnaceForEitherKind) {
  for (uint8_t kind : {Tmek_HighLevelSkill::kToolAlchemy, Tmek_HighLevelSkill::kPillAlchemy}) {
    SCOPED_TRACE(kind);
    Role->AlchemyKind = kind;
    CreateGlobalWindow(ExplainForm, "ExplainForm", false)->Show();
    Frame();
    Press(ExplainForm->FurnaceButton);
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_EQ(ExplainForm, nullptr);
    ASSERT_NE(mek_GoldStoveForm, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, mek_GoldStoveForm);
    EXPECT_EQ(mek_GoldStoveForm->Caption, W::KindCaption(kind));
    Press(mek_GoldStoveForm->CloseBox);
    EXPECT_EQ(mek_GoldStoveForm, nullptr);
  }
  EXPECT_EQ(W::KindCaption(1), "<<炼工具>> ");
  EXPECT_EQ(W::KindCaption(2), "<<炼丹>> ");
}

// --- The rows -------------------------------------------------------------------------------

TEST_F(GoldStove, TheListShowsTheSixRowsUnderTheKindsTitle) {
  Open();
  Press(mek_GoldStoveForm->ComposeButton);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "炼金术<<炼工具>> ");
  EXPECT_EQ(Dru_Form->TitleColor, 2113);
  EXPECT_EQ(Dru_Form->Left, 280);
  EXPECT_EQ(Dru_Form->Width, 238);
  EXPECT_EQ(Dru_Form->LineHeight, 28);
  EXPECT_EQ(Dru_Form->TextTop, 40);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"第一级虚拟宝物", "第二级虚拟宝物", "第三级虚拟宝物",
                                                        "第四级虚拟宝物", "第五级虚拟宝物", "第六级虚拟宝物"}));
}

TEST_F(GoldStove, EachRowNeedsItsLevel) {
  const struct Case {
    int32_t row, level;
    bool enough;
  } cases[] = {{1, 1, true}, {1, 0, false}, {2, 5, false}, {2, 6, true}, {3, 25, false}, {3, 26, true},
               {4, 50, false}, {4, 51, true}, {5, 75, false}, {5, 76, true}, {6, 99, false}, {6, 100, true}};
  Carry(kHerb, 2);
  Carry(kOre, 1);
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row * 1000 + c.level);
    Role->AlchemyLevel = static_cast<uint8_t>(c.level);
    mek_GoldStoveForm->SelectRecipe(c.row);
    EXPECT_EQ(Skill().FurnaceRow, c.row);
    EXPECT_EQ(TakeNotices() == std::vector<std::string>{"等级不足"}, !c.enough);
    EXPECT_EQ(Asking(), c.enough);
    if (Asking()) testing_support::AnswerTextInput(*TextInputForm, false, "");
    Frame();
  }
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GoldStove, Level25ChoosingRow3IsTooLowThroughTheList) {
  Role->AlchemyLevel = 25;
  Open();
  Choose(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"等级不足"});
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Skill().FurnaceRow, 3);
}

TEST_F(GoldStove, AServantNeedsTheRowsMoneyAndTheFirstFourRows) {
  Role->AlchemyKind = Tmek_HighLevelSkill::kPillAlchemy;
  Role->AlchemyLevel = 100;
  Skill().ServantHired = 1;
  Open();
  Role->Money = 369;
  mek_GoldStoveForm->SelectRecipe(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"雇用仆人状态下 金钱不足"});
  for (int32_t row : {5, 6}) {
    mek_GoldStoveForm->SelectRecipe(row);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请先取消雇用仆人才能练制5级以上虚拟宝物"});
  }
  EXPECT_FALSE(Asking());
  // Enough money: the short question, and whatever is answered 144 run.
  Role->Money = 370;
  mek_GoldStoveForm->SelectRecipe(2);
  ASSERT_TRUE(Asking());
  EXPECT_EQ(TextInputForm->Prompt, "你要系统自动帮你合成吗？");
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  EXPECT_EQ(Skill().FurnaceCount, 144);
  EXPECT_EQ(Skill().FurnaceProduct, kPillRow2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ComposeRequest(kPillRow2)});
}

TEST(FurnaceServantMoney, ByRowAndKind) {
  using H = Tmek_HighLevelSkill;
  const uint32_t tools[] = {220, 220, 320, 320, 0, 0}, pills[] = {340, 370, 420, 470, 0, 0};
  for (int32_t row = 1; row <= 6; ++row) {
    EXPECT_EQ(H::FurnaceServantMoney(row, 1), tools[row - 1]);
    EXPECT_EQ(H::FurnaceServantMoney(row, 2), pills[row - 1]);
    EXPECT_EQ(H::FurnaceProductOf(row, 1), 61537 + row);
    EXPECT_EQ(H::FurnaceProductOf(row, 2), 61531 + row);
  }
  EXPECT_EQ(H::FurnaceServantMoney(0, 1), 0u);
  EXPECT_EQ(H::FurnaceServantMoney(1, 0), 0u);
  EXPECT_EQ(H::FurnaceProductOf(7, 1), 0);
  EXPECT_EQ(H::FurnaceProductOf(1, 0), 0);
}

// --- Ingredients and the question -----------------------------------------------------------

TEST_F(GoldStove, SevenCompositionsAreOfferedAndEightAreTooMany) {
  Carry(kHerb, 15);  // 7 of 2
  Carry(kOre, 9);
  Open();
  Choose(1);
  ASSERT_TRUE(Asking());
  EXPECT_EQ(TextInputForm->Prompt, "目前身上有7份原料可以合成「宝物61538」，你要系统自动帮你合成吗？");
  EXPECT_EQ(mek_GoldStoveForm->Limit, 7);
  testing_support::AnswerTextInput(*TextInputForm, true, "8");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"超过可合成数量数量"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Skill().FurnaceCount, 0);

  mek_GoldStoveForm->SelectRecipe(1);
  testing_support::AnswerTextInput(*TextInputForm, true, "7a");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数字"});
  EXPECT_TRUE(TakeRequests().empty());

  mek_GoldStoveForm->SelectRecipe(1);
  testing_support::AnswerTextInput(*TextInputForm, true, "7");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Skill().FurnaceCount, 7);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ComposeRequest(kToolRow1)});
  EXPECT_EQ(Cursor->Kind, W::kComposeCursor);
  EXPECT_TRUE(Cursor->ActionMode);
}

TEST_F(GoldStove, AnEmptyAnswerOrACancelStartsNothing) {
  Carry(kHerb, 4);
  Carry(kOre, 4);
  Open();
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    mek_GoldStoveForm->SelectRecipe(1);
    ASSERT_TRUE(Asking());
    testing_support::AnswerTextInput(*TextInputForm, ok, "");
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(Skill().FurnaceCount, 0);
  }
  // A result then finds no composition to count down from.
  W::ComposeResult(kToolRow1, 0, 0, 1);
  EXPECT_EQ(Skill().FurnaceCount, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GoldStove, AMissingIngredientIsTold) {
  Carry(kHerb, 1);  // half a composition
  Carry(kOre, 3);
  Open();
  mek_GoldStoveForm->SelectRecipe(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"原料不够"});
  EXPECT_FALSE(Asking());
}

TEST_F(GoldStove, TheWornItem23062Starts144WithoutAQuestion) {
  Carry(kHerb, 2);
  Carry(kOre, 1);
  Role->Equipment[8].ItemId = W::kAutoComposeItem;
  Open();
  Choose(1);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Skill().FurnaceCount, 144);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ComposeRequest(kToolRow1)});
}

TEST_F(GoldStove, TheAutomaticCompositionFlagStarts144Too) {
  Carry(kHerb, 2);
  Carry(kOre, 1);
  Role->ItemEffectInUse = 1;
  Open();
  mek_GoldStoveForm->SelectRecipe(1);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Skill().FurnaceCount, 144);
}

TEST_F(GoldStove, TheSpecialModeAtLevel20ComposesWithoutTheLimit) {
  ProgramSettings->EditionFlag = 1;
  Role->AlchemyLevel = 20;
  Open();
  mek_GoldStoveForm->SelectRecipe(1);  // nothing carried
  ASSERT_TRUE(Asking());
  EXPECT_EQ(TextInputForm->Prompt, "你要系统自动帮你合成吗？");
  testing_support::AnswerTextInput(*TextInputForm, true, "5");
  EXPECT_EQ(Skill().FurnaceCount, 5);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ComposeRequest(kToolRow1)});
  ProgramSettings->EditionFlag = 0;
}

TEST_F(GoldStove, AnOverloadStopsTheLoop) {
  Open();
  Skill().FurnaceProduct = kToolRow1;
  Skill().FurnaceCount = 3;
  Role->ArmStrength = 0;
  Role->Constitution = 0;  // no capacity at all
  mek_GoldStoveForm->StartCompose();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"负重超载,无法合成"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Skill().FurnaceCount, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ActionMode);
}

// --- Burning, results -----------------------------------------------------------------------

TEST_F(GoldStove, TheTimeUpReportGoesOutOncePerResult) {
  Carry(kHerb, 10);
  Carry(kOre, 10);
  Open();
  mek_GoldStoveForm->SelectRecipe(1);
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  TakeRequests();
  Wait(10);
  mek_GoldStoveForm->BurningStarted(GameClockMs());
  Wait(W::kBurnMs - 1);
  SceneCtrl->Update();
  EXPECT_TRUE(TakeRequests().empty());
  Wait(1);
  SceneCtrl->Update();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 1E]")});
  EXPECT_EQ(mek_GoldStoveForm->BurnStart, GameClockMs());
  Wait(W::kBurnMs);
  SceneCtrl->Update();
  EXPECT_TRUE(TakeRequests().empty());
  // The result: the product into the bags, the next composition, armed again.
  const int32_t before = Role->SlotCountOfItem(kToolRow1);
  W::ComposeResult(kToolRow1, 0, 200, 2);
  EXPECT_EQ(Role->SlotCountOfItem(kToolRow1), before + 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"得到宝物61538"});
  EXPECT_EQ(Skill().FurnaceCount, 2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ComposeRequest(kToolRow1)});
  EXPECT_TRUE(mek_GoldStoveForm->Armed);
  Wait(W::kBurnMs);
  SceneCtrl->Update();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 1E]")});
}

TEST_F(GoldStove, TheFastTimerBurnsASecond) {
  Open();
  Skill().FurnaceCount = 1;
  Role->FastTimerFlag = 1;
  mek_GoldStoveForm->BurningStarted(GameClockMs());
  Wait(999);
  mek_GoldStoveForm->TimerTick();
  EXPECT_TRUE(TakeRequests().empty());
  Wait(1);
  mek_GoldStoveForm->TimerTick();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 1E]")});
}

TEST_F(GoldStove, TheProgressBarGrows110PixelsIn150Seconds) {
  W& w = Open();
  EXPECT_EQ(w.ProgressWidth(GameClockMs()), 0);
  w.BurningStarted(1000);
  EXPECT_EQ(w.ProgressWidth(1000 + 1499), 0);
  EXPECT_EQ(w.ProgressWidth(1000 + 1500), 1);
  EXPECT_EQ(w.ProgressWidth(1000 + 150000), 110);
  EXPECT_EQ(w.ProgressWidth(1000 + 300000), 220);
  EXPECT_EQ(w.ProgressWidth(1000 + 900000), 220);
}

TEST_F(GoldStove, TheLastResultStopsAndAFailureIsTold) {
  Open();
  Skill().FurnaceProduct = kToolRow1;
  Skill().FurnaceCount = 1;
  mek_GoldStoveForm->StartCompose();
  TakeRequests();
  W::ComposeResult(0, 0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"合成失败"});
  EXPECT_EQ(Skill().FurnaceCount, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ActionMode);
  EXPECT_EQ(mek_GoldStoveForm->BurnStart, 0u);
}

TEST_F(GoldStove, AServantsResultChecksTheMoneyAgainAndCountsNothing) {
  Role->AlchemyKind = Tmek_HighLevelSkill::kPillAlchemy;
  Open();
  Skill().ServantHired = 1;
  Skill().FurnaceRow = 2;
  Skill().FurnaceProduct = kPillRow2;
  Skill().FurnaceCount = 144;
  Role->Money = 370;
  W::ComposeResult(kPillRow2, 0, 0, 1);
  EXPECT_EQ(Skill().FurnaceCount, 144);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ComposeRequest(kPillRow2)});
  TakeNotices();
  Role->Money = 369;
  W::ComposeResult(kPillRow2, 0, 0, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"雇用仆人状态下 金钱不足"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Cursor->Kind, 0);
}

// The servant's money threshold follows its level (the row) and the kind:
// below it the loop stops with the notice alone; a level or kind without
// an amount has no threshold and the loop goes on.
TEST_F(GoldStove, AServantsThresholdByLevelAndKind) {
  struct Case {
    uint8_t kind, level;
    uint32_t money;
    bool stops;
  } cases[] = {
      {Tmek_HighLevelSkill::kToolAlchemy, 4, 319, true},  {Tmek_HighLevelSkill::kToolAlchemy, 4, 320, false},
      {Tmek_HighLevelSkill::kToolAlchemy, 1, 219, true},  {Tmek_HighLevelSkill::kPillAlchemy, 4, 469, true},
      {Tmek_HighLevelSkill::kPillAlchemy, 3, 420, false}, {Tmek_HighLevelSkill::kToolAlchemy, 5, 0, false},
      {3, 1, 0, false},
  };
  Open();
  for (const Case& c : cases) {
    Role->AlchemyKind = c.kind;
    Skill().ServantHired = 1;
    Skill().FurnaceRow = c.level;
    Skill().FurnaceProduct = kToolRow1;
    Skill().FurnaceCount = 5;
    Role->Money = c.money;
    TakeNotices();
    W::ComposeResult(kToolRow1, 0, 0, 1);
    const std::vector<std::string> notices = TakeNotices();
    if (c.stops) {
      EXPECT_EQ(notices, std::vector<std::string>{"雇用仆人状态下 金钱不足"}) << int{c.level};
      EXPECT_EQ(Skill().FurnaceCount, 0) << int{c.level};
    } else {
      ASSERT_FALSE(notices.empty());
      EXPECT_EQ(notices.back().rfind("得到", 0), 0u) << int{c.level} << " kind " << int{c.kind};
      for (const std::string& n : notices) EXPECT_NE(n, "雇用仆人状态下 金钱不足") << int{c.level};
    }
    TakeRequests();
  }
}

TEST_F(GoldStove, AResultAfterTheWindowClosedEndsTheLoop) {
  Open();
  Skill().FurnaceProduct = kToolRow1;
  Skill().FurnaceCount = 5;
  mek_GoldStoveForm->StartCompose();
  TakeRequests();
  Press(mek_GoldStoveForm->CloseBox);
  ASSERT_EQ(mek_GoldStoveForm, nullptr);
  W::ComposeResult(kToolRow1, 0, 0, 1);
  EXPECT_EQ(mek_GoldStoveForm, nullptr);
  EXPECT_EQ(Skill().FurnaceCount, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ActionMode);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"得到宝物61538"});
  EXPECT_EQ(Role->SlotCountOfItem(kToolRow1), 1);
}

// The furnace window may be closed while the loop runs; a right press on
// the map still interrupts the composition, and with none running it is
// left to the cursor.
TEST_F(GoldStove, ARightPressOnTheMapInterruptsTheRunningComposition) {
  Open();
  Skill().FurnaceProduct = kToolRow1;
  Skill().FurnaceCount = 5;
  mek_GoldStoveForm->StartCompose();
  TakeRequests();
  Press(mek_GoldStoveForm->CloseBox);
  ASSERT_EQ(mek_GoldStoveForm, nullptr);
  ASSERT_EQ(Cursor->Kind, W::kComposeCursor);
  TakeNotices();
  testing_support::ClickAt(400, 300, platform::mbRight);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 1F]")});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"合成中断"});
  EXPECT_EQ(Skill().FurnaceCount, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ActionMode);
  testing_support::ClickAt(400, 300, platform::mbRight);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GoldStove, ResumeOpensTheFurnaceAndComposesAgain) {
  W::Resume(4, kToolRow3);
  ASSERT_NE(mek_GoldStoveForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, mek_GoldStoveForm);
  EXPECT_EQ(Skill().FurnaceCount, 4);
  EXPECT_EQ(Skill().FurnaceProduct, kToolRow3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{ComposeRequest(kToolRow3)});
  EXPECT_EQ(Cursor->Kind, W::kComposeCursor);
  W::CloseWithCursorReset();
  EXPECT_EQ(mek_GoldStoveForm, nullptr);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ActionMode);
}

TEST_F(GoldStove, ResumeWithoutAProductAsksForNothing) {
  W::Resume(4, 0);
  ASSERT_NE(mek_GoldStoveForm, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Skill().FurnaceCount, 0);
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(GoldStove, TheLevelTextSlidesDownWhileHovered) {
  Role->AlchemyExp = 1234;
  W& w = Open();
  EXPECT_EQ(w.LevelText(), "<<炼工具>> Lv:30 Exp:1234");
  const TPoint o = w.GetClientOrigin();
  MoveTo(o.X + W::kLevelLeft + 5, o.Y + W::kLevelTop + 5);
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(w.SlideOffset, 27);  // 3 a frame while below 25
  MoveTo(o.X + 5, o.Y + 5);
  EXPECT_EQ(w.SlideOffset, 0);
}

// --- The painted window ----------------------------------------------------------------------

// The furnace's pictures, each of one colour.
constexpr uint16_t kBack = 0x1111, kStove = 0x2222, kFrame = 0x3333, kBar = 0x4444, kProgressFrame = 0x5555,
                   kProgress = 0x6666;

std::string Plain(int w, int h, uint16_t colour) {
  return testkit::EncodePlainPic(w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), colour));
}

class GoldStovePainted : public GoldStove {
 protected:
  GoldStovePainted() {
    testkit::MrgWriter pictures;
    pictures.Add("lote02", Plain(262, 312, kBack));
    pictures.Add("gstove", Plain(100, 100, kStove));
    pictures.Add("gstove1", Plain(242, 38, kFrame));
    pictures.Add("gstove2", Plain(230, 26, kBar));
    pictures.Add("life05", Plain(302, 26, kProgressFrame));
    pictures.Add("life06", Plain(220, 26, kProgress));
    EXPECT_TRUE(pictures.Write(data_.File("pic/menu2.mrg")));
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    ControlForm->SetVisible(false);
    NoteForm->SetVisible(false);
  }
  // The pixel at a client point of the furnace.
  uint16_t At(int32_t x, int32_t y) const {
    const TPoint o = mek_GoldStoveForm->GetClientOrigin();
    return frame_.Pixel(o.X + x, o.Y + y);
  }
  void Draw() {
    frame_.Fill(0);
    Frame();
  }
};

TEST_F(GoldStovePainted, TheLevelBarAndTheProgressBarShowTheirShares) {
  Role->AlchemyLevel = 50;
  W& w = Open();
  MoveTo(10, 10);
  Draw();
  EXPECT_EQ(At(1, 1), kBack);
  EXPECT_EQ(At(1, 300), kBack);  // the first strip again below
  EXPECT_EQ(At(12, 13), kStove);
  EXPECT_EQ(At(W::kLevelLeft + 114, W::kLevelTop + 5), kBar);  // 50 x 230 / 100 = 115 pixels
  EXPECT_EQ(At(W::kLevelLeft + 115, W::kLevelTop + 5), kFrame);
  EXPECT_EQ(At(W::kProgressX + 5, W::kProgressY + 5), kProgressFrame);  // not burning: no bar
  w.BurningStarted(GameClockMs());
  Wait(150000);
  Draw();
  EXPECT_EQ(At(W::kProgressX + 109, W::kProgressY + 5), kProgress);
  EXPECT_EQ(At(W::kProgressX + 110, W::kProgressY + 5), kProgressFrame);
  EXPECT_EQ(At(240 + 5, 265), kProgressFrame);  // the frame's right end
}

TEST_F(GoldStovePainted, TheHelpWindowWrapsItsThreeParagraphsAt240Pixels) {
  CreateGlobalWindow(ExplainForm, "ExplainForm", false)->Show();
  MoveTo(10, 10);
  Draw();
  const TPoint o = ExplainForm->GetClientOrigin();
  const int32_t x = o.X + Tmek_ExplainForm::kParagraphX;
  for (int32_t top : Tmek_ExplainForm::kParagraphTops) {
    SCOPED_TRACE(top);
    EXPECT_GT(LitPixels(x, o.Y + top, Tmek_ExplainForm::kWrapWidth, 16), 0);  // the first line
    EXPECT_GT(LitPixels(x, o.Y + top + Tmek_ExplainForm::kLineHeight, Tmek_ExplainForm::kWrapWidth, 16), 0);
    EXPECT_EQ(LitPixels(x + Tmek_ExplainForm::kWrapWidth + 8, o.Y + top, 40, 60), 0);  // nothing past the wrap
  }
  EXPECT_GT(LitPixels(o.X + Tmek_ExplainForm::kTitleX, o.Y + Tmek_ExplainForm::kTitleY, 200, 24), 0);
  ExplainForm->CloseWindow();
}

}  // namespace gold_stove_test
