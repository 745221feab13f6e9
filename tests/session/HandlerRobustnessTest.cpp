// Every handler registered so far, reached through the dispatcher in the
// game stage, with every prefix of a valid payload and with random payloads:
// nothing crashes or reads out of bounds (the tests run under
// AddressSanitizer), and a cut message is counted as failed, not applied.
#include <gtest/gtest.h>

#include <random>

#include "SessionTestSupport.h"
#include "core/NetCommon.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/SocialLists.h"
#include "windows/dialogs/Tqo_MessageForm.h"

using session_test::EnterWorldPayload;
using session_test::LoginAcceptedPayload;
using session_test::SessionWorld;
using testing_support::Bytes;

namespace {

struct Sample {
  uint8_t opcode;
  std::string payload;
};

std::vector<Sample> ValidSamples() {
  std::string own = Int32ToBytes(5000);
  return {
      {1, LoginAcceptedPayload(0x12345678, "hero", 5000, 2)},
      {1, LoginAcceptedPayload(0x12345678, std::string(kLoginMarkerFirstPassword), 5000)},
      {1, LoginAcceptedPayload(0x12345678, std::string(kLoginMarkerNoCharacter), 5000, 3)},
      {1, LoginAcceptedPayload(0x12345678, std::string(kLoginMarkerSetPassword), 5000)},
      {1, Bytes({0, 8})},
      {1, Bytes({0, 7})},
      {1, Bytes({0, 50})},
      {1, Bytes({0, 52})},
      {3, "ignored"},
      {5, Int32ToBytes(4000) + Bytes({3})},
      {5, own + Bytes({5, 90, 0})},
      {5, own + Bytes({99})},
      {22, Bytes({0})},
      {22, Bytes({1})},
      {22, Bytes({2})},
      {22, Bytes({4})},
      {30, EnterWorldPayload(1234, 5000, "hero", 1001)},
      {37, Bytes({0})},
      {37, Bytes({1})},
      {49, ""},
      {50, Bytes({67}) + Int32ToBytes(99) + Bytes({9}) + "127.0.0.2"},
      {50, Bytes({66})},
      {50, Bytes({69})},
      {50, Bytes({0}) + Int32ToBytes(4000)},
      {50, Bytes({10, 1})},
      {54, Bytes({1})},
      {54, Bytes({2})},
      {137, Bytes({1}) + Int32ToBytes(40)},
      {137, Bytes({2})},
      {142, Bytes({2})},
      {148, Int32ToBytes(7) + Bytes({1})},
      {148, Int32ToBytes(7) + Bytes({0})},
      {151, Bytes({5, 1, 2})},
      {169, Bytes({2})},
      // The sect hero list: sect 23, no edition held (a notice).
      {169, Bytes({9, 23, 0, 0, 0, 1, 0})},
      {255, "abc"},
      {64, testkit::PlayerListPayload(testkit::ScriptedPlayers())},
      {96, testkit::PlayerListPayload(testkit::ScriptedPlayers())},
      {67, testkit::SectListPayload({testkit::ScriptedFoundedSect()})},
      {68, testkit::GuildListPayload({testkit::ScriptedOwnGuild(5000)})},
      {47, testkit::CodeOfficersPayload(19, {10003})},
      {157, Bytes({6, 2, 7, 0, 9, 0})},
      {191, testkit::SectTitlesPayload({{10004, "title"}})},
  };
}

// What the session handlers change: the stage, the session state, the
// server transfer, the message box.
struct SessionState {
  uint8_t currentStage, nextStage;
  int32_t ownId;
  bool connecting, serverEnded, enteringGame, firstPasswordPending, passwordBeforeEntry, referrerDone;
  bool timeCounting, transferPending, useAlternate;
  std::string loginText, roleName1, serverHost;
  uint32_t roleCount, timeCounterUnits;
  int32_t referrerValue, transferKey;
  std::array<uint8_t, 7> sessionBytes, baseAttributes;
  int shownMessages;
  bool operator==(const SessionState&) const = default;
};

SessionState StateOf(const Tqo_StageCtrl& s) {
  SessionState state{};
  state.currentStage = s.CurrentStage;
  state.nextStage = s.NextStage;
  state.ownId = Session->OwnId;
  state.connecting = s.Connecting;
  state.serverEnded = s.ServerEnded;
  state.enteringGame = s.EnteringGame;
  state.firstPasswordPending = s.FirstPasswordPending;
  state.passwordBeforeEntry = s.PasswordBeforeEntry;
  state.referrerDone = s.ReferrerDone;
  state.timeCounting = s.TimeCounting;
  state.transferPending = s.TransferPending;
  state.useAlternate = Commute->UseAlternate;
  state.loginText = s.LoginText;
  state.roleName1 = s.RoleName1;
  state.serverHost = Session->ServerHost;
  state.roleCount = s.RoleCount;
  state.timeCounterUnits = s.TimeCounterUnits;
  state.referrerValue = s.ReferrerValue;
  state.transferKey = Form1->TransferKey;
  state.sessionBytes = s.SessionBytes;
  state.baseAttributes = s.BaseAttributes;
  state.shownMessages = MessageForm->ShownCount;
  return state;
}

}  // namespace

TEST(HandlerRobustness, EveryPrefixOfAValidPayload) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  for (const Sample& s : ValidSamples()) {
    for (size_t n = 0; n <= s.payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "opcode " << int(s.opcode) << ", " << n << " of " << s.payload.size());
      world.EnsureInGame();
      Session->OwnId = 5000;
      uint32_t failedBefore = stage.FailedMessages;
      stage.DispatchMessage(s.opcode, s.payload.substr(0, n));
      if (n == s.payload.size()) {
        EXPECT_EQ(stage.FailedMessages, failedBefore) << "the whole payload must be read";
      }
    }
  }
  EXPECT_GT(stage.FailedMessages, 0u);
}

TEST(HandlerRobustness, RandomPayloadsForEveryOpcode) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  std::mt19937 random(20240309);
  std::uniform_int_distribution<int> length(0, 80), byte(0, 255);
  for (int opcode = 0; opcode <= 255; ++opcode) {
    for (int round = 0; round < 40; ++round) {
      std::string payload(static_cast<size_t>(length(random)), '\0');
      for (char& c : payload) c = static_cast<char>(byte(random));
      world.EnsureInGame();
      Session->OwnId = 5000;
      stage.DispatchMessage(static_cast<uint8_t>(opcode), payload);
    }
  }
  EXPECT_GE(stage.UnknownMessages, 26u * 40u);
}

// A handler decodes its whole payload before it applies any of it: a cut
// message is dropped without changing the session or sending anything.
TEST(HandlerRobustness, ACutMessageChangesNothing) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  uint32_t cut = 0;
  for (const Sample& s : ValidSamples()) {
    for (size_t n = 0; n < s.payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "opcode " << int(s.opcode) << ", " << n << " of " << s.payload.size());
      world.EnsureInGame();
      Session->OwnId = 5000;
      world.TakeQueued();
      SessionState before = StateOf(stage);
      uint32_t failedBefore = stage.FailedMessages;
      stage.DispatchMessage(s.opcode, s.payload.substr(0, n));
      if (stage.FailedMessages == failedBefore) continue;
      ++cut;
      EXPECT_TRUE(StateOf(stage) == before);
      EXPECT_EQ(world.TakeQueued().size(), 0u);
    }
  }
  EXPECT_GT(cut, 100u);
}
