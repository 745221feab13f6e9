// End to end with the loopback server: a pet bought at the pet keeper has
// learned "寻人"; the status window's skills button shows it learned, a
// press on its row opens the errands window at the search, the friend list
// pop-up names the friend who came online, and OK sends the pet to look for
// him ([97 1E 06] + his id). The server's start (183 33) marks the pet
// busy, and its return (183 38) reports where the friend is and puts the
// mark on the map.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "NpcTalkSteps.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/PetErrandDemo.h"
#include "testkit/PetErrandScript.h"
#include "testkit/PetTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "windows/pets/Tmek_PetSkillForm.h"
#include "windows/pets/Tmek_SearchFriPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/pets/Trov_PetLifeSkillForm.h"
#include "windows/pets/Tux_PetForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace pet_errands_demo_test {

using Errand = testkit::PetErrandScript;
constexpr int32_t kFindRow = 5;
constexpr size_t kFindFlag = 5;

struct PetErrandsDemo : ::testing::Test {
  PetErrandsDemo() { ChatAllowed = PublicChatAllowed = 1; }
  ~PetErrandsDemo() override { ChatAllowed = PublicChatAllowed = 0; }
  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  bool StepUntil(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] { accounts.Pets.Step(server, world.GameClock()); });
  }
  // The number of search requests for the friend the server read.
  int SearchRequests() const {
    const std::string expected = std::string("\x97\x1E\x06", 3) + testkit::Le32(Errand::kFriendId);
    int n = 0;
    for (const testkit::ClientRequest& r : server.Requests) n += r.request == expected;
    return n;
  }
};

TEST_F(PetErrandsDemo, ThePetLooksForTheFriendAndFindsHim) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  world.Data().Write("Dat\\Item4.dat", testkit::PetDemoItemFile());
  // The demo character's friend list, as the sample data writes it.
  world.Data().Write("prlfile\\" + FriendFileName(static_cast<int32_t>(server.CharacterId)), testkit::PetErrandFriendFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm && PlayerManager &&
           PlayerManager->PlayerOfId(static_cast<int32_t>(Errand::kFriendId)) != nullptr;
  })) << world.ErrorLog();
  ASSERT_NE(GameSet, nullptr);
  ASSERT_EQ(GameSet->FriendNames, std::vector<std::string>{Errand::kFriendName});

  // A pet from the keeper; its data carries the search skill.
  Tqo_NPC* keeper = NPCManager->NpcOfNumber(5);
  ASSERT_NE(keeper, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *keeper));
  ASSERT_TRUE(StepUntil([] { return PetStoreForm && PetStoreForm->Visible; }));
  PetStoreForm->SelectSlot(0);
  PetStoreForm->Buy();
  ASSERT_TRUE(StepUntil([] { return Role->CurrentPet == 1 && OwnMan()->Pet && Role->PetSkill7() > 0; }));
  EXPECT_EQ(Role->PetSkill7(), testkit::PetScript::kFindProficiency);

  // The status window's skills button: the search row shows it learned.
  world.Advance(1001);
  CommandForm->ExecuteCommand(2017);
  ASSERT_TRUE(StepUntil([] { return PetForm && PetForm->Visible; }));
  PetForm->OpenSkills();
  ASSERT_TRUE(PetSkillForm && PetSkillForm->Visible);
  EXPECT_EQ(PetSkillForm->LifeProficiency[kFindRow], testkit::PetScript::kFindProficiency);
  EXPECT_EQ(PetSkillForm->LifeLevel[kFindRow], Tqo_Role::PetSkillLevel(testkit::PetScript::kFindProficiency));
  EXPECT_EQ(PetSkillForm->LifeProficiency[0], 0);
  // A press on the search row opens the errands window at the search.
  const int32_t rowY = PetSkillForm->Top + Tmek_PetSkillForm::kRowTop + Tmek_PetSkillForm::kRowStep * kFindRow + 4;
  testing_support::ClickAt(PetSkillForm->Left + 40, rowY);
  ASSERT_NE(PetLifeSkillForm, nullptr);
  EXPECT_EQ(PetLifeSkillForm->Mode, 5);
  EXPECT_TRUE(OwnMan()->Pet->WorkSkill[kFindFlag]);
  ASSERT_NE(PetLifeSkillForm->FriendButton, nullptr);
  EXPECT_TRUE(PetLifeSkillForm->FriendButton->Visible);
  ASSERT_TRUE(StepUntil([] { return PetSkillForm == nullptr; }));

  // The friend list pop-up lists the friend.
  PetLifeSkillForm->OpenFriendList();
  ASSERT_NE(SearchFriPop, nullptr);
  EXPECT_EQ(SearchFriPop->ItemCount, 1);
  // A press on his row puts his name into the name editor.
  testing_support::ClickAt(SearchFriPop->Left + 20, SearchFriPop->Top + Tmek_SearchFriPop::kRowTop + 4);
  EXPECT_EQ(PetLifeSkillForm->NameEditor->Text, Errand::kFriendName);

  // OK sends the pet to look for him.
  PetLifeSkillForm->Confirm();
  EXPECT_TRUE(session_test::NoticeQueued("Q宝帮忙寻人中...."));
  ASSERT_TRUE(StepUntil([this] { return PetLifeSkillForm == nullptr && SearchFriPop == nullptr && SearchRequests() == 1; }));
  EXPECT_EQ(accounts.Pets.Errands.SearchedId, Errand::kFriendId);

  // The start, then the return with the friend's place.
  ASSERT_TRUE(StepUntil([this] { return accounts.Pets.Errands.Starts == 1 && OwnMan()->Pet->WorkSkill[kFindFlag]; }));
  EXPECT_TRUE(session_test::NoticeQueued("你的宠物正在寻人"));
  ASSERT_TRUE(StepUntil([] { return SceneCtrl->Tracking.Map == Errand::kFriendMap; }));
  EXPECT_EQ(accounts.Pets.Errands.Returns, 1);
  EXPECT_EQ(SceneCtrl->Tracking.X, static_cast<int32_t>(Errand::kFriendX));
  EXPECT_EQ(SceneCtrl->Tracking.Y, static_cast<int32_t>(Errand::kFriendY));
  EXPECT_TRUE(session_test::NoticeQueued(std::string("你的宠物已成功找到") + Errand::kFriendName +
                                         "行踪  位置将显示于地图(用绿点表示)"));
  EXPECT_TRUE(OwnMan()->Pet->ReturnedWell);
  EXPECT_FALSE(OwnMan()->Pet->WorkSkill[kFindFlag]);
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace pet_errands_demo_test
