// End to end with the loopback server: a pet bought at the pet keeper, its
// status window opened by the panel command, a food fed, growth points
// spent, and a pet taken back from the list of pets in care.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "NpcTalkSteps.h"
#include "platform/Files.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/PetTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/pets/Tux_PetForm.h"
#include "windows/pets/Tux_PetListForm.h"
#include "windows/pets/Tux_PetPointForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"
#include "world/pets/Tux_PetStore.h"

namespace {

struct PetDemo : ::testing::Test {
  PetDemo() { ChatAllowed = PublicChatAllowed = 1; }
  ~PetDemo() override { ChatAllowed = PublicChatAllowed = 0; }
  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  static int32_t Foods() {
    int32_t n = 0;
    for (int32_t i = 0; i < Role->Bags[3].Length; ++i) n += Tux_PetForm::IsPetFood(Role->Bags[3].Slots[i].ItemId);
    return n;
  }
};

}  // namespace

TEST_F(PetDemo, BuyFeedGrowAndTakeAPetBack) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  ASSERT_TRUE(platform::WriteFileAtomic(world.Data().Path() + "/Dat/Item4.dat", testkit::PetDemoItemFile()));
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm; }));
  ASSERT_EQ(Foods(), 3);

  // The pet keeper's click opens the shop; the seventh pet is bought.
  Tqo_NPC* keeper = NPCManager->NpcOfNumber(5);
  ASSERT_NE(keeper, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *keeper));
  ASSERT_TRUE(StepUntil([] { return PetStoreForm && PetStoreForm->Visible; }));
  EXPECT_EQ(PetStore->Entry(6).ItemNumber, 52011);
  EXPECT_EQ(PetStore->Entry(6).Price, testkit::PetDemoPrice(52011));
  PetStoreForm->SelectSlot(6);
  PetStoreForm->Buy();
  ASSERT_TRUE(StepUntil([] { return Role->CurrentPet == 1 && Role->PetKind() == 52011 && OwnMan()->Pet; }));
  EXPECT_EQ(accounts.Pets.Purchases, 1);
  EXPECT_EQ(Role->Money, accounts.Pets.Money);
  EXPECT_TRUE(session_test::NoticeQueued("购买Q宝成功!"));
  EXPECT_EQ(OwnMan()->Pet->Figure, 20509);

  // The panel's pet status command opens the window over the foods.
  world.Advance(1001);
  CommandForm->ExecuteCommand(2017);
  ASSERT_TRUE(StepUntil([] { return PetForm && PetForm->Visible; }));
  EXPECT_EQ(PetForm->FeedCount, 3);
  EXPECT_EQ(PetForm->Name, "小Q");

  // Feeding takes the food out of the bag and the pet is fuller.
  const uint8_t fullness = Role->PetFullness();
  PetForm->FeedFromSlot(0);
  ASSERT_TRUE(StepUntil([] { return PetForm->FeedCount == 2; }));
  ASSERT_TRUE(StepUntil([&] { return Role->PetFullness() == fullness + 10; }));
  EXPECT_EQ(Foods(), 2);

  // Two growth points on strength.
  const uint8_t strength = Role->PetStrength();
  PetForm->OpenGrowthPoints();
  ASSERT_NE(PetPointForm, nullptr);
  PetPointForm->RaiseStrength();
  PetPointForm->RaiseStrength();
  PetPointForm->Confirm();
  ASSERT_TRUE(StepUntil([&] { return Role->PetStrength() == strength + 2; }));
  EXPECT_EQ(Role->PetGrowthPoints(), 3);
  PetForm->Close();

  // "#foster" lists three pets in care; the first is taken back.
  world.Advance(1001);
  Session->SendWorldChat(ChatLinkBlock(), "#foster");
  ASSERT_TRUE(StepUntil([] { return PetListForm && PetListForm->Visible; }));
  EXPECT_EQ(PetListForm->CounterText(), "1/3");
  EXPECT_EQ(Tux_PetListForm::ClaimFee(Role->Pets[1].FosterTime), 40);
  PetListForm->Claim();
  ASSERT_TRUE(StepUntil([&] { return accounts.Pets.Claims == 1; }));
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}
