// What the server puts on the special battles' grid (contest and event
// sub-codes 25, 26, 48, 49, 55, 57, 58, 60, 72 and 73): grid objects,
// markers, the own trap grid and the battle's trap marks, and the
// headquarters' buildings with their hit points and falls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "handlers/contests/ContestEventMessages.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ZoneRecords.h"
#include "testkit/LittleEndian.h"
#include "world/role/Tqo_Role.h"

namespace special_battle_grid_test {

using command_test::kOwnId;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kOther = 7001;
constexpr uint16_t kGridObject = 40941;

std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string Sub(uint8_t sub, const std::string& rest = {}) { return B(sub) + rest; }
std::string Id(int32_t id) { return Le32(static_cast<uint32_t>(id)); }
std::string Cell(uint16_t col, uint16_t row) { return Le16(col) + Le16(row); }
int32_t BuildingId(int32_t slot, int32_t number) { return 200000000 + slot * 100000 + number; }
std::string Hp(int32_t id, int32_t hp) { return Id(id) + Id(hp); }

// A headquarters item of kind `kind` and number `number`, its footprint 2
// rows by 3 columns anchored at (20 + 2 x index, 30) as the battle's
// objects have it (Siege).
TZil_Item Item(uint16_t kind, uint16_t number, size_t index, uint8_t state = 0) {
  return testing_support::ZoneRecord(kind, static_cast<int16_t>(number), static_cast<uint16_t>(20 + 2 * index), 30,
                                     2, 3, state);
}

class EventBattleGrid : public command_test::CommandWorld {
 protected:
  EventBattleGrid() {
    AddMan(kOther, 300, 300, "lee");
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
  }
  ~EventBattleGrid() override {
    FreeGlobal(&VH_Fight);
    FreeGlobal(&Zil_KDraw);
  }

