// Formations and arrays: the tables, the pattern turned to the leader's
// facing, the cell marking and the room check, the member count with its
// reports, cancelling, the formation skill of an attack, the formation
// button and the array cells.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleFormations.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "net/RequestChecks.h"
#include "world/items/ItemTable.h"

namespace battle_formations_test {

using std::string_literals::operator""s;
using Strings = std::vector<std::string>;

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kSeed = 9;
// Items of the test's item table: kinds 2, 3 and 5 are the weapon codes 12,
// 13 and 15.
constexpr uint16_t kSword = 1002, kStaff = 1003, kWhip = 1005;
// Formation 5: five members, slots A and B both 2 (the sword), school 19.
constexpr int32_t kWedge = 190701;
constexpr uint16_t kWedgeArt = 1907;
constexpr uint8_t kOwnCamp = 1, kOtherCamp = 2;
constexpr int32_t kRow = 20, kCol = 30;  // the local fighter's cell
constexpr uint8_t kMayAct = 35;

struct TCellPos {
  int32_t row, col;
};
// Formation 5's cells around (kRow, kCol) for a leader facing 6.
const std::vector<TCellPos> kWedgeCells = {{20, 30}, {21, 29}, {21, 31}, {22, 28}, {22, 32}};

class FormationsTest : public battle_end_test::BattleEndWorld {
 protected:
  FormationsTest() {
    std::string file = testkit::ItemFileHeader();
    for (const auto& [id, kind] : {std::pair<uint16_t, uint8_t>{kSword, 2}, {kStaff, 3}, {kWhip, 5}})
      file += testkit::ItemFileRecord(id, "item", kind);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Session->OwnId = kOwnId;
  }

  // A battle of the war kind on the map with every cell in play; the local
  // fighter stands on (kRow, kCol) in camp 1, facing 6.
  TVH_Fight& Battle(uint8_t warKind = 1, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    f.warKind = warKind;
    f.battleMapId = map;
    f.battleSeed = kSeed;
    f.areaSizeMinus1 = TVH_Fight::kTerrainSide - 1;
    for (TTerrainCell& t : f.terrain) t.inPlay = 1;
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.fighterId = kOwnId;
    local.camp = kOwnCamp;
    local.cellY = kRow, local.cellX = kCol;
    local.facing = 6;
    f.RecountFighters();
    TakeQueued();
    return f;
  }

