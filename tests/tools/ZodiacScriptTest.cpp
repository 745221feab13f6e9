// The test server's zodiac and inner-pill block: the choice and the pill
// requests printed and recorded, malformed ones faults, and the draw
// command's argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/TestGameServer.h"

namespace zodiac_script_test {

using Script = testkit::SmallServiceScript;

bool Handle(Script& script, testkit::TestGameServer& server, const std::string& bytes) {
  return script.Handle(server, testkit::ReadRequestOf(bytes));
}

TEST(ZodiacScriptTest, TheChoiceAndThePillRequestsArePrintedAndKept) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(Handle(script, server, std::string("\x31\xC0\x01\x03", 4)));
  EXPECT_TRUE(Handle(script, server, std::string("\x31\xC0\x01\x00", 4)));
  EXPECT_EQ(script.ZodiacChoices, (std::vector<uint8_t>{3, 0}));
  EXPECT_TRUE(Handle(script, server, "\x31\xAF\x02"));
  EXPECT_TRUE(Handle(script, server, "\x31\xAF\x03" + testkit::Le16(150)));
  EXPECT_TRUE(Handle(script, server, "\x31\xAF\x08" + testkit::Le16(37534)));
  EXPECT_TRUE(Handle(script, server, "\x31\xAF\x05"));
  ASSERT_EQ(script.PillRequests.size(), 4u);
  EXPECT_EQ(script.PillRequests[1], "\x03" + testkit::Le16(150));
  EXPECT_EQ(script.Printed, (std::vector<std::string>{"[31 C0 01] 03", "[31 C0 01] 00", "[31 AF 02]",
                                                      "[31 AF 03] 96 00", "[31 AF 08] 9E 92", "[31 AF 05]"}));
  EXPECT_TRUE(server.Faults.empty());
}

TEST(ZodiacScriptTest, OtherRequestsAreNotTheBlocksAndMalformedOnesAreFaults) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_FALSE(Handle(script, server, std::string("\x31\xC0\x02\x01", 4)));
  EXPECT_FALSE(Handle(script, server, "\x31\xAF\x07"));
  EXPECT_FALSE(Handle(script, server, "\x31\xAF"));
  EXPECT_TRUE(script.Printed.empty());
  EXPECT_TRUE(Handle(script, server, "\x31\xC0\x01"));
  EXPECT_TRUE(Handle(script, server, "\x31\xAF\x03\x01"));
  EXPECT_TRUE(Handle(script, server, "\x31\xAF\x05\x01"));
  EXPECT_EQ(server.Faults.size(), 3u);
  EXPECT_TRUE(script.ZodiacChoices.empty());
  EXPECT_TRUE(script.PillRequests.empty());
}

TEST(ZodiacScriptTest, TheZodiacCommandNeedsOneNumber) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_FALSE(script.Command(server, "zodiac 3"));
  EXPECT_TRUE(script.Command(server, "#zodiac 3"));
  EXPECT_TRUE(script.Command(server, "#zodiac 13")) << "sent as it is: the client drops it";
  EXPECT_TRUE(server.Faults.empty());
  for (const char* wrong : {"#zodiac", "#zodiac -1", "#zodiac 256", "#zodiac 1 2", "#zodiac x"})
    EXPECT_TRUE(script.Command(server, wrong)) << wrong;
  EXPECT_EQ(server.Faults.size(), 5u);
}

}  // namespace zodiac_script_test
