// The headquarters battle "#battle5" over the loopback, as the README's
// client command starts it: war kind 5 on the war map 9606, the own fighter
// defending in camp 2 from its fixed start inside the safe zone. The test
// lays a diamond of move marks around the fighter, whatever the field's
// reach costs, and runs the marking pass's zone filter and the notices over
// them; the headquarters items of the war map's zone slot
// stand as battle objects with their footprints, and the trap springs for
// the own fighter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH_Fight.h"
#include "scene/TZil_KDraw.h"
#include "session/TNoteLog.h"
#include "support/ZoneRecords.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/BattleScript.h"

namespace headquarters_zones_demo {

constexpr int32_t kSafeLine = 148, kBufferLine = 146;  // the last rows outside the zones on map 9606
constexpr int32_t kFixedStartRow = 162, kFixedStartColumn = 105;  // camp 2's start on map 9606
constexpr uint8_t kMoveCommand = 1, kAttackCommand = 2;
constexpr int32_t kMoveRange = 6;
constexpr uint8_t kAttackerCamp = testkit::HeadquartersBattleFighters::kAttackerCamp;

class HeadquartersZonesDemo : public ::testing::Test {
 protected:
  void EnterHeadquartersBattle() {
    ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
    // The war map's zone slot; the battle's object set-up makes it the
    // current item list before the fighters set the battle up.
    ASSERT_NE(Zil_KDraw, nullptr);
    testing_support::PutZoneRecords(testkit::SampleHeadquartersItems(), testkit::kWarMapZoneSlot);
    demo.Type("#battle5");
    ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->cellOverlayShown; }, 300)) << world.ErrorLog();
  }
  // The move marks of a move range around the own fighter, each filtered
  // as the marking pass filters it; answers the cells that keep their mark.
  std::vector<std::pair<int32_t, int32_t>> MarkMoveRange() {
    TVH_Fight& f = *VH_Fight;
    const Human& own = f.sideA[0];
    std::vector<std::pair<int32_t, int32_t>> marked;
    for (int32_t row = own.cellY - kMoveRange; row <= own.cellY + kMoveRange; ++row)
      for (int32_t col = own.cellX - kMoveRange; col <= own.cellX + kMoveRange; ++col) {
        TBattleCell* cell = f.CellAt(row, col);
        cell->moveMark = 0;
        if (TVH_Fight::GridDistance(col, row, own.cellX, own.cellY) > kMoveRange) continue;
        cell->moveMark = 1;
        TrimMoveMarkByZone(row, col);
        if (cell->moveMark) marked.emplace_back(row, col);
      }
    return marked;
  }
  size_t Notices() const { return NoteLog ? NoteLog->SystemMessages.size() : 0; }
  std::string LastNotice() const { return NoteLog && !NoteLog->SystemMessages.empty() ? NoteLog->SystemMessages.back().Text : ""; }
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
};

