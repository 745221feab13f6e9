// The headquarters' battle objects: their placement from the item list at
// the scene load (fields, tower count, links to summoned fighters, the
// footprint costs and their clipping, the kept list of battle variants 5
// and 6), their health following a summoned fighter, the traps that spring
// and the towers that shoot on the thinker.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "support/ZoneRecords.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"

namespace battle_objects_test {

constexpr uint8_t kOwnCamp = 1, kEnemyCamp = 2;
using Costs = std::vector<uint8_t>;
using Asked = std::vector<TAskedBattleCommand>;

// The NPC kinds of the tests and the terrain cost each lays (byte 51 of
// its record); 45002 and 45030 have a record with cost 0.
struct TKindCost {
  uint16_t kind;
  uint8_t cost;
};
constexpr TKindCost kKinds[] = {
    {700, 0},    {41392, 5},  {41393, 5},  {44005, 5},  {44007, 5},  {44008, 5},  {44010, 5},  {45001, 5},
    {45002, 0},  {45006, 5},  {45010, 5},  {45019, 5},  {45020, 5},  {45021, 5},  {45022, 5},  {45023, 5},
    {45025, 5},  {45026, 5},  {45030, 0},  {46001, 1},
};

TZil_Item Item(uint16_t kind, uint16_t present, uint8_t row, uint8_t col, int32_t rows = 1, int32_t cols = 1,
               uint8_t state = 0) {
  return testing_support::ZoneRecord(kind, static_cast<int16_t>(present), row, col, rows, cols, state);
}

class BattleObjectsTest : public battle_end_test::BattleEndWorld {
 protected:
  BattleObjectsTest() {
    std::string file = testkit::NpcFileHeader();
    for (const TKindCost& k : kKinds)
      file += testkit::NpcFileRecord(k.kind, "npc" + std::to_string(k.kind), 0, 0, 0, 0, k.cost);
    dir.Write("Dat\\Npc3.Dat", file);
    LoadNpcTable(0);
    BuildNpcIdIndex();
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    ClearAskedBattleCommands();
  }
  ~BattleObjectsTest() override {
    SetProgramRandomHook(nullptr);
    ClearAskedBattleCommands();
    FreeGlobal(&Zil_KDraw);
  }

  // A battle of the war kind on the map, this client the thinker; the local
  // fighter in `camp` on (10, 10); every cost cell 7.
  TVH_Fight& Battle(uint8_t warKind = 5, int32_t map = 0, uint8_t camp = kOwnCamp) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    f.warKind = warKind;
    f.battleMapId = map;
    f.isThinker = 1;
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.camp = camp;
    local.cellY = local.cellX = 10;
    for (int32_t row = 0; row < TVH_Fight::kTerrainSide; ++row)
      for (int32_t col = 0; col < TVH_Fight::kTerrainSide; ++col) f.TerrainAt(row, col)->obstacle = 7;
    testing_support::PutZoneRecords({});
    ClearAskedBattleCommands();
    return f;
  }
  static TVH_Fight& Placed(TVH_Fight& f, const std::vector<TZil_Item>& items) {
    testing_support::PutZoneRecords(items);
    PlaceBattleObjects();
    return f;
  }
  // The costs of row `row`, columns from..to.
  static Costs Row(TVH_Fight& f, int32_t row, int32_t from, int32_t to) {
    Costs out;
    for (int32_t col = from; col <= to; ++col) out.push_back(f.TerrainAt(row, col)->obstacle);
    return out;
  }
  // A fighter of the combined list at `index` on (row, col).
  static Human& Fighter(TVH_Fight& f, int32_t index, int32_t row, int32_t col, uint8_t camp = kOwnCamp) {
    Human& h = f.combined[static_cast<size_t>(index)];
    h = Human{};
    h.inUse = 1;
    h.camp = camp;
    h.cellY = static_cast<uint8_t>(row);
    h.cellX = static_cast<uint8_t>(col);
    const int32_t total = index + 1;
    if (int32_t{f.countA} + f.countB < total) {
      f.countA = static_cast<uint8_t>(std::min(total, 250));
      f.countB = static_cast<uint8_t>(std::max(total - 250, 0));
    }
    return h;
  }
  // An object of `kind` at `index` on (row, col), rows x cols, of `team`.
  static TBattleObject& Put(TVH_Fight& f, int32_t index, uint16_t kind, uint16_t row, uint16_t col, int32_t rows = 1,
                            int32_t cols = 1, uint8_t team = kEnemyCamp) {
    TBattleObject& o = f.objects[static_cast<size_t>(index)];
    o = TBattleObject{};
    o.inUse = 1;
    o.subId = 1;
    o.kind = kind;
    o.anchorRow = row;
    o.anchorCol = col;
    o.footRows = rows;
    o.footCols = cols;
    o.ownerCamp = team;
    f.objectCount = std::max(f.objectCount, index + 1);
    return o;
  }
  // The program's random source answers from `answers` in turn (then 0)
  // and remembers the ranges asked.
  void Script(std::deque<int32_t> answers) {
    ranges.clear();
    script = std::move(answers);
    SetProgramRandomHook([this](int32_t range) {
      ranges.push_back(range);
      if (script.empty()) return 0;
      const int32_t v = script.front();
      script.pop_front();
      return v;
    });
  }
  std::deque<int32_t> script;
  std::vector<int32_t> ranges;
};

