// The test server's sect features and records: the answers' payloads, the
// spent points and changed records kept, requests that do not parse as
// faults, and other requests left to the other scripts.
#include <gtest/gtest.h>

#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/SectRecordsScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace sect_records_script_test {

using testkit::Byte;
using testkit::Le16;
using Script = testkit::SectRecordsScript;

struct SectRecordsScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }
  testkit::TestGameServer server;
  Script script;
};

TEST_F(SectRecordsScriptTest, TheAnswersCarryTheFeaturesAndTheFifteenRecords) {
  const std::string features = script.FeaturePayload();
  ASSERT_EQ(features.size(), 21u);
  EXPECT_EQ(features[0], static_cast<char>(Script::kFreePoints));
  EXPECT_EQ(features.substr(1, 2), Le16(static_cast<uint16_t>(-50)));
  const std::string records = script.RecordsPayload();
  ASSERT_EQ(records.size(), 15u * 117u);
  const std::string first = Script::RecordText(Script::kFirstRecordTitle, Script::kFirstRecordContent);
  EXPECT_EQ(static_cast<uint8_t>(records[0]), first.size());
  EXPECT_EQ(records.substr(1, first.size()), first);
  EXPECT_EQ(records[117], '\0');
  EXPECT_TRUE(Handle(Byte(0xA1) + Byte(22)));
  EXPECT_TRUE(Handle(Byte(0xA1) + Byte(24)));
  EXPECT_EQ(script.FeatureAsks, 1);
  EXPECT_EQ(script.RecordAsks, 1);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(SectRecordsScriptTest, SpentPointsAndChangedRecordsAreKept) {
  std::string points = Byte(0xA1) + Byte(20) + Byte(1);
  for (int i = 0; i < 10; ++i) points += Le16(static_cast<uint16_t>(i - 5));
  ASSERT_TRUE(Handle(points));
  EXPECT_EQ(script.FeatureRequests, (std::vector<std::string>{points}));
  EXPECT_EQ(script.FreePoints, 1);
  EXPECT_EQ(script.Features[0], -5);
  EXPECT_EQ(script.Features[9], 4);
  const std::string text = Script::RecordText("t", "c");
  const std::string changed = Byte(0xA1) + Byte(25) + Byte(3) + Byte(static_cast<int>(text.size())) + text + Byte(1) + Byte(0);
  ASSERT_TRUE(Handle(changed));
  EXPECT_EQ(script.RecordRequests, (std::vector<std::string>{changed}));
  EXPECT_EQ(script.Records[0], "");
  EXPECT_EQ(script.Records[2], text);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(SectRecordsScriptTest, RequestsThatDoNotParseAreFaultsAndChangeNothing) {
  const std::string wrong[] = {
      Byte(0xA1) + Byte(22) + Byte(0),
      Byte(0xA1) + Byte(24) + Byte(0),
      Byte(0xA1) + Byte(20) + Byte(1) + Le16(3),
      Byte(0xA1) + Byte(25),
      Byte(0xA1) + Byte(25) + Byte(2) + Byte(5) + "abc",
      Byte(0xA1) + Byte(25) + Byte(16) + Byte(1) + "a",
      Byte(0xA1) + Byte(25) + Byte(2) + Byte(1) + "a" + Byte(3),
  };
  for (const std::string& r : wrong) EXPECT_TRUE(Handle(r));
  EXPECT_EQ(server.Faults.size(), 7u);
  EXPECT_TRUE(script.FeatureRequests.empty());
  EXPECT_TRUE(script.RecordRequests.empty());
  EXPECT_EQ(script.Records[1], "");
  EXPECT_EQ(script.FreePoints, Script::kFreePoints);
}

TEST_F(SectRecordsScriptTest, OtherRequestsAreLeft) {
  EXPECT_FALSE(Handle(Byte(0xA1) + Byte(8)));
  EXPECT_FALSE(Handle(Byte(0xA1) + Byte(2) + Byte(1) + Byte(1) + "a"));
  EXPECT_FALSE(Handle(Byte(0xA0) + Byte(22)));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace sect_records_script_test
