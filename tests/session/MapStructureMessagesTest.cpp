// The map structures of war kind 8 received: camps and hit points (250),
// damage with its stages, the main building and the freed footprints
// (251), and the lists cut at a structure index past 255.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/MapStructureMessages.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"

namespace map_structure_test {

constexpr uint8_t kCamps = 250, kDamage = 251;
constexpr uint16_t kGateKind = 61001, kOddKind = 61002, kUnlistedKind = 61003;
constexpr int32_t kGateMax = 60, kOddMax = 61;
constexpr uint8_t kImpassable = 99, kPassable = 1;

int32_t StructureId(int32_t index, int32_t kind) { return 200000000 + index * 100000 + kind; }

std::string CampRecord(int32_t id, int camp, int hp) {
  return Int32ToBytes(id) + std::string{static_cast<char>(camp), static_cast<char>(hp)};
}
std::string DamageRecord(int32_t id, int hp) { return Int32ToBytes(id) + std::string(1, static_cast<char>(hp)); }

class MapStructureWorld : public session_test::BattleMessageWorld {
 protected:
  MapStructureWorld() {
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    std::string file = testkit::NpcFileHeader();
    file += testkit::NpcFileRecord(kGateKind, "gate", 0, 0, 0, kGateMax);
    file += testkit::NpcFileRecord(kOddKind, "wall", 0, 0, 0, kOddMax);
    dir.Write("Dat\\Npc3.Dat", file);
    LoadNpcTable(0);
    BuildNpcIdIndex();
  }

