// Crafting over the loopback: the tool 41002 opens the category chooser,
// "剑" opens the recipe window on the swords, one sword is made (the server
// answers "合成成功" and the window closes), then the swords are made
// automatically, one unit at once and one at each 2500 ms of the work
// cursor, until the cancel button after three units.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/CraftScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/crafting/CraftRecipeAccess.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/crafting/TZil_ListBox2.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/Tqo_Role.h"

namespace craft_demo_test {

using CraftDemo = session_test::LoopbackDemo;

constexpr uint16_t kTool = 41002, kIron = 44008;
constexpr uint16_t kSwords[] = {12601, 12602};

std::string SwordRecipe(uint16_t product) {
  std::string b(55, '\0');
  const int32_t count = 1;
  std::memcpy(b.data(), &product, 2);
  std::memcpy(b.data() + 2, &kIron, 2);
  std::memcpy(b.data() + 4, &count, 4);
  b[32] = 1;
  return b;
}

bool HasNotice(const std::string& text) {
  if (!NoteLog) return false;
  for (const auto& m : NoteLog->SystemMessages)
    if (m.Text == text) return true;
  return false;
}

TEST_F(CraftDemo, OneSwordThenThreeAutomaticUnits) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && !MenuHandler->ModalOn; }))
      << world.ErrorLog();
  world.Advance(1001);
  UseItemRecords(testkit::ItemFileRecord(kTool, "铁锤", 20) + testkit::ItemFileRecord(kIron, "玄铁矿", 20) +
                 testkit::ItemFileRecord(kSwords[0], "青锋剑", 2) + testkit::ItemFileRecord(kSwords[1], "龙泉剑", 2));
  world.Data().Write("Dat\\Cmpnent.Dat", SwordRecipe(kSwords[0]) + SwordRecipe(kSwords[1]));
  FreeCraftRecipeTable();
  Tqo_Role::TBag& bag = Role->Bags[3];
  bag = {};
  bag.Slots[0] = {kTool, 0, 200, 1, 4, 0};
  for (int i = 1; i <= 8; ++i) bag.Slots[static_cast<size_t>(i)] = {kIron, 0, 200, 1, 0, 0};
  bag.Length = 9;
  Role->Spirit = Role->MaxSpirit = 500;

  // The tool opens the chooser; "剑" opens the swords.
  OpenCategoryChooser(kTool);
  world.TickAfter(100);
  ASSERT_NE(Zil_ComChooseForm1, nullptr);
  ASSERT_EQ(Zil_ComChooseForm1->DropList->Lines.at(1), "剑");
  Zil_ComChooseForm1->ToggleList();
  Zil_ComChooseForm1->PickRow(1);
  Zil_ComChooseForm1->OkClick();
  world.TickAfter(100);
  EXPECT_EQ(Zil_ComChooseForm1, nullptr);
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_TRUE(Zil_ComChooseForm2->Visible);
  ASSERT_EQ(Zil_ComChooseForm2->RowCount(), 2);

  // One sword: the window closes and the server confirms.
  Zil_ComChooseForm2->SelectPosition(0);
  Zil_ComChooseForm2->MakeClick();
  ASSERT_TRUE(StepUntil([this] { return accounts.Crafting.Composes.size() == 1 && HasNotice("合成成功"); }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Crafting.Composes[0].recipe, 1);
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);

  // Automatic crafting of the second sword.
  world.Advance(1600);
  OpenRecipeWindow(12);
  world.TickAfter(100);
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  Zil_ComChooseForm2->SelectPosition(1);
  Zil_ComChooseForm2->AutoClick();
  ASSERT_TRUE(OKCancelForm && OKCancelForm->AnswerCallback);
  auto answer = OKCancelForm->AnswerCallback;
  answer(true, 0);
  ASSERT_TRUE(StepUntil([this] { return accounts.Crafting.Composes.size() == 2; })) << world.ErrorLog();
  EXPECT_EQ(Zil_ComChooseForm2->AutoFlag, 1);
  for (size_t units = 3; units <= 4; ++units) {
    world.TickAfter(2600);
    ASSERT_TRUE(StepUntil([this, units] { return accounts.Crafting.Composes.size() == units; })) << world.ErrorLog();
  }
  Zil_ComChooseForm2->CancelClick();
  world.TickAfter(3000);
  world.TickAfter(3000);
  for (int i = 0; i < 10; ++i) world.LoopbackStep(100);
  EXPECT_EQ(accounts.Crafting.Composes.size(), 4u);
  for (size_t i = 1; i < accounts.Crafting.Composes.size(); ++i) EXPECT_EQ(accounts.Crafting.Composes[i].recipe, 2);
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace craft_demo_test
