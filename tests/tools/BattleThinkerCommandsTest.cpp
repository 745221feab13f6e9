// The test server's side of the thinker's commands: a monster's action 215
// is relayed when its id names a fighter of the battle, and when aimed at
// the own fighter's cell it takes 10 % of the own fighter's hit points but
// never the last one; a monster's step 212 must name a side-B slot; the
// automatic code of the own standing command brings the stand-in once.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "net/RequestChecks.h"
#include "testkit/BattleCompanion.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattleStrikes.h"
#include "testkit/LittleEndian.h"
#include "testkit/StepRelay.h"
#include "testkit/TestGameServer.h"

namespace battle_thinker_commands_test {

using testkit::Byte;
using testkit::DemoBattleFighters;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kSeed = 5;
constexpr int32_t kWolf = 100000000 + 50031, kBoar = 100100000 + 50032;
constexpr uint8_t kOwnRow = 5, kOwnColumn = 5;

class BattleThinkerCommandsTest : public ::testing::Test {
 protected:
  BattleThinkerCommandsTest() : ownId(static_cast<int32_t>(server.CharacterId)) {
    strikes.Start({{ownId, 1, kOwnRow, kOwnColumn, 0, 280}, {kWolf, 2, 5, 9, 0, 120}, {kBoar, 2, 6, 9, 0, 150}});
    strikes.OwnCell(kOwnRow, kOwnColumn);
  }
  std::string Checked(const std::string& head) {
    return head + Byte(BattleCommandCheck(std::string_view(head), ownId, kSeed));
  }
  // A 215 of `actor` aimed at (aimRow, aimColumn), its action cell the same.
  std::string Action(int32_t actor, uint8_t aimRow, uint8_t aimColumn, uint32_t stamp) {
    const std::string fields = Le32(static_cast<uint32_t>(actor)) + Byte(2) + Byte(0) + Le32(390201) + Byte(0) +
                               Byte(aimRow) + Byte(aimColumn) + Byte(aimRow) + Byte(aimColumn) + Byte(6) + Le16(0) +
                               Le16(0) + Byte(0);
    return Checked(Byte(215) + fields + Le32(stamp) + Le16(0));
  }

