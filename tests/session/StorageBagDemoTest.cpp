// The storage bag over the loopback: the scripted role carries the bag and
// a charm; the list window's store choice asks for the contents, the
// window opens with the three stored pieces, the charm is stored and leaves
// the bags on the server's answer; the take-out choice then shows four
// pieces, the charm is taken out and comes back into the bags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/InventoryDemo.h"
#include "testkit/StorageBagScript.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/TDru_SuperPiLi.h"
#include "world/role/Tqo_Role.h"

namespace storage_bag_demo_test {

using session_test::NoticeQueued;
using StorageBagDemo = session_test::LoopbackDemo;
using testkit::kStorageBagDemoCharm;
using testkit::kStorageBagDemoCharmExtra;
using testkit::kStorageBagDemoCharmKey;

// The index of the charm in the tab of the grid; -1 when it is not there.
int32_t CharmCell(TDru_Grid& grid, int32_t tab) {
  const std::vector<TDru_GridCell>& cells = *grid.Tab(tab);
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].Occupied && cells[i].ItemId == kStorageBagDemoCharm && cells[i].Extra == kStorageBagDemoCharmExtra &&
        cells[i].Key == kStorageBagDemoCharmKey)
      return static_cast<int32_t>(i);
  return -1;
}

// A right-click on the charm in the left grid, as the grid reports it.
void PickCharm(TDru_SuperPiLi& w, int32_t tab) {
  w.LeftGrid->SelectTab(tab - 1);
  const int32_t cell = CharmCell(*w.LeftGrid, tab);
  ASSERT_GE(cell, 0);
  w.LeftGrid->OnRightClick((*w.LeftGrid->Tab(tab))[static_cast<size_t>(cell)], cell);
  ASSERT_EQ(CharmCell(*w.Selection, 1), 0);
}

TEST_F(StorageBagDemo, ACharmIsStoredInTheBagAndTakenOutAgain) {
  UseItemRecords(testkit::InventoryDemoItemFile() + testkit::StorageBagDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && Role->SlotCountOfItem(kStorageBagDemoCharm) == 1 &&
           Role->CheckItemCount(testkit::kStorageBagDemoBag, 0, 1);
  })) << world.ErrorLog();
  const int32_t charmBag = Tqo_Role::BagOfItem(kStorageBagDemoCharm);

  // Store: the choice asks for the contents; the window shows three pieces.
  ASSERT_NE(Dru_Form, nullptr);
  Dru_Form->OnStorageBagChoice(1);
  ASSERT_TRUE(StepUntil([] { return Dru_SuperPiLi != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(accounts.StorageBag.Queries, 1);
  EXPECT_EQ(Dru_SuperPiLi->Kind, 1);
  EXPECT_EQ(Dru_SuperPiLi->Contents.size(), 3u);
  EXPECT_EQ(Dru_SuperPiLi->FreePlaces(), 97);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_SuperPiLi);
  PickCharm(*Dru_SuperPiLi, charmBag);
  EXPECT_EQ(Dru_SuperPiLi->FreePlaces(), 96);
  EXPECT_EQ(Role->SlotCountOfItem(kStorageBagDemoCharm), 1);  // until the server answers
  Dru_SuperPiLi->Confirm();
  ASSERT_TRUE(StepUntil([] { return Role->SlotCountOfItem(kStorageBagDemoCharm) == 0; })) << world.ErrorLog();
  EXPECT_EQ(Dru_SuperPiLi, nullptr);
  ASSERT_EQ(accounts.StorageBag.Stores.size(), 1u);
  ASSERT_EQ(accounts.StorageBag.Stores[0].size(), 1u);
  EXPECT_EQ(accounts.StorageBag.Stores[0][0].id, kStorageBagDemoCharm);
  EXPECT_EQ(accounts.StorageBag.Stored.size(), 4u);
  EXPECT_TRUE(NoticeQueued("放置物品成功"));
  EXPECT_EQ(Role->StorageBagFlag, 1);

  // Take out: four pieces now; the charm comes back.
  Dru_Form->OnStorageBagChoice(2);
  ASSERT_TRUE(StepUntil([] { return Dru_SuperPiLi != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_SuperPiLi->Kind, 2);
  EXPECT_EQ(Dru_SuperPiLi->Contents.size(), 4u);
  PickCharm(*Dru_SuperPiLi, 1);
  Dru_SuperPiLi->Confirm();
  EXPECT_EQ(Role->StorageBagFlag, 1);  // the three jades stay in the bag
  ASSERT_TRUE(StepUntil([] { return Role->SlotCountOfItem(kStorageBagDemoCharm) == 1; })) << world.ErrorLog();
  EXPECT_EQ(Dru_SuperPiLi, nullptr);
  ASSERT_EQ(accounts.StorageBag.Takes.size(), 1u);
  EXPECT_EQ(accounts.StorageBag.Stored.size(), 3u);
  EXPECT_TRUE(NoticeQueued("取出物品成功"));
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

}  // namespace storage_bag_demo_test
