// End to end with the loopback server: a pet bought at the pet keeper is
// traded to the scripted player 10003 with the panel's pet-trade command;
// her offer (two pet foods and 300 taels) and confirmation arrive, the
// own confirmation completes the trade.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "platform/Files.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/PetTables.h"
#include "testkit/PetTradeScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace pet_trade_demo_test {

using Script = testkit::PetTradeScript;

struct PetTradeDemo : ::testing::Test {
  PetTradeDemo() { ChatAllowed = PublicChatAllowed = 1; }
  ~PetTradeDemo() override { ChatAllowed = PublicChatAllowed = 0; }
  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  static int32_t Count(uint16_t item) {
    int32_t n = 0;
    for (int32_t bag = 1; bag <= 4; ++bag)
      for (int32_t i = 0; i < Role->Bags[bag].Length; ++i) n += Role->Bags[bag].Slots[static_cast<size_t>(i)].ItemId == item;
    return n;
  }
};

TEST_F(PetTradeDemo, APetIsTradedForTwoFoodsAndThreeHundredTaels) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  session_test::UseMapSprites(world);  // the characters' figures, which the mouse hovers
  ASSERT_TRUE(platform::WriteFileAtomic(world.Data().Path() + "/Dat/Item4.dat", testkit::PetDemoItemFile()));
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm; }));

  // A pet from the keeper.
  Tqo_NPC* keeper = NPCManager->NpcOfNumber(5);
  ASSERT_NE(keeper, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *keeper));
  ASSERT_TRUE(StepUntil([] { return PetStoreForm && PetStoreForm->Visible; }));
  PetStoreForm->SelectSlot(6);
  PetStoreForm->Buy();
  ASSERT_TRUE(StepUntil([] { return Role->PetKind() == 52011 && OwnMan()->Pet; }));
  const uint32_t cash = Role->Money;
  const int32_t food1 = Count(Script::PartnerItems()[0].Number), food2 = Count(Script::PartnerItems()[1].Number);

  // The panel's pet-trade command arms the cursor; its click on 10003
  // invites her.
  GameSet->OptionSwitches[Tqo_GameSet::kPetTradeSwitch - 1] = 1;
  ASSERT_TRUE(StepUntil([] { return ManOfId(static_cast<int32_t>(Script::kPartner)) != nullptr; }));
  world.Advance(1001);
  CommandForm->ExecuteCommand(2018);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  // The mouse on her drawn figure, a press there.
  Tqo_Man* partner = ManOfId(static_cast<int32_t>(Script::kPartner));
  const TPoint at = session_test::FigurePointOf(*partner);
  ASSERT_EQ(session_test::HoverAtMapPoint(world, at.X, at.Y), partner);
  session_test::PressAndReleaseAtMapPoint(at.X, at.Y);

  // The trade opens with the player as owner; her offer and confirmation
  // arrive, the own offer is the pet.
  ASSERT_TRUE(StepUntil([] {
    return PetTradeForm && PetTradeForm->Visible && PetTradeForm->PartnerCount == 2 && PetTradeForm->Money == 300 &&
           PetTradeForm->PetCount == 1 && PetTradeForm->Editable == 0;
  }));
  EXPECT_EQ(accounts.Pets.Trade.Invitations, 1);
  EXPECT_EQ(accounts.Pets.Trade.Offers, 1);
  EXPECT_EQ(PetTradeForm->Mode, Tux_PetTradeForm::kModeOwner);
  EXPECT_EQ(PetTradeForm->PetList[0].ItemNumber, 52011);
  EXPECT_EQ(PetTradeForm->PartnerList[0].ItemNumber, Script::PartnerItems()[0].Number);
  EXPECT_EQ(PetTradeForm->MoneyLabel->Caption, "300");
  EXPECT_EQ(PetTradeForm->Pet.Kind, 52011);
  EXPECT_EQ(PetTradeForm->OwnerName, "侠客");
  EXPECT_EQ(PetTradeForm->PartnerName, "赵灵儿");
  EXPECT_TRUE(session_test::NoticeQueued("赵灵儿已经确认交易"));

  // The own confirmation completes it: the taels and foods come, the pet goes.
  PetTradeForm->ConfirmClicked();
  ASSERT_TRUE(StepUntil([] { return Role->CurrentPet == 0 && !PetTradeForm->Visible; }));
  EXPECT_EQ(accounts.Pets.Trade.Completed, 1);
  EXPECT_EQ(Role->Money, cash + Script::kPartnerMoney);
  EXPECT_EQ(Count(Script::PartnerItems()[0].Number), food1 + 1);
  EXPECT_EQ(Count(Script::PartnerItems()[1].Number), food2 + 1);
  EXPECT_EQ(PetTradeForm->ResultFlag, 0);
  EXPECT_TRUE(session_test::NoticeQueued("完成Q宝交易!"));
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace pet_trade_demo_test
