// The gun and the repair box over the loopback: the panel's gun list opens
// the gun loading window for the demo gun, a bullet right-clicked into the
// magazine goes out as [A3 07] and the server's answer updates the gun's
// record and the bags; the sun repair box used from the bags lists its
// series' damaged items, and the repair of the two ticked ones comes back
// as the items at full quality and the box without uses.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/GunScript.h"
#include "testkit/RepairBoxScript.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tmek_GunBulletLoaded.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/lifeskills/Trov_RepairBox.h"
#include "world/role/Tqo_Role.h"

namespace gun_and_repair_box_demo_test {

using session_test::NoticeQueued;
using GearDemo = session_test::LoopbackDemo;
using G = Tmek_GunBulletLoaded;

int32_t CountOf(int32_t bag, uint16_t item, int32_t key = -1) {
  int32_t n = 0;
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  for (int32_t i = 0; i < b.Length; ++i) {
    const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    if (s.ItemId == item && (key < 0 || s.Key == key)) ++n;
  }
  return n;
}

class GunAndRepairBoxDemo : public GearDemo {
 protected:
  void Enter() {
    UseItemRecords(testkit::GunDemoItemFile() + testkit::RepairBoxDemoItemFile());
    accounts.Accounts["player"] = {"secret1", "侠客"};
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(StepUntil([] {
      return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && CommandForm && Dru_Form &&
             Role->FindBagItemIndex(testkit::kGunDemoBullet) >= 0;
    })) << world.ErrorLog();
  }
  static void RightPress(int32_t x, int32_t y) { testing_support::ClickAt(x, y, platform::mbRight); }
  static void LeftClick(int32_t x, int32_t y) { testing_support::ClickAt(x, y); }
};

TEST_F(GunAndRepairBoxDemo, ABulletIsLoadedIntoTheDemoGun) {
  Enter();
  CommandForm->ShowGunList();
  ASSERT_TRUE(Dru_Form->Shown);
  ASSERT_EQ(CommandForm->GunSlots.size(), 1u);
  ASSERT_TRUE(Dru_Form->OnLineClick);
  Dru_Form->OnLineClick(1);
  ASSERT_NE(mek_GunBulletLoaded, nullptr);
  G& w = *mek_GunBulletLoaded;
  const Tqo_CommandForm::TGunSlot& gun = CommandForm->GunSlots[0];
  EXPECT_EQ(gun.Name, "鸟铳");
  EXPECT_EQ(gun.Second, 1);
  EXPECT_EQ(gun.Third, testkit::kGunDemoCapacity - 2);
  EXPECT_EQ(w.Capacity, 1 + testkit::kGunDemoCapacity - 2);
  EXPECT_EQ(w.BagBullets, testkit::kGunDemoBagBullets);

  // Half a second after the opening the right-click moves a bullet.
  world.Advance(600);
  RightPress(G::kLeft + G::kBulletGridX + 10, G::kTop + G::kBulletGridY + 10);
  ASSERT_TRUE(StepUntil([&] { return CommandForm->GunSlots[0].Second == 2; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Guns.Loads, 1);
  EXPECT_EQ(CommandForm->GunSlots[0].Third, testkit::kGunDemoCapacity - 3);
  EXPECT_EQ(static_cast<uint16_t>(CommandForm->GunSlots[0].Extra), accounts.Guns.GunExtra);
  EXPECT_TRUE(NoticeQueued("装弹成功 目前剩余弹发2 已装过弹发3"));
  EXPECT_EQ(CountOf(3, testkit::kGunDemoBullet), testkit::kGunDemoBagBullets - 1);
  EXPECT_EQ(CountOf(1, testkit::kGunDemoGun), 1);
  EXPECT_EQ(w.BagBullets, testkit::kGunDemoBagBullets - 1);

  // A bullet dragged back out of the magazine is unloaded.
  const int32_t mx = G::kLeft + G::kMagazineX + 10, my = G::kTop + G::kMagazineY + 10;
  const int32_t bx = G::kLeft + G::kBulletGridX + 10, by = G::kTop + G::kBulletGridY + 10;
  testing_support::DragFromTo(mx, my, bx, by);
  ASSERT_TRUE(StepUntil([&] { return accounts.Guns.Unloads == 1 && CommandForm->GunSlots[0].Second == 1; }))
      << world.ErrorLog();
  EXPECT_TRUE(NoticeQueued("取弹成功 目前剩余弹发1 已装过弹发2"));
  EXPECT_EQ(CountOf(3, testkit::kGunDemoBullet), testkit::kGunDemoBagBullets);

  // The close box ends it.
  LeftClick(G::kLeft + 525 + 5, G::kTop + 25 + 5);
  ASSERT_TRUE(StepUntil([] { return mek_GunBulletLoaded == nullptr; }));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(GunAndRepairBoxDemo, TheSunBoxRepairsTheTickedItems) {
  Enter();
  ItemForm->SetVisible(true);
  Tqo_ItemImage* cell = session_test::ShownInventoryCellOf(3, testkit::kRepairDemoBox);
  ASSERT_NE(cell, nullptr);
  testing_support::ClickCentreOf(*cell, platform::mbRight);
  world.Tick();
  ASSERT_NE(rov_RepairBox, nullptr);
  Trov_RepairBox& box = *rov_RepairBox;
  EXPECT_EQ(box.Uses, testkit::kRepairDemoUses);
  // The two sun armours and the ring; not the moon armour.
  ASSERT_EQ(box.Entries.size(), 3u);
  EXPECT_EQ(box.Entries[0].ItemId, testkit::kRepairDemoArmour);
  EXPECT_EQ(box.Entries[0].Quality, "40％");
  EXPECT_EQ(box.Entries[2].ItemId, testkit::kRepairDemoRing);

  // The whole ring is refused, the two armours ticked, then repaired.
  const auto row = [](int32_t i) { return Trov_RepairBox::kTop + Trov_RepairBox::kRowTop + 27 * (i - 1) + 10; };
  LeftClick(Trov_RepairBox::kLeft + 200, row(3));
  EXPECT_TRUE(NoticeQueued("此物品良率完整,无须修复"));
  LeftClick(Trov_RepairBox::kLeft + 200, row(1));
  LeftClick(Trov_RepairBox::kLeft + 200, row(2));
  EXPECT_EQ(box.SelectedCount, 2);
  LeftClick(Trov_RepairBox::kLeft + 475 + 10, Trov_RepairBox::kTop + 350 + 10);
  ASSERT_TRUE(StepUntil([] { return CountOf(1, testkit::kRepairDemoArmour, testkit::kRepairDemoFull) == 1 &&
                                    CountOf(1, testkit::kRepairDemoOtherArmour, testkit::kRepairDemoFull) == 1; }))
      << world.ErrorLog();
  EXPECT_EQ(rov_RepairBox, nullptr);
  ASSERT_EQ(accounts.RepairBoxes.Requests.size(), 1u);
  const testkit::RepairBoxScript::Repair& repair = accounts.RepairBoxes.Requests[0];
  EXPECT_EQ(repair.box, testkit::kRepairDemoBox);
  EXPECT_EQ(repair.uses, testkit::kRepairDemoUses);
  ASSERT_EQ(repair.items.size(), 2u);
  EXPECT_EQ(repair.items[0].id, testkit::kRepairDemoArmour);
  EXPECT_EQ(repair.items[0].key, 40);
  EXPECT_EQ(repair.items[1].id, testkit::kRepairDemoOtherArmour);
  EXPECT_EQ(CountOf(1, testkit::kRepairDemoArmour, 40), 0);
  EXPECT_EQ(CountOf(3, testkit::kRepairDemoBox), 0);
  EXPECT_EQ(CountOf(1, testkit::kRepairDemoMoonArmour, 30), 1);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace gun_and_repair_box_demo_test
