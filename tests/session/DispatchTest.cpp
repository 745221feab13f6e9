// The receive dispatcher: which handler each opcode reaches, the split of
// opcode 151, the battle opcodes, the unknown ones, the stages in which a
// message may reach its handler, and a failing handler that does not stop
// the messages after it.
#include <gtest/gtest.h>

#include <set>

#include "SessionTestSupport.h"
#include "core/ProtocolError.h"
#include "handlers/MessageRoutines.h"
#include "net/Tqo_Commute.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/Tqo_MessageForm.h"

using session_test::SessionWorld;
using Kind = TMessageRoute::Kind;

namespace {

const std::set<int> kUnknownOpcodes = {0,   12,  14,  15,  18,  25,  59,  65,  146, 160, 163, 192, 193,
                                       195, 196, 197, 200, 201, 202, 203, 204, 205, 206, 207, 208, 254};

bool IsBattleOpcode(int opcode) { return opcode == 198 || opcode == 253 || (opcode >= 210 && opcode <= 251); }

// Queues a received message as the connection's read path does.
void Receive(uint8_t opcode, const std::string& payload) {
  Commute->ReceivedOpcodes.push_back(opcode);
  Commute->ReceivedPayloads.push_back(payload);
}

}  // namespace

TEST(Dispatch, EveryListedOpcodeHasOneRouteAndTheOthersNone) {
  std::set<std::string> names;
  int routed = 0;
  for (int opcode = 0; opcode <= 255; ++opcode) {
    SCOPED_TRACE(opcode);
    TMessageRoute r = Tqo_StageCtrl::RouteOf(static_cast<uint8_t>(opcode), std::string(1, '\x01'));
    if (kUnknownOpcodes.count(opcode)) {
      EXPECT_EQ(r.kind, Kind::None);
      continue;
    }
    ++routed;
    ASSERT_NE(r.kind, Kind::None);
    if (IsBattleOpcode(opcode)) {
      EXPECT_EQ(r.kind, Kind::Battle);
      EXPECT_STREQ(r.name, "OnBattleMessage");
      EXPECT_EQ(r.scope, TMessageScope::World);
    } else if (opcode != 151) {
      EXPECT_TRUE(names.insert(r.name).second) << r.name << " reached by two opcodes";
    }
  }
  EXPECT_EQ(routed, 230);
  EXPECT_EQ(names.size(), 185u);
}

TEST(Dispatch, OpcodesReachTheirNamedHandlers) {
  struct Case {
    int opcode;
    const char* name;
  } cases[] = {
      {1, "OnLoginResult"},      {3, "OnIgnoredMessage"},     {5, "OnDisconnectReason"},   {22, "OnPasswordResult"},
      {30, "OnEnterWorld"},      {37, "OnRoleNameResult"},    {49, "OnSceneReady"},        {50, "OnChallengeMessage"},
      {54, "OnDeleteRoleResult"}, {93, "HandleRewardBagMessage"}, {133, "OnOrgDissolved"}, {137, "OnPlayTimeCount"},
      {142, "OnChecksumRequest"}, {148, "OnReferrerPrompt"},  {169, "OnContest"},          {175, "OnJail"},
      {199, "OnServiceChat"},    {209, "OnBattleStart"},      {252, "HandleWarModeMessage"}, {255, "OnShowPayloadLength"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opcode);
    EXPECT_STREQ(Tqo_StageCtrl::RouteOf(static_cast<uint8_t>(c.opcode), "x").name, c.name);
  }
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(1, "").method, &Tqo_StageCtrl::OnLoginResult);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(30, "").method, &Tqo_StageCtrl::OnEnterWorld);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(93, "").routine, &HandleRewardBagMessage);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(252, "").routine, &HandleWarModeMessage);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(49, "").kind, Kind::SceneReady);
}

TEST(Dispatch, Opcode151IsSplitByItsFirstByte) {
  struct Case {
    int first;
    const char* name;
  } cases[] = {{1, "OnShortMessageResult"},   {10, "OnShortMessageResult"},    {11, "HandleBallCardMessage"},
               {30, "HandleBallCardMessage"}, {31, "HandleNumberLottoMessage"}, {50, "HandleNumberLottoMessage"},
               {0, ""},                       {51, ""},                        {255, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    TMessageRoute r = Tqo_StageCtrl::RouteOf(151, std::string(1, static_cast<char>(c.first)) + "rest");
    EXPECT_STREQ(r.name, c.name);
  }
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(151, "\x0B").routine, &HandleBallCardMessage);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(151, "\x1F").routine, &HandleNumberLottoMessage);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(151, "\x05").method, &Tqo_StageCtrl::OnShortMessageResult);
  EXPECT_THROW(Tqo_StageCtrl::RouteOf(151, ""), TProtocolError);
}

TEST(Dispatch, UnknownOpcodesAreDroppedAndCounted) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  for (int opcode : {12, 59, 254}) stage.DispatchMessage(static_cast<uint8_t>(opcode), "payload");
  stage.DispatchMessage(151, std::string(1, '\x33'));  // 151 with 51: ignored as well
  EXPECT_EQ(stage.UnknownMessages, 4u);
  EXPECT_EQ(stage.FailedMessages, 0u);
  EXPECT_EQ(MessageForm->ShownCount, 0);
}

TEST(Dispatch, AFailingHandlerLosesOnlyItsOwnMessage) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  stage.ReferrerValue = 77;
  Receive(148, "\x01\x02");     // the referrer value needs 4 bytes
  Receive(151, std::string());  // 151 needs its first byte
  Receive(255, std::string(12, 'x'));
  world.Tick();
  EXPECT_EQ(stage.FailedMessages, 2u);
  EXPECT_EQ(stage.ReferrerValue, 77);
  EXPECT_EQ(MessageForm->Text, "12");
  std::string log = world.ErrorLog();
  EXPECT_NE(log.find("message 148 (2 bytes) dropped"), std::string::npos) << log;
  EXPECT_NE(log.find("message 151 (0 bytes) dropped"), std::string::npos) << log;
}

TEST(Dispatch, WorldMessagesWaitForTheGameStage) {
  SessionWorld world;
  Tqo_StageCtrl& stage = world.Stage();
  // The news picture stage has no connection: nothing is handled.
  stage.DispatchMessage(255, "abc");
  EXPECT_EQ(stage.StageDropped, 1u);
  EXPECT_EQ(MessageForm->ShownCount, 0);

  stage.LeaveStage();  // login
  for (int opcode : {2, 4, 50, 198, 211, 252}) stage.DispatchMessage(static_cast<uint8_t>(opcode), "\x0C\x01\x02\x03\x04\x05");
  EXPECT_EQ(stage.StageDropped, 7u);
  stage.DispatchMessage(255, "abc");
  EXPECT_EQ(MessageForm->Text, "3");

  // Message 30 enters the game; a world message of the same tick is handled.
  stage.OwnId = 5000;
  stage.NextStage = Tqo_StageCtrl::kGameStage;
  Receive(30, session_test::EnterWorldPayload(1, 5000, "own", 1001));
  Receive(211, "battle");
  Receive(4, "chat");
  world.Tick();
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kGameStage);
  EXPECT_EQ(stage.StageDropped, 7u);
  EXPECT_EQ(stage.FailedMessages, 0u);
}
