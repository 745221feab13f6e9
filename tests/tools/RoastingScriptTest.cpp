// The test server's roasting demo: "#barefire" lights the own fire without
// a grill; the grill placing, the roasting request and a roast are answered
// (the roasted item coming back five seconds after its first step), the
// window's close counted, the own node's permit list answered; a request of
// these shapes of another length is a fault; other requests are left to the
// other scripts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/RoastingScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace roasting_script_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Script = testkit::RoastingScript;
using Frames = std::vector<std::pair<uint8_t, std::string>>;

constexpr int32_t kFire = 10001;

struct RoastingScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }
  Frames Take() {
    Frames out = std::move(script.Sent);
    script.Sent.clear();
    return out;
  }
  static std::string Roast(uint16_t item, uint16_t extra, uint8_t key) {
    return Byte(0x98) + Byte(0x14) + Le32(kFire) + Le16(item) + Le16(extra) + Byte(key);
  }
  testkit::TestGameServer server;
  Script script;
};

TEST_F(RoastingScriptTest, TheBareFireReplacesTheOwnFireWithOneWithoutAGrill) {
  server.CharacterId = 10001;
  server.EnterX = 1000;
  server.EnterY = 2000;
  ASSERT_TRUE(script.Command(server, "#barefire"));
  EXPECT_EQ(Take(), (Frames{{184, Byte(25) + Le32(10001)}, {184, Byte(21) + Le32(10001) + Le16(1080) + Le16(2060)}}));
  EXPECT_TRUE(script.Command(server, "#barefire now"));
  EXPECT_EQ(server.Faults.size(), 1u);
  EXPECT_FALSE(script.Command(server, "#campfire"));
  EXPECT_TRUE(Take().empty());
}

TEST_F(RoastingScriptTest, TheGrillAndTheRoastingRequestAreAnswered) {
  ASSERT_TRUE(Handle(Byte(0x98) + Byte(0x11) + Le32(kFire)));
  ASSERT_TRUE(Handle(Byte(0x98) + Byte(0x12) + Le32(kFire)));
  ASSERT_TRUE(Handle(Byte(0x98) + Byte(0x15) + Le32(kFire) + Le16(44052)));
  ASSERT_TRUE(Handle(Byte(0x98) + Byte(0x13)));
  ASSERT_EQ(script.TakeOuts.size(), 1u);
  EXPECT_EQ(script.TakeOuts[0].fire, kFire);
  EXPECT_EQ(script.TakeOuts[0].item, 44052);
  EXPECT_EQ(script.GrillsPlaced, std::vector<int32_t>{kFire});
  EXPECT_EQ(script.RoastingAsked, std::vector<int32_t>{kFire});
  EXPECT_EQ(script.Closes, 1);
  EXPECT_EQ(Take(), (Frames{{184, Byte(22) + Le32(kFire)},
                            {184, Byte(26) + Le16(testkit::kRoastingDemoChicken) + Le16(testkit::kRoastingDemoPig)}}));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(RoastingScriptTest, ARoastGoesOnTheGrillAndComesBackFiveSecondsAfterItsFirstStep) {
  ASSERT_TRUE(Handle(Roast(44051, 2, 200)));
  ASSERT_EQ(script.Roasts.size(), 1u);
  EXPECT_EQ(script.Roasts[0].fire, kFire);
  const std::string piece = Le16(44051) + Le16(2) + Byte(200);
  EXPECT_EQ(Take(), (Frames{{184, Byte(29) + piece}, {184, Byte(27) + Le16(44051)}}));
  script.Step(server, 100000);  // its clock starts
  script.Step(server, 104999);
  EXPECT_TRUE(Take().empty());
  ASSERT_TRUE(Handle(Roast(44052, 0, 7)));
  Take();
  script.Step(server, 105000);
  EXPECT_EQ(Take(), (Frames{{184, Byte(28) + Le16(44051)}, {184, Byte(30) + piece}}));
  EXPECT_EQ(script.Returned, std::vector<uint16_t>{44051});
  // The second one started at 105000.
  script.Step(server, 109999);
  EXPECT_TRUE(Take().empty());
  script.Step(server, 110000);
  EXPECT_EQ(Take().size(), 2u);
  script.Step(server, 200000);
  EXPECT_TRUE(Take().empty());
}

TEST_F(RoastingScriptTest, TheOwnNodesPermitListIsAnswered) {
  ASSERT_TRUE(Handle(Byte(0xA0) + Byte(0x07) + Le16(Script::kPermitNode)));
  ASSERT_TRUE(Handle(Byte(0xA0) + Byte(0x07) + Le16(601)));
  EXPECT_EQ(script.PermitQueries, (std::vector<uint16_t>{Script::kPermitNode, 601}));
  EXPECT_EQ(Take(), (Frames{{189, Byte(9) + Le16(Script::kPermitNode) + Le32(Script::kPermittedWorker)}}));
}

TEST_F(RoastingScriptTest, RequestsOfAnotherLengthAreFaultsAndOthersAreLeft) {
  const std::string wrong[] = {Byte(0x98) + Byte(0x11) + Le16(1), Byte(0x98) + Byte(0x12),
                               Byte(0x98) + Byte(0x13) + Byte(0), Roast(1, 2, 3).substr(0, 10),
                               Byte(0xA0) + Byte(0x07) + Byte(1), Byte(0x98) + Byte(0x15) + Le32(kFire)};
  for (const std::string& r : wrong) EXPECT_TRUE(Handle(r));
  EXPECT_EQ(server.Faults.size(), 6u);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(script.GrillsPlaced.empty());
  EXPECT_TRUE(script.Roasts.empty());
  EXPECT_EQ(script.Closes, 0);
  EXPECT_FALSE(Handle(Byte(0x98) + Byte(0x10) + Le16(1) + Le16(2)));
  EXPECT_FALSE(Handle(Byte(0x98) + Byte(0x16) + Le32(kFire) + Le16(1)));
  EXPECT_FALSE(Handle(Byte(0xA0) + Byte(0x04)));
  EXPECT_FALSE(Handle(Byte(0x98)));
}

}  // namespace roasting_script_test
