// The test server's furnaces: the compositions and time-up reports are
// taken and recorded, the refining start counted and its finish's three
// materials recorded; a request of these shapes of another length is a
// fault; other requests are left to the other scripts. The demo's recipe
// record names the treasure and its one ingredient.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/TPayloadReader.h"
#include "testkit/FurnaceScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace furnace_script_test {

using testkit::Byte;
using testkit::Le16;
using Script = testkit::FurnaceScript;

struct FurnaceScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }
  testkit::TestGameServer server;
  Script script;
};

TEST_F(FurnaceScriptTest, CompositionsAndTimeUpsAreRecorded) {
  ASSERT_TRUE(Handle(Byte(0xA0) + Byte(0x1D) + Le16(7)));
  ASSERT_TRUE(Handle(Byte(0xA0) + Byte(0x1E)));
  ASSERT_TRUE(Handle(Byte(0xA0) + Byte(0x1D) + Le16(9)));
  EXPECT_EQ(script.Compositions, (std::vector<uint16_t>{7, 9}));
  EXPECT_EQ(script.TimeUps, 1);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(FurnaceScriptTest, TheRefiningRequestsAreRecorded) {
  ASSERT_TRUE(Handle(Byte(0x9E) + Byte(0x4D)));
  ASSERT_TRUE(Handle(Byte(0x9E) + Byte(0x4E) + Le16(36035) + Le16(36055) + Le16(0)));
  EXPECT_EQ(script.RefineStarts, 1);
  ASSERT_EQ(script.Refines.size(), 1u);
  EXPECT_EQ(script.Refines[0], (std::array<uint16_t, 3>{36035, 36055, 0}));
}

TEST_F(FurnaceScriptTest, RequestsOfAnotherLengthAreFaults) {
  const std::string wrong[] = {Byte(0xA0) + Byte(0x1D) + Byte(7), Byte(0xA0) + Byte(0x1E) + Byte(0),
                               Byte(0x9E) + Byte(0x4D) + Byte(1), Byte(0x9E) + Byte(0x4E) + Le16(36035)};
  for (const std::string& r : wrong) EXPECT_TRUE(Handle(r));
  EXPECT_EQ(server.Faults.size(), 4u);
  EXPECT_TRUE(script.Compositions.empty());
  EXPECT_EQ(script.TimeUps, 0);
  EXPECT_EQ(script.RefineStarts, 0);
  EXPECT_TRUE(script.Refines.empty());
}

TEST_F(FurnaceScriptTest, OtherRequestsAreLeft) {
  EXPECT_FALSE(Handle(Byte(0xA0) + Byte(0x04)));
  EXPECT_FALSE(Handle(Byte(0x9E) + Byte(0x4F)));
  EXPECT_FALSE(Handle(Byte(0x1D) + Byte(0xA0)));
  EXPECT_TRUE(server.Faults.empty());
}

TEST(FurnaceDemoRecipe, TheRecordNamesTheTreasureAndItsIngredient) {
  const std::string record = testkit::FurnaceDemoRecipeFile();
  ASSERT_EQ(record.size(), 55u);
  const TPayloadReader r(record);
  EXPECT_EQ(r.Word(0), testkit::kFurnaceDemoProduct);
  EXPECT_EQ(r.Word(2), testkit::kFurnaceDemoIngredient);
  EXPECT_EQ(r.Int32(4), 1);
  EXPECT_EQ(r.Word(8), 0);
}

}  // namespace furnace_script_test
