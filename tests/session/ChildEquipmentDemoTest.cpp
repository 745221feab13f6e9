// The child window's equipment and sell pages over the loopback: the own
// child "小宝" carries the sample sword; a right-click on it asks the server
// to put it on, the confirmation shows it in slot 2 and takes it out of the
// bags; then the seed is sold, the server records the sale and the child
// leaves on its errand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/ChildScript.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_ChildMenu.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"

namespace child_equipment_demo_test {

using ChildEquipmentDemo = session_test::LoopbackDemo;
using W = TDru_ChildMenu;
using testkit::ChildScript;

// The first filled cell of a grid's tab holding the item; -1 when none.
int32_t CellOf(TDru_Grid* grid, uint16_t itemId) {
  const std::vector<TDru_GridCell>& cells = *grid->Tab(1);
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].Occupied && cells[i].ItemId == itemId) return static_cast<int32_t>(i);
  return -1;
}

TEST_F(ChildEquipmentDemo, TheSampleSwordIsPutOnAndTheSeedSold) {
  UseItemRecords(testkit::ChildDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && Dru_ChildManager &&
           Dru_ChildManager->OwnChild && !MenuHandler->ModalOn;
  })) << world.ErrorLog();

  // The sword by a right-click: slot byte 2 (its equipment kind).
  OpenChildMenu(W::kEquipmentPage);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  TDru_Grid* bags = Dru_ChildMenu->BagGrid;
  const int32_t sword = CellOf(bags, ChildScript::kSampleSword);
  ASSERT_GE(sword, 0);
  Dru_ChildMenu->OnChildItemRightClick((*bags->Tab(1))[static_cast<size_t>(sword)], sword);
  ASSERT_TRUE(StepUntil([] { return CellOf(Dru_ChildMenu->SlotGrids[1], ChildScript::kSampleSword) >= 0; }))
      << world.ErrorLog();
  EXPECT_EQ(CellOf(bags, ChildScript::kSampleSword), -1);
  EXPECT_EQ(Dru_ChildManager->Equipment[2].ItemId, ChildScript::kSampleSword);
  EXPECT_EQ(Dru_ChildManager->ItemCount(ChildScript::kSampleSword, 1), 0);
  Dru_ChildMenu->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_ChildMenu == nullptr && !MenuHandler->ModalOn; }));

  // The seed sold through the child.
  OpenChildMenu(W::kSellPage);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  W& sell = *Dru_ChildMenu;
  const int32_t seed = CellOf(sell.BagGrid, ChildScript::kSeed);
  ASSERT_GE(seed, 0);
  sell.OnSellItemClick((*sell.BagGrid->Tab(1))[static_cast<size_t>(seed)], seed);
  sell.ConfirmSell();
  ASSERT_TRUE(StepUntil([this] { return !accounts.Children.SellRequests.empty(); })) << world.ErrorLog();
  const std::string& sale = accounts.Children.SellRequests[0];
  ASSERT_EQ(sale.size(), 2u + 1u + 5u);
  EXPECT_EQ(static_cast<uint8_t>(sale[2]), 1);  // one piece
  EXPECT_EQ(static_cast<uint8_t>(sale[3]) | static_cast<uint8_t>(sale[4]) << 8, ChildScript::kSeed);
  ASSERT_TRUE(StepUntil([] { return Dru_ChildManager->OwnChild && Dru_ChildManager->OwnChild->Activity == 5; }))
      << world.ErrorLog();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
}

}  // namespace child_equipment_demo_test
