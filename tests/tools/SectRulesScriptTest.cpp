// The test server's record of the sect rules, punishment and duty
// requests: each request's entries recorded, a request its entries do not
// fill, a number outside its range or a duty request of another length a
// fault; other requests are left to the other scripts.
#include <gtest/gtest.h>

#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/SectRulesScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace sect_rules_script_test {

using testkit::Byte;
using testkit::Le32;

struct SectRulesScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }
  testkit::TestGameServer server;
  testkit::SectRulesScript script;
};

TEST_F(SectRulesScriptTest, EachRequestIsRecordedWithItsEntries) {
  ASSERT_TRUE(Handle(Byte(0xA1) + Byte(2) + Byte(3) + Byte(2) + "ab" + Byte(15) + Byte(0)));
  ASSERT_EQ(script.RuleChanges.size(), 1u);
  ASSERT_EQ(script.RuleChanges[0].size(), 2u);
  EXPECT_EQ(script.RuleChanges[0][0].number, 3);
  EXPECT_EQ(script.RuleChanges[0][0].text, "ab");
  EXPECT_EQ(script.RuleChanges[0][1].text, "");
  ASSERT_TRUE(Handle(Byte(0xA1) + Byte(3) + Byte(5) + Byte(1) + Le32(static_cast<uint32_t>(-50)) + Le32(200) + Byte(2) +
                     Byte(30)));
  ASSERT_EQ(script.RowSets.size(), 1u);
  EXPECT_EQ(script.RowSets[0][0].row, 5);
  EXPECT_EQ(script.RowSets[0][0].low, -50);
  EXPECT_EQ(script.RowSets[0][0].high, 200);
  EXPECT_EQ(script.RowSets[0][0].minutes, 30);
  ASSERT_TRUE(Handle(Byte(0xA1) + Byte(4) + Byte(2)));
  EXPECT_EQ(script.ClearedRows, std::vector<uint8_t>{2});
  std::string ids;
  for (uint32_t i = 1; i <= 8; ++i) ids += Le32(i * 100);
  ASSERT_TRUE(Handle(Byte(0xA1) + Byte(7) + ids));
  ASSERT_EQ(script.Duties.size(), 1u);
  EXPECT_EQ(script.Duties[0][7], 800);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(SectRulesScriptTest, MalformedRequestsAreFaultsAndOthersAreLeft) {
  const std::string bad[] = {
      Byte(0xA1) + Byte(2),                               // no rule
      Byte(0xA1) + Byte(2) + Byte(3) + Byte(5) + "ab",    // cut text
      Byte(0xA1) + Byte(2) + Byte(16) + Byte(0),          // rule 16
      Byte(0xA1) + Byte(3) + Byte(1) + Byte(1),           // cut row
      Byte(0xA1) + Byte(3) + Byte(6) + std::string(11, '\0'),  // row 6
      Byte(0xA1) + Byte(4),
      Byte(0xA1) + Byte(4) + Byte(0),
      Byte(0xA1) + Byte(7) + Le32(1),
  };
  for (const std::string& b : bad) EXPECT_TRUE(Handle(b));
  EXPECT_EQ(server.Faults.size(), std::size(bad));
  EXPECT_TRUE(script.RuleChanges.empty());
  EXPECT_TRUE(script.RowSets.empty());
  EXPECT_TRUE(script.ClearedRows.empty());
  EXPECT_TRUE(script.Duties.empty());
  EXPECT_FALSE(Handle(Byte(0xA1) + Byte(8)));
  EXPECT_FALSE(Handle(Byte(0xA2) + Byte(2) + Byte(1) + Byte(0)));
}

}  // namespace sect_rules_script_test