  testkit::TestGameServer server;
  testkit::BattleStrikes strikes;
  const int32_t ownId;
};

TEST_F(BattleThinkerCommandsTest, AMonstersBlowAtTheOwnCellTakesATenthButNeverTheLastPoint) {
  ASSERT_TRUE(strikes.Take(server, Action(kWolf, kOwnRow, kOwnColumn, 10), ownId, kSeed));
  EXPECT_EQ(strikes.ActionsRelayed, 1);
  EXPECT_EQ(strikes.HitPoints(ownId), 252);
  // The relayed action went out first, then the hit points.
  EXPECT_EQ(strikes.LastOpcode, 216);
  EXPECT_EQ(strikes.LastPayload, Byte(0) + Le32(static_cast<uint32_t>(ownId)) + Le32(252));
  ASSERT_EQ(strikes.Actions.size(), 1u);
  const testkit::BattleStrikes::TAction& a = strikes.Actions[0];
  EXPECT_EQ(a.actor, kWolf);
  EXPECT_EQ(a.state, 2);
  EXPECT_EQ(a.move, 390201);
  EXPECT_EQ(a.aimRow, kOwnRow);
  EXPECT_EQ(a.aimColumn, kOwnColumn);
  EXPECT_TRUE(a.struckOwn);

  // Aimed elsewhere: relayed, nobody hurt.
  ASSERT_TRUE(strikes.Take(server, Action(kBoar, 6, 6, 11), ownId, kSeed));
  EXPECT_EQ(strikes.LastOpcode, 215);
  EXPECT_EQ(strikes.HitPoints(ownId), 252);
  EXPECT_FALSE(strikes.Actions.back().struckOwn);

  // Ten more blows: 28 each, down to 1 and no further.
  uint32_t stamp = 12;
  for (int blow = 0; blow < 10; ++blow)
    ASSERT_TRUE(strikes.Take(server, Action(kBoar, kOwnRow, kOwnColumn, stamp++), ownId, kSeed));
  EXPECT_EQ(strikes.HitPoints(ownId), 1);
  EXPECT_FALSE(strikes.Actions.back().struckOwn);
  EXPECT_EQ(strikes.Refused, 0);

  // The own fighter's own action at its own cell hurts nobody.
  ASSERT_TRUE(strikes.Take(server, Action(ownId, kOwnRow, kOwnColumn, stamp++), ownId, kSeed));
  EXPECT_EQ(strikes.HitPoints(ownId), 1);
  EXPECT_EQ(strikes.LastOpcode, 215);
}

TEST_F(BattleThinkerCommandsTest, AMonstersHitFrameTakesNothingMoreFromTheOwnFighter) {
  const TBattleMasks masks = BattleMasks(ownId, kSeed);
  const std::string head = Byte(223) + Le32(static_cast<uint32_t>(kWolf) ^ masks.IdMask) + Byte(2 ^ masks.CountMask) +
                           Le32(static_cast<uint32_t>(ownId) ^ masks.IdMask) +
                           Le32(static_cast<uint32_t>(kBoar) ^ masks.IdMask);
  ASSERT_TRUE(strikes.Take(server, Checked(head + Le32(20)), ownId, kSeed));
  EXPECT_EQ(strikes.HitPoints(ownId), 280);
  EXPECT_EQ(strikes.HitPoints(kBoar), 105);
  EXPECT_EQ(strikes.LastPayload, Byte(0) + Le32(kBoar) + Le32(105));
}

TEST_F(BattleThinkerCommandsTest, AnActionUnderAnIdThatIsNoFighterOfTheBattleIsRefused) {
  struct Case {
    const char* what;
    int32_t actor;
  } cases[] = {
      {"an NPC id the battle does not hold", DemoBattleFighters::NpcFighterId(7, 50031)},
      {"an NPC id past side B's last slot", DemoBattleFighters::NpcFighterId(250, 50031)},
      {"another player's id", 10003},
  };
  uint32_t stamp = 30;
  int refused = 0;
  for (const Case& c : cases) {
    strikes.LastOpcode = 0;
    ASSERT_TRUE(strikes.Take(server, Action(c.actor, kOwnRow, kOwnColumn, stamp++), ownId, kSeed)) << c.what;
    EXPECT_EQ(strikes.Refused, ++refused) << c.what;
    EXPECT_EQ(strikes.LastOpcode, 0) << c.what;
  }
  EXPECT_EQ(strikes.ActionsRelayed, 0);
  EXPECT_EQ(strikes.HitPoints(ownId), 280);
  // A fighter that joined is known.
  strikes.Join(DemoBattleFighters::NpcFighterId(7, 50031), 120);
  ASSERT_TRUE(strikes.Take(server, Action(DemoBattleFighters::NpcFighterId(7, 50031), 1, 1, stamp++), ownId, kSeed));
  EXPECT_EQ(strikes.ActionsRelayed, 1);
}

TEST_F(BattleThinkerCommandsTest, AMonsterStepMustNameASideBSlotAndTheRelayedStepsAreLogged) {
  testkit::StepRelay relay;
  const auto step = [&](int32_t id, uint8_t row, uint8_t column) {
    const std::string head = Byte(212) + Le32(static_cast<uint32_t>(id)) + Byte(row) + Byte(column);
    return Checked(head) + Le32(0x01020304);
  };
  EXPECT_TRUE(relay.Take(server, step(kBoar, 8, 9), ownId, kSeed));
  EXPECT_TRUE(relay.Take(server, step(DemoBattleFighters::NpcFighterId(250, 50031), 8, 9), ownId, kSeed));
  EXPECT_TRUE(relay.Take(server, step(ownId, 8, 9), ownId, kSeed));
  EXPECT_EQ(relay.Relayed, 1);
  EXPECT_EQ(relay.Refused, 2);
  const std::string own = Byte(211) + Byte(4) + Byte(5);
  EXPECT_TRUE(relay.Take(server, Checked(own) + Le32(0), ownId, kSeed));
  ASSERT_EQ(relay.Log.size(), 2u);
  EXPECT_EQ(relay.Log[0].opcode, 212);
  EXPECT_EQ(relay.Log[0].id, kBoar);
  EXPECT_EQ(relay.Log[0].row, 8);
  EXPECT_EQ(relay.Log[0].column, 9);
  EXPECT_EQ(relay.Log[1].opcode, 211);
  EXPECT_EQ(relay.Log[1].id, ownId);
  EXPECT_EQ(relay.Log[1].row, 4);
  EXPECT_EQ(relay.Log[1].column, 5);
}

TEST_F(BattleThinkerCommandsTest, TheOwnAutomaticStandingBringsTheStandInOnceInAnArmedBattle) {
  const auto standing = [&](int32_t id, uint8_t code, uint32_t stamp) {
    return Checked(Byte(222) + Le32(static_cast<uint32_t>(id)) + Byte(code) + Le32(stamp));
  };
  ASSERT_TRUE(strikes.Take(server, standing(kWolf, 9, 50), ownId, kSeed));
  ASSERT_TRUE(strikes.Take(server, standing(ownId, 11, 51), ownId, kSeed));
  ASSERT_EQ(strikes.Standings.size(), 2u);
  EXPECT_EQ(strikes.Standings[0].id, kWolf);
  EXPECT_EQ(strikes.Standings[0].code, 9);
  EXPECT_EQ(strikes.Standings[1].id, ownId);
  EXPECT_EQ(strikes.Standings[1].code, 11);

  testkit::BattleCompanion companion;
  EXPECT_FALSE(companion.Take(Byte(226))) << "no stand-in yet";
  companion.Start(false);
  EXPECT_FALSE(companion.Standing(server, ownId, 11, ownId, kOwnRow, kOwnColumn)) << "an ordinary battle";
  companion.Start(true);
  struct Case {
    const char* what;
    int32_t id;
    uint8_t code;
    bool sent;
  } cases[] = {
      {"a monster's rest", kWolf, 11, false},
      {"the own rest", ownId, 9, false},
      {"the own automatic mode", ownId, 11, true},
      {"automatic mode again", ownId, 11, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(companion.Standing(server, c.id, c.code, ownId, kOwnRow, kOwnColumn), c.sent) << c.what;
  EXPECT_EQ(companion.Arrivals, 1);
  EXPECT_EQ(companion.LastArrival, Le32(static_cast<uint32_t>(DemoBattleFighters::NpcFighterId(3, 38179))) + Byte(1) +
                                       Byte(kOwnRow) + Byte(kOwnColumn) + Byte(2) + Byte(30) + Byte(4) +
                                       Le32(static_cast<uint32_t>(ownId)) + Le32(280));
  EXPECT_FALSE(companion.Armed());
  EXPECT_TRUE(companion.Sent());
  EXPECT_EQ(testkit::BattleCompanion::Id(), DemoBattleFighters::NpcFighterId(3, 38179));

  EXPECT_TRUE(companion.Take(Byte(226)));
  EXPECT_FALSE(companion.Take(Byte(226) + Byte(0)));
  EXPECT_FALSE(companion.Take(Byte(222)));
  EXPECT_EQ(companion.Nudges, 1);
}

}  // namespace battle_thinker_commands_test
