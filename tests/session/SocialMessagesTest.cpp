// The messages that fill the players directory, the sects and the guilds,
// through the receive dispatcher in the game stage; and, end to end over
// the loopback server, the scripted world's lists and the recruit dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "platform/TcpSocket.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"
#include "text/GameCodeTables.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

using session_test::SessionWorld;
using testing_support::Bytes;
using testkit::ScriptedPlayer;

namespace {

// The own character's record leaves the directory, so that it holds only
// what the lists bring.
void LeaveOnlyListedPlayers(SessionWorld&) { PlayerManager->RemovePlayer(Session->OwnId); }

std::vector<std::string> Notices() {
  std::vector<std::string> out;
  for (const TSystemMessage& m : NoteLog->SystemMessages) out.push_back(m.Text);
  return out;
}

}  // namespace

TEST(SocialMessages, TheWorldCreatesTheSectsBetweenThePlayersAndTheGuilds) {
  SessionWorld world;
  world.EnterGame();
  const std::vector<std::string> names = StageLifetime().Names();
  auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  ASSERT_NE(FactionManager, nullptr);
  EXPECT_LT(at("PlayerManager"), at("FactionManager"));
  EXPECT_LT(at("FactionManager"), at("OrgManager"));
  EXPECT_LT(at("OrgManager"), at("qo_Mans"));
}

TEST(SocialMessages, PlayerListsStopAtACutEntryAndKeepTheEntriesBefore) {
  SessionWorld world;
  world.EnterGame();
  LeaveOnlyListedPlayers(world);
  Tqo_StageCtrl& stage = world.Stage();
  const std::vector<ScriptedPlayer> players = testkit::ScriptedPlayers();
  const std::string whole = testkit::PlayerListPayload(players);
  const std::string last = testkit::PlayerEntry(players[2]);
  stage.DispatchMessage(64, whole.substr(0, whole.size() - 1));
  EXPECT_EQ(stage.FailedMessages, 1u);
  EXPECT_EQ(PlayerManager->Count, 2);
  EXPECT_EQ(PlayerManager->IndexOfId(players[2].id), -1);
  EXPECT_EQ(PlayerManager->PlayerOfId(players[0].id)->Name(), players[0].name);
  EXPECT_EQ(PlayerManager->PlayerOfId(players[1].id)->SectName, "恒山派");

  // A known id listed again has its record read anew; no second record.
  stage.DispatchMessage(64, testkit::PlayerEntry({players[0].id, "Again", "", 1, 1, 0, 0, 0}) + last);
  EXPECT_EQ(stage.FailedMessages, 1u);
  EXPECT_EQ(PlayerManager->Count, 3);
  EXPECT_EQ(PlayerManager->PlayerOfId(players[0].id)->Name(), "Again");
  EXPECT_EQ(PlayerManager->IndexOfName("again"), PlayerManager->IndexOfId(players[0].id));
  EXPECT_EQ(PlayerManager->IndexOfName(players[0].name), -1);

  stage.DispatchMessage(64, "");  // an empty list
  EXPECT_EQ(stage.FailedMessages, 1u);
}

TEST(SocialMessages, PlayersComingOnlineAreAnnouncedToTheirFriends) {
  SessionWorld world;
  world.EnterGame();
  LeaveOnlyListedPlayers(world);
  GameSet->FriendNames = {"林月如", "Nobody"};
  NoteLog->Notices.clear();
  const std::vector<ScriptedPlayer> players = testkit::ScriptedPlayers();
  world.Stage().DispatchMessage(96, testkit::PlayerListPayload(players));
  EXPECT_EQ(PlayerManager->Count, 3);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"好友：林月如  上线罗！"}));
  world.Stage().DispatchMessage(5, Int32ToBytes(10004) + Bytes({0}));
  EXPECT_EQ(PlayerManager->IndexOfId(10004), -1);
  EXPECT_EQ(Notices().back(), "好友：林月如  下线罗！");
}

