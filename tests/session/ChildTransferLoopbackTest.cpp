// The child's item pages over the loopback: an own item is put on "小宝"
// (page 5, [A4 08] answered with 191/69), then the child's seed is taken
// back (page 6, [A4 09] answered with 191/70); the bags on both sides
// follow the server's answers.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/ChildScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_ChildMenu.h"
#include "world/children/TDru_ChildManager.h"
#include "world/role/Tqo_Role.h"

namespace child_transfer_loopback_test {

using ChildTransferLoopback = session_test::LoopbackDemo;
using W = TDru_ChildMenu;
using testkit::ChildScript;

constexpr uint16_t kTablet = ChildScript::kTablet;  // the demo role's own item, bag 1
constexpr uint8_t kTabletKey = ChildScript::kTabletKey;

int32_t CellOf(const TDru_Grid& grid, int32_t tab, uint16_t id) {
  const auto& cells = grid.Tabs[static_cast<size_t>(tab - 1)];
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].Occupied && cells[i].ItemId == id) return static_cast<int32_t>(i);
  return -1;
}

TEST_F(ChildTransferLoopback, AnOwnItemGoesOnTheChildAndItsSeedComesBack) {
  UseItemRecords(testkit::ChildDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && Dru_ChildManager &&
           Dru_ChildManager->OwnChild && Role && Role->FreeSlotCountWithKey(kTablet, kTabletKey) == 1 &&
           !MenuHandler->ModalOn;
  })) << world.ErrorLog();
  ASSERT_EQ(Dru_ChildManager->ItemCount(ChildScript::kSeed, 1), 1);

  // Page 5: the tablet into the selection and confirmed.
  OpenChildMenu(W::kPutPage);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  W& put = *Dru_ChildMenu;
  const int32_t tablet = CellOf(*put.SourceGrid, 1, kTablet);
  ASSERT_GE(tablet, 0);
  put.OnSourceItemClick(kTablet, 7, tablet, kTabletKey);
  ASSERT_EQ(put.CountSelected(kTablet, kTabletKey), 1);
  put.ConfirmTransfer();
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("放置物品成功"); })) << world.ErrorLog();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
  ASSERT_EQ(accounts.Children.ItemMoveRequests.size(), 1u);
  EXPECT_EQ(accounts.Children.ItemMoveRequests[0], std::string("\xA4\x08\xC5\xEA\x07\x00\xC8", 7));
  EXPECT_EQ(Dru_ChildManager->ItemCount(kTablet, kTabletKey), 1);
  EXPECT_EQ(Role->FreeSlotCountWithKey(kTablet, kTabletKey), 0);
  ASSERT_TRUE(StepUntil([] { return !MenuHandler->ModalOn; }));

  // Page 6: the seed taken back.
  OpenChildMenu(W::kTakePage);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  W& take = *Dru_ChildMenu;
  const int32_t tab = TDru_ChildManager::BagOfItem(ChildScript::kSeed);
  ASSERT_GE(tab, 1);
  take.SourceGrid->SelectTab(tab - 1);
  const int32_t seed = CellOf(*take.SourceGrid, tab, ChildScript::kSeed);
  ASSERT_GE(seed, 0);
  take.OnSourceItemClick(ChildScript::kSeed, 0, seed, 1);
  ASSERT_EQ(take.CountSelected(ChildScript::kSeed, 1), 1);
  take.ConfirmTransfer();
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("取出物品成功"); })) << world.ErrorLog();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
  ASSERT_EQ(accounts.Children.ItemMoveRequests.size(), 2u);
  EXPECT_EQ(accounts.Children.ItemMoveRequests[1], std::string("\xA4\x09\xAB\xAC\x00\x00\x01", 7));
  EXPECT_EQ(Dru_ChildManager->ItemCount(ChildScript::kSeed, 1), 0);
  EXPECT_EQ(Role->FreeSlotCountWithKey(ChildScript::kSeed, 1), 1);
}

}  // namespace child_transfer_loopback_test
