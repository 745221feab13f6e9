// The zone store's materials over the loopback: 总坛材料商 on the sample map
// 1000 is clicked, his service opens the materials window (modal), the
// player steps steel up twice and wood up once with the arrows and buys,
// and the server recorded the order in the window's material order; the
// window is gone and the modal state with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "LoopbackDemo.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/headquarters/TZil_ZoneStoreResForm.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace zone_store_demo_test {

using ZoneStoreDemo = session_test::LoopbackDemo;
using testkit::kZoneStoreMerchantNumber;
using W = TZil_ZoneStoreResForm;

TEST_F(ZoneStoreDemo, TheMerchantsWindowBuysTheSteppedMaterials) {
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  accounts.Role.Values.money = 100000;
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm && NPCManager &&
           NPCManager->NpcOfNumber(kZoneStoreMerchantNumber) && !MenuHandler->ModalOn;
  })) << world.ErrorLog();
  world.Advance(1001);

  Tqo_NPC* npc = NPCManager->NpcOfNumber(kZoneStoreMerchantNumber);
  EXPECT_EQ(npc->Name, "总坛材料商");
  ASSERT_TRUE(session_test::PressNpc(world, *npc));
  ASSERT_TRUE(StepUntil([] { return Zil_ZoneStoreResForm && Zil_ZoneStoreResForm->Visible; })) << world.ErrorLog();
  W& w = *Zil_ZoneStoreResForm;
  EXPECT_EQ(MenuHandler->ModalWindow, &w);

  // The arrows as the player clicks them, a button's press apart.
  for (size_t step : {2 * size_t{W::kSteel}, 2 * size_t{W::kSteel}, 2 * size_t{W::kWood}}) {
    testing_support::ClickCentreOf(*w.StepButtons[step]);
    world.TickAfter(300);
  }
  EXPECT_EQ(w.Total, 30000);
  testing_support::ClickCentreOf(*w.BuyButton);
  ASSERT_TRUE(StepUntil([this] { return !accounts.SmallServices.MaterialOrders.empty(); })) << world.ErrorLog();
  // Steel travels as tag 3, wood as tag 1, in the window's order.
  EXPECT_EQ(accounts.SmallServices.MaterialOrders.front(),
            (std::vector<std::pair<uint8_t, uint32_t>>{{3, 20000}, {1, 10000}}));
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(Zil_ZoneStoreResForm, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
}

}  // namespace zone_store_demo_test