// --- Placement -----------------------------------------------------------------

TEST_F(BattleObjectsTest, EachPresentItemBecomesAnObjectOfCampOneWithItsAnchorReachAndVariant) {
  TVH_Fight& f = Battle();
  Placed(f, {Item(45006, 11, 20, 30, 2, 3), Item(45023, 12, 40, 50, 1, 1, 2), Item(46001, 0, 60, 60),
             Item(45025, 14, 70, 80, 4, 2)});
  EXPECT_EQ(f.objectCount, 4);
  struct Case {
    int32_t index;
    uint16_t kind, present, row, col;
    int32_t rows, cols;
    uint8_t state, reach;
  } cases[] = {{0, 45006, 11, 20, 30, 2, 3, 0, 8},
               {1, 45023, 12, 40, 50, 1, 1, 2, 14},
               {3, 45025, 14, 70, 80, 4, 2, 0, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const TBattleObject& o = f.objects[static_cast<size_t>(c.index)];
    EXPECT_EQ(o.inUse, 1);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.subId, c.present);
    EXPECT_EQ(o.objectId, 200000000 + c.index * 100000 + c.present);
    EXPECT_EQ(o.npcIndex, NpcIndexOf(c.kind));
    EXPECT_NE(o.npcIndex, 0);
    EXPECT_EQ(o.durability, 35);
    EXPECT_EQ(o.ownerCamp, 1);
    EXPECT_EQ(o.state, c.state);
    EXPECT_EQ(o.anchorRow, c.row);
    EXPECT_EQ(o.anchorCol, c.col);
    EXPECT_EQ(o.footRows, c.rows);
    EXPECT_EQ(o.footCols, c.cols);
    EXPECT_EQ(o.reachDepth, c.reach);
    EXPECT_EQ(o.variant, f.SharedRandom(static_cast<uint8_t>((c.present + c.row + 2 * c.col) % 256), 3));
  }
  EXPECT_EQ(f.objects[2].inUse, 0) << "an item without a present value stays unplaced";
  EXPECT_EQ(f.standingTowerCount, 2) << "the destroyed tower does not stand";
}

TEST_F(BattleObjectsTest, TheTowerCountStartsAgainAtEachLoadAndCountsOnlyStandingTowers) {
  TVH_Fight& f = Battle();
  f.standingTowerCount = 9;
  Placed(f, {Item(45006, 1, 5, 5), Item(45025, 2, 6, 6), Item(45026, 3, 7, 7, 1, 1, 2), Item(45010, 4, 8, 8),
             Item(46001, 5, 9, 9), Item(45007, 0, 10, 10)});
  EXPECT_EQ(f.standingTowerCount, 2);
}

TEST_F(BattleObjectsTest, OnlyTheHeadquartersAndSiegeBattlesPlaceObjects) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    bool places;
  } cases[] = {{5, 0, true}, {11, 0, true}, {13, 0, true}, {15, 0, true}, {12, 9601, true}, {12, 9603, true},
               {12, 9604, false}, {3, 9602, false}, {7, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.warKind) + " on " + std::to_string(c.map));
    TVH_Fight& f = Battle(c.warKind, c.map);
    Placed(f, {Item(45006, 1, 20, 20, 2, 2)});
    EXPECT_EQ(f.objectCount, c.places ? 1 : 0);
    EXPECT_EQ(f.TerrainAt(20, 20)->obstacle, c.places ? 30 : 7);
  }
}

