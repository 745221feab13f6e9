// The headquarters battle "#battle5" over the loopback, as the README's
// client command starts it: war kind 5 on the war map 9606, the own fighter
// of camp 1 just outside the buffer zone. The client does not mark move
// ranges yet, so the test lays a move range's marks around the fighter as
// the marking pass will and runs the zone filter over them: the marks stop
// at the zone line, pointing into the zone tells "无法进入安全区域" once,
// and of two enemy objects only the one outside the safe zone is hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/BattleScript.h"

namespace headquarters_zones_demo {

constexpr int32_t kSafeLine = 148, kBufferLine = 146;  // the last rows outside the zones on map 9606
constexpr uint8_t kMoveCommand = 1, kAttackCommand = 2;
constexpr int32_t kMoveRange = 6;  // from row 142..144 it reaches past the zone line
constexpr uint8_t kEnemyCamp = 2;

class HeadquartersZonesDemo : public ::testing::Test {
 protected:
  void EnterHeadquartersBattle() {
    ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
    demo.Type("#battle5");
    ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->cellOverlayShown; }, 300)) << world.ErrorLog();
  }
  // The move marks of a move range around the own fighter, each filtered
  // as the marking pass filters it.
  std::vector<std::pair<int32_t, int32_t>> MarkMoveRange() {
    TVH_Fight& f = *VH_Fight;
    const Human& own = f.sideA[0];
    std::vector<std::pair<int32_t, int32_t>> marked;
    for (int32_t row = own.cellY - kMoveRange; row <= own.cellY + kMoveRange; ++row)
      for (int32_t col = own.cellX - kMoveRange; col <= own.cellX + kMoveRange; ++col) {
        if (TVH_Fight::GridDistance(col, row, own.cellX, own.cellY) > kMoveRange) continue;
        f.CellAt(row, col)->moveMark = 1;
        TrimMoveMarkByZone(row, col);
        if (f.CellAt(row, col)->moveMark) marked.emplace_back(row, col);
      }
    return marked;
  }
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
};

TEST_F(HeadquartersZonesDemo, TheWarMapsZonesLieBehindTheOwnStartCells) {
  EnterHeadquartersBattle();
  const TVH_Fight& f = *VH_Fight;
  EXPECT_EQ(f.warKind, testkit::BattleScript::kHeadquartersWarKind);
  EXPECT_EQ(f.battleMapId, testkit::kWarMapSample);
  EXPECT_EQ(f.areaSizeMinus1, testkit::kWarMapAreaSide - 1);
  const Human& own = f.sideA[0];
  EXPECT_EQ(own.camp, 1);
  EXPECT_GE(own.cellY, 142);
  EXPECT_LE(own.cellY, 144);
  EXPECT_FALSE(InBufferZone(own.cellY));
  EXPECT_TRUE(InBufferZone(kBufferLine + 1));
  EXPECT_FALSE(InSafeZone(kSafeLine));
  EXPECT_TRUE(InSafeZone(kSafeLine + 1));
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST_F(HeadquartersZonesDemo, MoveMarksStopAtTheBufferZoneAndPointingInsideTellsOnce) {
  EnterHeadquartersBattle();
  TVH_Fight& f = *VH_Fight;
  f.commandUi.pendingCommand = kMoveCommand;
  f.moveNoticeFlag = 0;
  const std::vector<std::pair<int32_t, int32_t>> marked = MarkMoveRange();
  const Human& own = f.sideA[0];
  // Every cell of the range above the zone line keeps its mark, none below.
  int32_t expected = 0;
  for (int32_t row = own.cellY - kMoveRange; row <= kBufferLine; ++row)
    for (int32_t col = own.cellX - kMoveRange; col <= own.cellX + kMoveRange; ++col)
      if (TVH_Fight::GridDistance(col, row, own.cellX, own.cellY) <= kMoveRange) ++expected;
  EXPECT_EQ(static_cast<int32_t>(marked.size()), expected);
  for (const auto& [row, col] : marked) EXPECT_LE(row, kBufferLine) << row << "," << col;
  EXPECT_EQ(f.moveNoticeFlag, 1);

  ASSERT_NE(NoteLog, nullptr);
  const size_t before = NoteLog->SystemMessages.size();
  ShowZoneEntryNotice(kBufferLine + 1, own.cellX);
  ShowZoneEntryNotice(kBufferLine + 1, own.cellX);
  ASSERT_EQ(NoteLog->SystemMessages.size(), before + 1);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "无法进入安全区域");
  EXPECT_EQ(f.moveNoticeFlag, 0);
}

TEST_F(HeadquartersZonesDemo, OnlyTheEnemyObjectOutsideTheSafeZoneIsHit) {
  EnterHeadquartersBattle();
  TVH_Fight& f = *VH_Fight;
  const Human& own = f.sideA[0];
  // Two enemy buildings of one cell each: one anchored in the safe zone.
  const int32_t rows[2] = {own.cellY - 2, kSafeLine + 2};
  f.objectCount = 2;
  for (int32_t i = 0; i < 2; ++i) {
    TBattleObject& o = f.objects[static_cast<size_t>(i)];
    o = TBattleObject{};
    o.inUse = 1;
    o.kind = 45001;
    o.subId = 1;
    o.anchorRow = static_cast<uint16_t>(rows[i]);
    o.anchorCol = own.cellX;
    o.footRows = o.footCols = 1;
    o.ownerCamp = kEnemyCamp;
    f.CellAt(rows[i], own.cellX)->aimMark = 1;
  }
  f.commandUi.pendingCommand = kAttackCommand;
  for (int32_t row : rows) MarkObjectsUnderAttack(row, own.cellX);
  EXPECT_EQ(f.objects[0].attackHit, 1);
  EXPECT_EQ(f.objects[1].attackHit, 0);
  // Another command takes every flag off.
  f.commandUi.pendingCommand = kMoveCommand;
  MarkObjectsUnderAttack(rows[0], own.cellX);
  EXPECT_EQ(f.objects[0].attackHit, 0);
}

}  // namespace headquarters_zones_demo
