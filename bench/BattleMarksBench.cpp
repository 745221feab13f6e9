// The range marks and the formations at their busiest, on a 251 x 251 area
// all in play:
// - one re-marking of an aimed command: MarkRangeCells mode 3 (move, attack
//   and area marks) with attack range 13 around the local fighter, after its
//   reach and attack-reach costs were computed, with a special attack of
//   area 3 in a shape that spreads around its aim; then one pointer move:
//   mode 0 (the cursor cell from the pointer) and mode 5 (the area marks
//   around the new cursor), the pointer going back and forth between two
//   attack-marked cells;
// - the automation step's formation recount, UpdateFormationMembers, with
//   250 side-A fighters in use, each with its character on the map: 40
//   formations of 5 laid by their leaders (mode 4), each in a camp of its
//   own so that every one stands, and 50 fighters off any formation cell.
// The counter "tick_share" is one pass as a share of the 20 ms tick: each
// must stay at most 0.02. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "battle/model/BattleFormations.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_marks_bench {

constexpr int32_t kLast = 250;
constexpr int32_t kRow = 120, kCol = 120;  // the local fighter's cell
constexpr uint8_t kPresenceAlways = 1;
constexpr uint8_t kSpecialAttack = 3;
constexpr int32_t kCursorShape = 4;  // a shape whose area spreads around the aim
// Formation 223301: five cells (the leader's and its four diagonal
// neighbours), both slots 11, school 22: fighters without a weapon whose
// slot-11 art is of school 22 take part.
constexpr int32_t kFormation = 223301, kFormationArt = 2233, kNoWeaponSlot = 11;
constexpr int32_t kGroups = 40, kGroupSize = 5;
constexpr int32_t kFirstFighterId = 30000;

// The model of a battle on a full area, the own character and the scene in
// place.
struct MarksStage {
  MarksStage() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 1;
    f.areaSizeMinus1 = kLast;
    f.mapPixelWidth = f.mapPixelHeight = kLast * 16;
    f.SetUpCellAnchors();
    for (int32_t r = 0; r <= kLast; ++r)
      for (int32_t c = 0; c <= kLast; ++c) {
        TTerrainCell& t = *f.TerrainAt(r, c);
        t.inPlay = 1;
        t.obstacle = 1;
      }
    f.countA = f.countB = TVH_Fight::kSideSlots;
  }
  ~MarksStage() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

// --- Range marks -------------------------------------------------------------------

// The pointer over the centre of a cell.
void PointAt(TVH_Fight& f, int32_t row, int32_t col) {
  const TVH::TPoint p = TVH::CellToScreen(row, col, f.viewX, f.viewY, f.mapPixelWidth, f.mapPixelHeight);
  f.mouseX = p.x;
  f.mouseY = p.y;
}