  // Side-A fighter `slot` on the cell, armed with `item` and the art in
  // equipped slot 2 (the sword's), taking part in formation 5. The local
  // fighter takes its values from the own character.
  Human& Member(TVH_Fight& f, int32_t slot, int32_t id, int32_t row, int32_t col, uint16_t item = kSword,
                uint16_t art = kWedgeArt) {
    Human& h = f.sideA[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = id;
    h.camp = kOwnCamp;
    h.cellY = static_cast<uint8_t>(row), h.cellX = static_cast<uint8_t>(col);
    if (slot == 0) {
      Role->EquippedArts[2] = static_cast<int16_t>(art);
      Role->EquippedArts[10] = static_cast<int16_t>(kWedgeArt);
      Role->Equipment[6].ItemId = item;
      Own().Pieces[2].ItemId = static_cast<int16_t>(item);
    } else {
      h.equippedArts[2] = art;
      h.formationGranted = kWedge;
      Man(id).Pieces[2].ItemId = static_cast<int16_t>(item);
    }
    f.RecountFighters();
    return h;
  }

  // The local fighter leads formation 5 with four mates on its cells.
  TVH_Fight& WedgeOfFive() {
    TVH_Fight& f = Battle();
    Member(f, 0, kOwnId, kRow, kCol);
    for (size_t i = 1; i < kWedgeCells.size(); ++i)
      Member(f, static_cast<int32_t>(i), 6000 + static_cast<int32_t>(i), kWedgeCells[i].row, kWedgeCells[i].col);
    f.sideA[0].formation = kWedge;
    MarkRangeCells(4, 0);
    TakeQueued();
    return f;
  }

  static std::string WithCheck(const std::string& head) { return head + Check(head); }
  static std::string ArrayRequest(int32_t value) { return WithCheck("\xEC"s + Int32ToBytes(value)) + "\x01"s; }
  static std::string FormationReport(int32_t value) { return WithCheck("\xEC"s + Int32ToBytes(value)); }
  static std::string Standing(uint8_t subCode) { return WithCheck("\xE8"s + static_cast<char>(subCode)); }
  static std::string Check(const std::string& head) {
    return std::string(1, static_cast<char>(BattleCommandCheck(head, kOwnId, kSeed)));
  }
  static std::string Facing(const Human& h) {
    return "\xE7"s + Int32ToBytes(h.fighterId) + static_cast<char>(h.facing);
  }

  // Marks (row, col) as a cell of a formation of `skill` and `camp`, as a
  // leader outside the test's window would have.
  static void LayCell(TVH_Fight& f, int32_t row, int32_t col, int32_t skill, uint8_t camp = kOwnCamp) {
    TBattleCell& c = *f.CellAt(row, col);
    c.flashing = 1;
    c.formationSkill = skill;
    c.formationCamp = camp;
    c.membersNeeded = static_cast<uint8_t>(FormationMembersNeeded(skill));
    c.formationSchool = static_cast<uint16_t>(FormationSchool(skill));
    c.slotA = static_cast<uint8_t>(FormationSlotA(skill));
    c.slotB = static_cast<uint8_t>(FormationSlotB(skill));
  }
  static int32_t MarkedCells(const TVH_Fight& f) {
    int32_t n = 0;
    for (int32_t row = 0; row < TVH_Fight::kTerrainSide; ++row)
      for (int32_t col = 0; col < TVH_Fight::kTerrainSide; ++col) n += f.CellAt(row, col)->flashing != 0;
    return n;
  }
};

// --- Tables ---------------------------------------------------------------------------

TEST_F(FormationsTest, TheFormationTablesByMemberCountSlotsAndSchool) {
  struct Case {
    int32_t skill, members, slotA, slotB, school;
  } cases[] = {
      {101901, 3, 3, 3, 10}, {111301, 7, 2, 11, 11}, {230601, 7, 2, 11, 23}, {261501, 7, 4, 11, 26},
      {190701, 5, 2, 2, 19}, {121201, 4, 2, 11, 12}, {361101, 3, 11, 11, 36}, {212301, 3, 2, 2, 21},
      {223301, 5, 11, 11, 22}, {0, 0, 10, 10, 0},    {190702, 0, 10, 10, 0},  {412701, 0, 10, 10, 0},
      {-190701, 0, 10, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormationMembersNeeded(c.skill), c.members) << c.skill;
    EXPECT_EQ(FormationSlotA(c.skill), c.slotA) << c.skill;
    EXPECT_EQ(FormationSlotB(c.skill), c.slotB) << c.skill;
    EXPECT_EQ(FormationSchool(c.skill), c.school) << c.skill;
  }
}

TEST_F(FormationsTest, TheSlotAndWeaponTables) {
  struct Case {
    int32_t slot, code, alt;
  } slots[] = {{2, 12, 12}, {3, 15, 15}, {4, 13, 13}, {11, 0, 18}, {0, 20, 20}, {10, 20, 20}, {-1, 20, 20}};
  for (const Case& c : slots) {
    EXPECT_EQ(SlotWeaponCode(c.slot), c.code) << c.slot;
    EXPECT_EQ(SlotWeaponCodeAlt(c.slot), c.alt) << c.slot;
  }
  struct Weapon {
    int32_t code, slot;
  } weapons[] = {{0, 11}, {18, 11}, {12, 2}, {13, 4}, {15, 3}, {11, 0}, {14, 0}, {20, 0}, {-5, 0}};
  for (const Weapon& w : weapons) EXPECT_EQ(WeaponCodeSlot(w.code), w.slot) << w.code;
}

// --- The pattern ----------------------------------------------------------------------

TEST_F(FormationsTest, ThePatternTurnsWithTheLeadersFacing) {
  struct Case {
    uint8_t facing;
    int32_t dy, dx;
    uint8_t want;
  } cases[] = {
      // Facing 6 and 7 take the pattern as tabled: its wide row lies below.
      {6, 2, -2, 1}, {7, 2, 2, 1},  {6, 1, -1, 1},  {6, -2, 2, 0}, {6, 0, 0, 1},
      // Facing 0 and 1 mirror it across the diagonal.
      {0, 2, -2, 0}, {0, -2, 2, 1}, {1, 2, 2, 1},   {1, -1, 1, 1}, {0, 1, -1, 0},
      // Facing 2 and 3 turn it upside down.
      {2, -2, -2, 1}, {3, -2, 2, 1}, {2, 2, -2, 0}, {3, -1, 1, 1}, {3, 1, 1, 0},
      // Facing 4 and 5 mirror it across the other diagonal.
      {4, -2, -2, 1}, {5, 2, -2, 1}, {4, 2, 2, 0},  {5, 1, 1, 0},  {5, -1, -1, 1},
      // No other facing, and nothing three cells or more away.
      {8, 0, 0, 0},  {255, 2, -2, 0}, {6, 3, 0, 0}, {6, 0, -3, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    f.sideA[0].formation = kWedge;
    f.sideA[0].facing = c.facing;
    EXPECT_EQ(FormationPatternAt(kRow + c.dy, kCol + c.dx, 0), c.want)
        << "facing " << int(c.facing) << " at " << c.dy << "," << c.dx;
  }
}

TEST_F(FormationsTest, EveryFormationHasAsManyCellsAsMembersInEveryFacing) {
  TVH_Fight& f = Battle();
  Human& leader = f.sideA[3];
  leader.inUse = 1;
  leader.cellY = 100, leader.cellX = 100;
  for (int32_t skill : {101901, 111301, 230601, 261501, 190701, 121201, 361101, 212301, 223301, 0, 412701}) {
    leader.formation = skill;
    for (uint8_t facing = 0; facing < 8; ++facing) {
      leader.facing = facing;
      int32_t cells = 0;
      for (int32_t y = 95; y <= 105; ++y)
        for (int32_t x = 95; x <= 105; ++x) cells += FormationPatternAt(y, x, 3);
      EXPECT_EQ(cells, FormationMembersNeeded(skill)) << skill << " facing " << int(facing);
    }
  }
  EXPECT_EQ(FormationPatternAt(100, 100, 250), 0);
  EXPECT_EQ(FormationPatternAt(100, 100, -1), 0);
}

// --- Marking --------------------------------------------------------------------------

TEST_F(FormationsTest, MarkingLaysTheTurnedPatternWithTheFormationsValues) {
  struct Case {
    uint8_t facing;
    TCellPos marked, unmarked;
  } cases[] = {{6, {kRow + 2, kCol - 2}, {kRow - 2, kCol + 2}}, {0, {kRow - 2, kCol + 2}, {kRow + 2, kCol - 2}}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    f.sideA[0].formation = kWedge;
    f.sideA[0].facing = c.facing;
    MarkRangeCells(4, 0);
    const TBattleCell& cell = *f.CellAt(c.marked.row, c.marked.col);
    EXPECT_EQ(cell.flashing, 1) << int(c.facing);
    EXPECT_EQ(cell.formationSkill, kWedge);
    EXPECT_EQ(cell.formationCamp, kOwnCamp);
    EXPECT_EQ(cell.membersNeeded, 5);
    EXPECT_EQ(cell.formationSchool, 19);
    EXPECT_EQ(cell.slotA, 2);
    EXPECT_EQ(cell.slotB, 2);
    EXPECT_EQ(f.CellAt(c.unmarked.row, c.unmarked.col)->flashing, 0) << int(c.facing);
    EXPECT_EQ(MarkedCells(f), 5);
    EXPECT_EQ(f.formationActive, 1);
    EXPECT_EQ(f.formationShortage, 0);
  }
}

TEST_F(FormationsTest, ATakenCellOrAnUnreachableObstacleLacksRoom) {
  struct Case {
    const char* what;
    uint8_t flashing, terrainKind;
    uint16_t reachCost;
    bool marked, shortage;
  } cases[] = {
      {"free ground", 0, 0, 0, true, false},
      {"another formation's cell", 1, 0, 0, false, true},
      {"an unreachable obstacle", 0, 2, 99, false, true},
      {"an unreachable obstacle of kind 9", 0, 9, 120, false, true},
      {"a reachable obstacle", 0, 3, 98, true, false},
      {"unreachable open ground", 0, 1, 99, true, false},
      {"unreachable kind 8", 0, 8, 99, true, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    f.sideA[0].formation = kWedge;
    TBattleCell& cell = *f.CellAt(kRow + 2, kCol - 2);
    cell.flashing = c.flashing;
    cell.terrainKind = c.terrainKind;
    cell.reachCost = c.reachCost;
    MarkRangeCells(4, 0);
    EXPECT_EQ(f.formationShortage, c.shortage ? 1 : 0) << c.what;
    EXPECT_EQ(cell.formationSkill, c.marked ? kWedge : 0) << c.what;
    EXPECT_EQ(f.CellAt(kRow, kCol)->flashing, 1) << c.what;  // the other cells are laid all the same
  }
}

TEST_F(FormationsTest, NothingIsMarkedOffTheFieldOrForAnAbsentOrFallenLeader) {
  struct Case {
    const char* what;
    uint8_t inUse, fallen, inPlay;
  } cases[] = {{"not in use", 0, 0, 1}, {"fallen", 1, 1, 1}, {"off the field", 1, 0, 0}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& leader = f.sideA[0];
    leader.formation = kWedge;
    leader.inUse = c.inUse;
    leader.fallen = c.fallen;
    for (const TCellPos& p : kWedgeCells) f.TerrainAt(p.row, p.col)->inPlay = c.inPlay;
    MarkRangeCells(4, 0);
    EXPECT_EQ(MarkedCells(f), 0) << c.what;
    EXPECT_EQ(f.formationActive, 0) << c.what;
  }
  Battle();
  MarkFormationCell(kRow, kCol, 250);
  MarkFormationCell(kRow, kCol, -1);
  MarkFormationCell(251, 0, 0);
  EXPECT_EQ(MarkedCells(*VH_Fight), 0);
}

TEST_F(FormationsTest, ReMarkingClearsTheCampsOtherCellsAndKeepsItsOwnAndOtherCamps) {
  TVH_Fight& f = Battle();
  Human& leader = f.sideA[0];
  leader.formation = kWedge;
  MarkRangeCells(4, 0);
  LayCell(f, kRow - 1, kCol, 121201);               // another formation of the camp
  LayCell(f, kRow - 2, kCol, kWedge);               // the leader's own, off the pattern
  LayCell(f, kRow - 1, kCol - 1, kWedge, kOtherCamp);  // another camp's
  MarkRangeCells(4, 0);
  EXPECT_EQ(f.CellAt(kRow - 1, kCol)->flashing, 0);
  EXPECT_EQ(f.CellAt(kRow - 1, kCol)->slotA, 10);
  EXPECT_EQ(f.CellAt(kRow - 1, kCol)->slotB, 10);
  EXPECT_EQ(f.CellAt(kRow - 2, kCol)->flashing, 1);
  EXPECT_EQ(f.CellAt(kRow - 1, kCol - 1)->flashing, 1);
  // The pattern's cells already carry the mark: marking them again lacks room.
  EXPECT_EQ(f.formationShortage, 1);

  leader.formation = 0;
  MarkRangeCells(4, 0);
  for (const TCellPos& p : kWedgeCells) {
    const TBattleCell& c = *f.CellAt(p.row, p.col);
    EXPECT_EQ(c.flashing + c.formationSkill + c.formationCamp + c.membersNeeded + c.formationSchool, 0);
    EXPECT_EQ(c.slotA, 10);
  }
  EXPECT_EQ(f.CellAt(kRow - 2, kCol)->flashing, 0);
  EXPECT_EQ(f.CellAt(kRow - 1, kCol - 1)->flashing, 1);
}

// --- The room check ---------------------------------------------------------------------

TEST_F(FormationsTest, TheRoomCheckCountsTheCampsMarkedCellsInPlay) {
  struct Case {
    const char* what;
    uint8_t warKind;
    int32_t map;
    int32_t row;  // the marked cells' row (rows above 89 are an ordinary map's safe zone)
    int32_t cells;
    bool shortage;
  } cases[] = {
      {"four of five", 1, 0, 40, 4, true},
      {"five of five", 1, 0, 40, 5, false},
      {"safe rows count in war kind 1", 1, 0, 93, 5, false},
      {"safe rows do not count in war kind 5", 5, 0, 93, 5, true},
      {"nor 11", 11, 0, 93, 5, true},
      {"nor 13", 13, 0, 93, 5, true},
      {"nor 15", 15, 0, 93, 5, true},
      {"other rows do in 15", 15, 0, 40, 5, false},
      {"map 9601 in war kind 12", 12, 9601, 40, 5, true},
      {"map 9603 in war kind 1", 1, 9603, 40, 5, true},
      {"map 9604", 1, 9604, 40, 5, false},
      {"map 9602 in war kind 13", 13, 9602, 40, 5, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    f.sideA[0].formation = kWedge;
    for (int32_t i = 0; i < c.cells; ++i) LayCell(f, c.row, 10 + i, kWedge);
    CheckFormationRoom();
    EXPECT_EQ(f.formationShortage, c.shortage ? 1 : 0) << c.what;
  }
}

TEST_F(FormationsTest, OtherCampsCellsAndCellsOutOfPlayDoNotCount) {
  TVH_Fight& f = Battle();
  f.sideA[0].formation = kWedge;
  for (int32_t i = 0; i < 4; ++i) LayCell(f, 40, 10 + i, kWedge);
  LayCell(f, 41, 10, kWedge, kOtherCamp);
  LayCell(f, 42, 10, kWedge);
  f.TerrainAt(42, 10)->inPlay = 0;
  CheckFormationRoom();
  EXPECT_EQ(f.formationShortage, 1);

  f.formationShortage = 0;
  f.sideA[0].formation = 0;  // no formation needs no room
  CheckFormationRoom();
  EXPECT_EQ(f.formationShortage, 0);
}

// --- Members ----------------------------------------------------------------------------

TEST_F(FormationsTest, TheLocalFighterTakesItsFormationValuesFromTheOwnCharacter) {
  TVH_Fight& f = Battle();
  Human& local = f.sideA[0];
  local.equippedArts = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  Role->EquippedArts = {};
  for (size_t slot = 0; slot < Role->EquippedArts.size(); ++slot)
    Role->EquippedArts[slot] = static_cast<int16_t>(100 + slot);
  Role->EquippedArts[11] = 3800;
  UpdateFormationMembers();
  const std::array<uint16_t, 12> arts{0, 9, 102, 103, 104, 9, 9, 9, 9, 9, 9, 2307};
  EXPECT_EQ(local.equippedArts, arts);
  EXPECT_EQ(local.formationGranted, 11001);
}

TEST_F(FormationsTest, FiveMembersOnFiveCellsEstablishTheFormationAndTheLeaderReportsIt) {
  TVH_Fight& f = WedgeOfFive();
  Human& foe = f.sideA[6];
  foe.inUse = 1;
  foe.camp = kOtherCamp;
  foe.formationEstablished = 1;
  f.RecountFighters();
  UpdateFormationMembers();
  for (size_t i = 0; i < kWedgeCells.size(); ++i) {
    EXPECT_EQ(f.sideA[i].formationEstablished, 1) << i;
    EXPECT_EQ(f.sideA[i].formationMembers, 5) << i;
  }
  EXPECT_EQ(foe.formationEstablished, 0);
  EXPECT_EQ(foe.formationMembers, 0);
  EXPECT_EQ(TakeQueued(), (Strings{Standing(1) + Int32ToBytes(6001) + Int32ToBytes(6002) + Int32ToBytes(6003) +
                                   Int32ToBytes(6004)}));
  UpdateFormationMembers();  // no change, no report
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(FormationsTest, AMemberMissingAnyConditionLeavesTheFormationShort) {
  struct Case {
    const char* what;
    void (*spoil)(TVH_Fight& f, Human& mate);
  } cases[] = {
      {"another weapon", [](TVH_Fight&, Human& h) { ManOfId(h.fighterId)->Pieces[2].ItemId = kStaff; }},
      {"an art of another school", [](TVH_Fight&, Human& h) { h.equippedArts[2] = 1207; }},
      {"no art", [](TVH_Fight&, Human& h) { h.equippedArts[2] = 0; }},
      {"another formation", [](TVH_Fight&, Human& h) { h.formationGranted = 121201; }},
      {"no formation", [](TVH_Fight&, Human& h) { h.formationGranted = 0; }},
      {"fallen", [](TVH_Fight&, Human& h) { h.fallen = 1; }},
      {"another camp", [](TVH_Fight&, Human& h) { h.camp = kOtherCamp; }},
      {"no map character", [](TVH_Fight&, Human& h) { h.fighterId = 7777; }},
      {"off the formation", [](TVH_Fight&, Human& h) { h.cellY = 40; }},
      {"sharing its cell",
       [](TVH_Fight& f, Human& h) {
         Human& other = f.sideA[7];
         other.inUse = 1;
         other.camp = kOtherCamp;
         other.cellY = h.cellY, other.cellX = h.cellX;
       }},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = WedgeOfFive();
    c.spoil(f, f.sideA[1]);
    UpdateFormationMembers();
    EXPECT_EQ(f.sideA[0].formationEstablished, 0) << c.what;
    EXPECT_EQ(f.sideA[2].formationEstablished, 0) << c.what;
    EXPECT_EQ(f.sideA[0].formationMembers, 4) << c.what;
    EXPECT_TRUE(TakeQueued().empty()) << c.what;
  }
}

TEST_F(FormationsTest, TheLocalWeaponIsTheOwnCharactersForTheSlotTest) {
  // The map character's weapon picks the art slot; the own character's
  // weapon must suit the formation's slots.
  TVH_Fight& f = WedgeOfFive();
  Role->Equipment[6].ItemId = kWhip;
  UpdateFormationMembers();
  EXPECT_EQ(f.sideA[0].formationMembers, 4);
  Role->Equipment[6].ItemId = kSword;
  Own().Pieces[2].ItemId = static_cast<int16_t>(kWhip);  // slot 3: no art there
  UpdateFormationMembers();
  EXPECT_EQ(f.sideA[0].formationMembers, 4);
}

TEST_F(FormationsTest, MoreMembersThanNeededDoNotEstablish) {
  TVH_Fight& f = WedgeOfFive();
  LayCell(f, 40, 40, kWedge);  // a cell of the camp's formation elsewhere
  Member(f, 5, 6005, 40, 40);
  UpdateFormationMembers();
  EXPECT_EQ(f.sideA[0].formationMembers, 6);
  for (size_t i = 0; i <= 5; ++i) EXPECT_EQ(f.sideA[i].formationEstablished, 0) << i;
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(FormationsTest, AFollowerStandingInTheFormationSendsNoReport) {
  TVH_Fight& f = WedgeOfFive();
  f.sideA[0].formation = 0;  // the cells stay, but the local fighter leads none
  UpdateFormationMembers();
  EXPECT_EQ(f.sideA[0].formationEstablished, 1);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(FormationsTest, ALookArtOf3800CountsAsSchool23) {
  // Formation 3 asks for slot 11 (bare hands) among its slots; the look art
  // 3800 is kept as 2307.
  TVH_Fight& f = Battle();
  Role->EquippedArts[11] = 3800;
  Role->EquippedArts[10] = 2306;
  Role->Equipment[6].ItemId = 0;
  Own().Pieces[2].ItemId = 0;
  LayCell(f, kRow, kCol, 230601);
  f.CellAt(kRow, kCol)->membersNeeded = 1;
  UpdateFormationMembers();
  EXPECT_EQ(f.sideA[0].equippedArts[11], 2307);
  EXPECT_EQ(f.sideA[0].formationMembers, 1);
  EXPECT_EQ(f.sideA[0].formationEstablished, 1);
}

TEST_F(FormationsTest, LosingTheFormationReportsItAndDropsAnAimedSpecialMove) {
  struct Case {
    const char* what;
    uint8_t pending, acting, gauge;
    bool cancelled;
  } cases[] = {
      {"special attack", 3, 0, kMayAct, true},
      {"ultimate", 27, 0, kMayAct, true},
      {"plain attack", 2, 0, kMayAct, false},
      {"acting", 3, 1, kMayAct, false},
      {"gauge not full", 27, 0, kMayAct - 1, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = WedgeOfFive();
    UpdateFormationMembers();
    TakeQueued();
    Human& local = f.sideA[0];
    local.actionState = c.acting;
    local.actionGauge = c.gauge;
    f.commandUi.pendingCommand = c.pending;
    f.sideA[1].fallen = 1;
    UpdateFormationMembers();
    EXPECT_EQ(local.formationEstablished, 0) << c.what;
    EXPECT_EQ(TakeQueued(), Strings{Standing(0)}) << c.what;
    EXPECT_EQ(f.commandUi.pendingCommand, c.cancelled ? 0 : c.pending) << c.what;
  }
}

// --- Cancelling ---------------------------------------------------------------------------

TEST_F(FormationsTest, CancellingEndsTheFormationForTheWholeCamp) {
  TVH_Fight& f = WedgeOfFive();
  UpdateFormationMembers();
  TakeQueued();
  Human& leader = f.sideA[0];
  leader.equippedArts[2] = kWedgeArt;
  // A mate on another formation of the camp beyond the leader's cells.
  Human& distant = Member(f, 5, 6005, 60, 60);
  LayCell(f, 60, 60, 101901);  // slots 3 and 3
  distant.equippedArts[3] = 1019;
  distant.formationEstablished = 1;
  Human& foe = f.sideA[6];
  foe.inUse = 1;
  foe.camp = kOtherCamp;
  foe.formationGranted = kWedge;
  foe.formationEstablished = 1;
  f.formationShortage = 1;
  f.commandUi.pendingCommand = 27;
  leader.actionGauge = kMayAct;

  CancelFormation(0);
  EXPECT_EQ(leader.formation, 0);
  EXPECT_EQ(leader.equippedArts[2], 0);  // slot A and B of its cell's formation
  for (size_t i = 0; i <= 5; ++i) {
    const Human& h = f.sideA[i];
    EXPECT_EQ(h.formationGranted + h.formationMembers + h.formationEstablished, 0) << i;
  }
  EXPECT_EQ(distant.equippedArts[3], 0);
  EXPECT_EQ(foe.formationGranted, kWedge);
  EXPECT_EQ(foe.formationEstablished, 1);
  for (const TCellPos& p : kWedgeCells) EXPECT_EQ(f.CellAt(p.row, p.col)->flashing, 0);
  EXPECT_EQ(f.formationShortage + f.formationActive, 0);
  EXPECT_EQ(TakeQueued(), Strings{Standing(0)});
  EXPECT_EQ(f.commandUi.pendingCommand, 0);
}

TEST_F(FormationsTest, CancellingAnotherCampsFormationLeavesTheLocalCampAlone) {
  TVH_Fight& f = WedgeOfFive();
  UpdateFormationMembers();
  TakeQueued();
  Human& foe = f.sideA[6];
  foe.inUse = 1;
  foe.camp = kOtherCamp;
  foe.cellY = 80, foe.cellX = 80;
  foe.formation = kWedge;
  f.commandUi.pendingCommand = 3;
  f.sideA[0].actionGauge = kMayAct;
  CancelFormation(6);
  EXPECT_EQ(foe.formation, 0);
  EXPECT_EQ(f.sideA[0].formationGranted, kWedge);  // from the own character's slot 10
  EXPECT_EQ(f.sideA[1].formationGranted, kWedge);
  EXPECT_EQ(MarkedCells(f), 5);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(f.commandUi.pendingCommand, 3);
}

// --- The attack's formation skill ------------------------------------------------------------

TEST_F(FormationsTest, AnEstablishedFormationLendsItsSkillToAnAttackOfItsSchool) {
  struct Case {
    const char* what;
    int32_t formation;
    uint8_t established;
    int32_t skill, move;
    int16_t level;
  } cases[] = {
      {"its school", kWedge, 1, 1905, 190701, 7},
      {"another school", kWedge, 1, 1205, 120501, 3},
      {"the look art in school 23", 230601, 1, 3800, 230601, 5},
      {"the look art elsewhere", kWedge, 1, 3800, 380001, 0},
      {"not established", kWedge, 0, 1905, 777, 9},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Role->ArtCount = 4;
    Role->Arts[0] = {0, 7, 0, 1907};
    Role->Arts[1] = {0, 3, 0, 1205};
    Role->Arts[2] = {0, 5, 0, 2306};
    Role->Arts[3] = {0, 4, 0, 1905};
    Human& local = f.sideA[0];
    LayCell(f, kRow, kCol, c.formation);
    local.formationEstablished = c.established;
    local.moveCode = 777;
    local.actionParam = 9;
    ApplyFormationSkill(c.skill);
    EXPECT_EQ(local.moveCode, c.move) << c.what;
    EXPECT_EQ(local.actionParam, c.level) << c.what;
  }
}

// --- The formation button ----------------------------------------------------------------------

TEST_F(FormationsTest, TheFormationButtonSetsChangesOrTakesBackTheArray) {
  const std::string newArrayHead = "\xEC\x1D\x4C\x06\x00"s;
  struct Case {
    const char* what;
    int32_t art;
    int32_t array, formation;
    Strings sent;
    bool issued;
  } cases[] = {
      // 412701 as four little-endian bytes, the check byte, then 1.
      {"a new array", 4127, 0, 0, {newArrayHead + Check(newArrayHead) + "\x01"s}, true},
      {"the same array again", 4127, 412701, 0, {ArrayRequest(0)}, false},
      {"another array", 4130, 412701, 0, {ArrayRequest(0), ArrayRequest(413001)}, true},
      {"an array while leading", 4128, 0, kWedge, {FormationReport(0), ArrayRequest(412801)}, true},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& local = f.sideA[0];
    local.formationCode = c.array;
    local.formation = c.formation;
    local.actionGauge = kMayAct;
    f.commandUi.pendingCommand = 16;
    f.buttons[16].entryCount = 2;
    f.buttons[16].entries[1].skillId = 1907;
    f.buttons[16].entries[2].skillId = c.art;
    UseFormationButton();
    EXPECT_EQ(TakeQueued(), c.sent) << c.what;
    EXPECT_EQ(local.formation, 0) << c.what;
    EXPECT_EQ(local.formationCode, c.array) << c.what;  // the server's message sets it
    EXPECT_EQ(local.actionGauge, c.issued ? 0 : kMayAct) << c.what;
    EXPECT_EQ(f.commandUi.pendingCommand, c.issued ? 0 : 16) << c.what;
  }
}

TEST_F(FormationsTest, TheFormationButtonLaysOutAFormation) {
  struct Case {
    const char* what;
    int32_t array, formation;
    bool dropsArray, dropsOld;
  } cases[] = {
      {"none before", 0, 0, false, false},
      {"an array before", 412901, 0, true, false},
      {"another formation before", 0, 121201, false, true},
      {"the same formation", 0, kWedge, false, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& local = f.sideA[0];
    local.formationCode = c.array;
    local.formation = c.formation;
    local.actionGauge = kMayAct;
    f.buttons[16].entryCount = 1;
    f.buttons[16].entries[1].skillId = kWedgeArt;
    UseFormationButton();
    Strings sent;
    if (c.dropsArray) sent.push_back(ArrayRequest(0));
    sent.push_back(Facing(local));
    if (c.dropsOld) sent.push_back(FormationReport(0));
    sent.push_back(FormationReport(kWedge));
    EXPECT_EQ(TakeQueued(), sent) << c.what;
    EXPECT_EQ(local.formation, kWedge) << c.what;
    EXPECT_EQ(local.actionGauge, 0) << c.what;
  }
}

TEST_F(FormationsTest, AFormationButtonWithoutAnArtDoesNothing) {
  for (uint8_t count : {0, 17}) {
    TVH_Fight& f = Battle();
    f.sideA[0].actionGauge = kMayAct;
    f.buttons[16].entryCount = count;
    f.buttons[16].entries[0].skillId = kWedgeArt;
    f.buttons[16].entries[16].skillId = kWedgeArt;
    UseFormationButton();
    EXPECT_TRUE(TakeQueued().empty()) << int(count);
    EXPECT_EQ(f.sideA[0].formation, 0);
    EXPECT_EQ(f.sideA[0].actionGauge, kMayAct);
  }
}

TEST_F(FormationsTest, WalkingOffDropsTheOwnFormation) {
  TVH_Fight& f = WedgeOfFive();
  DropOwnFormation();
  EXPECT_EQ(f.sideA[0].formation, 0);
  EXPECT_EQ(MarkedCells(f), 0);
  EXPECT_EQ(TakeQueued(), Strings{FormationReport(0)});
  DropOwnFormation();  // nothing led any more
  EXPECT_TRUE(TakeQueued().empty());
}

// --- Arrays -------------------------------------------------------------------------------------

TEST_F(FormationsTest, AnArrayCountsOnItsFiveCells) {
  struct Case {
    int32_t kind;
    std::vector<TCellPos> cells;  // row, column
  } cases[] = {
      {1, {{10, 10}, {10, 8}, {9, 9}, {11, 11}, {12, 12}}},
      {2, {{10, 10}, {10, 8}, {9, 9}, {9, 11}, {10, 12}}},
      {3, {{10, 10}, {8, 8}, {9, 9}, {11, 11}, {12, 11}}},
      {4, {{10, 10}, {11, 9}, {12, 9}, {9, 11}, {8, 11}}},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& caster = f.sideA[2];
    caster.inUse = 1;
    caster.cellY = 10, caster.cellX = 10;
    f.CellAt(10, 10)->markCount = {0, 0, 0, 0};
    OccupyArrayCells(2, c.kind);
    for (size_t i = 0; i < c.cells.size(); ++i) {
      const TCellPos& p = c.cells[i];
      const TBattleCell& cell = *f.CellAt(p.row, p.col);
      for (int32_t k = 1; k <= 4; ++k)
        EXPECT_EQ(cell.markCount[static_cast<size_t>(k - 1)], k == c.kind ? 1 : 0) << c.kind << " " << i;
      EXPECT_EQ(caster.formationCells[i].used, 1);
      EXPECT_EQ(caster.formationCells[i].row, p.row) << c.kind << " " << i;
      EXPECT_EQ(caster.formationCells[i].col, p.col) << c.kind << " " << i;
    }
  }
}

TEST_F(FormationsTest, ArrayCellsOffTheGridAreSkippedAndKeepTheirEntry) {
  TVH_Fight& f = Battle();
  Human& caster = f.sideA[0];
  caster.cellY = 10, caster.cellX = 1;
  caster.formationCells[1] = {1, 77, 78};
  OccupyArrayCells(0, 1);
  EXPECT_EQ(caster.formationCells[1].row, 77);  // (-1, 10) lies off the grid
  EXPECT_EQ(caster.formationCells[1].col, 78);
  EXPECT_EQ(f.CellAt(10, 1)->markCount[0], 1);
  EXPECT_EQ(f.CellAt(9, 0)->markCount[0], 1);
  EXPECT_EQ(f.CellAt(10, -1)->markCount[0], 0);

  caster.cellY = 250, caster.cellX = 250;
  caster.formationCells = {};
  OccupyArrayCells(0, 1);  // (251, 251) and (252, 252) are off it
  EXPECT_EQ(caster.formationCells[3].used, 0);
  EXPECT_EQ(caster.formationCells[4].used, 0);
  EXPECT_EQ(f.CellAt(250, 250)->markCount[0], 1);
}

TEST_F(FormationsTest, ClearingAnArrayTakesItsCountsBackButNeverBelowZero) {
  TVH_Fight& f = Battle();
  Human& caster = f.sideA[1];
  caster.inUse = 1;
  caster.cellY = 10, caster.cellX = 10;
  Human& other = f.sideA[2];  // an overlapping array of the same kind
  other.inUse = 1;
  other.cellY = 10, other.cellX = 10;
  OccupyArrayCells(1, 1);
  OccupyArrayCells(2, 1);
  caster.formationCode = 412701;
  caster.formationProgress = caster.formationLevel = caster.formationFormed = 3;
  f.CellAt(12, 12)->markCount[0] = 0;  // already taken down elsewhere
  ClearFormationCells(1);
  EXPECT_EQ(f.CellAt(10, 10)->markCount[0], 1);
  EXPECT_EQ(f.CellAt(9, 9)->markCount[0], 1);
  EXPECT_EQ(f.CellAt(12, 12)->markCount[0], 0);
  EXPECT_EQ(caster.formationCode, 0);
  EXPECT_EQ(caster.formationProgress + caster.formationLevel + caster.formationFormed, 0);
  for (const Human::TFormationCell& c : caster.formationCells) EXPECT_EQ(c.used + c.row + c.col, 0);
  EXPECT_EQ(f.CellAt(0, 0)->markCount[0], 0);
}

TEST_F(FormationsTest, OnlyAnArrayCodeIsCleared) {
  for (int32_t code : {0, 412700, 413002, kWedge}) {
    TVH_Fight& f = Battle();
    Human& caster = f.sideA[0];
    OccupyArrayCells(0, 2);
    caster.formationCode = code;
    caster.formationFormed = 1;
    ClearFormationCells(0);
    EXPECT_EQ(caster.formationCode, code);
    EXPECT_EQ(caster.formationFormed, 1);
    EXPECT_EQ(f.CellAt(kRow, kCol)->markCount[1], 1) << code;
  }
}

// --- Bad slots and kinds ------------------------------------------------------------------------

TEST_F(FormationsTest, SlotsOutsideSideAAndUnknownArrayKindsDoNothing) {
  TVH_Fight& f = Battle();
  for (int32_t slot : {-1, 250, 1000}) {
    CancelFormation(slot);
    ClearFormationCells(slot);
    OccupyArrayCells(slot, 1);
    MarkRangeCells(4, slot);
  }
  for (int32_t kind : {0, 5, -1}) OccupyArrayCells(0, kind);
  for (int32_t row = kRow - 3; row <= kRow + 3; ++row)
    for (int32_t col = kCol - 3; col <= kCol + 3; ++col)
      EXPECT_EQ(f.CellAt(row, col)->markCount, (std::array<int32_t, 4>{})) << row << "," << col;
  EXPECT_EQ(f.sideA[0].formationCells[0].used, 0);
  EXPECT_TRUE(TakeQueued().empty());
}

}  // namespace battle_formations_test