TEST_F(BattleObjectsTest, BattleVariantsFiveAndSixKeepTheObjectListAndPlaceItAgain) {
  for (uint8_t variant : {5, 6, 4}) {
    SCOPED_TRACE(int{variant});
    TVH_Fight& f = Battle();
    f.battleVariant = variant;
    Put(f, 0, 45006, 1, 1).state = 0;
    Put(f, 1, 45019, 1, 1, 1, 1, kEnemyCamp).objectId = 4242;
    f.objectCount = 2;
    Placed(f, {Item(45001, 8, 20, 30, 2, 2), Item(45002, 9, 40, 50), Item(45001, 10, 60, 60)});
    const bool keeps = variant != 4;
    EXPECT_EQ(f.objectCount, keeps ? 2 : 3);
    EXPECT_EQ(f.objects[0].kind, keeps ? 45006 : 45001);
    EXPECT_EQ(f.objects[1].objectId, keeps ? 4242 : 200100009);
    EXPECT_EQ(f.objects[1].ownerCamp, keeps ? kEnemyCamp : 1);
    EXPECT_EQ(f.objects[0].anchorRow, 20) << "placed again from the item";
    EXPECT_EQ(f.objects[0].anchorCol, 30);
    EXPECT_EQ(f.standingTowerCount, keeps ? 1 : 0) << "the kept tower stands";
    EXPECT_EQ(f.objects[2].inUse, keeps ? 0 : 1) << "past the kept count";
    EXPECT_EQ(Row(f, 20, 29, 30), (Costs{30, 30}));
  }
}

TEST_F(BattleObjectsTest, AFullShownListPlacesEveryRecord) {
  // The store's shown list holds 1,500 records, all of which fit the 1,501
  // objects.
  TVH_Fight& f = Battle();
  std::vector<TZil_Item> items(TZil_KBuildingNPC::kRecords, Item(45001, 1, 30, 30));
  items[1498] = Item(45006, 2, 40, 40);
  items[1499] = Item(45006, 3, 50, 50);
  Placed(f, items);
  EXPECT_EQ(f.objectCount, 1500);
  EXPECT_EQ(f.objects[1499].kind, 45006);
  EXPECT_EQ(f.objects[1500].inUse, 0);
  EXPECT_EQ(f.standingTowerCount, 2);
  EXPECT_EQ(f.TerrainAt(50, 50)->obstacle, 30) << "the last record is placed";
}

// --- Footprint costs ----------------------------------------------------------------