  TVH_Fight& Battle(int32_t map = 0) {
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = 5;
    VH_Fight->battleMapId = map;
    VH_Fight->countA = 2;
    Human& own = VH_Fight->sideA[0];
    own.inUse = 1;
    own.fighterId = own.characterId = kOwnId;
    Human& other = VH_Fight->sideA[1];
    other.inUse = 1;
    other.fighterId = other.characterId = kOther;
    other.cellX = 12;
    other.cellY = 14;
    return *VH_Fight;
  }
  // A battle whose headquarters item list holds `items` and whose cost
  // grid is blocked in rows and columns 0..40; the battle's load placed
  // building i on the item's footprint.
  TVH_Fight& Siege(const std::vector<TZil_Item>& items, int32_t map = 0) {
    TVH_Fight& f = Battle(map);
    testing_support::PutZoneRecords(items);
    for (size_t i = 0; i < 10; ++i) {
      TBattleObject& o = f.objects[i];
      o.anchorRow = static_cast<uint16_t>(20 + 2 * i);
      o.anchorCol = 30;
      o.footRows = 2;
      o.footCols = 3;
    }
    for (int32_t row = 0; row <= 40; ++row)
      for (int32_t col = 0; col <= 40; ++col) f.TerrainAt(row, col)->obstacle = 99;
    return f;
  }
  // The costs of the footprint of the building of item `index`.
  static std::vector<uint8_t> Footprint(int32_t index) {
    std::vector<uint8_t> costs;
    for (int32_t row = 19 + 2 * index; row <= 20 + 2 * index; ++row)
      for (int32_t col = 28; col <= 30; ++col) costs.push_back(VH_Fight->TerrainAt(row, col)->obstacle);
    return costs;
  }
  static void Send(const std::string& payload) { OnContestEvent(payload); }
  static TBattleCell& CellOf(int32_t row, int32_t col) { return *VH_Fight->CellAt(row, col); }
  static Tqo_Role::TTrapCell& Trap(int32_t row, int32_t col) {
    return Role->TrapGrid[static_cast<size_t>(row)][static_cast<size_t>(col)];
  }
};

// --- Grid objects -------------------------------------------------------------------

TEST_F(EventBattleGrid, GridObjectsReplaceTheEarlierOnesAndShowFromTheSecond) {
  TVH_Fight& f = Battle();
  CellOf(150, 150).objectCode = kGridObject;
  CellOf(150, 150).objectValue = 4;
  CellOf(150, 150).objectAnchorRow = 150;
  CellOf(151, 151).objectCode = kGridObject;  // outside the cleared rows and columns
  CellOf(5, 5).objectCode = 1234;             // another object stays
  Send(Sub(25, Cell(7, 9)));
  EXPECT_EQ(CellOf(150, 150).objectCode, 0);
  EXPECT_EQ(CellOf(150, 150).objectValue, 0);
  EXPECT_EQ(CellOf(150, 150).objectAnchorRow, 0);
  EXPECT_EQ(CellOf(151, 151).objectCode, kGridObject);
  EXPECT_EQ(CellOf(5, 5).objectCode, 1234);
  EXPECT_EQ(CellOf(9, 7).objectCode, kGridObject);
  EXPECT_EQ(CellOf(9, 7).objectAnchorRow, 9);
  EXPECT_EQ(CellOf(9, 7).objectAnchorCol, 7);
  EXPECT_EQ(f.gridObjectsShown, 0) << "one object is not shown";
  EXPECT_EQ(StageCtrl->GridObjects[0].Code, kGridObject);
  EXPECT_EQ(StageCtrl->GridObjects[0].Column, 7);
  EXPECT_EQ(StageCtrl->GridObjects[0].Row, 9);

  Send(Sub(25, Cell(7, 9) + Cell(20, 30)));
  EXPECT_EQ(CellOf(30, 20).objectCode, kGridObject);
  EXPECT_EQ(f.gridObjectsShown, 1);

  Send(Sub(25));
  EXPECT_EQ(CellOf(9, 7).objectCode, 0);
  EXPECT_EQ(CellOf(30, 20).objectCode, 0);
  EXPECT_EQ(StageCtrl->GridObjects[0].Code, 0);
}

TEST_F(EventBattleGrid, TwelveGridObjectsAtMostAndCellsOffTheGridAreSkipped) {
  Battle();
  std::string cells;
  for (uint16_t i = 0; i < 13; ++i) cells += Cell(i, 1);
  Send(Sub(25, cells + Cell(300, 2)));
  EXPECT_EQ(CellOf(1, 11).objectCode, kGridObject);
  EXPECT_EQ(CellOf(1, 12).objectCode, 0) << "the thirteenth";
  Send(Sub(25, Cell(3, 3) + Cell(251, 4)));
  EXPECT_EQ(CellOf(3, 3).objectCode, kGridObject);
  EXPECT_EQ(StageCtrl->GridObjects[1].Column, 251) << "the list keeps what the server sent";
}

TEST_F(EventBattleGrid, OneGridObjectComesAndGoes) {
  TVH_Fight& f = Battle();
  CellOf(8, 6).objectValue = 9;
  Send(Sub(26, B(1) + Cell(6, 8)));
  EXPECT_EQ(CellOf(8, 6).objectCode, kGridObject);
  EXPECT_EQ(f.gridObjectsShown, 1);
  Send(Sub(26, B(0) + Cell(6, 8)));
  EXPECT_EQ(CellOf(8, 6).objectCode, 0);
  EXPECT_EQ(CellOf(8, 6).objectValue, 0);
  Send(Sub(26, B(2) + Cell(6, 8)));
  Send(Sub(26, B(1) + Cell(251, 8)));
  EXPECT_EQ(CellOf(8, 6).objectCode, 0);
}

// --- Markers ------------------------------------------------------------------------

TEST_F(EventBattleGrid, MarkersTakeTheFirstFreeEntryAndAreFreedByTheirPositions) {
  TVH_Fight& f = Battle();
  f.markers[0].value = 5;
  Send(Sub(48, B(3) + B(4) + Le16(77)));
  EXPECT_EQ(f.markers[1].position1, 3);
  EXPECT_EQ(f.markers[1].position2, 4);
  EXPECT_EQ(f.markers[1].value, 77);
  Send(Sub(49, B(4) + B(3)));
  EXPECT_EQ(f.markers[1].value, 77) << "no marker at that pair";
  Send(Sub(49, B(3) + B(4)));
  EXPECT_EQ(f.markers[1].value, 0);
  EXPECT_EQ(f.markers[1].position1, 0);
  EXPECT_EQ(f.markers[0].value, 5);
  for (auto& m : f.markers) m.value = 1;
  Send(Sub(48, B(9) + B(9) + Le16(2)));
  for (const auto& m : f.markers) EXPECT_EQ(m.position1, 0) << "no free marker";
}

// --- Traps --------------------------------------------------------------------------

TEST_F(EventBattleGrid, ALaidTrapStartsTheLayersAction) {
  TVH_Fight& f = Battle();
  Send(Sub(55, Id(kOther) + B(40) + B(41) + B(6)));
  EXPECT_EQ(Trap(40, 41).TrapKind, 6);
  const Human& h = f.sideA[1];
  EXPECT_EQ(h.actionState, 3);
  EXPECT_EQ(h.actionPhase, 0);
  EXPECT_EQ(h.moveCode, 112901);
  EXPECT_EQ(h.actionLevel, 10);
  EXPECT_EQ(h.targetX, 12);
  EXPECT_EQ(h.targetY, 14);
  EXPECT_EQ(h.target2X, 41);
  EXPECT_EQ(h.target2Y, 40);
  Send(Sub(55, Id(9999) + B(1) + B(1) + B(4)));
  EXPECT_EQ(Trap(1, 1).TrapKind, 4) << "an unknown player's trap is still laid";
  Send(Sub(55, Id(kOther) + B(151) + B(1) + B(5)));
  EXPECT_EQ(Trap(150, 1).TrapKind, 0);
}

TEST_F(EventBattleGrid, ASprungTrapMovesIntoTheBattlesTrapMark) {
  TVH_Fight& f = Battle();
  Trap(20, 21) = {7, 3};
  f.CellEffectAt(20, 21)->age = 55;
  Send(Sub(57, B(20) + B(21)));
  const TCellEffect& mark = *f.CellEffectAt(20, 21);
  EXPECT_EQ(mark.kind, 7);
  EXPECT_EQ(mark.active, 1);
  EXPECT_EQ(mark.age, 0);
  EXPECT_EQ(Trap(20, 21).TrapKind, 0);
  EXPECT_EQ(Trap(20, 21).ItemMark, 0);
}

TEST_F(EventBattleGrid, TheTrapGridReloadsAndLosesItsCells) {
  Trap(1, 2) = {5, 5};
  Role->BattleTimedEffect.Kind = 8;
  Role->BattleTimedEffect.StartMs = 100;
  Send(Sub(58, B(3) + B(4) + B(9) + B(200) + B(1) + B(2)));
  EXPECT_EQ(Trap(1, 2).TrapKind, 0);
  EXPECT_EQ(Trap(1, 2).ItemMark, 0);
  EXPECT_EQ(Trap(3, 4).ItemMark, 9);
  EXPECT_EQ(Role->BattleTimedEffect.Kind, 0);
  EXPECT_EQ(Role->BattleTimedEffect.StartMs, 0u);
  Trap(3, 4).TrapKind = 5;
  Send(Sub(60, B(3) + B(4)));
  EXPECT_EQ(Trap(3, 4).TrapKind, 0);
  EXPECT_EQ(Trap(3, 4).ItemMark, 0);
  Send(Sub(57, B(3) + B(4)));  // outside a battle only the own grid
}

// --- Buildings ----------------------------------------------------------------------

TEST_F(EventBattleGrid, SiegeBuildingsAreSetUpFromTheItemsAndFall) {
  TVH_Fight& f = Siege({Item(45006, 10, 0, 1), Item(45010, 11, 1), Item(45023, 12, 2)});
  Send(Sub(72, B(2) + Hp(BuildingId(0, 10), 500) + Hp(BuildingId(1, 11), 0) + Hp(BuildingId(2, 99), 0) +
                   Hp(BuildingId(1600, 1), 0)));
  EXPECT_EQ(f.objectCount, 3);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TBattleObject& o = f.objects[static_cast<size_t>(i)];
    EXPECT_EQ(o.inUse, 1);
    EXPECT_EQ(o.subId, 10 + i);
    EXPECT_EQ(o.objectId, BuildingId(i, 10 + i));
    EXPECT_EQ(o.ownerCamp, 2);
  }
  EXPECT_EQ(f.objects[0].durability, 500);
  EXPECT_EQ(f.objects[0].state, 1) << "the item's state";
  EXPECT_EQ(f.objects[1].durability, 0);
  EXPECT_EQ(f.objects[1].state, 2);
  EXPECT_EQ(Footprint(1), std::vector<uint8_t>(6, 1)) << "the fallen building's footprint is passable";
  EXPECT_EQ(Footprint(0), std::vector<uint8_t>(6, 99));
  EXPECT_EQ(f.objects[2].durability, 35) << "another number in the slot";
  EXPECT_EQ(Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 1).State, 2);
  EXPECT_EQ(f.objectsChanged, 1);
}