TEST(SocialMessages, SectAndGuildListsNameTheListedPlayers) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  stage.DispatchMessage(64, testkit::PlayerListPayload(testkit::ScriptedPlayers()));
  const Tqo_Player& member = *PlayerManager->PlayerOfId(10004);
  EXPECT_EQ(member.SectName, "");
  EXPECT_EQ(member.OrgName, "");
  stage.DispatchMessage(67, testkit::SectListPayload({testkit::ScriptedFoundedSect()}));
  stage.DispatchMessage(68, testkit::GuildListPayload({testkit::ScriptedOwnGuild(5000)}));
  EXPECT_EQ(stage.FailedMessages, 0u);
  EXPECT_EQ(member.SectName, "天音门");
  EXPECT_EQ(member.OrgName, "长风镖局");
  EXPECT_EQ(FactionManager->LeaderOf(testkit::kScriptedSectId), 10004);
  ASSERT_NE(OrgManager->OrgOfId(testkit::kScriptedGuildId), nullptr);
  EXPECT_EQ(OrgManager->OrgOfId(testkit::kScriptedGuildId)->Places[1].PlayerId, 10004);

  stage.DispatchMessage(67, Bytes({1}));  // no count
  stage.DispatchMessage(68, Bytes({7, 0, 1}));  // a cut body
  EXPECT_EQ(stage.FailedMessages, 2u);
  EXPECT_EQ(member.OrgName, "长风镖局");
}

TEST(SocialMessages, SubCodedMessagesFillOnlyTheirTables) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  stage.DispatchMessage(64, testkit::PlayerListPayload(testkit::ScriptedPlayers()));

  stage.DispatchMessage(47, testkit::CodeOfficersPayload(19, {10003}));
  EXPECT_EQ(FactionManager->OfficerTitle(10003, 0, 129), "掌门师姐");
  stage.DispatchMessage(47, Bytes({5, 1, 150, 0, 0x39, 0x30, 0, 0}));
  EXPECT_EQ(PlayerManager->FirstArtsPlayerId, 12345);

  stage.DispatchMessage(157, Bytes({6, 2, 7, 0, 9, 0}));
  EXPECT_EQ(OrgManager->SiteHolders[1], 7);
  EXPECT_EQ(OrgManager->SiteHolders[2], 9);

  stage.DispatchMessage(191, testkit::SectTitlesPayload({{10004, "护法"}}));
  EXPECT_EQ(PlayerManager->PlayerOfId(10004)->SectTitle, "护法");
  EXPECT_EQ(stage.FailedMessages, 0u);

  // The sub-codes no table knows change nothing.
  stage.DispatchMessage(47, Bytes({13, 1, 0, 0, 0}));
  stage.DispatchMessage(157, Bytes({7, 1}));
  stage.DispatchMessage(191, Bytes({9}) + Int32ToBytes(10004) + "新封号");
  EXPECT_EQ(FactionManager->HomesLocked, false);
  EXPECT_EQ(PlayerManager->FirstMarkedIds[0], 0);
  EXPECT_EQ(PlayerManager->PlayerOfId(10004)->SectTitle, "护法");
  EXPECT_EQ(stage.FailedMessages, 0u);
  // The sect's own title message sets it.
  stage.DispatchMessage(191, Bytes({42}) + Int32ToBytes(10004) + "新封号");
  EXPECT_EQ(PlayerManager->PlayerOfId(10004)->SectTitle, "新封号");
  EXPECT_EQ(stage.FailedMessages, 0u);

  // Without a sub-code, or cut inside what they fill, they are dropped.
  for (uint8_t op : {47, 157, 191}) stage.DispatchMessage(op, "");
  stage.DispatchMessage(157, Bytes({6, 3, 1, 0}));
  stage.DispatchMessage(47, Bytes({5, 1, 10, 2, 1, 0, 0, 0}));
  EXPECT_EQ(stage.FailedMessages, 5u);
  EXPECT_EQ(OrgManager->SiteHolders[1], 7);
  EXPECT_EQ(FactionManager->CodeOfficers[static_cast<size_t>(ProfessionIndex(10) - 1)][0], 1);
}