  // A war-kind-8 battle whose structure `index` of `type` stands with a
  // 2 x 3 footprint anchored at (row, col) = (11, 22), its cells blocked.
  TVH_Fight& Battle() { return NewBattle(8, 990300); }
  static TMapStructure& Put(TVH_Fight& f, int32_t index, int32_t type, uint16_t kind = kGateKind,
                            int32_t row = 11, int32_t col = 22) {
    TMapStructure& s = f.mapStructures[static_cast<size_t>(index)];
    s.inUse = 1;
    s.kind = kind;
    s.id = StructureId(index, kind);
    s.npcIndex = NpcIndexOf(kind);
    s.type = type;
    s.cellRow = row, s.cellCol = col;
    s.footRows = 2, s.footCols = 3;
    s.hp = 100;
    s.ownerCamp = 2;
    for (int32_t r = row - 1; r <= row; ++r)
      for (int32_t c = col - 2; c <= col; ++c)
        if (r >= 0 && c >= 0 && r <= 250 && c <= 250) f.TerrainAt(r, c)->obstacle = kImpassable;
    f.mapStructureCount = std::max(f.mapStructureCount, index + 1);
    return s;
  }
  // The obstacle values of the 2 x 3 footprint, row by row.
  static std::vector<int> Footprint(const TVH_Fight& f, int32_t row = 11, int32_t col = 22) {
    std::vector<int> out;
    for (int32_t r = row - 1; r <= row; ++r)
      for (int32_t c = col - 2; c <= col; ++c) out.push_back(f.TerrainAt(r, c)->obstacle);
    return out;
  }
  static std::vector<int> All(int value) { return std::vector<int>(6, value); }
};

TEST_F(MapStructureWorld, CampsAndHitPointsSetTheRecordAndAskForTheRefresh) {
  TVH_Fight& f = Battle();
  TMapStructure& gate = Put(f, 4, 101);
  EXPECT_FALSE(Receive(kCamps, CampRecord(gate.id, 3, 90)));
  EXPECT_EQ(gate.inUse, 1);
  EXPECT_EQ(gate.ownerCamp, 3);
  EXPECT_EQ(gate.hp, 90);
  EXPECT_EQ(gate.state, 0);
  EXPECT_EQ(f.rangeFlagsStale, 1);
}

TEST_F(MapStructureWorld, CampsWithNoHitPointsDestroyAStructureWithoutFreeingItsCells) {
  TVH_Fight& f = Battle();
  TMapStructure& wall = Put(f, 7, 201);
  EXPECT_FALSE(Receive(kCamps, CampRecord(wall.id, 2, 0)));
  EXPECT_EQ(wall.state, 2);
  EXPECT_EQ(wall.hp, 0);
  EXPECT_EQ(Footprint(f), All(kImpassable));
  EXPECT_EQ(f.mainStructureDown, 0);
}

TEST_F(MapStructureWorld, CampsTakeAFreeRecordWhateverItsIdAndStandADestroyedOneUpAgain) {
  TVH_Fight& f = Battle();
  // A record that holds no structure yet takes the message without an id.
  EXPECT_FALSE(Receive(kCamps, CampRecord(StructureId(9, kGateKind), 1, 5)));
  EXPECT_EQ(f.mapStructures[9].inUse, 1);
  EXPECT_EQ(f.mapStructures[9].id, 0);
  EXPECT_EQ(f.mapStructures[9].hp, 5);
  // A destroyed type-201 wall with freed cells stands again, its cells stay free.
  TMapStructure& wall = Put(f, 3, 201);
  ASSERT_FALSE(Receive(kDamage, DamageRecord(wall.id, 0)));
  ASSERT_EQ(Footprint(f), All(kPassable));
  EXPECT_FALSE(Receive(kCamps, CampRecord(wall.id, 2, 40)));
  EXPECT_EQ(wall.state, 0);
  EXPECT_EQ(wall.hp, 40);
  EXPECT_EQ(Footprint(f), All(kPassable));
}

TEST_F(MapStructureWorld, DamageSetsTheStageAndTheFallOfEachType) {
  struct Case {
    const char* what;
    int32_t type;
    uint16_t kind;
    uint8_t stateBefore;
    int hp;
    uint8_t wantState;
    uint8_t wantMainDown;
    int wantObstacle;
  } cases[] = {
      {"half the maximum damages", 101, kGateKind, 0, 30, 1, 0, kImpassable},
      {"above half keeps the stage", 101, kGateKind, 0, 31, 0, 0, kImpassable},
      {"above half keeps a damaged stage", 101, kGateKind, 1, 45, 1, 0, kImpassable},
      {"the half drops its fraction", 101, kOddKind, 0, 31, 0, 0, kImpassable},
      {"the half of an odd maximum", 101, kOddKind, 0, 30, 1, 0, kImpassable},
      {"the main building falls", 107, kGateKind, 0, 0, 2, 1, kImpassable},
      {"a gate keeps its cells blocked", 106, kGateKind, 0, 0, 2, 0, kImpassable},
      {"type 201 frees its cells", 201, kGateKind, 0, 0, 2, 0, kPassable},
      {"type 203 frees its cells", 203, kGateKind, 0, 0, 2, 0, kPassable},
      {"type 205 frees its cells", 205, kGateKind, 0, 0, 2, 0, kPassable},
      {"a kind without a row has no half to pass", 101, kUnlistedKind, 0, 5, 0, 0, kImpassable},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    TMapStructure& s = Put(f, 12, c.type, c.kind);
    s.state = c.stateBefore;
    EXPECT_FALSE(Receive(kDamage, DamageRecord(s.id, c.hp))) << c.what;
    EXPECT_EQ(s.hp, c.hp) << c.what;
    EXPECT_EQ(s.state, c.wantState) << c.what;
    EXPECT_EQ(f.mainStructureDown, c.wantMainDown) << c.what;
    EXPECT_EQ(Footprint(f), All(c.wantObstacle)) << c.what;
  }
}

TEST_F(MapStructureWorld, DamageFreesOnlyTheFallenStructuresFootprint) {
  TVH_Fight& f = Battle();
  TMapStructure& wall = Put(f, 1, 201);
  Put(f, 2, 201, kGateKind, 30, 40);
  f.TerrainAt(11, 23)->obstacle = kImpassable;  // beside the footprint
  f.TerrainAt(12, 22)->obstacle = kImpassable;
  EXPECT_FALSE(Receive(kDamage, DamageRecord(wall.id, 0)));
  EXPECT_EQ(Footprint(f), All(kPassable));
  EXPECT_EQ(Footprint(f, 30, 40), All(kImpassable));
  EXPECT_EQ(f.TerrainAt(11, 23)->obstacle, kImpassable);
  EXPECT_EQ(f.TerrainAt(12, 22)->obstacle, kImpassable);
  EXPECT_EQ(f.TerrainAt(9, 22)->obstacle, 0);
}

TEST_F(MapStructureWorld, AFootprintReachingOffTheGridFreesOnlyItsCellsOnTheGrid) {
  TVH_Fight& f = Battle();
  TMapStructure& wall = Put(f, 1, 201, kGateKind, 1, 1);
  wall.footRows = 2000000000, wall.footCols = 5;
  EXPECT_FALSE(Receive(kDamage, DamageRecord(wall.id, 0)));
  EXPECT_EQ(f.TerrainAt(0, 0)->obstacle, kPassable);
  EXPECT_EQ(f.TerrainAt(1, 1)->obstacle, kPassable);
  EXPECT_EQ(f.TerrainAt(2, 1)->obstacle, 0);
  TMapStructure& edge = Put(f, 2, 201, kGateKind, 300, 300);
  edge.footRows = edge.footCols = 60;  // rows and columns 241..300
  EXPECT_FALSE(Receive(kDamage, DamageRecord(edge.id, 0)));
  EXPECT_EQ(f.TerrainAt(250, 250)->obstacle, kPassable);
  EXPECT_EQ(f.TerrainAt(241, 241)->obstacle, kPassable);
  EXPECT_EQ(f.TerrainAt(240, 241)->obstacle, 0);
  EXPECT_EQ(edge.state, 2);
}

TEST_F(MapStructureWorld, DamageSkipsAFreeRecordAndAnotherIdAndAppliesTheRest) {
  TVH_Fight& f = Battle();
  TMapStructure& gate = Put(f, 5, 101);
  TMapStructure& other = Put(f, 6, 101);
  other.id = StructureId(6, kOddKind);  // the message names kind kGateKind
  const std::string free = DamageRecord(StructureId(8, kGateKind), 0);
  const std::string otherId = DamageRecord(StructureId(6, kGateKind), 0);
  EXPECT_FALSE(Receive(kDamage, free + otherId + DamageRecord(gate.id, 10)));
  EXPECT_EQ(f.mapStructures[8].inUse, 0);
  EXPECT_EQ(f.mapStructures[8].state, 0);
  EXPECT_EQ(other.hp, 100);
  EXPECT_EQ(other.state, 0);
  EXPECT_EQ(gate.hp, 10);
  EXPECT_EQ(gate.state, 1);
  EXPECT_EQ(f.rangeFlagsStale, 0);  // the damage asks for no refresh
}

TEST_F(MapStructureWorld, ListsApplyTheRecordsBeforeAnIndexPast255) {
  const int32_t past = 200000000 + 256 * 100000 + kGateKind;
  {
    TVH_Fight& f = Battle();
    TMapStructure& a = Put(f, 1, 101);
    TMapStructure& b = Put(f, 2, 101);
    EXPECT_TRUE(Receive(kCamps, CampRecord(a.id, 4, 0) + CampRecord(past, 4, 0) + CampRecord(b.id, 4, 0)));
    EXPECT_EQ(a.state, 2);
    EXPECT_EQ(a.ownerCamp, 4);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.ownerCamp, 2);
    EXPECT_EQ(f.rangeFlagsStale, 1);  // the refresh is still asked for
  }
  {
    TVH_Fight& f = Battle();
    TMapStructure& a = Put(f, 1, 201);
    TMapStructure& b = Put(f, 2, 107, kGateKind, 40, 40);
    EXPECT_TRUE(Receive(kDamage, DamageRecord(a.id, 0) + DamageRecord(past, 0) + DamageRecord(b.id, 0)));
    EXPECT_EQ(a.state, 2);
    EXPECT_EQ(Footprint(f), All(kPassable));
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(f.mainStructureDown, 0);
  }
  // A negative id past the index range is malformed too.
  Battle();
  EXPECT_TRUE(Receive(kDamage, DamageRecord(-(256 * 100000), 0)));
}