TEST_F(BattleObjectsTest, TheFootprintCostRulesApplyInTheirOrder) {
  // A 2 x 4 footprint anchored at (row, 40): the costs of both rows, from
  // column 37 (c = 3) to the anchor's column 40 (c = 0).
  struct Case {
    const char* what;
    uint16_t kind;
    uint8_t row, localCamp, state;
    Costs costs;
  } cases[] = {
      {"the NPC record's cost", 45021, 50, kOwnCamp, 0, {5, 5, 5, 5}},
      {"between the building ranges", 45022, 50, kOwnCamp, 0, {5, 5, 5, 5}},
      {"a building", 45001, 50, kOwnCamp, 0, {30, 30, 30, 30}},
      {"a tower", 45023, 50, kOwnCamp, 0, {30, 30, 30, 30}},
      {"a summon object", 44005, 50, kOwnCamp, 0, {30, 30, 30, 30}},
      {"a summon object of 4139x", 41392, 50, kOwnCamp, 0, {30, 30, 30, 30}},
      {"44008 is no summon object", 44008, 50, kOwnCamp, 0, {5, 5, 5, 5}},
      {"a trap", 46001, 50, kOwnCamp, 0, {1, 1, 1, 1}},
      {"45010 outside the safe zone", 45010, 89, kOwnCamp, 0, {30, 30, 30, 30}},
      {"45010 anchored in the safe zone", 45010, 90, kOwnCamp, 0, {1, 1, 1, 1}},
      {"the own side's gate 45019", 45019, 50, kOwnCamp, 0, {30, 1, 1, 30}},
      {"the own side's gate 45020", 45020, 50, kOwnCamp, 0, {30, 1, 1, 30}},
      {"another side's gate", 45019, 50, kEnemyCamp, 0, {30, 30, 30, 30}},
      {"a record cost of 0 blocks", 45002, 50, kOwnCamp, 0, {99, 99, 99, 99}},
      {"no record blocks", 45024, 50, kOwnCamp, 0, {99, 99, 99, 99}},
      {"a destroyed building", 45001, 50, kOwnCamp, 2, {1, 1, 1, 1}},
      {"a destroyed gate", 45019, 50, kOwnCamp, 2, {1, 1, 1, 1}},
      {"destroyed over a cost of 0", 45030, 50, kOwnCamp, 2, {1, 1, 1, 1}},
      {"damaged (state 3) still blocks", 45001, 50, kOwnCamp, 3, {30, 30, 30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(5, 0, c.localCamp);
    Placed(f, {Item(c.kind, 1, c.row, 40, 2, 4, c.state)});
    EXPECT_EQ(Row(f, c.row, 37, 40), c.costs);
    EXPECT_EQ(Row(f, c.row - 1, 37, 40), c.costs);
    EXPECT_EQ(Row(f, c.row - 2, 37, 40), (Costs{7, 7, 7, 7})) << "above the footprint";
    EXPECT_EQ(f.TerrainAt(c.row, 36)->obstacle, 7) << "left of the footprint";
    EXPECT_EQ(f.TerrainAt(c.row, 41)->obstacle, 7) << "right of the anchor";
  }
}

TEST_F(BattleObjectsTest, ADestroyedBuildingKeepsItsRecordButOpensItsWholeFootprint) {
  TVH_Fight& f = Battle();
  Placed(f, {Item(45001, 3, 30, 30, 3, 3, 2)});
  const TBattleObject& o = f.objects[0];
  EXPECT_EQ(o.inUse, 1);
  EXPECT_EQ(o.kind, 45001);
  EXPECT_EQ(o.state, 2);
  EXPECT_EQ(o.footRows, 3);
  for (int32_t row = 28; row <= 30; ++row) EXPECT_EQ(Row(f, row, 28, 30), (Costs{1, 1, 1})) << row;
}

TEST_F(BattleObjectsTest, FootprintsReachingPastTheGridAreClipped) {
  TVH_Fight& f = Battle();
  Placed(f, {Item(45001, 1, 1, 1, 5, 5), Item(45001, 2, 250, 250, INT32_MAX, 2), Item(45001, 3, 100, 100, -4, 3),
             Item(45001, 4, 120, 120, 2, INT_MIN)});
  EXPECT_EQ(Row(f, 0, 0, 2), (Costs{30, 30, 7}));
  EXPECT_EQ(Row(f, 1, 0, 2), (Costs{30, 30, 7}));
  EXPECT_EQ(Row(f, 0, 248, 250), (Costs{7, 30, 30})) << "every row up to the top";
  EXPECT_EQ(Row(f, 250, 248, 250), (Costs{7, 30, 30}));
  EXPECT_EQ(Row(f, 100, 98, 100), (Costs{7, 7, 7})) << "no rows: no cells";
  EXPECT_EQ(Row(f, 120, 118, 120), (Costs{7, 7, 7})) << "no columns: no cells";
}

TEST_F(BattleObjectsTest, TheEnlargementFlagsGrowKinds44005And44007InWarKinds5And15) {
  struct Case {
    uint8_t warKind;
    uint16_t kind;
    uint8_t flag5, flag7;
    bool grows;
  } cases[] = {{5, 44005, 1, 0, true},  {15, 44007, 0, 1, true}, {5, 44005, 0, 1, false},
               {5, 44007, 1, 0, false}, {11, 44005, 1, 1, false}, {5, 45001, 1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.warKind) + " " + std::to_string(c.kind));
    TVH_Fight& f = Battle(c.warKind);
    f.enlarge44005 = c.flag5;
    f.enlarge44007 = c.flag7;
    Placed(f, {Item(c.kind, 1, 30, 40, 2, 3)});
    const TBattleObject& o = f.objects[0];
    const int32_t g = c.grows ? 1 : 0;
    EXPECT_EQ(o.anchorRow, 30 + g);
    EXPECT_EQ(o.anchorCol, 40 + g);
    EXPECT_EQ(o.footRows, 2 + g);
    EXPECT_EQ(o.footCols, 3 + g);
    EXPECT_EQ(f.TerrainAt(31, 41)->obstacle, c.grows ? 30 : 7);
    EXPECT_EQ(f.TerrainAt(29, 38)->obstacle, 30);
  }
}

// --- Links to summoned fighters ---------------------------------------------------------

TEST_F(BattleObjectsTest, ASummonObjectLinksTheFirstFighterOfItsKindClass) {
  TVH_Fight& f = Battle();
  auto fighter = [&](int32_t slot, int32_t kind) {
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.characterId = kind;
  };
  fighter(0, 700);
  fighter(1, 44008);
  fighter(2, 41393);
  fighter(3, 44010);
  fighter(4, 41392);
  f.countB = 5;
  f.guardianRef = 7;
  Placed(f, {Item(45006, 10, 5, 5), Item(44005, 21, 6, 6), Item(41392, 22, 7, 7), Item(41399, 23, 8, 8)});
  EXPECT_EQ(f.objects[0].objectId, 200000000 + 10) << "not a summon object";
  EXPECT_EQ(f.objects[1].objectId, 200000000 + 7 * 100000 + 21);
  EXPECT_EQ(f.sideB[3].ownerId, f.objects[1].objectId) << "the first of 44003..44999 but 44008";
  EXPECT_EQ(f.sideB[3].ownerSlot, 7);
  EXPECT_EQ(f.objects[2].objectId, 200000000 + 7 * 100000 + 22);
  EXPECT_EQ(f.sideB[4].ownerId, f.objects[2].objectId) << "the first fighter of the object's own kind";
  EXPECT_EQ(f.sideB[4].ownerSlot, 7);
  EXPECT_EQ(f.guardianKind, 41392) << "the last link's kind";
  EXPECT_EQ(f.objects[3].objectId, 200000000 + 3 * 100000 + 23) << "no fighter of 41399";
  for (int32_t slot : {0, 1, 2}) EXPECT_EQ(f.sideB[static_cast<size_t>(slot)].ownerSlot, -1) << slot;
}

TEST_F(BattleObjectsTest, ALinkSerialOutsideTheObjectsLinksNothing) {
  for (int32_t serial : {-1, 1501, 70000}) {
    SCOPED_TRACE(serial);
    TVH_Fight& f = Battle();
    f.sideB[0].inUse = 1;
    f.sideB[0].characterId = 44010;
    f.countB = 1;
    f.guardianRef = serial;
    Placed(f, {Item(44005, 21, 6, 6)});
    EXPECT_EQ(f.objects[0].objectId, 200000000 + 21);
    EXPECT_EQ(f.sideB[0].ownerSlot, -1);
    EXPECT_EQ(f.sideB[0].ownerId, 0);
    EXPECT_EQ(f.guardianKind, 0);
  }
}

// --- Health of a summoned fighter's object ------------------------------------------------

TEST_F(BattleObjectsTest, TheLinkedObjectsHealthFollowsItsFightersHitPoints) {
  struct Case {
    int32_t maxHp, hp, health;
  } cases[] = {{1000, 1000, 35}, {1000, 1, 1}, {1000, 500, 17}, {1000, 28, 1}, {1000, 56, 2}, {100, 99, 35},
               {10, 3, 3},       {0, 5, 5},    {-70, 4, 4},     {1000, 1500, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.maxHp));
    TVH_Fight& f = Battle();
    Put(f, 3, 44005, 20, 20, 2, 2);
    Human& h = f.sideB[5];
    h.inUse = 1;
    h.characterId = 44010;
    h.maxHp = c.maxHp;
    h.ownerSlot = 3;
    SyncLinkedObjectHealth(5, c.hp);
    EXPECT_EQ(f.objects[3].durability, c.health);
    EXPECT_EQ(f.objects[3].state, 0);
    EXPECT_EQ(f.objectsChanged, 0);
  }
}

