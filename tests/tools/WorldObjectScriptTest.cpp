// The test server's world objects: every command's frame byte for byte
// (the records' widths and order as the client reads them), the
// sandcastle's timed progress and finish, and the commands' arguments.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldObjectScript.h"

namespace world_object_script_test {

using Script = testkit::WorldObjectScript;
using testkit::Byte;

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// The server of the demo: the own character 10001 arrives on map 1000 at
// (1100, 1000).
struct WorldObjectScriptTest : ::testing::Test {
  WorldObjectScriptTest() {
    server.MapNumber = 1000;
    server.EnterX = 1100;
    server.EnterY = 1000;
  }
  // The one frame the command sent.
  std::pair<uint8_t, std::string> SentBy(const std::string& command) {
    const size_t before = script.Sent.size();
    EXPECT_TRUE(script.Command(server, command)) << command;
    EXPECT_EQ(script.Sent.size(), before + 1) << command;
    return script.Sent.size() == before + 1 ? script.Sent.back() : std::pair<uint8_t, std::string>{};
  }

  testkit::TestGameServer server;
  Script script;
};

TEST_F(WorldObjectScriptTest, EachCommandSendsItsRecordsByteForByte) {
  struct Case {
    const char* command;
    uint8_t opcode;
    std::string payload;
  };
  const std::vector<Case> cases{
      // Sub 20: (id, x, y, grill, fire) twice: the own fire at (1180, 1060)
      // with the chicken over the big fire, 10003's at (1390, 1040) without
      // a grill, medium.
      {"#campfire", 184,
       Bytes({20, 0x11, 0x27, 0, 0, 0x9C, 0x04, 0x24, 0x04, 4, 0, 0x13, 0x27, 0, 0, 0x6E, 0x05, 0x10, 0x04, 0, 1})},
      // Sub 162: id = the map number, (880, 960), value 1.
      {"#wishtree", 184, Bytes({162, 0xE8, 0x03, 0x70, 0x03, 0xC0, 0x03, 1, 0})},
      {"#wishtree 300", 184, Bytes({162, 0xE8, 0x03, 0x70, 0x03, 0xC0, 0x03, 0x2C, 0x01})},
      {"#wishtree 0", 184, Bytes({162, 0xE8, 0x03, 0x70, 0x03, 0xC0, 0x03, 0, 0})},
      // Sub 163: 10003, then the text's bytes as they came.
      {"#wish \xC4\xE3\xBA\xC3 a", 184, Bytes({163, 0x13, 0x27, 0, 0, 0xC4, 0xE3, 0xBA, 0xC3, ' ', 'a'})},
      // Sub 92: 10004's castle of design 2 at (1260, 1210).
      {"#sandcastle", 184, Bytes({92, 0x14, 0x27, 0, 0, 0xEC, 0x04, 0xBA, 0x04, 2})},
      // 189/2: (item, owner, node, x, y, add) four times: wood 59301 of
      // 10003 at (770, 1260), ore 59034 of the own character at (1400,
      // 1230), fish 59501 at (980, 1330), farm 59601 at (1220, 1330).
      {"#nodes", 189,
       Bytes({2,    0xA5, 0xE7, 0x13, 0x27, 0, 0, 0x59, 0x02, 0x02, 0x03, 0xEC, 0x04, 1,
              0x9A, 0xE6, 0x11, 0x27, 0,    0, 0x5A, 0x02, 0x78, 0x05, 0xCE, 0x04, 1,
              0x6D, 0xE8, 0x13, 0x27, 0,    0, 0x5B, 0x02, 0xD4, 0x03, 0x32, 0x05, 1,
              0xD1, 0xE8, 0x13, 0x27, 0,    0, 0x5C, 0x02, 0xC4, 0x04, 0x32, 0x05, 1})},
      // 189/46: owner 10002, x 760, y 1000 (32-bit, the walker's first
      // point), look 1, state 0, three goods (display byte, item), two
      // counted lines, the counted title.
      {"#stall", 189,
       Bytes({46, 0x12, 0x27, 0, 0, 0xF8, 0x02, 0, 0, 0xE8, 0x03, 0, 0, 1, 0, 3, 1, 0xE9, 0x03, 2, 0xB1, 0x04, 3, 0x79,
              0x05, 2}) +
           Byte(18) + "物美价廉，欢迎选购" + Byte(16) + "刀剑衣物样样都有" + Byte(14) + "李逍遥的杂货摊"},
      {"#unstall", 189, Bytes({47, 0x12, 0x27, 0, 0})},
  };
  for (const Case& c : cases) {
    const auto [opcode, payload] = SentBy(c.command);
    EXPECT_EQ(opcode, c.opcode) << c.command;
    EXPECT_EQ(payload, c.payload) << c.command;
  }
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(WorldObjectScriptTest, TheOwnObjectsFollowTheArrivalPointAndTheOwnId) {
  server.EnterX = 500;
  server.EnterY = 400;
  server.CharacterId = 0x01020304;
  server.MapNumber = 1303;
  const std::string fires = SentBy("#campfire").second;
  ASSERT_EQ(fires.size(), 21u);
  EXPECT_EQ(fires.substr(1, 8), testkit::Le32(0x01020304) + testkit::Le16(580) + testkit::Le16(460));
  EXPECT_EQ(fires.substr(11, 8), Bytes({0x13, 0x27, 0, 0, 0x6E, 0x05, 0x10, 0x04})) << "beside 10003 wherever";
  EXPECT_EQ(SentBy("#wishtree").second.substr(1, 6), testkit::Le16(1303) + testkit::Le16(280) + testkit::Le16(360));
  const std::string nodes = SentBy("#nodes").second;
  ASSERT_EQ(nodes.size(), 1u + 4 * 13);
  EXPECT_EQ(nodes.substr(1 + 13 + 2, 4), testkit::Le32(0x01020304)) << "the ore node is the own";
  EXPECT_EQ(nodes.substr(1 + 13 + 8, 4), testkit::Le16(800) + testkit::Le16(630));
}

TEST_F(WorldObjectScriptTest, TheSandcastleRisesOneStepASecondThenIsFinished) {
  SentBy("#sandcastle");
  script.Step(server, 50000);  // the castle's clock starts
  script.Step(server, 50999);
  EXPECT_EQ(script.Sent.size(), 1u);
  script.Step(server, 51000);
  ASSERT_EQ(script.Sent.size(), 2u);
  EXPECT_EQ(script.Sent[1], std::make_pair(uint8_t{184}, Bytes({91, 0x14, 0x27, 0, 0, 35})));
  // A late step sends everything due, in order.
  script.Step(server, 55000);
  ASSERT_EQ(script.Sent.size(), 6u);
  const std::vector<int> progress{55, 75, 90, 100};
  for (size_t i = 0; i < progress.size(); ++i)
    EXPECT_EQ(script.Sent[2 + i].second, Bytes({91, 0x14, 0x27, 0, 0, progress[i]}));
  script.Step(server, 55999);
  EXPECT_EQ(script.Sent.size(), 6u);
  script.Step(server, 56000);
  ASSERT_EQ(script.Sent.size(), 7u);
  // Sub 95: the builder and the organisation's total 300 (32-bit).
  EXPECT_EQ(script.Sent[6], std::make_pair(uint8_t{184}, Bytes({95, 0x14, 0x27, 0, 0, 0x2C, 0x01, 0, 0})));
  EXPECT_EQ(script.SandcastleStep, -1);
  script.Step(server, 90000);
  EXPECT_EQ(script.Sent.size(), 7u) << "nothing after the finish";
  // A second castle starts from the beginning on its own clock.
  SentBy("#sandcastle");
  script.Step(server, 100000);
  script.Step(server, 100500);
  EXPECT_EQ(script.Sent.size(), 8u);
  script.Step(server, 101000);
  EXPECT_EQ(script.Sent.back().second, Bytes({91, 0x14, 0x27, 0, 0, 35}));
}

TEST_F(WorldObjectScriptTest, StepsWithoutACastleSendNothing) {
  script.Step(server, 0);
  script.Step(server, 100000);
  EXPECT_TRUE(script.Sent.empty());
}

TEST_F(WorldObjectScriptTest, WrongArgumentsAreFaultsAndOtherTextsNotTheScripts) {
  for (const char* other : {"#campfires", "campfire", "#wishing 1", "#stalls", "#node", "wish a", ""})
    EXPECT_FALSE(script.Command(server, other)) << other;
  EXPECT_TRUE(server.Faults.empty());
  const std::vector<const char*> wrong{"#campfire 1", "#nodes now", "#stall 10003", "#unstall x",  "#sandcastle 3",
                                       "#wish",       "#wish ",     "#wishtree 65536", "#wishtree -1", "#wishtree 1 2",
                                       "#wishtree a", "#wishtree 1a"};
  for (const char* command : wrong) EXPECT_TRUE(script.Command(server, command)) << command;
  EXPECT_EQ(server.Faults.size(), wrong.size());
  EXPECT_TRUE(script.Sent.empty());
  EXPECT_EQ(script.SandcastleStep, -1);
}

}  // namespace world_object_script_test
