// The poke board and the treasure boxes over the loopback: "#poke" opens
// the board, one confirmed poke goes out as [31 46] and the script's
// broadcast and result mark the cell; "#boxes" opens the treasure boxes
// twice, each open's drawn prize stops the light on its cell and collect
// closes with [31 9C]; "#boxranking" fills the ranking window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "media/Tqo_PlainPic.h"
#include "support/WindowFrame.h"
#include "ui/Tqo_MenuHandler.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/RewardBoxScript.h"
#include "testkit/TestGameServer.h"
#include "windows/rewards/TRov_HappyPoke.h"
#include "windows/rewards/TZUB_KeyKing.h"
#include "windows/rewards/TZUB_Laba.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/role/Tqo_Role.h"

namespace reward_box_loopback_test {

using session_test::SessionWorld;
using Script = testkit::RewardBoxScript;

struct RewardBoxLoopback : ::testing::Test {
  RewardBoxLoopback() { ChatAllowed = PublicChatAllowed = 1; }
  ~RewardBoxLoopback() override { ChatAllowed = PublicChatAllowed = 0; }

  // Each round also paints the windows (the session world's ticks draw
  // nothing), which runs the treasure boxes' light.
  bool StepUntil(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [] {
      static Tqo_PlainPic frame(800, 600);
      testing_support::WindowsFrame(frame);
      MenuHandler->ProcessDeferred();
    });
  }
  void Enter() {
    accounts.Accounts["player"] = {"secret1", "侠客"};
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
        << world.ErrorLog();
    world.Advance(1001);
  }
  // One box: the cells, an open, the light run out, collect.
  void OpenOneBox(int prize) {
    Session->SendWorldChat(ChatLinkBlock(), "#boxes");
    ASSERT_TRUE(StepUntil([] { return ZUB_Laba != nullptr && ZUB_Laba->Visible; })) << world.ErrorLog();
    ZUB_Laba->OpenClick();
    ASSERT_TRUE(StepUntil([] { return ZUB_Laba && ZUB_Laba->State != TZUB_Laba::kIdle; })) << world.ErrorLog();
    ASSERT_TRUE(StepUntil([] { return ZUB_Laba && ZUB_Laba->State == TZUB_Laba::kStopped; })) << world.ErrorLog();
    EXPECT_EQ(Role->BoxCells[ZUB_Laba->Light.CurrentCell].ItemId, Script::kBoxPrizeBase + prize);
    EXPECT_EQ(Role->BoxCells[ZUB_Laba->Light.CurrentCell].B, prize);
    ZUB_Laba->CollectClick();
    ASSERT_TRUE(StepUntil([this, prize] { return ZUB_Laba == nullptr && accounts.RewardBoxes.Collects == prize; }))
        << world.ErrorLog();
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(RewardBoxLoopback, PokeOneCellThenOpenTwoBoxesAndShowTheRanking) {
  Enter();
  Session->SendWorldChat(ChatLinkBlock(), "#poke");
  ASSERT_TRUE(StepUntil([] { return Rov_HappyPoke != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Rov_HappyPoke->BoardId, Script::kPokeBoard);
  EXPECT_TRUE(Rov_HappyPoke->CellPoked(1, 1));
  Rov_HappyPoke->ChosenColumn = 6;
  Rov_HappyPoke->ChosenRow = 2;
  Rov_HappyPoke->PokeAnswer(true);
  ASSERT_TRUE(StepUntil([] { return Rov_HappyPoke && Rov_HappyPoke->CellPoked(6, 2); })) << world.ErrorLog();
  EXPECT_EQ(accounts.RewardBoxes.Pokes, 1);
  EXPECT_EQ(accounts.RewardBoxes.Requests.front(),
            std::string(1, static_cast<char>(Script::kPoke)) + testkit::Le16(Script::kPokeWord) +
                testkit::Le32(Script::kPokeBoard) + "\x06\x02");
  Rov_HappyPoke->Close();
  ASSERT_TRUE(StepUntil([this] { return accounts.RewardBoxes.PokeLeaves == 1; })) << world.ErrorLog();

  OpenOneBox(1);
  OpenOneBox(2);
  EXPECT_EQ(accounts.RewardBoxes.Prizes, 2);

  Session->SendWorldChat(ChatLinkBlock(), "#boxranking");
  ASSERT_TRUE(StepUntil([] { return ZUB_KeyKing != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(ZUB_KeyKing->OpenCount, Script::kOwnOpenCount);
  EXPECT_EQ(Session->BoxRankingTable.Place(1).PlayerName, "alpha");
  EXPECT_EQ(Session->BoxRankingTable.Place(3).BoxesOpened, 100);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace reward_box_loopback_test