TEST_F(BattleObjectsTest, ASummonedFighterAtZeroKnocksItsObjectDownAndOpensItsFootprint) {
  for (int32_t hp : {0, -20}) {
    SCOPED_TRACE(hp);
    TVH_Fight& f = Battle();
    Placed(f, {Item(45001, 1, 10, 10), Item(44005, 2, 30, 30, 2, 2), Item(45001, 3, 40, 40)});
    EXPECT_EQ(Row(f, 30, 29, 30), (Costs{30, 30}));
    Human& h = f.sideB[0];
    h.inUse = 1;
    h.characterId = 41392;
    h.maxHp = 1000;
    h.ownerSlot = 1;
    SyncLinkedObjectHealth(0, hp);
    const TBattleObject& o = f.objects[1];
    EXPECT_EQ(o.durability, 0);
    EXPECT_EQ(o.state, 2);
    EXPECT_EQ(Row(f, 30, 29, 30), (Costs{1, 1}));
    EXPECT_EQ(Row(f, 29, 29, 30), (Costs{1, 1}));
    EXPECT_EQ(Row(f, 40, 40, 40), (Costs{30})) << "the other objects stay";
    EXPECT_EQ(Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 1).State, 2);
    EXPECT_EQ(Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 0).State, 0);
    EXPECT_EQ(f.objectsChanged, 1);
    EXPECT_EQ(f.layoutChanged, 1);
    EXPECT_EQ(f.exitCheck, 1);
  }
}

