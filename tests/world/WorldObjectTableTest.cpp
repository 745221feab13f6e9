// The world-object table: slots and highWater, the kinds' defaults and
// placement, removal, the camp fire's grill and fire, the placing and walking
// tests.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "support/WorldObjectTable.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"

namespace world_object_table_test {

using O = TDru_ItemNpc;

class WorldObjectTable : public ::testing::Test {
 protected:
  WorldObjectTable() : t(EnsureItemNpcManager()) {}
  ~WorldObjectTable() override { EndAllLifetimes(); }
  O& At(int32_t slot) { return *t.ObjectAt(slot); }
  TDru_ItemNpcManager& t;
};

TEST_F(WorldObjectTable, EnsureMakesOneTableForTheStage) {
  EXPECT_EQ(&EnsureItemNpcManager(), &t);
  EXPECT_EQ(t.highWater, 0);
  EXPECT_EQ(t.FreeSlot(), 0);
  for (uint8_t group : {1, 3, 6, 21, 22}) EXPECT_FALSE(t.GroupLoaded(group)) << int{group};
  EXPECT_EQ(t.ObjectAt(-1), nullptr);
  EXPECT_EQ(t.ObjectAt(TDru_ItemNpcManager::kSlots), nullptr);
}

TEST_F(WorldObjectTable, ARecordStartsWithItsKindsAnimation) {
  struct Case {
    uint8_t kind;
    uint16_t interval;
    uint8_t countA, countB, stage;
    uint16_t colour;
  } cases[] = {
      {O::kCampFire, 120, 4, 6, 2, 0},    {O::kWishTree, 150, 2, 0, 0, 0},      {O::kSandcastle, 80, 13, 13, 0, 0},
      {O::kResourceNode, 160, 5, 0, 0, 0}, {O::kStall, 0, 0, 0, 0, 0xF800}, {9, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.kind});
    const O o(c.kind);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.frameInterval, c.interval);
    EXPECT_EQ(o.frameCountA, c.countA);
    EXPECT_EQ(o.frameCountB, c.countB);
    EXPECT_EQ(o.stage, c.stage);
    EXPECT_EQ(o.nameColour, c.colour);
    EXPECT_EQ(o.advertCount, 0);
    EXPECT_EQ(o.ClassTag(), TMapObjectClass::ItemNpc);
  }
}

TEST_F(WorldObjectTable, SandcastleStagesFollowTheProgress) {
  const std::pair<int32_t, uint8_t> cases[] = {{0, 1},  {20, 1}, {21, 2},  {40, 2},  {41, 3},  {60, 3}, {61, 4},
                                               {80, 4}, {81, 5}, {99, 5}, {100, 6}, {120, 6}, {121, 6}, {255, 6}};
  O castle(O::kSandcastle);
  for (const auto& [value, stage] : cases) {
    castle.SetSandcastleStage(value);
    EXPECT_EQ(castle.stage, stage) << value;
  }
  O fresh(O::kSandcastle);
  fresh.SetSandcastleStage(121);
  EXPECT_EQ(fresh.stage, 0) << "above 120 the stage stays";
}

TEST_F(WorldObjectTable, AddTakesTheLowestFreeSlotAndNeverLooksForADuplicate) {
  EXPECT_EQ(t.AddObject(7, O::kCampFire, 100, 100, O::kNoGrill, 0), 0);
  EXPECT_EQ(t.AddObject(7, O::kCampFire, 200, 200, O::kNoGrill, 0), 1);
  EXPECT_EQ(t.AddObject(7, O::kSandcastle, 300, 300, 1, 15), 2);
  EXPECT_EQ(t.highWater, 3);
  EXPECT_EQ(t.FindObject(7, O::kCampFire), 0) << "the lower slot answers";
  EXPECT_EQ(t.FindObject(7, O::kSandcastle), 2);
  EXPECT_EQ(t.FindObject(7, O::kStall), -1);
  EXPECT_EQ(t.FindObject(8, O::kCampFire), -1);
  // Any kind is found, also one no message makes.
  EXPECT_EQ(t.AddObject(7, 5, 0, 0, 0, 0), 3);
  EXPECT_EQ(t.FindObject(7, 5), 3);
}

