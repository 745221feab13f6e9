// End to end with the loopback server: a pet bought at the pet keeper, its
// status window's storage button opens the pet's backpack, the pet
// backpack and a food are stored on the pet (the server's give reply
// applies them), the money icon's window moves 100 taels onto the pet (the
// money reply sets both amounts), and the food is taken back (the take
// reply).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "NpcTalkSteps.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/PetBankDemo.h"
#include "testkit/PetTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/pets/Trov_InputEditForm.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "windows/pets/Tux_PetForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/pets/Rux_ItemType.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace pet_storage_demo_test {

constexpr uint16_t kFood = 54001;

struct PetStorageDemo : ::testing::Test {
  PetStorageDemo() { ChatAllowed = PublicChatAllowed = 1; }
  ~PetStorageDemo() override { ChatAllowed = PublicChatAllowed = 0; }
  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }

  // The bag-3 slot holding the item, -1 without one.
  static int32_t Bag3SlotOf(uint16_t item) {
    for (int32_t i = 0; i < Role->Bags[3].Length; ++i)
      if (Role->Bags[3].Slots[static_cast<size_t>(i)].ItemId == item) return i;
    return -1;
  }
  // How many entries of the pet's first copy hold the item.
  static int32_t OnPet(uint16_t item) {
    int32_t n = 0;
    for (const Rux_ItemType& e : Session->PetStorage) n += e.ItemNumber == item;
    return n;
  }
  // The pet status command, then its storage button; the storage window
  // shows the third bag.
  void OpenStorage() {
    world.Advance(1001);
    CommandForm->ExecuteCommand(2017);
    ASSERT_TRUE(StepUntil([] { return PetForm && PetForm->Visible; }));
    PetForm->OpenPetStorage();
    ASSERT_TRUE(StepUntil([] { return PetBankForm && PetBankForm->Visible; }));
    PetBankForm->Tag = 3;
    PetBankForm->ShowTab();
  }
};

TEST_F(PetStorageDemo, StoreTwoItemsMoveMoneyAndTakeOneBack) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  world.Data().Write("Dat\\Item4.dat", testkit::PetDemoItemFile() + testkit::PetBankDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm &&
           Bag3SlotOf(testkit::kDemoPetBackpack) >= 0;
  })) << world.ErrorLog();
  const int32_t foods = Role->SlotCountOfItem(kFood);
  ASSERT_GT(foods, 0);

  // A pet from the keeper.
  Tqo_NPC* keeper = NPCManager->NpcOfNumber(5);
  ASSERT_NE(keeper, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *keeper));
  ASSERT_TRUE(StepUntil([] { return PetStoreForm && PetStoreForm->Visible; }));
  PetStoreForm->SelectSlot(0);
  PetStoreForm->Buy();
  ASSERT_TRUE(StepUntil([] { return Role->CurrentPet == 1 && OwnMan()->Pet && Role->PetStrength() > 0; }));

  // The backpack on the empty pet first, then a food: both leave the bags
  // at once, OK sends them and the server's give reply puts them on the pet.
  OpenStorage();
  ASSERT_NE(PetBankForm, nullptr);
  ASSERT_TRUE(PetBankForm->Deposit(3, Bag3SlotOf(testkit::kDemoPetBackpack)));
  ASSERT_TRUE(PetBankForm->Deposit(3, Bag3SlotOf(kFood)));
  EXPECT_EQ(PetBankForm->PetItemCount, 2);
  EXPECT_EQ(Role->PetCarryCapacity(), (Role->PetStrength() + Role->PetStamina()) / 6 + 20);
  PetBankForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return PetBankForm == nullptr && OnPet(testkit::kDemoPetBackpack) == 1 && OnPet(kFood) == 1; }));
  EXPECT_EQ(accounts.Pets.Bank.Gives, 1);
  EXPECT_EQ(accounts.Pets.Bank.Items.size(), 2u);
  EXPECT_EQ(Bag3SlotOf(testkit::kDemoPetBackpack), -1);
  EXPECT_EQ(Role->SlotCountOfItem(kFood), foods - 1);
  EXPECT_EQ(OwnMan()->Pet->Backpack, 1);
  EXPECT_TRUE(session_test::NoticeQueued("已成功将物品放于宠物身上"));

  // The money icon opens the transfer; 100 taels onto the pet.
  OpenStorage();
  EXPECT_EQ(PetBankForm->PetItemCount, 2);
  const uint32_t cash = Role->Money;
  ASSERT_GE(cash, 100u);
  testing_support::ClickAt(420, 80);
  ASSERT_NE(PetInputEditForm, nullptr);
  PetInputEditForm->AmountEditor->SetText("100");
  PetInputEditForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return Role->PetMoney() == 100; }));
  EXPECT_EQ(Role->Money, cash - 100);
  EXPECT_EQ(accounts.Pets.Bank.PetMoney, 100);
  EXPECT_EQ(accounts.Pets.Money, cash - 100);
  EXPECT_EQ(PetInputEditForm, nullptr);
  EXPECT_TRUE(session_test::NoticeQueued("宠物金额存取成功"));

  // The food back into the bags: OK sends it and the take reply confirms.
  ASSERT_NE(PetBankForm, nullptr);
  bool taken = false;
  for (int32_t column = 0; column < Trov_PetBankForm::kPetColumns && !taken; ++column)
    for (int32_t row = 0; row < Trov_PetBankForm::kPetRows && !taken; ++row)
      if (const Rux_ItemType* e = PetBankForm->GridEntry(column, row); e && e->ItemNumber == kFood)
        taken = PetBankForm->Withdraw(column, row);
  ASSERT_TRUE(taken);
  PetBankForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return PetBankForm == nullptr && OnPet(kFood) == 0; }));
  EXPECT_EQ(accounts.Pets.Bank.Takes, 1);
  ASSERT_EQ(accounts.Pets.Bank.Items.size(), 1u);
  EXPECT_EQ(accounts.Pets.Bank.Items[0].Number, testkit::kDemoPetBackpack);
  EXPECT_EQ(OnPet(testkit::kDemoPetBackpack), 1);
  EXPECT_EQ(Role->SlotCountOfItem(kFood), foods);
  EXPECT_TRUE(session_test::NoticeQueued("已成功从宠物身上取回物品"));
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace pet_storage_demo_test