TEST_F(BattleObjectsTest, OnlyALinkedSummonedFighterMovesAnObject) {
  struct Case {
    const char* what;
    int32_t slot, kind, ownerSlot;
  } cases[] = {{"not a summon kind", 0, 700, 1},      {"44008", 0, 44008, 1},         {"no link", 0, 44010, -1},
               {"a link outside the objects", 0, 44010, 1501}, {"a slot outside side B", 250, 44010, 1},
               {"a negative slot", -1, 44010, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle();
    Put(f, 1, 44005, 20, 20).durability = 35;
    Human& h = f.sideB[0];
    h.inUse = 1;
    h.characterId = c.kind;
    h.maxHp = 100;
    h.ownerSlot = c.ownerSlot;
    SyncLinkedObjectHealth(c.slot, 0);
    EXPECT_EQ(f.objects[1].durability, 35);
    EXPECT_EQ(f.objects[1].state, 0);
    EXPECT_EQ(f.objectsChanged, 0);
  }
}

// --- Traps -----------------------------------------------------------------------------

TEST_F(BattleObjectsTest, AnEnemyFighterSpringsAnIntactTrapOnTheThinker) {
  struct Case {
    const char* what;
    uint8_t warKind;
    int32_t map;
    uint8_t thinker;
    uint16_t kind;
    uint8_t trapCamp, arriving, state, animState;
    bool fires;
  } cases[] = {
      {"an enemy trap", 5, 0, 1, 46001, kEnemyCamp, kOwnCamp, 0, 0, true},
      {"the last trap kind", 11, 0, 1, 46999, kOwnCamp, kEnemyCamp, 0, 0, true},
      {"a siege map", 12, 9602, 1, 46500, kEnemyCamp, kOwnCamp, 0, 0, true},
      {"a trap of one's own camp", 5, 0, 1, 46001, kOwnCamp, kOwnCamp, 0, 0, false},
      {"a sprung trap", 5, 0, 1, 46001, kEnemyCamp, kOwnCamp, 2, 0, false},
      {"a damaged trap", 15, 0, 1, 46001, kEnemyCamp, kOwnCamp, 3, 0, false},
      {"a strike already ordered", 5, 0, 1, 46001, kEnemyCamp, kOwnCamp, 0, 2, false},
      {"not the thinker", 5, 0, 0, 46001, kEnemyCamp, kOwnCamp, 0, 0, false},
      {"another war kind", 3, 0, 1, 46001, kEnemyCamp, kOwnCamp, 0, 0, false},
      {"war kind 12 elsewhere", 12, 9604, 1, 46001, kEnemyCamp, kOwnCamp, 0, 0, false},
      {"not a trap", 5, 0, 1, 45006, kEnemyCamp, kOwnCamp, 0, 0, false},
      {"past the trap kinds", 5, 0, 1, 47000, kEnemyCamp, kOwnCamp, 0, 0, false},
  };
  for (bool drawer : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (drawer ? " with the drawer" : " without the drawer"));
      TVH_Fight& f = Battle(c.warKind, c.map);
      f.isThinker = c.thinker;
      Put(f, 0, 45001, 5, 5);
      TBattleObject& trap = Put(f, 1, c.kind, 31, 41, 2, 2, c.trapCamp);
      trap.state = c.state;
      trap.animState = c.animState;
      trap.frame = 9;
      if (!drawer) FreeGlobal(&Zil_KDraw);
      else Zil_KDraw->FoundTrapByte = 9;
      TriggerTrapsAt(30, 40, c.arriving);
      EXPECT_EQ(AskedBattleCommands(), c.fires ? (Asked{{241, 3, 1}}) : Asked{});
      EXPECT_EQ(trap.animState, c.fires ? 2 : c.animState);
      EXPECT_EQ(trap.frame, c.fires ? 0 : 9);
      if (drawer) {
        EXPECT_EQ(Zil_KDraw->FoundTrapByte, c.fires ? 0 : 9);
      }
      EXPECT_EQ(trap.state, c.state) << "the protocol destroys a spent trap";
      if (!drawer) CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    }
  }
}

TEST_F(BattleObjectsTest, EveryTrapUnderTheArrivalCellSpringsAndNoOther) {
  TVH_Fight& f = Battle();
  Put(f, 0, 46001, 20, 20, 1, 1, kEnemyCamp);
  Put(f, 1, 46002, 21, 21, 2, 2, kEnemyCamp);
  Put(f, 2, 46003, 22, 20, 1, 1, kEnemyCamp);
  Put(f, 3, 46004, 20, 20, 1, 1, kEnemyCamp);
  f.objectCount = 3;  // the fourth is past the count
  TriggerTrapsAt(20, 20, kOwnCamp);
  EXPECT_EQ(AskedBattleCommands(), (Asked{{241, 3, 0}, {241, 3, 1}}));
  ClearAskedBattleCommands();
  TriggerTrapsAt(20, 20, kOwnCamp);
  EXPECT_EQ(AskedBattleCommands(), Asked{}) << "already ordered";
  for (auto [row, col] : {std::pair{-1, 20}, std::pair{20, 251}, std::pair{INT_MIN, INT_MAX}})
    TriggerTrapsAt(row, col, kOwnCamp);
  EXPECT_EQ(AskedBattleCommands(), Asked{});
}

// --- Towers ------------------------------------------------------------------------------

TEST_F(BattleObjectsTest, EachTowerReachesAsFarAsItsKindAllows) {
  // The tower aims from (29, 39), up-left of its anchor (30, 40).
  struct Case {
    uint16_t kind;
    int32_t range;
  } cases[] = {{45023, 6}, {45024, 6}, {45025, 8}, {45026, 7}, {45027, 7}, {45006, 10}, {45007, 10}};
  for (const Case& c : cases) {
    for (int32_t d : {c.range, c.range + 1}) {
      SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(d));
      TVH_Fight& f = Battle();
      Put(f, 0, c.kind, 30, 40);
      Fighter(f, 0, 29 - d / 2, 39 - (d - d / 2));
      Script({});
      EXPECT_EQ(TowerChooseTarget(0), d <= c.range ? 0 : -1);
    }
  }
}