namespace {

// The client in the news picture and the loopback server with the scripted
// accounts; the client logs in as "player" and enters the world.
struct ScriptedWorld {
  ScriptedWorld() : accounts(server) {
    accounts.Accounts["player"] = {"secret1", "侠客"};
    port = server.Start();
  }
  // Ticks the client (the server answers in the same socket polls) until
  // `done` holds.
  bool TickUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) {
      world.TickAfter(100);
      platform::PollSockets(2);
    }
    return done();
  }
  std::vector<std::string> RequestsFrom(size_t first) const {
    std::vector<std::string> out;
    for (size_t i = first; i < server.Requests.size(); ++i) out.push_back(testing_support::ToHex(server.Requests[i].request));
    return out;
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts;
  int port = -1;
};

}  // namespace

TEST(SocialMessages, EndToEndTheScriptedWorldListsItsPlayersAndTheRecruitDialogChecksThem) {
  ScriptedWorld w;
  ASSERT_GT(w.port, 0);
  Tqo_StageCtrl& stage = w.world.Stage();
  stage.LeaveStage();  // login
  Session->ServerHost = "127.0.0.1";
  Session->ServerPort = w.port;
  stage.ConnectAndLogin("player", "secret1");
  // The own record, the three scripted players and the friend who came online.
  ASSERT_TRUE(w.TickUntil([] { return PlayerManager && PlayerManager->Count == 5 && OrgManager && OrgManager->Count == 1; }))
      << "stage " << int(stage.CurrentStage);
  ASSERT_TRUE(w.TickUntil([] { return PlayerManager->PlayerOfId(10004)->SectTitle == "护法"; }));
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kGameStage);
  EXPECT_EQ(stage.FailedMessages, 0u);

  struct Listed {
    int32_t id;
    const char* name;
    const char* sect;
    const char* guild;
  } listed[] = {{10001, "侠客", "", "长风镖局"},
                {10002, "李逍遥", "逍遥派", ""},
                {10003, "赵灵儿", "恒山派", ""},
                {10004, "林月如", "天音门", "长风镖局"}};
  for (const Listed& l : listed) {
    SCOPED_TRACE(l.id);
    const Tqo_Player* p = PlayerManager->PlayerOfId(l.id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Name(), l.name);
    EXPECT_EQ(p->SectName, l.sect);
    EXPECT_EQ(p->OrgName, l.guild);
  }
  EXPECT_EQ(FactionManager->OfficerTitle(10003, 0, PlayerManager->PlayerOfId(10003)->Look), "掌门师姐");
  EXPECT_EQ(OrgManager->OwnRankTitle(), 1);

  // The recruit dialog: an unknown name, a listed player without a guild,
  // the scripted member of the own guild.
  NoteLog->Notices.clear();
  const size_t before = w.server.Requests.size();
  for (const char* name : {"无名氏", "李逍遥", "林月如"}) {
    OrgManager->AskRecruit();
    ASSERT_TRUE(TextInputForm->Visible);
    EXPECT_EQ(TextInputForm->Question, "请输入要招收的帮众名字");
    testing_support::AnswerTextInput(*TextInputForm, true, name);
  }
  EXPECT_EQ(Notices(), (std::vector<std::string>{"此人目前不在线上", "招收讯息已送出", "此人已被招收"}));
  ASSERT_TRUE(w.TickUntil([&] { return w.server.Requests.size() > before; }));
  for (int i = 0; i < 20; ++i) {  // time for anything more to arrive
    w.world.TickAfter(100);
    platform::PollSockets(2);
  }
  std::vector<std::string> recruits;
  for (const std::string& r : w.RequestsFrom(before))
    if (r.rfind("4E", 0) == 0) recruits.push_back(r);
  EXPECT_EQ(recruits, (std::vector<std::string>{"4E " + testing_support::ToHex(Int32ToBytes(10002))}));
  EXPECT_TRUE(w.server.Faults.empty());
}
