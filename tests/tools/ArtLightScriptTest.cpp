// The test server's solo creation of a self-made art: [96 04] is recorded
// with its reference art, kind, lights, sound and name; one cut short is a
// fault; the family's other requests are left to the other scripts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "testkit/ArtLightScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace art_light_script_test {

using testkit::Byte;
using testkit::Le16;

struct ArtLightScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }

  testkit::TestGameServer server;
  testkit::ArtLightScript script;
};

TEST_F(ArtLightScriptTest, TheSoloCreationIsRecordedWithItsFields) {
  ASSERT_TRUE(Handle(Byte(0x96) + Byte(0x04) + Le16(1234) + Byte(2) + Byte(5) + Byte(6) + Byte(70) + Byte(144) +
                     Byte(100) + "Sky"));
  ASSERT_TRUE(Handle(Byte(0x96) + Byte(0x04) + Le16(7) + Byte(11) + Byte(1) + Byte(2) + Byte(3) + Byte(4) + Byte(1)));
  ASSERT_EQ(script.Creations.size(), 2u);
  const auto& c = script.Creations[0];
  EXPECT_EQ(c.Reference, 1234);
  EXPECT_EQ(c.Kind, 2);
  EXPECT_EQ(c.Lights, (std::array<uint8_t, 4>{5, 6, 70, 144}));
  EXPECT_EQ(c.Sound, 100);
  EXPECT_EQ(c.Name, "Sky");
  EXPECT_EQ(script.Creations[1].Name, "") << "an empty name is the server's to refuse";
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ArtLightScriptTest, ACutCreationIsAFaultAndOtherRequestsAreNotThisScripts) {
  EXPECT_TRUE(Handle(Byte(0x96) + Byte(0x04) + Le16(1234) + Byte(2) + Byte(5)));
  EXPECT_EQ(server.Faults.size(), 1u);
  EXPECT_TRUE(script.Creations.empty());
  EXPECT_FALSE(Handle(Byte(0x96) + Byte(0x0A)));
  EXPECT_FALSE(Handle(Byte(0x96) + Byte(0x0C) + Le16(1) + Byte(1) + Byte(2) + Byte(3) + Byte(4) + Byte(1)));
  EXPECT_FALSE(Handle(Byte(0x95) + Byte(0x04) + Le16(1234) + Byte(2) + Byte(5) + Byte(6) + Byte(7) + Byte(8) + Byte(9)));
  EXPECT_TRUE(script.Creations.empty());
}

}  // namespace art_light_script_test