TEST_F(BattleObjectsTest, ATowerPassesOverFightersItCannotShoot) {
  struct Case {
    const char* what;
    std::function<void(Human&)> change;
  } cases[] = {
      {"not in use", [](Human& h) { h.inUse = 0; }},
      {"fallen", [](Human& h) { h.fallen = 1; }},
      {"of the tower's camp", [](Human& h) { h.camp = kEnemyCamp; }},
      {"in the buffer zone", [](Human& h) { h.cellY = 88; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle();
    Put(f, 0, 45006, 90, 40);
    Human& h = Fighter(f, 0, 86, 39);
    c.change(h);
    Script({});
    EXPECT_EQ(TowerChooseTarget(0), -1);
    EXPECT_TRUE(ranges.empty());
  }
  TVH_Fight& f = Battle();
  Put(f, 0, 45006, 90, 40);
  Fighter(f, 0, 87, 39);
  Script({});
  EXPECT_EQ(TowerChooseTarget(0), 0) << "row 87 is outside the buffer zone";
  for (int32_t object : {-1, 1501, INT_MAX}) EXPECT_EQ(TowerChooseTarget(object), -1) << object;
}

TEST_F(BattleObjectsTest, AFighterAtDistanceTwoIsChosenAtOnceOrKeptByTheOdds) {
  struct Case {
    std::deque<int32_t> answers;
    int32_t chosen;
    std::vector<int32_t> ranges;
  } cases[] = {
      {{0}, 0, {3}},                     // one time in three at once
      {{1, 2, 2, 2}, 0, {3, 3, 4, 5}},   // kept through the three odds of a near fighter
      {{2, 1, 3, 4}, -1, {3, 3, 4, 5}},  // let go by the first
      {{1, 2, 1, 4}, -1, {3, 3, 4, 5}},  // by the second
      {{1, 2, 2, 0}, -1, {3, 3, 4, 5}},  // by the third
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Put(f, 0, 45006, 30, 40);
    Fighter(f, 0, 28, 38);  // 2 from (29, 39)
    Script(c.answers);
    EXPECT_EQ(TowerChooseTarget(0), c.chosen);
    EXPECT_EQ(ranges, c.ranges);
  }
  // A far fighter: e = 9 - 3 = 6 skips the second odds, 10 - 3 = 7 both.
  for (auto [d, wanted] : {std::pair{9, std::vector<int32_t>{3, 6, 5}}, std::pair{10, std::vector<int32_t>{3, 7}}}) {
    TVH_Fight& f = Battle();
    Put(f, 0, 45006, 30, 40);
    Fighter(f, 0, 29 - d, 39);
    Script({1, 2, 2});
    EXPECT_EQ(TowerChooseTarget(0), 0) << d;
    EXPECT_EQ(ranges, wanted) << d;
  }
}

TEST_F(BattleObjectsTest, ALaterFighterReplacesTheCandidateOnlyWhenNearer) {
  // Fighter 0 stands 6 from the aiming cell (29, 39) and 8 from the
  // anchor (30, 40): a later fighter less than 8 from the aiming cell
  // replaces it (and draws its own odds), one 8 or more away is passed over.
  struct Case {
    int32_t row, col;
    int32_t chosen;
    size_t draws;
  } cases[] = {{28, 38, 1, 8}, {32, 43, 1, 8}, {33, 43, 0, 4}, {34, 44, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.col));
    TVH_Fight& f = Battle();
    Put(f, 0, 45006, 30, 40);
    Fighter(f, 0, 26, 36);
    Fighter(f, 1, c.row, c.col);
    Script({1, 2, 2, 2, 1, 2, 2, 2});
    EXPECT_EQ(TowerChooseTarget(0), c.chosen);
    EXPECT_EQ(ranges.size(), c.draws);
  }
}

TEST_F(BattleObjectsTest, OnlyTheThinkerOfWarKinds5And15FiresItsTowers) {
  struct Case {
    uint8_t warKind, thinker;
    bool fires;
  } cases[] = {{5, 1, true},   {15, 1, true},  {5, 0, false}, {15, 0, false},
               {11, 1, false}, {13, 1, false}, {3, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.warKind) + " " + std::to_string(c.thinker));
    TVH_Fight& f = Battle(c.warKind);
    f.isThinker = c.thinker;
    Put(f, 0, 46001, 5, 5);
    Put(f, 1, 45025, 30, 40);
    Fighter(f, 0, 1, 1);
    Fighter(f, 1, 27, 37);
    Script({});
    TowersChooseShots();
    EXPECT_EQ(AskedBattleCommands(), c.fires ? (Asked{{243, 3, 1}}) : Asked{});
    const TBattleObject& tower = f.objects[1];
    EXPECT_EQ(tower.animState, c.fires ? 2 : 0);
    EXPECT_EQ(tower.targetRow, c.fires ? 27 : 0);
    EXPECT_EQ(tower.targetCol, c.fires ? 37 : 0);
    EXPECT_EQ(f.lastTowerTarget, c.fires ? 1 : -1);
  }
}

