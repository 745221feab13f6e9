// The test server's contest lists: the storage box's payload, its
// withdrawals counted down and answered, and the malformed or impossible
// ones faults; the flag messages load whole sets.
#include <gtest/gtest.h>

#include <string>

#include "testkit/ContestListScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace contest_list_script_test {

using Script = testkit::ContestListScript;
using testkit::Byte;
using testkit::Le16;

std::string Withdrawal(uint16_t item, const std::string& quantity) {
  return Byte(Script::kFamily) + Byte(Script::kWithdraw) + Byte(Script::kLargeBox) + Le16(item) + Le16(0) + Byte(0) +
         quantity;
}

TEST(ContestListScriptTest, TheBoxPayloadHoldsItsRecords) {
  const std::string p = Script::BoxPayload(Script::DemoBox());
  ASSERT_EQ(p.size(), 2 + 3 * 7u);
  EXPECT_EQ(p.substr(0, 2), Byte(Script::kBoxContents) + Byte(Script::kLargeBox));
  EXPECT_EQ(p.substr(2, 2), Le16(testkit::kStorageDemoSilk));
}

TEST(ContestListScriptTest, WithdrawalsCountTheBoxDownAndBadOnesAreFaults) {
  testkit::TestGameServer server;
  Script script;
  script.Box = Script::DemoBox();
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(Byte(Script::kFamily) + Byte(0x77))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Withdrawal(testkit::kStorageDemoStone, Le16(3)))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Withdrawal(testkit::kStorageDemoStone, Byte(1)))));
  EXPECT_EQ(script.Box[2].Count, 4);
  EXPECT_EQ(script.Withdrawals.size(), 2u);
  EXPECT_TRUE(server.Faults.empty());
  script.Handle(server, testkit::ReadRequestOf(Withdrawal(testkit::kStorageDemoStone, Le16(5))));  // only 4 left
  script.Handle(server, testkit::ReadRequestOf(Withdrawal(1, Le16(1))));                          // not in the box
  script.Handle(server, testkit::ReadRequestOf(Withdrawal(testkit::kStorageDemoStone, Le16(1) + "x")));
  EXPECT_EQ(server.Faults.size(), 3u);
  EXPECT_EQ(script.Box[2].Count, 4);
  EXPECT_EQ(script.Withdrawals.size(), 2u);
}

TEST(ContestListScriptTest, TheFlagMessagesCarryWholeLoads) {
  const auto flags = Script::FlagPayloads();
  ASSERT_EQ(flags.size(), 5u);
  const size_t loads[] = {5, 15, 800, 50, 8};
  for (size_t i = 0; i < flags.size(); ++i) {
    EXPECT_EQ(static_cast<uint8_t>(flags[i][0]), Script::kPrizeAndFlags);
    EXPECT_EQ(flags[i].size(), 2 + loads[i]) << i;
  }
}

}  // namespace contest_list_script_test
