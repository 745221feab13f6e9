// The test server's check of the end reports 229 and 230: it unmasks the
// outcome class with the battle's mask and refuses a cut report, a stale
// stamp and a wrong check byte.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "net/RequestChecks.h"
#include "testkit/BattleScript.h"
#include "testkit/TestGameServer.h"

namespace battle_end_report_check_test {

std::string Report(uint8_t opcode, int outcome, uint32_t stamp, int32_t ownId, bool breakCheck = false) {
  std::string r(1, static_cast<char>(opcode));
  r += static_cast<char>(static_cast<uint8_t>(outcome) ^ BattleMasks(ownId, testkit::BattleScript::kSeed).OutcomeMask);
  for (int i = 0; i < 4; ++i) r += static_cast<char>(stamp >> (8 * i));
  uint8_t check = BattleCommandCheck(std::string_view(r), ownId, testkit::BattleScript::kSeed);
  if (breakCheck) check = static_cast<uint8_t>(check + 1);
  r += static_cast<char>(check);
  return r;
}

TEST(BattleEndReportCheck, TheServerUnmasksEveryClassAndRefusesBadReports) {
  testkit::TestGameServer server;
  testkit::BattleScript script;
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  std::vector<int> expected;
  uint32_t stamp = 10;
  for (int outcome = 0; outcome <= 7; ++outcome) {
    EXPECT_TRUE(script.Handle(server, Report(229, outcome, ++stamp, ownId)));
    expected.push_back(outcome);
  }
  for (int outcome = 0; outcome <= 6; ++outcome) {
    EXPECT_TRUE(script.Handle(server, Report(230, outcome, ++stamp, ownId)));
    expected.push_back(outcome);
  }
  EXPECT_EQ(script.EndClasses, expected);
  EXPECT_EQ(script.EndReportsRefused, 0);
  EXPECT_TRUE(script.Handle(server, Report(230, 7, ++stamp, ownId)));    // no such class in 230
  EXPECT_TRUE(script.Handle(server, Report(229, 0, stamp - 5, ownId)));  // a stale stamp
  EXPECT_TRUE(script.Handle(server, Report(229, 0, ++stamp, ownId, true)));
  EXPECT_TRUE(script.Handle(server, Report(229, 0, ++stamp, ownId).substr(0, 6)));
  EXPECT_EQ(script.EndReportsRefused, 4);
  EXPECT_EQ(script.EndClasses.size(), expected.size());
  EXPECT_FALSE(script.Handle(server, std::string(1, static_cast<char>(240))));
  EXPECT_FALSE(script.Handle(server, ""));
}

}  // namespace battle_end_report_check_test