TEST_F(HeadquartersZonesDemo, TheDefenderStartsInsideTheWarMapsSafeZone) {
  EnterHeadquartersBattle();
  const TVH_Fight& f = *VH_Fight;
  EXPECT_EQ(f.warKind, testkit::BattleScript::kHeadquartersWarKind);
  EXPECT_EQ(f.battleMapId, testkit::kWarMapSample);
  EXPECT_EQ(f.areaSizeMinus1, testkit::kWarMapAreaSide - 1);
  const Human& own = f.sideA[0];
  EXPECT_EQ(own.camp, testkit::HeadquartersBattleFighters::kOwnCamp);
  EXPECT_EQ(own.cellY, kFixedStartRow);
  EXPECT_EQ(own.cellX, kFixedStartColumn);
  EXPECT_TRUE(InSafeZone(own.cellY));
  EXPECT_TRUE(InBufferZone(kBufferLine + 1));
  EXPECT_FALSE(InBufferZone(kBufferLine));
  EXPECT_FALSE(InSafeZone(kSafeLine));
  EXPECT_TRUE(InSafeZone(kSafeLine + 1));
  // The attackers start on the war map's row 93.
  EXPECT_EQ(f.sideB[0].cellY, 93);
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST_F(HeadquartersZonesDemo, LeavingTheSafeZoneIsToldAndItsRowsCannotBeEnteredAgain) {
  EnterHeadquartersBattle();
  TVH_Fight& f = *VH_Fight;
  Human& own = f.sideA[0];
  f.commandUi.pendingCommand = kMoveCommand;
  // On the zone's last rows: nothing is trimmed, and pointing past the line
  // says the fighter leaves the protection.
  own.cellY = kSafeLine + 2;
  f.moveNoticeFlag = 0;
  const size_t inside = MarkMoveRange().size();
  EXPECT_EQ(inside, static_cast<size_t>(2 * kMoveRange * (kMoveRange + 1) + 1));
  EXPECT_EQ(f.moveNoticeFlag, 0);
  const size_t before = Notices();
  ShowZoneEntryNotice(kBufferLine, own.cellX);
  ASSERT_EQ(Notices(), before + 1);
  EXPECT_EQ(LastNotice(), "你已离开安全区域,将不再受到保护");

  // Once out, the safe zone's rows lose their marks, and pointing into the
  // zone says so once.
  own.cellY = kBufferLine;
  for (const auto& [row, col] : MarkMoveRange()) EXPECT_LE(row, kSafeLine) << row << "," << col;
  EXPECT_EQ(f.CellAt(kSafeLine, own.cellX)->moveMark, 1);
  EXPECT_EQ(f.CellAt(kSafeLine + 1, own.cellX)->moveMark, 0);
  EXPECT_EQ(f.moveNoticeFlag, 1);
  const size_t out = Notices();
  ShowZoneEntryNotice(kSafeLine + 2, own.cellX);
  ShowZoneEntryNotice(kSafeLine + 2, own.cellX);
  ASSERT_EQ(Notices(), out + 1);
  EXPECT_EQ(LastNotice(), "无法进入安全区域");
  EXPECT_EQ(f.moveNoticeFlag, 0);
}

TEST_F(HeadquartersZonesDemo, TheHeadquartersItemsStandAsBattleObjects) {
  EnterHeadquartersBattle();
  TVH_Fight& f = *VH_Fight;
  ASSERT_EQ(f.objectCount, 3);
  EXPECT_EQ(f.standingTowerCount, 1);
  const TBattleObject& gate = f.objects[0];
  const TBattleObject& tower = f.objects[1];
  EXPECT_EQ(gate.kind, 45019);
  EXPECT_EQ(tower.kind, 45025);
  EXPECT_EQ(f.objects[2].kind, 46001);
  EXPECT_EQ(gate.reachDepth, 10);
  EXPECT_EQ(tower.reachDepth, 19);
  // The headquarters is camp 1's: its gate (rows 156..158, columns
  // 105..108) and tower (rows 153..154, columns 100..101) block the
  // defender with cost 30; the trap's cell stays walkable.
  for (int32_t row = 156; row <= 158; ++row)
    for (int32_t col = 105; col <= 108; ++col) EXPECT_EQ(f.TerrainAt(row, col)->obstacle, 30) << row << "," << col;
  for (int32_t row = 153; row <= 154; ++row)
    for (int32_t col = 100; col <= 101; ++col) EXPECT_EQ(f.TerrainAt(row, col)->obstacle, 30) << row << "," << col;
  EXPECT_EQ(f.TerrainAt(160, 105)->obstacle, 1);
}

TEST_F(HeadquartersZonesDemo, TheTrapSpringsForTheDefenderOnTheThinker) {
  EnterHeadquartersBattle();
  TVH_Fight& f = *VH_Fight;
  ASSERT_EQ(f.objectCount, 3);
  ASSERT_EQ(f.isThinker, 1);
  // The attackers' own trap does not spring for them.
  TriggerTrapsAt(160, 105, kAttackerCamp);
  EXPECT_EQ(f.objects[2].animState, 0);
  TriggerTrapsAt(160, 105, f.sideA[0].camp);
  EXPECT_EQ(f.objects[2].animState, 2);
  constexpr uint8_t kObjectStrike = 241;
  ASSERT_TRUE(world.StepUntil(
      [this] {
        for (const auto& r : demo.server.Requests)
          if (r.Opcode() == kObjectStrike) return true;
        return false;
      },
      100))
      << world.ErrorLog();
}

TEST_F(HeadquartersZonesDemo, OnlyTheEnemyObjectOutsideTheSafeZoneIsHit) {
  EnterHeadquartersBattle();
  TVH_Fight& f = *VH_Fight;
  Human& own = f.sideA[0];
  own.cellY = kBufferLine;
  // Two buildings of the attackers, one cell each: one anchored in the
  // safe zone.
  const int32_t rows[2] = {kBufferLine - 2, kSafeLine + 2};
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
    o.ownerCamp = kAttackerCamp;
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