TEST_F(EventBattleGrid, TheHeadquartersMapsReloadTheirZoneSlotFirst) {
  struct Case {
    int32_t map;
    bool loads;
  } cases[] = {{9605, true}, {9613, true}, {9701, true}, {9713, true}, {9614, false}, {9706, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    Siege({Item(45006, 1, 0)}, c.map);
    const int32_t slot = c.map % 100 * 2;
    if (c.loads) testing_support::PutZoneRecords({Item(45007, 5, 0), Item(45023, 6, 1)}, slot);
    Send(Sub(72, B(1)));
    EXPECT_EQ(VH_Fight->objectCount, c.loads ? 2 : 1);
    EXPECT_EQ(VH_Fight->objects[0].kind, c.loads ? 45007 : 45006);
    FreeGlobal(&VH_Fight);
  }
}

TEST_F(EventBattleGrid, AGuardianBuildingIsLinkedToItsSideTwoFighter) {
  TVH_Fight& f = Siege({Item(45006, 10, 0), Item(44005, 21, 1)});
  f.countB = 2;
  f.guardianRef = 7;
  Human& beast = f.sideB[1];
  beast.inUse = 1;
  beast.characterId = 44006;
  f.sideB[0].inUse = 1;
  f.sideB[0].characterId = 44008;
  Send(Sub(72, B(1)));
  EXPECT_EQ(f.guardianKind, 44006);
  EXPECT_EQ(f.objects[1].objectId, BuildingId(7, 21));
  EXPECT_EQ(beast.ownerId, BuildingId(7, 21));
  EXPECT_EQ(beast.ownerSlot, 7);
}

TEST_F(EventBattleGrid, BuildingHitPointsFellGatesOnceAndNeverTraps) {
  TVH_Fight& f = Siege({Item(45006, 10, 0), Item(46005, 11, 1), Item(45010, 12, 2)});
  Send(Sub(72, B(1)));
  f.standingTowerCount = 2;
  f.objectsChanged = 0;
  Zil_KDraw->FrameByte = 9;
  f.objects[1].frame = 4;
  Send(Sub(73, Hp(BuildingId(0, 10), 0) + Hp(BuildingId(1, 11), 0) + Hp(BuildingId(2, 12), 20)));
  EXPECT_EQ(f.objects[0].state, 2);
  EXPECT_EQ(f.standingTowerCount, 1);
  EXPECT_EQ(Footprint(0), std::vector<uint8_t>(6, 1));
  EXPECT_EQ(f.objects[1].state, 0) << "a trap never falls";
  EXPECT_EQ(f.objects[1].animState, 2);
  EXPECT_EQ(f.objects[1].frame, 0);
  EXPECT_EQ(Zil_KDraw->FrameByte, 0);
  EXPECT_EQ(f.objects[2].durability, 20);
  EXPECT_EQ(f.objectsChanged, 1);
  Send(Sub(73, Hp(BuildingId(0, 10), 0)));
  EXPECT_EQ(f.standingTowerCount, 1) << "a fallen gate leaves the count once";
  Send(Sub(73, Hp(BuildingId(1501, 10), 0) + Hp(-5, 0) + Hp(BuildingId(2, 12), 0)));
  EXPECT_EQ(f.objects[2].state, 2) << "records after one off the slots are still applied";
}

TEST_F(EventBattleGrid, AFootprintPastTheGridOpensOnlyItsCellsOnTheGrid) {
  TVH_Fight& f = Siege({Item(45010, 10, 0)});
  Send(Sub(72, B(1)));
  TBattleObject& o = f.objects[0];
  o.anchorRow = 252;
  o.anchorCol = 3;
  o.footRows = 2000000000;
  o.footCols = 2;
  f.TerrainAt(250, 2)->obstacle = 99;
  Send(Sub(73, Hp(BuildingId(0, 10), 0)));
  EXPECT_EQ(f.TerrainAt(250, 2)->obstacle, 1);
  EXPECT_EQ(f.TerrainAt(250, 4)->obstacle, 0) << "the column past the footprint";
}

TEST_F(EventBattleGrid, WithoutABattleOnlyTheOwnTrapGridChanges) {
  Send(Sub(25, Cell(7, 9) + Cell(8, 9)));
  Send(Sub(26, B(1) + Cell(6, 8)));
  Send(Sub(48, B(3) + B(4) + Le16(77)));
  Send(Sub(72, B(1) + Hp(BuildingId(0, 10), 0)));
  Send(Sub(73, Hp(BuildingId(0, 10), 0)));
  Send(Sub(55, Id(kOther) + B(40) + B(41) + B(6)));
  EXPECT_EQ(Trap(40, 41).TrapKind, 6);
  EXPECT_EQ(StageCtrl->GridObjects[1].Column, 8);
}

}  // namespace special_battle_grid_test