TEST_F(WorldObjectTable, RemoveRecomputesHighWaterAndClearKeepsIt) {
  for (int32_t id = 1; id <= 4; ++id) t.AddObject(id, O::kCampFire, 100, 100, O::kNoGrill, 0);
  t.RemoveObject(2, O::kCampFire);
  EXPECT_EQ(t.highWater, 4) << "a hole below the top";
  EXPECT_EQ(t.FreeSlot(), 1);
  t.RemoveObject(4, O::kCampFire);
  EXPECT_EQ(t.highWater, 3);
  t.RemoveObject(4, O::kCampFire);
  t.RemoveObject(3, O::kSandcastle);
  EXPECT_EQ(t.highWater, 3) << "unknown ids and kinds change nothing";
  t.RemoveObject(3, O::kCampFire);
  t.RemoveObject(1, O::kCampFire);
  EXPECT_EQ(t.highWater, 0);

  for (int32_t id = 1; id <= 5; ++id) t.AddObject(id, O::kCampFire, 100, 100, O::kNoGrill, 0);
  t.Clear();
  EXPECT_EQ(WorldObjectCount(), 0);
  EXPECT_EQ(t.highWater, 5) << "Clear keeps the bound";
  EXPECT_EQ(t.AddObject(9, O::kWishTree, 0, 0, 0, 0), 0);
  EXPECT_EQ(t.highWater, 5);
  EXPECT_EQ(t.FindObject(9, O::kWishTree), 0);
  t.RemoveObject(9, O::kWishTree);
  EXPECT_EQ(t.highWater, 0) << "the next removal recomputes it";
}

TEST_F(WorldObjectTable, AFinishingSandcastleIsNotRemoved) {
  At(t.AddObject(7, O::kSandcastle, 500, 500, 1, 15)).finishing = 1;
  t.RemoveObject(7, O::kSandcastle);
  ASSERT_EQ(t.FindObject(7, O::kSandcastle), 0);
  EXPECT_EQ(t.highWater, 1);
  At(0).finishing = 0;
  t.RemoveObject(7, O::kSandcastle);
  EXPECT_EQ(t.FindObject(7, O::kSandcastle), -1);
  // Only a sandcastle's flag counts.
  At(t.AddObject(8, O::kCampFire, 500, 500, O::kNoGrill, 0)).finishing = 1;
  t.RemoveObject(8, O::kCampFire);
  EXPECT_EQ(WorldObjectCount(), 0);
}

TEST_F(WorldObjectTable, AFullTableAddsNothing) {
  for (int32_t i = 0; i < TDru_ItemNpcManager::kSlots; ++i)
    ASSERT_EQ(t.AddObject(i, O::kCampFire, 0, 0, O::kNoGrill, 0), i);
  EXPECT_EQ(t.FreeSlot(), -1);
  EXPECT_EQ(t.AddObject(99999, O::kStall, 0, 0, 1, 0), -1);
  EXPECT_EQ(t.FindObject(99999, O::kStall), -1);
  EXPECT_EQ(t.highWater, TDru_ItemNpcManager::kSlots);
  t.RemoveObject(1234, O::kCampFire);
  EXPECT_EQ(t.FreeSlot(), 1234);
  EXPECT_EQ(t.AddObject(99999, O::kStall, 0, 0, 1, 0), 1234);
}

