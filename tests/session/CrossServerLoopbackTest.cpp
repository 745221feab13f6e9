// The cross-server lobby and the champion-king contest over the loopback:
// "#wcg" puts the client in cross-server mode on the lobby map with three
// battles listed and the game master's table line; the lobby NPC's click
// opens the battle list, a created battle opens the camp choice, the
// scripted player joins camp 2 and confirms, the own confirmation and the
// start close it and show the list again; "#wcgranking" opens the
// standings; "#king" lists the teams and the registration adds one; "#prizes"
// opens the prize box and a quantity takes a prize; "#mall R" posts the
// mall's result.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "net/Tqo_Commute.h"
#include "scene/EventWindowHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/EventScript.h"
#include "testkit/TestGameServer.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/events/Trov_EventWindows.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace cross_server_loopback_test {

using Script = testkit::EventScript;
using CrossServerLoopback = session_test::LoopbackDemo;

bool HasNotice(const std::string& text) {
  for (const auto& n : NoteLog->SystemMessages)
    if (n.Text == text) return true;
  return false;
}

bool HasChatLine(const std::string& text) {
  for (const TChatLine& line : NoteLog->ChatLines)
    if (line.Text == text) return true;
  return false;
}

const TCrossServerTable* OwnBattle() {
  const Tqo_Man* own = OwnMan();
  if (!own || own->CrossTableIndex < 1) return nullptr;
  return &Session->CrossServerTables.Table(own->CrossTableIndex);
}

TEST_F(CrossServerLoopback, TheLobbyBattleTheStandingsTheTeamsAndThePrizeBox) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  Chat("#wcg");
  ASSERT_TRUE(StepUntil([] {
    return Commute->WcgMode == 1 && OwnMan() && OwnMan()->MapNo == Script::kWcgLobbyMap &&
           Session->CrossServerTables.UsedCount() == Script::kWcgBattles;
  })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return HasChatLine(std::string("<桌>GM:: ") + Script::kWcgChat); })) << world.ErrorLog();

  // The lobby NPC's click (the map click hands it to the battle windows).
  EventWindowHooks.ClickCrossServerNpc(41246);
  ASSERT_NE(Rov_WCGForm, nullptr);
  EXPECT_TRUE(Rov_WCGForm->Visible);
  EXPECT_EQ(Rov_WCGForm->ServerNames, (std::vector<std::string>{"天下", "江湖风云", "群英"}));
  Rov_WCGForm->GameNameEntered(true, "Arena");
  EXPECT_FALSE(Rov_WCGForm->Visible);
  ASSERT_NE(OKCancelForm, nullptr);
  OKCancelForm->Confirm();
  EXPECT_TRUE(Rov_WCGForm->Visible);
  ASSERT_TRUE(StepUntil([] {
    const TCrossServerTable* b = OwnBattle();
    return Rov_WCGSelParty && b && b->PlaceConfirmed(Script::kWcgJoinerPlace) == 1;
  })) << world.ErrorLog();
  EXPECT_FALSE(Rov_WCGForm->Visible);
  EXPECT_TRUE(Rov_WCGSelParty->CreatorFlag);
  EXPECT_EQ(OwnBattle()->GameName(), "Arena");
  EXPECT_EQ(OwnBattle()->PlaceCamp(Script::kWcgJoinerPlace), 2);
  // Unconfirmed, the start is refused; the own confirm box confirms.
  Rov_WCGSelParty->StartBattle();
  EXPECT_TRUE(HasNotice("尚有人未确认,无法开启战役"));
  testing_support::ClickIn(*Rov_WCGSelParty, 30, 60);
  ASSERT_TRUE(StepUntil([] { return OwnBattle() && OwnBattle()->PlaceConfirmed(1) == 1; })) << world.ErrorLog();
  Rov_WCGSelParty->StartBattle();
  ASSERT_TRUE(StepUntil([] { return !Rov_WCGSelParty && OwnMan()->CrossTableIndex == 0; })) << world.ErrorLog();
  EXPECT_TRUE(Rov_WCGForm->Visible);

  Chat("#wcgranking");
  ASSERT_TRUE(StepUntil([] { return Rov_WCGHistoryForm && Rov_WCGHistoryForm->Lines.size() == 100; }))
      << world.ErrorLog();
  EXPECT_EQ(Rov_WCGHistoryForm->Mode, 0);
  EXPECT_EQ(Rov_WCGHistoryForm->Ranks.back(), 100);

  Chat("#king");
  ASSERT_TRUE(StepUntil([] { return QV_KingForm && Session->KingTeams.RegisteredCount() == 3; })) << world.ErrorLog();
  // The demo character leads a party of two: a row click is refused, the
  // registration asks for four members; the password answer registers.
  testing_support::ClickIn(*QV_KingForm, 50, 85);
  EXPECT_TRUE(HasNotice("组队状况下,不能使用此指令"));
  QV_KingForm->FormTeam();
  EXPECT_TRUE(HasNotice("人数不对"));
  QV_KingForm->TeamPasswordEntered(true, "");
  ASSERT_TRUE(StepUntil([] { return Session->KingTeams.RegisteredCount() == 4; })) << world.ErrorLog();
  EXPECT_EQ(Session->KingTeams.Team(Script::kKingRegisteredTeam).Captain(), OwnMan()->PlayerName());

  Chat("#prizes");
  ASSERT_TRUE(StepUntil([] { return QV_KingBox && QV_KingBox->List.Count == Script::kKingPrizeEntries; }))
      << world.ErrorLog();
  testing_support::ClickIn(*QV_KingBox, 50, 85);
  ASSERT_NE(TextInputForm, nullptr);
  testing_support::AnswerTextInput(*TextInputForm, true, "1");
  ASSERT_TRUE(StepUntil([] { return HasNotice("存放原料已完成"); })) << world.ErrorLog();
  ASSERT_FALSE(accounts.FeatureLists.Received.empty());
  EXPECT_EQ(accounts.FeatureLists.Received.back(), std::string("\x31\x6A\x01\x01\x00\x01\x00", 7));

  Chat("#mall 3");
  ASSERT_TRUE(StepUntil([] { return HasNotice("该物品已超过单日购买上限"); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
  Chat("#mall");
  ASSERT_TRUE(StepUntil([&] { return !server.Faults.empty(); })) << world.ErrorLog();
}

}  // namespace cross_server_loopback_test