TEST_F(MapStructureWorld, TrailingBytesShorterThanARecordAreIgnored) {
  TVH_Fight& f = Battle();
  TMapStructure& gate = Put(f, 1, 101);
  EXPECT_FALSE(Receive(kCamps, CampRecord(gate.id, 3, 50) + "\x01\x02\x03\x04\x05"));
  EXPECT_EQ(gate.ownerCamp, 3);
  EXPECT_FALSE(Receive(kDamage, DamageRecord(gate.id, 20) + "\x01\x02\x03\x04"));
  EXPECT_EQ(gate.hp, 20);
  EXPECT_FALSE(Receive(kDamage, ""));
  EXPECT_EQ(gate.hp, 20);
}

TEST(MapStructureIndex, TheIndexComesFromTheIdsMiddleDigits) {
  EXPECT_EQ(MapStructureIndexOf(200000000 + 0 * 100000 + 99999), 0);
  EXPECT_EQ(MapStructureIndexOf(200000000 + 255 * 100000 + 7), 255);
  EXPECT_EQ(MapStructureIndexOf(200000000 + 256 * 100000), -1);
  EXPECT_EQ(MapStructureIndexOf(400000000 + 17 * 100000), 17);
  EXPECT_EQ(MapStructureIndexOf(-(300 * 100000)), -1);
}

}  // namespace map_structure_test