TEST_F(WorldObjectTable, TheCampFiresGrillAndFire) {
  t.AddObject(7, O::kCampFire, 100, 100, 3, 0);
  t.AddObject(7, O::kStall, 100, 100, 3, 0);
  struct Case {
    uint8_t grill, stored;
  } grills[] = {{1, 1}, {5, 5}, {0, 255}, {255, 255}, {9, 9}};
  for (const Case& c : grills) {
    t.SetCampFireGrill(7, c.grill);
    EXPECT_EQ(At(0).variety, c.stored) << int{c.grill};
  }
  struct Level {
    uint8_t fire, glow;
  } levels[] = {{0, 1}, {1, 3}, {2, 1}, {255, 1}};
  for (const Level& c : levels) {
    t.SetCampFireLevel(7, c.fire);
    EXPECT_EQ(At(0).state, c.fire);
    EXPECT_EQ(At(0).stage, c.glow) << int{c.fire};
  }
  EXPECT_EQ(At(1).variety, 3) << "only the camp fire changes";
  EXPECT_EQ(At(1).state, 0);
  t.SetCampFireGrill(8, 2);
  t.SetCampFireLevel(8, 1);
  EXPECT_EQ(At(0).stage, 1) << "another id changes nothing";
}

TEST_F(WorldObjectTable, PlacementByKind) {
  struct Case {
    const char* name;
    uint8_t kind, variety, state;
    int32_t x, y;
    int32_t left, top, baseX, baseY;
    uint8_t stage;
  } cases[] = {
      {"big fire", O::kCampFire, 255, 0, 500, 400, 448, 324, 500, 400, 2},
      {"medium fire", O::kCampFire, 1, 1, 500, 400, 448, 324, 500, 400, 3},
      {"small fire", O::kCampFire, 1, 2, 500, 400, 448, 324, 500, 400, 1},
      {"no fire", O::kCampFire, 1, 255, 500, 400, 448, 324, 500, 400, 2},
      {"wish tree", O::kWishTree, 255, 45, 890, 110, 890, 110, 1000, 430, 0},
      {"sandcastle", O::kSandcastle, 2, 15, 500, 400, 460, 254, 512, 330, 1},
      {"wood", O::kResourceNode, 1, O::kWood, 1000, 800, 904, 580, 904, 815, 0},
      {"ore", O::kResourceNode, 2, O::kOre, 1000, 800, 975, 768, 975, 800, 0},
      {"farm", O::kResourceNode, 1, O::kFarm, 1000, 800, 975, 768, 975, 800, 0},
      {"fish", O::kResourceNode, 1, O::kFish, 1000, 800, 968, 775, 1000, 775, 0},
      {"stall", O::kStall, 1, 0, 1000, 800, 860, 730, 860, 730, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.Clear();
    const O& o = At(t.AddObject(42, c.kind, c.x, c.y, c.variety, c.state));
    EXPECT_EQ((std::vector<int32_t>{o.left, o.top, o.baseX, o.baseY}),
              (std::vector<int32_t>{c.left, c.top, c.baseX, c.baseY}));
    EXPECT_EQ(o.variety, c.variety);
    EXPECT_EQ(o.state, c.state);
    EXPECT_EQ(o.stage, c.stage);
    EXPECT_EQ(o.id, 42);
  }
}

TEST_F(WorldObjectTable, ResourceNodesAnchorsRowsAndPace) {
  struct Cell {
    int16_t x, y;
    bool operator==(const O::TCell& c) const { return c.x == x && c.y == y; }
  };
  struct Case {
    const char* name;
    uint8_t state;
    uint8_t row;
    uint16_t interval;
    Cell a0, a1, a2;
  } cases[] = {
      // Wood: only its first anchor, ((left + 80) div 16, (top + 208) div 16).
      {"wood", O::kWood, 0, 160, {61, 49}, {0, 0}, {0, 0}},
      // Ore: the point's cell and row 2's (-40, 25) and (40, 30).
      {"ore", O::kOre, 2, 160, {62, 50}, {60, 51}, {65, 51}},
      // Farm: row 0's (-40, -25) and (50, -30).
      {"farm", O::kFarm, 0, 160, {62, 50}, {60, 48}, {65, 48}},
      {"fish", O::kFish, 2, 250, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.Clear();
    const O& o = At(t.AddObject(42, O::kResourceNode, 1000, 800, 1, c.state));
    EXPECT_EQ(o.offsetRow, c.row);
    EXPECT_EQ(o.frameInterval, c.interval);
    EXPECT_TRUE(c.a0 == o.anchorCells[0]) << o.anchorCells[0].x << "," << o.anchorCells[0].y;
    EXPECT_TRUE(c.a1 == o.anchorCells[1]) << o.anchorCells[1].x << "," << o.anchorCells[1].y;
    EXPECT_TRUE(c.a2 == o.anchorCells[2]) << o.anchorCells[2].x << "," << o.anchorCells[2].y;
  }
}

TEST_F(WorldObjectTable, AStallsSignAndAnchorByLook) {
  struct Case {
    uint8_t look;
    bool sign;
    int32_t dx, dy;
  } cases[] = {{1, true, 140, -42}, {2, true, 162, -26}, {3, true, 151, -46},  {4, true, 174, -50},
               {5, true, 174, -50}, {6, true, 172, -47}, {7, true, 151, -46},  {8, true, 151, -46},
               {9, true, 150, -30}, {10, true, 168, -57}, {11, false, 0, 0}, {0, false, 0, 0}, {20, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.look});
    t.Clear();
    const O& o = At(t.AddObject(42, O::kStall, 1000, 870, c.look, 0));
    ASSERT_EQ(o.left, 860);
    ASSERT_EQ(o.top, 800);
    EXPECT_EQ(o.signX, c.sign ? 860 + c.dx : 0);
    EXPECT_EQ(o.signY, c.sign ? 800 + c.dy : 0);
    EXPECT_EQ(o.anchorCells[0].x, 860 / 16);
    EXPECT_EQ(o.anchorCells[0].y, 800 / 16);
  }
}

TEST_F(WorldObjectTable, TheWishTreeCarriesItsValueInTwoBytes) {
  const O& tree = At(t.AddObject(1000, O::kWishTree, 0, 0, 255, 45));
  EXPECT_EQ(tree.shownNumber, 300);
  const O& small = At(t.AddObject(1001, O::kWishTree, 0, 0, 120, 0));
  EXPECT_EQ(small.shownNumber, 120);
}

TEST_F(WorldObjectTable, ServerPointsFarOffTheMapDoNotOverflowThePlacement) {
  const O& o = At(t.AddObject(1, O::kStall, INT32_MIN, INT32_MAX, 1, 0));
  EXPECT_LT(o.left, 0);
  EXPECT_GT(o.top, 0);
  EXPECT_FALSE(t.SpotBlocked(0, 0, 22));
}

TEST_F(WorldObjectTable, SpotBlockedByFootprintsAndStalls) {
  EXPECT_FALSE(t.SpotBlocked(0, 0, 0)) << "empty table";
  AddWorldObjectAt(1, O::kSandcastle, 1000, 1000);          // (965, 965)-(1165, 1165)
  AddWorldObjectAt(2, O::kResourceNode, 2000, 2000, O::kOre);  // (1940, 2000)-(2120, 2080)
  AddWorldObjectAt(3, O::kResourceNode, 3000, 3000, O::kWood);
  AddWorldObjectAt(4, O::kResourceNode, 3300, 3300, O::kFish);
  AddWorldObjectAt(5, O::kResourceNode, 3600, 3600, O::kFarm);
  AddWorldObjectAt(6, O::kCampFire, 4000, 4000);
  AddWorldObjectAt(7, O::kWishTree, 4500, 4500);
  AddWorldObjectAt(8, O::kStall, 6000, 6000);  // (6015, 6010)-(6265, 6140)
  struct Case {
    int32_t x, y;
    bool blocked;
  } cases[] = {
      {965, 965, true},     {964, 965, false},    {965, 964, false},   {1164, 1164, true},   {1165, 1000, false},
      {1000, 1165, false},  {1940, 2000, true},   {2119, 2079, true},  {2120, 2040, false},  {2000, 2080, false},
      {1939, 2040, false},  {1950, 1999, false},  {3010, 3010, false}, {3300, 3300, false},  {3620, 3620, false},
      {4000, 4000, false},  {4510, 4510, false},  {6200, 6000, true},  {5890, 6000, false} /* touches x = 6015 */,
      {6100, 6140, false} /* touches y = 6140 */, {6100, 5861, true},  {6389, 6050, true},   {6390, 6050, false},
  };
  for (const Case& c : cases)
    for (uint8_t kind : {0, 1, 22}) EXPECT_EQ(t.SpotBlocked(c.x, c.y, kind), c.blocked) << c.x << ", " << c.y;
}

TEST_F(WorldObjectTable, CellsOfNodeSites) {
  EXPECT_FALSE(t.CellInNodeSite(0, 0)) << "empty table";
  AddWorldObjectAt(1, O::kCampFire, 0, 0);
  EXPECT_FALSE(t.CellInNodeSite(0, 0)) << "a camp fire has no site";
  // A fish node sets no anchor: its three anchors stay at cell (0, 0).
  t.AddObject(2, O::kResourceNode, 1000, 800, 1, O::kFish);
  struct Case {
    int32_t x, y;
    bool inside;
  } fish[] = {{0, 0, true}, {4, 1, true}, {5, 0, false}, {0, 2, false}, {-1, 0, false}, {2, -1, false}};
  for (const Case& c : fish) EXPECT_EQ(t.CellInNodeSite(c.x, c.y), c.inside) << c.x << ", " << c.y;
  t.Clear();
  // Ore at (1000, 800): anchors (62, 50), (60, 51), (65, 51).
  t.AddObject(3, O::kResourceNode, 1000, 800, 1, O::kOre);
  const Case ore[] = {{62, 50, true}, {66, 51, true}, {67, 50, false}, {60, 52, true}, {69, 52, true},
                      {70, 52, false}, {59, 51, false}, {62, 49, false}, {0, 0, false}};
  for (const Case& c : ore) EXPECT_EQ(t.CellInNodeSite(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST_F(WorldObjectTable, TheWalkTestsAskOnlyWhileTheNodeOrStallGroupIsLoaded) {
  EXPECT_FALSE(t.NodeSitesActive());
  t.LoadPictureGroup(TDru_ItemNpcManager::kCampFireGroup);
  EXPECT_FALSE(t.NodeSitesActive());
  t.LoadPictureGroup(TDru_ItemNpcManager::kStallGroup);
  EXPECT_TRUE(t.NodeSitesActive());
  t.Clear();
  EXPECT_FALSE(t.NodeSitesActive());
  EXPECT_FALSE(t.GroupLoaded(TDru_ItemNpcManager::kCampFireGroup));
  t.LoadPictureGroup(TDru_ItemNpcManager::kResourceNodeGroup);
  EXPECT_TRUE(t.NodeSitesActive());
  EXPECT_EQ(t.nodeOffsets[3], (std::array<int16_t, 4>{-40, 25, 50, -30}));
  t.LoadPictureGroup(TDru_ItemNpcManager::kWishTreeGroup);
  ASSERT_NE(t.lightList, nullptr);
  EXPECT_EQ(t.lightX[0], 89);
  EXPECT_EQ(t.lightY[38], 274);
  t.Clear();
  EXPECT_EQ(t.lightList, nullptr);
  t.LoadPictureGroup(2);
  EXPECT_FALSE(t.GroupLoaded(2)) << "no such group";
}

TEST_F(WorldObjectTable, RoastableItems) {
  const std::pair<uint16_t, bool> cases[] = {{44050, false}, {44051, true},  {44067, true},  {44068, false},
                                             {44212, true},  {44251, false}, {44252, true},  {44269, true},
                                             {44270, true},  {44271, false}, {44353, false}, {44354, true},
                                             {44355, true},  {44356, false}, {0, false}};
  for (const auto& [item, roastable] : cases) EXPECT_EQ(TDru_ItemNpcManager::IsRoastable(item), roastable) << item;
}

TEST_F(WorldObjectTable, OwnWorldObjectNeedsTheTableAndTheOwnCharacter) {
  t.AddObject(5000, O::kCampFire, 0, 0, O::kNoGrill, 0);
  EXPECT_FALSE(OwnWorldObject(1)) << "no own map character";
  EXPECT_FALSE(OwnWorldObject(-1));
  EXPECT_FALSE(OwnWorldObject(300));
}

}  // namespace world_object_table_test
