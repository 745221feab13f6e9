// The test server's side of the actions: a checked 215 goes back with its
// first 16 bytes; a checked 216 or 223 is unmasked and answered with the
// struck fighters' new hit points, 30 % of the maximum lower each time; a
// cut command, a wrong check byte or an old stamp is refused unanswered.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "net/RequestChecks.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattleStrikes.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace battle_strikes_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kSeed = 5;
constexpr int32_t kWolf = 100000000 + 50031, kBoar = 100100000 + 50032;
constexpr int32_t kAlly = 10003;

class BattleStrikesTest : public ::testing::Test {
 protected:
  BattleStrikesTest() : ownId(static_cast<int32_t>(server.CharacterId)), masks(BattleMasks(ownId, kSeed)) {
    strikes.Start({{ownId, 1, 5, 5, 0, 280}, {kAlly, 1, 6, 5, 0, 400}, {kWolf, 2, 5, 9, 0, 120}, {kBoar, 2, 6, 9, 0, 150}});
  }
  std::string Checked(const std::string& head, bool breakCheck = false) {
    const uint8_t check = BattleCommandCheck(std::string_view(head), ownId, kSeed);
    return head + Byte(breakCheck ? check + 1 : check);
  }
  // Opcode, masked actor, masked count, masked ids, stamp, check byte.
  std::string Strike(uint8_t opcode, int32_t actor, const std::vector<int32_t>& targets, uint32_t stamp) {
    std::string head = Byte(opcode) + Le32(static_cast<uint32_t>(actor) ^ masks.IdMask) +
                       Byte(static_cast<uint8_t>(targets.size()) ^ masks.CountMask);
    for (int32_t id : targets) head += Le32(static_cast<uint32_t>(id) ^ masks.IdMask);
    return Checked(head + Le32(stamp));
  }
  // The 28 bytes of an action after the opcode, with their stamp.
  std::string Action(uint32_t stamp, bool breakCheck = false) {
    std::string fields = Le32(static_cast<uint32_t>(ownId)) + Byte(2) + Byte(2) + Le32(801201) + Byte(1) + Byte(5) +
                         Byte(9) + Byte(5) + Byte(9) + Byte(2) + Le16(0) + Le16(0) + Byte(0);
    return Checked(Byte(215) + fields + Le32(stamp) + Le16(7), breakCheck);
  }

  testkit::TestGameServer server;
  testkit::BattleStrikes strikes;
  const int32_t ownId;
  const TBattleMasks masks;
};

TEST_F(BattleStrikesTest, ACheckedActionGoesBackWithItsFirstSixteenBytes) {
  const std::string action = Action(10);
  ASSERT_TRUE(strikes.Take(server, action, ownId, kSeed));
  EXPECT_EQ(strikes.ActionsRelayed, 1);
  EXPECT_EQ(strikes.LastOpcode, 215);
  EXPECT_EQ(strikes.LastPayload, action.substr(1, 16));

  struct Case {
    const char* what;
    std::string request;
  } refused[] = {
      {"wrong check byte", Action(11, true)},
      {"old stamp", Action(10)},
      {"cut", Action(12).substr(0, 28)},
      {"a byte too many", Action(13) + Byte(0)},
  };
  int count = 0;
  for (const Case& c : refused) {
    EXPECT_TRUE(strikes.Take(server, c.request, ownId, kSeed)) << c.what;
    EXPECT_EQ(strikes.Refused, ++count) << c.what;
    EXPECT_EQ(strikes.ActionsRelayed, 1) << c.what;
  }
}

TEST_F(BattleStrikesTest, EveryStrikeIsUnmaskedAndAnsweredWithTheTargetsNewHitPoints) {
  ASSERT_TRUE(strikes.Take(server, Strike(216, ownId, {kWolf, kBoar}, 20), ownId, kSeed));
  ASSERT_EQ(strikes.Strikes.size(), 1u);
  EXPECT_EQ(strikes.Strikes[0].opcode, 216);
  EXPECT_EQ(strikes.Strikes[0].actor, ownId);
  EXPECT_EQ(strikes.Strikes[0].targets, (std::vector<int32_t>{kWolf, kBoar}));
  // 30 % of 120 and of 150.
  EXPECT_EQ(strikes.LastOpcode, 216);
  EXPECT_EQ(strikes.LastPayload, Byte(0) + Le32(kWolf) + Le32(84) + Le32(kBoar) + Le32(105));

  // The further hit frames strike too, down to 0; a fallen fighter and an
  // unknown id are not reported, and a strike with nothing to report is
  // not answered.
  uint32_t stamp = 21;
  for (int32_t expected : {48, 12, 0}) {
    ASSERT_TRUE(strikes.Take(server, Strike(223, ownId, {kWolf}, stamp++), ownId, kSeed));
    EXPECT_EQ(strikes.LastPayload, Byte(0) + Le32(kWolf) + Le32(static_cast<uint32_t>(expected)));
  }
  EXPECT_EQ(strikes.HitPoints(kWolf), 0);
  strikes.LastOpcode = 0;
  ASSERT_TRUE(strikes.Take(server, Strike(216, ownId, {kWolf, 4242}, stamp++), ownId, kSeed));
  EXPECT_EQ(strikes.LastOpcode, 0);
  ASSERT_TRUE(strikes.Take(server, Strike(216, ownId, {}, stamp++), ownId, kSeed));
  EXPECT_EQ(strikes.LastOpcode, 0);
  EXPECT_EQ(strikes.HitPoints(kAlly), 400);
  EXPECT_EQ(strikes.HitPoints(4242), -1);
  EXPECT_EQ(strikes.Refused, 0);
}

TEST_F(BattleStrikesTest, AStrikeWhoseCountDoesNotFitOrWhoseCheckIsWrongIsRefused) {
  std::string wrongCount = Strike(216, ownId, {kWolf}, 30);
  wrongCount[5] = static_cast<char>(wrongCount[5] ^ 1);
  std::string wrongCheck = Strike(216, ownId, {kWolf}, 31);
  wrongCheck.back() = static_cast<char>(wrongCheck.back() + 1);
  const std::string first = Strike(223, ownId, {kWolf}, 32);
  const std::string cut = Byte(216) + Le32(0);
  for (const std::string& r : {wrongCount, wrongCheck, cut}) EXPECT_TRUE(strikes.Take(server, r, ownId, kSeed));
  EXPECT_EQ(strikes.Refused, 3);
  ASSERT_TRUE(strikes.Take(server, first, ownId, kSeed));
  ASSERT_TRUE(strikes.Take(server, first, ownId, kSeed));  // the same stamp again
  EXPECT_EQ(strikes.Refused, 4);
  EXPECT_EQ(strikes.HitPoints(kWolf), 84);
}

TEST_F(BattleStrikesTest, TheStandingCommandIsCheckedAndCounted) {
  const std::string head = Byte(222) + Le32(static_cast<uint32_t>(ownId)) + Byte(9) + Le32(40);
  EXPECT_TRUE(strikes.Take(server, Checked(head), ownId, kSeed));
  EXPECT_EQ(strikes.StandingCommands, 1);
  EXPECT_TRUE(strikes.Take(server, Checked(Byte(222) + Le32(1) + Byte(9) + Le32(41), true), ownId, kSeed));
  EXPECT_EQ(strikes.Refused, 1);
  EXPECT_FALSE(strikes.Take(server, Byte(226), ownId, kSeed));
}

}  // namespace battle_strikes_test
