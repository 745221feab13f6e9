// The standing command 222 as this client sends it: the layout byte for
// byte, the send token of the local fighter's command, and the thinker's
// command for a side-B fighter with the kinds that never send it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "net/RequestChecks.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "support/BattleWorldGlobals.h"
#include "support/CharacterWorld.h"
#include "support/WindowFrame.h"
#include "testkit/LittleEndian.h"
#include "world/role/Tqo_Role.h"

namespace standing_command_test {

using character_test::kOwnId;
using testkit::Le32;
std::string B(int v) { return testkit::Byte(v); }

constexpr int32_t kSeed = 77;
int32_t NpcId(int32_t slot, int32_t kind) { return 100000000 + slot * 100000 + kind; }

class StandingCommandWorld : public character_test::CharacterWorld {
 protected:
  StandingCommandWorld() {
    character_test::MakeBattleGlobals();
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 1;
    f.battleSeed = kSeed;
    Human& own = f.sideA[0];
    own.inUse = 1;
    own.fighterId = own.characterId = kOwnId;
    Role->BattleFlag = 0;
    MsgSender->SetSequenceNumber(100);
    BattleCommandCounts = {};
    TakeQueued();
  }
  ~StandingCommandWorld() override { platform::SetFreeMemoryBytes(0); }
  TVH_Fight& Fight() { return *VH_Fight; }
  Human& Own() { return Fight().sideA[0]; }
  Human& PutB(int32_t slot, int32_t kind, uint8_t standing) {
    Human& h = Fight().sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = NpcId(slot, kind);
    h.characterId = kind;
    h.actionSubState = standing;
    return h;
  }
  static std::vector<std::string> TakeQueued() { return testing_support::TakeQueuedRequests(); }
  // The command that should go for `id` standing with `standing`, with the
  // stamp the sequence counter gave last.
  static std::string Expected(int32_t id, uint8_t standing) {
    const std::string head = B(222) + Le32(static_cast<uint32_t>(id)) + B(standing) +
                             Le32(static_cast<uint32_t>(MsgSender->GetSequenceNumber()));
    return head + B(BattleCommandCheck(head, kOwnId, kSeed));
  }
};

TEST_F(StandingCommandWorld, TheLocalCommandIsIdStandingStampAndCheckByte) {
  Own().actionSubState = 6;
  SendBattleCommand(222, 0, 0);
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 11u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 222);
  EXPECT_EQ(sent[0].substr(1, 4), Le32(kOwnId));
  EXPECT_EQ(static_cast<uint8_t>(sent[0][5]), 6);
  const int32_t stamp = BytesToInt32OrZero(sent[0].substr(6, 4));
  EXPECT_GT(stamp, 100) << "the stamp comes from the sequence counter";
  EXPECT_LE(stamp, 105);
  EXPECT_EQ(stamp, MsgSender->GetSequenceNumber());
  EXPECT_EQ(sent[0], Expected(kOwnId, 6));
  EXPECT_EQ(BattleCommandCounts.Queued, 1);
}

TEST_F(StandingCommandWorld, TheLocalCommandWaitsForTheTokenWhileTheRoleBattleFlagIsSet) {
  struct Case {
    uint8_t flag, token;
    bool sent;
  };
  for (const Case& c : {Case{1, 0, false}, {1, 1, true}, {0, 0, true}, {0, 1, true}}) {
    Role->BattleFlag = c.flag;
    Own().sendToken = c.token;
    Own().actionSubState = 4;
    SendBattleCommand(222, 0, 0);
    const std::vector<std::string> sent = TakeQueued();
    EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << int(c.flag) << int(c.token);
    if (c.sent && !sent.empty()) {
      EXPECT_EQ(sent[0], Expected(kOwnId, 4));
    }
    EXPECT_EQ(Own().sendToken, 0) << "the token is spent either way";
  }
  EXPECT_EQ(BattleCommandCounts.Withheld, 1);
}

TEST_F(StandingCommandWorld, TheFirstLocalCommandAfterTheTokenRestoresTheGaugeInterval) {
  Role->BattleFlag = 1;
  Own().sendToken = 1;
  Own().gaugeInterval = 1;
  Own().savedGaugeInterval = 60;
  SendBattleCommand(222, 0, 0);
  EXPECT_EQ(TakeQueued().size(), 1u);
  EXPECT_EQ(Own().gaugeInterval, 60);
  // Without the token the interval comes back as well, and nothing goes.
  Own().gaugeInterval = 1;
  SendBattleCommand(222, 0, 0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Own().gaugeInterval, 60);
}

TEST_F(StandingCommandWorld, TheThinkersCommandNamesTheSideBFighterAndIgnoresTheToken) {
  PutB(5, 40001, 3);
  Role->BattleFlag = 1;
  Own().sendToken = 0;
  SendBattleCommand(222, 1, 5);
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Expected(NpcId(5, 40001), 3));
  EXPECT_EQ(BattleCommandCounts.Withheld, 0);
  Own().sendToken = 1;
  SendBattleCommand(222, 1, 5);
  EXPECT_EQ(TakeQueued().size(), 1u);
  EXPECT_EQ(Own().sendToken, 1) << "the thinker's command leaves the local fighter's token";
}

TEST_F(StandingCommandWorld, TheThinkerSendsNothingForTheQuietKinds) {
  struct Case {
    uint8_t warKind;
    int32_t kind;
    uint8_t standing;
    bool sent;
  };
  const Case cases[] = {
      {1, 60885, 2, false}, {1, 60882, 2, false}, {1, 60891, 2, false}, {1, 60881, 2, true},
      {1, 60892, 2, true},  {14, 60885, 9, false}, {14, 58120, 9, false}, {14, 58120, 8, true},
      {13, 58120, 9, true}, {14, 58121, 9, true},
  };
  for (const Case& c : cases) {
    Fight().warKind = c.warKind;
    PutB(7, c.kind, c.standing);
    SendBattleCommand(222, 1, 7);
    const std::vector<std::string> sent = TakeQueued();
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << int(c.warKind) << " " << c.kind << " " << int(c.standing);
    if (c.sent) {
      EXPECT_EQ(sent[0], Expected(NpcId(7, c.kind), c.standing));
    }
  }
  EXPECT_EQ(BattleCommandCounts.Suppressed, 5);
}

TEST_F(StandingCommandWorld, ABadSlotAnEmptySlotOrAnotherSubCodeSendsNothing) {
  SendBattleCommand(222, 1, 250);
  SendBattleCommand(222, 1, -1);
  SendBattleCommand(222, 1, 9);  // no fighter there
  SendBattleCommand(222, 2, 0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(BattleCommandCounts.Refused, 4);
}

}  // namespace standing_command_test
