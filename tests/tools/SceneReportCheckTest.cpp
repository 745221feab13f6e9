// The test server's check of the scene reports 217-219: 218's byte sum,
// entry count and check bytes, 217's check byte; a report that fails is
// refused and not logged.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "net/RequestChecks.h"
#include "testkit/BattleScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace scene_report_check_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kSeed = testkit::BattleScript::kSeed;

std::string Check(std::string_view head, int32_t ownId) { return Byte(BattleCommandCheck(head, ownId, kSeed)); }

// A 218 of `count` entries; `breakWhat` 1 spoils the sum, 2 the message
// check, 3 the second entry's check, 4 cuts the last byte, 5 claims one
// entry more.
std::string SideB(int count, int32_t ownId, int breakWhat = 0) {
  std::string entries;
  for (int i = 0; i < count; ++i) {
    std::string e = Le32(static_cast<uint32_t>(100000000 + i * 100000 + 700)) + Byte(2) + Byte(10 + i) + Byte(20 + i);
    e += Byte(BattleCommandCheck(e, ownId, kSeed) + (breakWhat == 3 && i == 1 ? 1 : 0));
    entries += e + Le16(3000 + i);
  }
  const int claimed = count + (breakWhat == 5 ? 1 : 0);
  std::string body = Byte(claimed) + Byte(BattleCommandCheck(std::string{'\xDA', static_cast<char>(claimed)}, ownId, kSeed) +
                                          (breakWhat == 2 ? 1 : 0));
  body += entries;
  uint32_t sum = breakWhat == 1 ? 1 : 0;
  for (char c : body) sum += static_cast<uint8_t>(c);
  std::string r = Byte(218) + Le32(sum) + body;
  if (breakWhat == 4) r.pop_back();
  return r;
}

TEST(SceneReportCheck, TheServerChecksTheSideBReportsSumCountAndCheckBytes) {
  testkit::TestGameServer server;
  testkit::BattleScript script;
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  struct Case {
    int count, breakWhat;
    bool accepted;
  } cases[] = {{3, 0, true}, {0, 0, true}, {3, 1, false}, {3, 2, false}, {3, 3, false}, {3, 4, false}, {3, 5, false}};
  int refused = 0;
  for (const Case& c : cases) {
    script.SceneReports.SideB.clear();
    EXPECT_TRUE(script.Handle(server, SideB(c.count, ownId, c.breakWhat)));
    if (!c.accepted) ++refused;
    EXPECT_EQ(script.SceneReports.Refused, refused) << c.count << " " << c.breakWhat;
    if (!c.accepted) {
      EXPECT_TRUE(script.SceneReports.SideB.empty()) << c.breakWhat;
      continue;
    }
    ASSERT_EQ(script.SceneReports.SideB.size(), static_cast<size_t>(c.count));
    if (c.count) {
      EXPECT_EQ(script.SceneReports.SideB[2].FighterId, 100200700);
      EXPECT_EQ(script.SceneReports.SideB[2].Row, 12);
      EXPECT_EQ(script.SceneReports.SideB[2].Column, 22);
      EXPECT_EQ(script.SceneReports.SideB[2].ObjectSlot, 3002);
    }
  }
  EXPECT_EQ(script.SceneReports.Opcodes, (std::vector<uint8_t>{218, 218}));
}

TEST(SceneReportCheck, TheExitCellsAndTheBackgroundAreLogged) {
  testkit::TestGameServer server;
  testkit::BattleScript script;
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  const std::string head = Byte(217) + Le16(1101);
  EXPECT_TRUE(script.Handle(server, head + Check(head, ownId) + Byte(3) + Byte(1) + Byte(0) + Byte(2)));
  EXPECT_EQ(script.SceneReports.BattleNumber, 1101);
  EXPECT_EQ(script.SceneReports.ExitCells, (std::vector<std::pair<uint8_t, uint8_t>>{{3, 1}, {0, 2}}));
  EXPECT_TRUE(script.Handle(server, head + Byte(BattleCommandCheck(head, ownId, kSeed) + 1)));  // a wrong check
  EXPECT_TRUE(script.Handle(server, head + Check(head, ownId) + Byte(3)));  // half a pair
  EXPECT_TRUE(script.Handle(server, Byte(219) + Byte(4)));
  EXPECT_TRUE(script.Handle(server, Byte(219)));  // cut
  EXPECT_EQ(script.SceneReports.Background, 4);
  EXPECT_EQ(script.SceneReports.Refused, 3);
  EXPECT_EQ(script.SceneReports.Opcodes, (std::vector<uint8_t>{217, 219}));
  EXPECT_FALSE(script.Handle(server, Byte(226)));
}

}  // namespace scene_report_check_test
