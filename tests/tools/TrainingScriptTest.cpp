// The test server's training and study answers: a training request starts
// the progress that follows every three seconds for a bounded count and
// restarts with the next request; a study request lowers the study points
// and raises the art's level; the missing-arts report is recorded; the
// record's sample payload is one held and one lost art; requests of the
// wrong length are left to the other scripts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "testkit/TrainingScript.h"

namespace training_script_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Script = testkit::TrainingScript;

testkit::ClientRequest Request(const std::string& bytes) { return testkit::ReadRequestOf(bytes); }

std::string Train(uint16_t skill, uint16_t item = 0) {
  return Byte(0x63) + Le16(skill) + Byte(5) + Le32(1) + Byte(0) + Le16(item);
}

TEST(TrainingScriptTest, ProgressFollowsEveryThreeSecondsForABoundedCountAndRestarts) {
  testkit::TestGameServer server;
  Script script;
  script.Step(server, 0);
  EXPECT_EQ(script.ProgressSent, 0) << "no training yet";
  ASSERT_TRUE(script.Handle(server, Request(Train(1201, 30700))));
  EXPECT_EQ(script.Trained, std::vector<uint16_t>{1201});
  EXPECT_EQ(script.TrainedItems, std::vector<uint16_t>{30700});
  script.Step(server, 1000);  // the first step only sets the clock
  script.Step(server, 3999);
  EXPECT_EQ(script.ProgressSent, 0);
  script.Step(server, 4000);
  EXPECT_EQ(script.ProgressSent, 1);
  for (int64_t t = 7000; t < 7000 + 100 * Script::kProgressMs; t += Script::kProgressMs) script.Step(server, t);
  EXPECT_EQ(script.ProgressSent, Script::kProgressCount);
  ASSERT_TRUE(script.Handle(server, Request(Train(1202))));
  script.Step(server, 500000);
  script.Step(server, 503000);
  EXPECT_EQ(script.ProgressSent, Script::kProgressCount + 1);
}

TEST(TrainingScriptTest, AStudyRequestSpendsThePointsAndRaisesTheLevel) {
  testkit::TestGameServer server;
  Script script;
  script.Levels[1202] = 12;
  script.StudyPoints = 5;
  const std::string study = Byte(0x5E) + Le16(20006) + Le16(1202) + Le16(3) + Le32(7) + Byte(0);
  ASSERT_TRUE(script.Handle(server, Request(study)));
  EXPECT_EQ(script.Levels[1202], 15);
  EXPECT_EQ(script.StudyPoints, 2);
  EXPECT_EQ(script.Studied, std::vector<std::string>{study.substr(1)});
  // More points than are left: none remain; a new art starts from level 0
  // plus the points.
  ASSERT_TRUE(script.Handle(server, Request(Byte(0x5E) + Le16(20006) + Le16(1701) + Le16(4) + Le32(8) + Byte(0))));
  EXPECT_EQ(script.StudyPoints, 0);
  EXPECT_EQ(script.Levels[1701], Script::kStudyBaseLevel - 1 + 4);
}

TEST(TrainingScriptTest, TheMissingArtsReportIsRecordedAndOtherRequestsAreLeft) {
  testkit::TestGameServer server;
  Script script;
  ASSERT_TRUE(script.Handle(server, Request(Byte(0x98) + Byte(0xB5) + Le16(1022) + Le16(2709))));
  EXPECT_EQ(script.Missing, (std::vector<std::vector<uint16_t>>{{1022, 2709}}));
  EXPECT_FALSE(script.Handle(server, Request(Byte(0x98) + Byte(0xAA))));
  EXPECT_FALSE(script.Handle(server, Request(Train(1201).substr(0, 9))));
  EXPECT_FALSE(script.Handle(server, Request(Byte(0x5E) + Le16(1))));
  EXPECT_TRUE(script.Trained.empty());
  EXPECT_TRUE(script.Command(server, "#record"));
  EXPECT_FALSE(script.Command(server, "#records"));
}

TEST(TrainingScriptTest, TheRecordHoldsOneHeldAndOneLostArt) {
  const std::string p = Script::RecordPayload();
  ASSERT_EQ(p.size(), 8u);
  const TPayloadReader r(p);
  EXPECT_EQ(r.Word(0), Script::kRecordedHeld);
  EXPECT_EQ(r.Word(2), Script::kRecordedHeldLevel);
  EXPECT_EQ(r.Word(4), Script::kRecordedLost);
  EXPECT_EQ(r.Word(6), Script::kRecordedLostLevel);
}

}  // namespace training_script_test