TEST_F(BattleObjectsTest, ATowerWithNobodyInRangeSendsNothing) {
  TVH_Fight& f = Battle();
  Put(f, 0, 45006, 30, 40);
  Fighter(f, 0, 10, 10);
  Fighter(f, 1, 28, 38, kEnemyCamp);
  f.lastTowerTarget = 4;
  Script({});
  TowersChooseShots();
  EXPECT_EQ(AskedBattleCommands(), Asked{});
  EXPECT_EQ(f.objects[0].animState, 0);
  EXPECT_EQ(f.lastTowerTarget, -1);
}

TEST_F(BattleObjectsTest, IdleStandingTowersDrawTheirTurnByTheTowerCount) {
  TVH_Fight& f = Battle();
  Put(f, 0, 45006, 30, 40).animState = 2;  // a shot ordered
  Put(f, 1, 45007, 30, 40).state = 2;      // destroyed
  Put(f, 2, 45023, 30, 40).inUse = 0;
  Put(f, 3, 45001, 30, 40);  // no tower
  Put(f, 4, 45024, 30, 40);
  Put(f, 5, 45026, 30, 40);
  Fighter(f, 0, 29, 39);
  for (auto [towers, range] : {std::pair{25, 10}, std::pair{0, 8}, std::pair{-30, 8}}) {
    SCOPED_TRACE(towers);
    f.standingTowerCount = towers;
    f.objects[4].animState = f.objects[5].animState = 0;
    ClearAskedBattleCommands();
    Script({1, 0, 0});  // tower 4 misses its turn, tower 5 shoots
    TowersChooseShots();
    EXPECT_EQ(ranges, (std::vector<int32_t>{range, range, 3}));
    EXPECT_EQ(AskedBattleCommands(), (Asked{{243, 3, 5}}));
    EXPECT_EQ(f.objects[4].animState, 0);
  }
}

TEST_F(BattleObjectsTest, AFighterPastCombinedIndex255IsNeverShotAt) {
  for (int32_t index : {255, 256, 499}) {
    SCOPED_TRACE(index);
    TVH_Fight& f = Battle();
    Put(f, 0, 45006, 30, 40);
    for (int32_t i = 0; i < index; ++i) Fighter(f, i, 200, 200);
    Fighter(f, index, 29, 39);
    Script({});
    TowersChooseShots();
    EXPECT_EQ(f.lastTowerTarget, index);
    EXPECT_EQ(AskedBattleCommands(), index < 256 ? (Asked{{243, 3, 0}}) : Asked{});
    EXPECT_EQ(f.objects[0].animState, index < 256 ? 2 : 0);
  }
}

// --- The set-up message shares the item -> object routine ------------------------------------

TEST_F(BattleObjectsTest, TheSetUpMessagesRuleLinksSlotZeroForAnObjectOf4139x) {
  TVH_Fight& f = Battle();
  f.sideB[0].characterId = 700;
  f.sideB[1].characterId = 41392;
  f.countB = 2;
  f.guardianRef = 3;
  ZilBattleItems::TItem item;
  item.Kind = 41392;
  item.SecondValue = 9;
  EXPECT_EQ(FillObjectFromItem(f, 4, item, kEnemyCamp, TSummonLink::FirstSlot), TLinkResult::Linked);
  EXPECT_EQ(f.sideB[0].ownerSlot, 3);
  EXPECT_EQ(f.objects[4].ownerCamp, kEnemyCamp);
  EXPECT_EQ(f.objects[4].objectId, 200000000 + 3 * 100000 + 9);
  EXPECT_EQ(FillObjectFromItem(f, 5, item, kEnemyCamp, TSummonLink::OwnKind), TLinkResult::Linked);
  EXPECT_EQ(f.sideB[1].ownerSlot, 3);
  EXPECT_EQ(FillObjectFromItem(f, 1501, item, kEnemyCamp, TSummonLink::OwnKind), TLinkResult::None);
  EXPECT_EQ(FillObjectFromItem(f, -1, item, kEnemyCamp, TSummonLink::OwnKind), TLinkResult::None);
  item.Kind = 45006;
  EXPECT_EQ(FillObjectFromItem(f, 6, item, kEnemyCamp, TSummonLink::OwnKind), TLinkResult::None);
  EXPECT_EQ(f.objects[6].objectId, 200000000 + 6 * 100000 + 9);
}

}  // namespace battle_objects_test
