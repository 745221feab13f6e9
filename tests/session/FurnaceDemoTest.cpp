// The furnaces over the loopback: the scripted role with the alchemy of
// tools opens the alchemy furnace through its help window and composes two
// first-level treasures, each burning its 300 s before the time-up report
// brings the result; then the crystal refining furnace reports its two
// materials after its fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/FurnaceScript.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/Tmek_ExplainForm.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/lifeskills/Tmek_StoneMaker.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace furnace_demo_test {

using session_test::NoticeQueued;
using FurnaceDemo = session_test::LoopbackDemo;
using W = Tmek_GoldStoveForm;

TEST_F(FurnaceDemo, TwoFirstLevelTreasuresComposeOnTheFurnacesTimer) {
  UseItemRecords(testkit::FurnaceDemoItemFile());
  world.Data().Write("Dat\\Cmpnent.Dat", testkit::FurnaceDemoRecipeFile());
  FreeGlobal(&CraftRecipeTable);
  ASSERT_EQ(CraftRecipes().RecipeOf(testkit::kFurnaceDemoProduct), 1);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && mek_HighLevelSkill && Role->AlchemyKind == 1 &&
           Role->SlotCountOfItem(testkit::kFurnaceDemoIngredient) == 2;
  })) << world.ErrorLog();
  EXPECT_EQ(Role->AlchemyLevel, testkit::FurnaceScript::kLevel);

  // The furnace tool's help window opens the furnace.
  CreateGlobalWindow(ExplainForm, "ExplainForm", false)->Show();
  ExplainForm->OpenFurnace();
  ASSERT_NE(mek_GoldStoveForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, mek_GoldStoveForm);

  // Row 1: two compositions' ingredients are carried; two are asked for.
  mek_GoldStoveForm->SelectRecipe(1);
  ASSERT_TRUE(TextInputForm->TextCallback);
  EXPECT_EQ(TextInputForm->Prompt, "目前身上有2份原料可以合成「第一级虚拟宝物」，你要系统自动帮你合成吗？");
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  EXPECT_EQ(Cursor->Kind, W::kComposeCursor);
  ASSERT_TRUE(StepUntil([&] { return accounts.Furnaces.Compositions.size() == 1 && mek_GoldStoveForm->BurnStart != 0; }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Furnaces.Compositions[0], 1);

  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    // Just short of the burning time nothing is reported.
    const uint32_t start = mek_GoldStoveForm->BurnStart;
    world.Advance(W::kBurnMs - 1000 - (GameClockMs() - start));
    world.LoopbackStep(100);
    EXPECT_EQ(accounts.Furnaces.TimeUps, n - 1);
    ASSERT_TRUE(StepUntil([&] { return accounts.Furnaces.TimeUps == n; })) << world.ErrorLog();
    ASSERT_TRUE(StepUntil([&] { return Role->SlotCountOfItem(testkit::kFurnaceDemoProduct) == n; })) << world.ErrorLog();
    EXPECT_TRUE(NoticeQueued("得到第一级虚拟宝物"));
    if (n == 1) {
      ASSERT_TRUE(StepUntil([&] { return accounts.Furnaces.Compositions.size() == 2; })) << world.ErrorLog();
      ASSERT_TRUE(StepUntil([&] { return mek_GoldStoveForm->BurnStart != start; })) << world.ErrorLog();
    }
  }
  EXPECT_EQ(mek_HighLevelSkill->FurnaceCount, 0);
  EXPECT_EQ(accounts.Furnaces.Compositions.size(), 2u);
  EXPECT_EQ(Cursor->Kind, 0);
  mek_GoldStoveForm->CloseInstance();
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

TEST_F(FurnaceDemo, TheRefiningFurnaceReportsItsMaterialsAfterTheFire) {
  UseItemRecords(testkit::FurnaceDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && Role->SlotCountOfItem(testkit::kRefineDemoSun) == 1;
  })) << world.ErrorLog();
  CreateGlobalWindow(mek_StoneMaker, "mek_StoneMaker", false)->Show();
  Tmek_StoneMaker& w = *mek_StoneMaker;
  ASSERT_TRUE(w.DropSlot(1, testkit::kRefineDemoSun, 200));
  ASSERT_TRUE(w.DropSlot(2, testkit::kRefineDemoMoon, 200));
  w.StartRefine();
  const uint32_t started = w.StartTime;
  ASSERT_TRUE(StepUntil([&] { return accounts.Furnaces.RefineStarts == 1; })) << world.ErrorLog();
  // The fire plays each drawn frame (the headless stage draws none, so the
  // test draws it between the rounds); the finish follows its 5 s.
  Tqo_PlainPic screen(800, 600);
  ASSERT_TRUE(world.StepUntil([&] { return !accounts.Furnaces.Refines.empty(); }, 100,
                              [&] { w.AnimateRefine(screen.View()); }))
      << world.ErrorLog();
  EXPECT_GT(GameClockMs() - started, Tmek_StoneMaker::kRefineMs);
  EXPECT_EQ(accounts.Furnaces.Refines[0],
            (std::array<uint16_t, 3>{testkit::kRefineDemoSun, testkit::kRefineDemoMoon, 0}));
  EXPECT_FALSE(w.Refining());
  w.CloseWindow();
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

}  // namespace furnace_demo_test