void BM_BattleMarksAimedCommand(benchmark::State& state) {
  MarksStage stage;
  TVH_Fight& f = *VH_Fight;
  // Both sides on a lattice over the middle of the field, 7 cells apart,
  // side B 3 cells off side A, some of them in the local fighter's window.
  for (int32_t s = 1; s < TVH_Fight::kSideSlots; ++s)
    for (int32_t side = 0; side < 2; ++side) {
      Human& h = (side == 0 ? f.sideA : f.sideB)[static_cast<size_t>(s)];
      h.inUse = 1;
      h.arrived = 1;
      h.camp = static_cast<uint8_t>(side + 1);
      h.cellY = static_cast<uint8_t>(66 + 7 * (s / 16) + 3 * side);
      h.cellX = static_cast<uint8_t>(66 + 7 * (s % 16) + 3 * side);
      if (h.cellY == kRow && h.cellX == kCol) ++h.cellX;
      f.AddCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, 0);
    }
  Human& local = f.sideA[0];
  local.inUse = 1;
  local.arrived = 1;
  local.camp = 1;
  local.cellY = kRow;
  local.cellX = kCol;
  local.moveRange = 6;
  local.attackRange = 13;
  local.areaRange = 3;
  local.actionLevel = kCursorShape;
  f.AddCellPresence(kPresenceAlways, kRow, kCol, local.camp, 0);
  ComputeReachArea(kRow, kCol, local.camp, 13, 0);
  ComputeAttackReach(kRow, kCol, local.camp, 13, kCursorShape);
  f.commandUi.pendingCommand = kSpecialAttack;
  f.commandUi.screenReady = 0;
  // The pointer's two cells, both in the attack range.
  const int32_t aims[2][2] = {{kRow + 4, kCol - 3}, {kRow - 5, kCol + 2}};
  PointAt(f, aims[0][0], aims[0][1]);
  MarkRangeCells(0);
  MarkRangeCells(3);
  if (f.CellAt(aims[0][0], aims[0][1])->aimMark == 0 || f.CellAt(aims[1][0], aims[1][1])->aimMark == 0)
    return state.SkipWithError("the pointer's cells are not attack-marked");
  int32_t turn = 0;
  for (auto _ : state) {
    MarkRangeCells(3);
    turn ^= 1;
    PointAt(f, aims[turn][0], aims[turn][1]);
    MarkRangeCells(0);
    MarkRangeCells(5);
    benchmark::DoNotOptimize(f.CellAt(kRow, kCol)->areaMark);
  }
  if (f.clickedCellY != aims[turn][0] || f.clickedCellX != aims[turn][1])
    return state.SkipWithError("the pointer did not move the cursor cell");
  ReportTickShare(state);
}
BENCHMARK(BM_BattleMarksAimedCommand)->Unit(benchmark::kMicrosecond);

// --- Formation recount -------------------------------------------------------------

void BM_BattleFormationMembers250(benchmark::State& state) {
  MarksStage stage;
  TVH_Fight& f = *VH_Fight;
  // The own character's arts: membership of the formation, and its slot-11
  // art of the formation's school.
  Role->EquippedArts[10] = static_cast<int16_t>(kFormationArt);
  Role->EquippedArts[kNoWeaponSlot] = static_cast<int16_t>(kFormationArt);
  // Group g: its leader on (row, col), the four others on the diagonal
  // neighbours, groups 5 cells apart; slot 0 (the local fighter) leads
  // group 0. Fighters past the groups stand off any formation cell.
  static constexpr int32_t kDiagonals[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
    Human& h = f.sideA[static_cast<size_t>(s)];
    const int32_t id = s == 0 ? qo_Mans->MyRole->Id : kFirstFighterId + s;
    if (s != 0) qo_Mans->AddMan(id);
    h.inUse = 1;
    h.arrived = 1;
    h.fighterId = id;
    const int32_t g = s / kGroupSize, k = s % kGroupSize;
    if (g < kGroups) {
      const int32_t row = 20 + 5 * (g / 8), col = 20 + 5 * (g % 8);
      h.camp = static_cast<uint8_t>(g + 1);
      h.cellY = static_cast<uint8_t>(k == 0 ? row : row + kDiagonals[k - 1][0]);
      h.cellX = static_cast<uint8_t>(k == 0 ? col : col + kDiagonals[k - 1][1]);
      h.facing = static_cast<uint8_t>(g % 8);
      h.formation = k == 0 ? kFormation : 0;
    } else {
      h.camp = 1;
      h.cellY = static_cast<uint8_t>(100 + 2 * (s / 25));
      h.cellX = static_cast<uint8_t>(100 + 2 * (s % 25));
    }
    h.formationGranted = kFormation;
    h.equippedArts[kNoWeaponSlot] = static_cast<uint16_t>(kFormationArt);
    f.AddCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, 0);
  }
  for (int32_t g = 0; g < kGroups; ++g) MarkRangeCells(4, g * kGroupSize);
  UpdateFormationMembers();
  int32_t standing = 0;
  for (int32_t s = 0; s < kGroups * kGroupSize; ++s) standing += f.sideA[static_cast<size_t>(s)].formationEstablished;
  if (standing != kGroups * kGroupSize) return state.SkipWithError("the formations do not stand");
  for (auto _ : state) {
    UpdateFormationMembers();
    benchmark::DoNotOptimize(f.sideA[0].formationMembers);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_BattleFormationMembers250)->Unit(benchmark::kMicrosecond);

}  // namespace battle_marks_bench
