// The test server's world map: the three marks [7A] is answered with, the
// locate result of "#locate", and a malformed [7A] reported as a fault.
#include <gtest/gtest.h>

#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/MapScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace map_script_test {

using Script = testkit::MapScript;
using testkit::Le16;
using testkit::Le32;

TEST(MapScriptTest, MarksLocateAndFaults) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_EQ(Script::MarksPayload(), Le16(1000) + Le16(1000) + Le16(2000) + Le16(9601) + Le16(0) + Le16(0) +
                                        Le16(30001) + Le16(0) + Le16(0));
  EXPECT_EQ(Script::LocatePayload(), std::string(1, '\x11') + Le32(10003) + Le16(2000) + Le32(1000) + Le32(2000));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string(1, '\x7A'))));
  EXPECT_EQ(script.MarkRequests, 1);
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(std::string(1, '\x7B'))));
  EXPECT_TRUE(script.Command(server, "#locate"));
  EXPECT_FALSE(script.Command(server, "#locate 2"));
  EXPECT_EQ(script.Locates, 1);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string("\x7A\x01", 2))));
  EXPECT_EQ(script.MarkRequests, 1);
  EXPECT_EQ(server.Faults.size(), 1u);
}

}  // namespace map_script_test
