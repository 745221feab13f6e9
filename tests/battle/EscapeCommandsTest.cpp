// The flight request 249 and the game master's request 245 as this client
// sends them: the bytes, the send token of the flight, and the scenes and
// rows from which no flight goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/BattleWorldGlobals.h"
#include "support/CharacterWorld.h"
#include "support/WindowFrame.h"
#include "world/role/Tqo_Role.h"

namespace escape_commands_test {

const std::string kFlight(1, static_cast<char>(249));

class EscapeCommandWorld : public character_test::CharacterWorld {
 protected:
  EscapeCommandWorld() {
    character_test::MakeBattleGlobals();
    Battle(1);
  }
  ~EscapeCommandWorld() override { platform::SetFreeMemoryBytes(0); }
  // The local fighter on row 30, column 40 of a battle of the war kind,
  // with the role's battle flag off.
  TVH_Fight& Battle(uint8_t warKind) {
    if (VH_Fight) VH->LeaveBattle();
    VH->warKind = warKind;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = warKind;
    Human& own = f.sideA[0];
    own.inUse = 1;
    own.fighterId = own.characterId = character_test::kOwnId;
    own.cellY = 30;
    own.cellX = 40;
    Role->BattleFlag = 0;
    SceneCtrl->MapNumber = 1;
    MsgSender->SetSequenceNumber(100);
    BattleCommandCounts = {};
    NoteLog->Notices.clear();
    TakeQueued();
    return f;
  }
  static Human& Own() { return VH_Fight->sideA[0]; }
  static std::vector<std::string> TakeQueued() { return testing_support::TakeQueuedRequests(); }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
};

TEST_F(EscapeCommandWorld, TheFlightIsTheOpcodeAloneAndForgetsTheLastAnswer) {
  VH_Fight->escapeGranted = 1;
  SendBattleCommand(249, 0, 0);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{kFlight});
  EXPECT_EQ(VH_Fight->escapeGranted, 0);
  EXPECT_EQ(MsgSender->GetSequenceNumber(), 100) << "no stamp is taken";
  EXPECT_EQ(BattleCommandCounts.Queued, 1);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(EscapeCommandWorld, TheFlightWaitsForTheTokenWhileTheRoleBattleFlagIsSet) {
  Role->BattleFlag = 1;
  Own().gaugeInterval = 1;
  Own().savedGaugeInterval = 70;
  SendBattleCommand(249, 0, 0);
  EXPECT_TRUE(TakeQueued().empty()) << "no token, no flight";
  EXPECT_EQ(BattleCommandCounts.Withheld, 1);
  EXPECT_EQ(Own().gaugeInterval, 70) << "the interval a grant shortened comes back";
  VH_Fight->escapeGranted = 1;
  Own().sendToken = 1;
  SendBattleCommand(249, 0, 0);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{kFlight});
  EXPECT_EQ(Own().sendToken, 0) << "the flight spends the token";
  EXPECT_EQ(VH_Fight->escapeGranted, 0);
  // Without the flag the token does not matter, and the interval stays.
  Role->BattleFlag = 0;
  Own().gaugeInterval = 1;
  SendBattleCommand(249, 0, 0);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{kFlight});
  EXPECT_EQ(Own().gaugeInterval, 1);
}

TEST_F(EscapeCommandWorld, TheKillArenaScenesSendNoFlightAndKeepTheToken) {
  struct Case {
    uint16_t scene;
    bool sent;
  };
  for (const Case& c : {Case{1750, false}, {1751, false}, {1752, true}, {1749, true}}) {
    Battle(1);
    SceneCtrl->MapNumber = c.scene;
    Role->BattleFlag = 1;
    Own().sendToken = 1;
    Own().gaugeInterval = 1;
    Own().savedGaugeInterval = 55;
    VH_Fight->escapeGranted = 1;
    SendBattleCommand(249, 0, 0);
    EXPECT_EQ(TakeQueued().size(), c.sent ? 1u : 0u) << c.scene;
    EXPECT_EQ(Own().sendToken, c.sent ? 0 : 1) << c.scene;
    EXPECT_EQ(Own().gaugeInterval, 55) << c.scene;
    EXPECT_EQ(VH_Fight->escapeGranted, 0) << c.scene;
    EXPECT_TRUE(Notices().empty()) << c.scene;
  }
}

TEST_F(EscapeCommandWorld, WarKind15LetsTheFlightGoOnlyFromItsFleeRow) {
  struct Case {
    uint8_t warKind;
    int32_t row;
    bool sent;
  };
  for (const Case& c : {Case{15, 93, true}, {15, 92, false}, {15, 94, false}, {14, 92, true}, {16, 30, true}}) {
    Battle(c.warKind);
    Own().cellY = c.row;
    Own().sendToken = 1;
    VH_Fight->escapeGranted = 1;
    SendBattleCommand(249, 0, 0);
    const std::vector<std::string> sent = TakeQueued();
    EXPECT_EQ(sent, c.sent ? std::vector<std::string>{kFlight} : std::vector<std::string>{})
        << int(c.warKind) << " row " << c.row;
    EXPECT_EQ(Notices(), c.sent ? std::vector<std::string>{} : std::vector<std::string>{"此处非逃离点"})
        << int(c.warKind) << " row " << c.row;
    EXPECT_EQ(Own().sendToken, c.sent ? 0 : 1) << "a refused flight leaves the token";
    EXPECT_EQ(VH_Fight->escapeGranted, 0);
  }
}

TEST_F(EscapeCommandWorld, TheFlightIsTheLocalFightersOnly) {
  SendBattleCommand(249, 1, 3);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(BattleCommandCounts.Refused, 1);
}

TEST_F(EscapeCommandWorld, TheGameMastersRequestIsItsSubCodeAloneWithoutTheToken) {
  Role->BattleFlag = 1;
  Own().sendToken = 0;
  SendBattleCommand(245, 1, 0);
  SendBattleCommand(245, 7, 123456);
  const std::vector<std::string> expected = {std::string{static_cast<char>(245), 1}, std::string{static_cast<char>(245), 7}};
  EXPECT_EQ(TakeQueued(), expected);
  EXPECT_EQ(Own().sendToken, 0);
  EXPECT_EQ(BattleCommandCounts.Queued, 2);
}

}  // namespace escape_commands_test
