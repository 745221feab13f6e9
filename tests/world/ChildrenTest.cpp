// The children's registry and the own child's data: slots and owners, the
// bags, equipment, restoratives, gathering work and the scene base.
#include <gtest/gtest.h>

#include <array>

#include "battle/model/TVH_Fight.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ChildWorld.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

using child_test::AppearanceRecord;
using child_test::ChildWorld;
using role_test::BlockWriter;
using child_test::kOwnChildId;

class ChildrenTest : public ChildWorld {};

TEST_F(ChildrenTest, ChildIdsAreOwnerIdsPlusThirtyMillionWithoutOverflow) {
  const struct {
    int64_t owner;
    bool has;
    int32_t child;
  } cases[] = {{5, true, 30000005}, {0, true, 30000000}, {2117483647, true, 2147483647}, {2117483648, false, 0},
               {2147483647, false, 0}};
  for (const auto& c : cases) {
    int32_t child = 0;
    EXPECT_EQ(ChildIdOfOwner(c.owner, child), c.has) << c.owner;
    if (c.has) {
      EXPECT_EQ(child, c.child) << c.owner;
    }
  }
}

TEST_F(ChildrenTest, SlotsFillTheFirstFreeAndTopShrinksPastTrailingFreeSlots) {
  EXPECT_EQ(M().AddChild(30000001), 0);
  EXPECT_EQ(M().AddChild(30000002), 1);
  EXPECT_EQ(M().AddChild(30000003), 2);
  EXPECT_EQ(M().AddChild(30000002), -1);  // already present
  EXPECT_EQ(M().IndexOfId(30000003), 2);
  EXPECT_EQ(M().ChildAt(3), nullptr);
  EXPECT_EQ(M().ChildAt(-1), nullptr);
  M().RemoveChild(30000002);
  EXPECT_EQ(M().Top, 3);
  EXPECT_EQ(M().AddChild(30000004), 1);  // the freed slot first
  M().RemoveChild(30000003);
  EXPECT_EQ(M().Top, 2);
  M().RemoveChild(30000004);
  M().RemoveChild(30000001);
  EXPECT_EQ(M().Top, 0);
  EXPECT_EQ(M().Count, 0);
  M().RemoveChild(12345);  // not present: nothing
  EXPECT_EQ(M().Top, 0);
}

TEST_F(ChildrenTest, AFullTableDropsTheRecord) {
  for (int32_t i = 0; i < TDru_ChildManager::kCapacity; ++i) ASSERT_EQ(M().AddChild(40000000 + i), i);
  EXPECT_EQ(M().AddChild(50000000), -1);
  M().AddOrUpdateChild(AppearanceRecord({.id = 50000001, .x = 10, .y = 10}));
  EXPECT_EQ(M().IndexOfId(50000001), -1);
  EXPECT_EQ(M().Top, TDru_ChildManager::kCapacity);
}

TEST_F(ChildrenTest, OwnersLeavingTakeTheirChildren) {
  // The players directory: removing the player with id 5 removes child 30000005.
  ASSERT_GE(PlayerManager->AddPlayer(5), 0);
  Figure(30000005);
  Figure(30000006);
  PlayerManager->RemovePlayer(5);
  EXPECT_EQ(M().IndexOfId(30000005), -1);
  EXPECT_GE(M().IndexOfId(30000006), 0);
  // A map character with children leaving the map.
  Man(6).HasChildren = 1;
  qo_Mans->RemoveMan(6);
  EXPECT_EQ(M().IndexOfId(30000006), -1);
  // An owner whose id leaves no room for a child id removes nothing (a
  // 32-bit sum would wrap to this id).
  Figure(-2147483647);
  Man(2117483649).HasChildren = 1;
  qo_Mans->RemoveMan(2117483649);
  EXPECT_EQ(M().Count, 1);
}

TEST_F(ChildrenTest, KeepOwnChildOnlyFreesTheOthers) {
  Figure(30000001);
  Figure(30000002);
  M().KeepOwnChildOnly();
  EXPECT_EQ(M().Top, 0);
  EXPECT_EQ(M().Count, 0);
  Figure(30000001);
  Figure(30000002);
  TDru_ChildMan& own = Figure(kOwnChildId);
  Figure(30000003);
  EXPECT_EQ(M().OwnChild, &own);
  M().KeepOwnChildOnly();
  EXPECT_EQ(M().Top, 3);
  EXPECT_EQ(M().Count, 1);
  EXPECT_EQ(M().ChildAt(2), &own);
}

TEST_F(ChildrenTest, AppearanceRecordsAddOrRefreshAndReadChildrenSkipsErrands) {
  std::string list;
  list += AppearanceRecord({.id = 30000007, .activity = 0, .x = 400, .y = 300, .name = "lily"});
  list += AppearanceRecord({.id = 30000008, .activity = 5, .x = 10, .y = 10});
  list += AppearanceRecord({.id = 30000009, .activity = 6, .x = 10, .y = 10});
  list += AppearanceRecord({.id = 30000010, .activity = 4, .x = 20, .y = 20, .tool = 44203, .spot = 3});
  list += std::string(20, '\x01');  // a partial record is left unread
  Man(7);
  if (!PlayerManager->PlayerOfId(7)) {
    ASSERT_GE(PlayerManager->AddPlayer(7), 0);
  }
  M().ReadChildren(list);
  EXPECT_EQ(M().Count, 2);
  EXPECT_EQ(M().IndexOfId(30000008), -1);
  EXPECT_EQ(M().IndexOfId(30000009), -1);
  TDru_ChildMan* lily = M().ChildOfId(30000007);
  ASSERT_NE(lily, nullptr);
  EXPECT_EQ(lily->GetName(), "lily");
  EXPECT_EQ(lily->X(), 400);
  EXPECT_EQ(lily->Y(), 300);
  EXPECT_EQ(lily->MapNo, 1000);
  EXPECT_EQ(lily->Direction, 4);
  EXPECT_EQ(qo_Mans->ManAt(qo_Mans->IndexOfId(7))->HasChildren, 1);
  EXPECT_TRUE(PlayerManager->PlayerOfId(7)->ChildShown);
  TDru_ChildMan* worker = M().ChildOfId(30000010);
  ASSERT_NE(worker, nullptr);
  EXPECT_EQ(worker->Working, 1);
  EXPECT_EQ(worker->WorkSpot, 3);
  EXPECT_EQ(worker->WorkItem, 44203);
  // A second record of a present child only refreshes activity and look.
  M().AddOrUpdateChild(AppearanceRecord({.id = 30000007, .activity = 2, .x = 1, .y = 1, .name = "other",
                                         .body = 9, .look = 0x05}));
  EXPECT_EQ(lily->Activity, 2);
  EXPECT_EQ(lily->BodyKind, 9);
  EXPECT_EQ(lily->GetLook(), 0x05);
  EXPECT_EQ(lily->GetName(), "lily");
  EXPECT_EQ(lily->X(), 400);
}

TEST_F(ChildrenTest, TheSceneBaseFollowsTheMap) {
  const struct {
    uint16_t map;
    int32_t base;
  } cases[] = {{9810, 7000}, {1300, 1000}, {5000, 4000}, {2850, 2000}, {3301, 3000}, {8100, 7000}, {10701, 9852},
               {9826, 4000}, {9801, 7000}};
  for (const auto& c : cases) {
    SceneCtrl->MapNumber = c.map;
    M().SetSceneBase();
    EXPECT_EQ(SceneCtrl->SceneBase, c.base) << c.map;
  }
}

TEST_F(ChildrenTest, RouteAndWaypointProgressCountLegsWalkedAtTheChildrensPace) {
  // Route 501 (city 5000, route 0): 19 legs of 130 px, one second each; a
  // code ending in 2 walks it backwards, which gives the same counts.
  TChild_Route::TLine& route = child_test::PutRoute(501, 0);
  for (size_t i = 0; i < route.Points.size(); ++i) route.Points[i] = {static_cast<uint16_t>(130 * i), 50};
  // Legs of 130, (another map: no time), 260 and 130 px.
  Child_Route->CityListCount = 3;
  Child_Route->Waypoints[2] = {{1, 0, 0}, {1, 130, 0}, {2, 0, 0}, {2, 260, 0}, {2, 260, 130}};
  Child_Route->Waypoints[1] = {{7, 5, 5}};
  const struct {
    bool route;
    int32_t codeOrList;
    int32_t seconds;
    bool found;
    int32_t index;
  } cases[] = {
      // No time walked yet: the route's walk has not begun.
      {true, 501, 0, false, 0}, {true, 501, 1, true, 2}, {true, 502, 1, true, 2}, {true, 501, 17, true, 18},
      {true, 501, 18, true, 19}, {true, 501, 500, true, 19}, {true, 511, 1, false, 0}, {false, 2, 0, true, 1},
      {false, 2, 1, true, 3}, {false, 2, 2, true, 3}, {false, 2, 3, true, 4}, {false, 2, 9, true, 4},
      // A list of one point stands at it; list 0 is empty; list 3 is beyond the file's lists.
      {false, 1, 0, true, 0}, {false, 1, 200, true, 0}, {false, 0, 0, false, 0}, {false, 3, 0, false, 0},
      {false, 5, 0, false, 0}, {false, -1, 0, false, 0}};
  for (const auto& c : cases) {
    int32_t index = -7;
    const bool found = c.route ? Child_Route->LineWalkProgress(c.codeOrList, c.seconds, index)
                               : Child_Route->CityWalkProgress(c.codeOrList, c.seconds, index);
    EXPECT_EQ(found, c.found) << c.route << " " << c.codeOrList << " " << c.seconds;
    EXPECT_EQ(index, c.index) << c.route << " " << c.codeOrList << " " << c.seconds;
  }
}

// The route file's bytes: the routes given as (route number, city, end map,
// first x), each with 20 points 10 px apart along x at y 7.
std::string RouteFileBytes(const std::vector<std::array<uint16_t, 4>>& routes, uint16_t count) {
  BlockWriter w(2 + 86 * routes.size());
  w.U16(0, count);
  for (size_t r = 0; r < routes.size(); ++r) {
    const size_t at = 2 + 86 * r;
    w.U8(at, static_cast<uint8_t>(routes[r][0])).U16(at + 1, routes[r][1]).U16(at + 3, routes[r][2]);
    for (size_t p = 0; p < 20; ++p) w.U16(at + 5 + 4 * p, static_cast<uint16_t>(routes[r][3] + 10 * p)).U16(at + 7 + 4 * p, 7);
    w.U8(at + 85, 0x2A);
  }
  return w.Bytes();
}

TEST_F(ChildrenTest, RouteCodesNameACitysRouteAndTheDirectionItIsWalkedIn) {
  dir.Write("dat\\ChildLine.dat", RouteFileBytes({{4, 6000, 1300, 100}, {5, 9852, 2800, 500}, {4, 6000, 8100, 900}}, 3));
  TChild_Route routes;
  ASSERT_EQ(routes.Lines.size(), 3u);
  // 642: city 6000, route 4, walked backwards; the first record of the two wins.
  const TChildRouteRecord back = routes.RouteByCode(642);
  EXPECT_EQ(back.Number, 4);
  EXPECT_EQ(back.RouteCity, 6000);
  EXPECT_EQ(back.RouteEnd, 1300);
  EXPECT_EQ(back.RoutePoints[0].X, 290);
  EXPECT_EQ(back.RoutePoints[19].X, 100);
  EXPECT_EQ(back.RoutePoints[0].Y, 7);
  EXPECT_EQ(back.Value, 0x2A);
  EXPECT_EQ(back.DirectionDigit, 2);
  EXPECT_EQ(routes.RouteByCode(641).RoutePoints[0].X, 100);
  // 9851: city 9852, route 5, forward.
  const TChildRouteRecord harbour = routes.RouteByCode(9851);
  EXPECT_EQ(harbour.RouteCity, 9852);
  EXPECT_EQ(harbour.Number, 5);
  EXPECT_EQ(harbour.RoutePoints[0].X, 500);
  EXPECT_EQ(harbour.RouteEnd, 2800);
  // No such route: a zero record, no progress.
  const TChildRouteRecord none = routes.RouteByCode(651);
  EXPECT_EQ(none.RouteCity, 0);
  EXPECT_EQ(none.RoutePoints[5].X, 0);
  int32_t index = -1;
  EXPECT_FALSE(routes.LineWalkProgress(651, 3, index));
  EXPECT_EQ(index, 0);
  // 19 legs of 10 px, 190 px in all: done once a whole second is walked.
  EXPECT_TRUE(routes.LineWalkProgress(642, 1, index));
  EXPECT_EQ(index, 19);
}

TEST_F(ChildrenTest, TheCityWalksKeepTheirUsedWaypointsInFileOrder) {
  constexpr size_t kBlock = 800;
  BlockWriter w(2 + 6 * kBlock);
  w.U16(0, 6);
  auto point = [&w](size_t list, size_t slot, int32_t map, uint16_t x, uint16_t y) {
    w.I32(2 + list * kBlock + slot * 8, map).U16(6 + list * kBlock + slot * 8, x).U16(8 + list * kBlock + slot * 8, y);
  };
  point(0, 0, 10701, 30, 40);
  point(0, 1, 0, 50, 60);      // no map: an empty slot
  point(0, 2, 10701, 0, 60);   // no x: an empty slot
  point(0, 99, 10702, 70, 0);  // the block's last slot
  point(4, 3, 8100, 11, 12);
  point(5, 0, 9999, 1, 1);     // a sixth list is not kept
  dir.Write("dat\\CityChild.dat", w.Bytes());
  TChild_Route routes;
  EXPECT_EQ(routes.CityListCount, 5);
  EXPECT_EQ(routes.RawWaypoints.size(), 500u);
  const std::string errors = logs.ErrorText();
  EXPECT_NE(errors.find("holds 6 lists; the first 5 are used"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("lists; the first"), errors.rfind("lists; the first")) << "one line";
  ASSERT_EQ(routes.Waypoints[0].size(), 2u);
  EXPECT_EQ(routes.Waypoints[0][1].MapNo, 10702);
  EXPECT_EQ(routes.Waypoints[0][1].X, 70);
  EXPECT_EQ(routes.Waypoints[0][1].Y, 0);
  EXPECT_TRUE(routes.Waypoints[1].empty());
  ASSERT_EQ(routes.Waypoints[4].size(), 1u);
  EXPECT_EQ(routes.Waypoints[4][0].Y, 12);
  int32_t index = -1;
  EXPECT_TRUE(routes.CityWalkProgress(4, 9, index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(routes.CityWalkProgress(1, 0, index)) << "an empty list";
  // A file that says three lists and holds one and a half keeps the whole one.
  std::string cut = w.Bytes().substr(0, 2 + kBlock + kBlock / 2);
  cut[0] = 3;
  cut[1] = 0;
  routes.ReadCityWalks(cut);
  EXPECT_EQ(routes.CityListCount, 1);
  EXPECT_EQ(routes.Waypoints[0].size(), 2u);
  EXPECT_TRUE(routes.Waypoints[4].empty());
  // A route file cut inside its second record keeps the first.
  routes.ReadLines(RouteFileBytes({{1, 1000, 0, 5}, {2, 1000, 0, 5}}, 2).substr(0, 2 + 86 + 40));
  EXPECT_EQ(routes.Lines.size(), 1u);
  routes.ReadLines(std::string(1, '\x01'));
  EXPECT_TRUE(routes.Lines.empty());
}

TEST_F(ChildrenTest, WithoutTheRouteFilesTheTablesAreEmpty) {
  TChild_Route routes;
  EXPECT_TRUE(routes.Lines.empty());
  EXPECT_EQ(routes.CityListCount, 0);
  int32_t index = -1;
  EXPECT_FALSE(routes.LineWalkProgress(121, 5, index));
  EXPECT_FALSE(routes.CityWalkProgress(0, 5, index));
  EXPECT_EQ(routes.RouteByCode(121).RouteCity, 0);
}

// --- Bags ---------------------------------------------------------------------------------------

class ChildBagsTest : public ChildWorld {
 protected:
  ChildBagsTest() {
    Kind(45001, 5, 50, 2);  // a tool in bag 1
    Kind(12020, 5, 80, 3);  // clothes in bag 1
    Kind(12021, 5, 80, 4);
    Kind(18000, 12, 0, 7);  // bag 2
    Kind(58264, 34, 0, 1);  // bag 4
    Kind(30000, 48);        // no bag
  }
  std::vector<uint8_t> Keys(int32_t bag, uint16_t id) const {
    std::vector<uint8_t> keys;
    for (const TChildBagEntry& e : Dru_ChildManager->Bags[static_cast<size_t>(bag)])
      if (e.ItemId == id) keys.push_back(e.Key);
    return keys;
  }
};

TEST_F(ChildBagsTest, ItemsGoToTheBagOfTheirKind) {
  M().AddItem(12020, 1, 80);
  M().AddItem(18000, 2, 0);
  M().AddItem(58264, 0, 0);
  M().AddItem(30000, 0, 0);  // no bag for its kind
  M().AddItem(777, 0, 0);    // unknown to the item table
  EXPECT_EQ(M().Bags[1][0].ItemId, 12020);
  EXPECT_EQ(M().Bags[2][0].ItemId, 18000);
  EXPECT_EQ(M().Bags[4][0].ItemId, 58264);
  EXPECT_EQ(M().TotalItemCount(), 3);
  EXPECT_EQ(M().CurrentLoad(), 3 + 7 + 1);
  EXPECT_EQ(TDru_ChildManager::BagOfItem(30000), 0);
  EXPECT_EQ(TDru_ChildManager::BagOfItem(777), 0);
}

TEST_F(ChildBagsTest, UsingAToolTakesTheMostWornEntry) {
  for (uint8_t key : {7, 3, 3}) M().AddItem(45001, 0, key);
  M().UseItem(1, 45001, 99, 99);  // type, key and extra do not matter for tools
  EXPECT_EQ(M().Bags[1][0].ItemId, 45001);
  EXPECT_EQ(M().Bags[1][1].ItemId, 0);
  EXPECT_EQ(M().Bags[1][2].ItemId, 45001);
  EXPECT_EQ(Keys(1, 45001), (std::vector<uint8_t>{7, 3}));
}

TEST_F(ChildBagsTest, UseItemTypesMatchTheirEntries) {
  const struct {
    int32_t type;
    uint8_t mark;
    uint8_t key;
    uint16_t extra;
    bool removed;
  } cases[] = {{1, 0, 80, 1, true},   {1, 0, 81, 1, false}, {1, 0, 80, 2, false}, {2, 16, 0, 0, true},
               {2, 18, 80, 1, false}, {3, 18, 80, 1, true}, {3, 16, 80, 1, false}, {4, 0, 80, 1, false}};
  for (const auto& c : cases) {
    M().ClearBags();
    M().AddItem(12020, 1, 80);
    M().Bags[1][0].Mark = c.mark;
    M().UseItem(c.type, 12020, c.key, c.extra);
    EXPECT_EQ(M().Bags[1][0].ItemId == 0, c.removed) << c.type << " " << int(c.mark);
  }
}

TEST_F(ChildBagsTest, MarksKeysCountsAndPacking) {
  M().AddItem(12020, 1, 80);
  M().AddItem(12020, 1, 80);
  M().AddItem(12020, 2, 60);
  M().MarkItem(12020, 1, 16, 80);
  M().MarkItem(12020, 1, 18, 80);  // the first is marked already: the second
  EXPECT_EQ(M().Bags[1][0].Mark, 16);
  EXPECT_EQ(M().Bags[1][1].Mark, 18);
  M().SetItemKey(12020, 2, 55, 60);
  EXPECT_EQ(M().Bags[1][2].Key, 55);
  EXPECT_EQ(M().CountItem(1, 12020, 0, 0), 3);
  EXPECT_EQ(M().CountItem(2, 12020, 80, 1), 2);
  EXPECT_EQ(M().CountItem(3, 12020, 80, 1), 0);
  EXPECT_EQ(M().ItemCount(12020, 55), 1);
  M().RemoveMarkedItems({{12020, 1, 80}});  // the entry marked 16
  EXPECT_EQ(M().Bags[1][0].ItemId, 0);
  M().PackBags();
  EXPECT_EQ(M().Bags[1][0].Mark, 18);
  EXPECT_EQ(M().Bags[1][1].Key, 55);
  EXPECT_EQ(M().Bags[1][2].ItemId, 0);
}

TEST_F(ChildBagsTest, AddItemsStopsAtAFullBag) {
  M().AddItems({{12020, 400}, {18000, 2}, {777, 3}});
  EXPECT_EQ(M().CountItem(1, 12020, 0, 0), TDru_ChildManager::kBagEntries);
  EXPECT_EQ(M().Bags[1][0].Key, 80);  // the item's durability
  EXPECT_EQ(M().CountItem(1, 18000, 0, 0), 2);
  M().AddItem(12021, 0, 0);  // full: dropped
  EXPECT_EQ(M().CountItem(1, 12021, 0, 0), 0);
}

TEST_F(ChildBagsTest, EquippingPutsTheOldItemBackBeforeTakingTheNewOneOut) {
  TDru_ChildMan& own = Figure(kOwnChildId);
  M().Equipment[3] = {12021, 4, 70};
  M().AddItem(12020, 1, 80);
  M().MarkItem(12020, 1, 18, 80);
  M().EquipOwn(kOwnChildId, 12020, 3, 80, 1);
  // The old item took the first free entry while the new one still held
  // entry 0; then the new one left.
  EXPECT_EQ(M().Bags[1][0].ItemId, 0);
  EXPECT_EQ(M().Bags[1][1].ItemId, 12021);
  EXPECT_EQ(M().Bags[1][1].Key, 70);
  EXPECT_EQ(M().Equipment[3].ItemId, 12020);
  EXPECT_EQ(own.Pieces[1].ItemId, 12020);
  M().UnequipOwn(kOwnChildId, 12020, 3, 80, 1);
  EXPECT_EQ(M().Equipment[3].ItemId, 0);
  EXPECT_EQ(own.Pieces[1].ItemId, 0);
  EXPECT_EQ(M().CountItem(2, 12020, 80, 1), 1);
  M().EquipOwn(kOwnChildId, 12020, 10, 80, 1);  // no such place
  EXPECT_EQ(M().CountItem(2, 12020, 80, 1), 1);
}

TEST_F(ChildBagsTest, TotalItemCountCountsEquipmentPlacesOneToEight) {
  M().AddItem(12020, 1, 80);
  M().Equipment[1] = {12021, 0, 1};
  M().Equipment[8] = {12021, 0, 1};
  M().Equipment[9] = {12021, 0, 1};
  EXPECT_EQ(M().TotalItemCount(), 3);
}

TEST_F(ChildBagsTest, PiecesOfOtherChildrenFollowTheirEquipmentTypes) {
  TDru_ChildMan& other = Figure(30000001);
  const struct {
    uint8_t type;
    int piece;
  } cases[] = {{1, 0}, {3, 1}, {6, 2}, {2, -1}, {9, -1}};
  for (const auto& c : cases) {
    other.Pieces = {};
    M().SetPiece(30000001, 12020, c.type, 5, 6);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(other.Pieces[static_cast<size_t>(p)].ItemId, p == c.piece ? 12020 : 0);
  }
}

// --- Restoratives --------------------------------------------------------------------------------

class RestorativesTest : public ChildWorld {
 protected:
  RestorativesTest() {
    Restorative(30101, 27, 50);
    Restorative(30102, 27, 20);
    Restorative(30103, 22, 100);  // another value
  }
  static std::string Request(uint16_t id, uint16_t extra, uint8_t key) {
    return std::string(1, '\x1B') + BlockWriter(5).U16(0, id).U16(2, extra).U8(4, key).Bytes();
  }
};

TEST_F(RestorativesTest, AFirstRestorativeLiftingTheValueAloneIsHandedAlone) {
  M().AddItem(30103, 0, 1);
  M().AddItem(30101, 3, 9);
  M().AddItem(30102, 0, 9);
  EXPECT_TRUE(M().GiveRestoratives(27, 10, 30));
  EXPECT_EQ(SentA4(), (std::vector<std::string>{Request(30101, 3, 9)}));
  EXPECT_EQ(M().CountItem(1, 30101, 0, 0), 0);
  EXPECT_EQ(M().CountItem(1, 30102, 0, 0), 1);
  EXPECT_EQ(M().CountItem(1, 30103, 0, 0), 1);
}

TEST_F(RestorativesTest, ItemsBelowTheMinimumGoAndTheLiftingOneStays) {
  M().AddItem(30102, 0, 9);
  M().AddItem(30102, 0, 9);
  M().AddItem(30101, 0, 9);
  // 10 + 20 + 20 stays at or below 60; the third lifts it above.
  EXPECT_TRUE(M().GiveRestoratives(27, 10, 60));
  EXPECT_EQ(SentA4(), (std::vector<std::string>{Request(30102, 0, 9), Request(30102, 0, 9)}));
  EXPECT_EQ(M().CountItem(1, 30102, 0, 0), 0);
  EXPECT_EQ(M().CountItem(1, 30101, 0, 0), 1);  // not asked for: kept
  EXPECT_FALSE(M().GiveRestoratives(22 + 100, 10, 60));
  EXPECT_TRUE(SentA4().empty());
}

TEST_F(RestorativesTest, TheRoleHandsOverInAFittingBattle) {
  Figure(kOwnChildId);
  M().MinInnerForce = 30;
  M().AddItem(30102, 0, 9);
  R().SetAttribute(27, 10);  // no battle
  EXPECT_TRUE(SentA4().empty());
  StartBattle(6);  // a battle kind without the rule
  R().SetAttribute(27, 10);
  EXPECT_TRUE(SentA4().empty());
  VH_Fight->warKind = 1;
  R().SetAttribute(27, 31);  // above the threshold
  EXPECT_TRUE(SentA4().empty());
  R().SetAttribute(27, 5);
  EXPECT_EQ(SentA4(), (std::vector<std::string>{Request(30102, 0, 9)}));
}

// --- Gathering work -------------------------------------------------------------------------------

class ChildWorkTest : public ChildWorld {
 protected:
  ChildWorkTest() {
    for (uint16_t id : {45001, 45002, 45007, 45010, 45014, 45018, 45021, 45023, 45026, 44201, 44203, 55030})
      Kind(id, 5);
    own = &Figure(kOwnChildId);
    own->SetX(400);
    own->SetY(300);
  }
  void Click(int32_t x, int32_t y) {
    Zil_Draw->ChildWork = true;
    Zil_Draw->ChildTargetChosen = true;
    MenuHandler->MouseX = x;
    MenuHandler->MouseY = y;
    M().StartWorkAtClick();
  }
  TDru_ChildMan* own = nullptr;
};

TEST_F(ChildWorkTest, TheToolOfAWorkModeIsTheFirstHeld) {
  const struct {
    uint8_t mode;
    std::vector<uint16_t> held;
    int32_t tool;
  } cases[] = {{1, {45023, 45010}, 45010}, {1, {45001}, -1},           {2, {45018, 45002}, 45002},
               {3, {45021}, 45021},        {4, {44203, 44201}, -2},     {4, {45026}, -1},
               {4, {45014, 55030, 44203}, 44203}, {0, {45010}, -1},     {5, {45010}, -1}};
  for (const auto& c : cases) {
    M().ClearBags();
    for (uint16_t id : c.held) M().AddItem(id, 0, 1);
    M().WorkMode = c.mode;
    EXPECT_EQ(M().ToolForWorkMode(), c.tool) << int(c.mode);
  }
}

TEST_F(ChildWorkTest, ReachDependsOnTheItem) {
  const struct {
    uint16_t item;
    int32_t dx;
    bool reached;
  } cases[] = {{44203, 110, true}, {44203, 111, false}, {45010, 130, true}, {45010, 131, false},
               {45001, 200, true}, {45002, 230, true},  {45002, 231, false}, {12020, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(M().InWorkReach(400 + c.dx, 300, c.item), c.reached) << c.item << " " << c.dx;
}

TEST_F(ChildWorkTest, SeedsWithoutTheHoeGiveTheMissingToolNotice) {
  M().AddItem(44203, 0, 1);
  M().WorkMode = 4;
  Click(400, 300);
  EXPECT_EQ(LastNotice(), "小孩身上没有此技能的工具");
  EXPECT_EQ(M().WorkMode, 0);
  EXPECT_FALSE(Zil_Draw->ChildTargetChosen);
  M().ClearBags();
  M().AddItem(45026, 0, 1);
  M().WorkMode = 4;
  Click(400, 300);
  EXPECT_EQ(LastNotice(), "没有种子");
  M().WorkMode = 1;
  Click(400, 300);
  EXPECT_EQ(LastNotice(), "小孩身上没有此技能的工具");
  EXPECT_TRUE(SentA4().empty());
}

TEST_F(ChildWorkTest, AClickOutOfReachEndsTheWorkMode) {
  M().AddItem(45010, 0, 1);
  M().WorkMode = 1;
  Click(400 + 131, 300);
  EXPECT_EQ(LastNotice(), "距离太远，无法工作");
  EXPECT_EQ(M().WorkMode, 0);
  EXPECT_TRUE(SentA4().empty());
}

TEST_F(ChildWorkTest, NothingWithoutTheTileMapsWorkClick) {
  M().AddItem(45010, 0, 1);
  M().WorkMode = 1;
  Zil_Draw->ChildTargetChosen = false;
  M().StartWorkAtClick();
  EXPECT_EQ(M().WorkMode, 1);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ChildWorkTest, AWorkClickOnAPlotSendsTheModeSpotToolAndSeed) {
  M().AddItem(45026, 0, 1);  // either hoe sends 45014
  M().AddItem(44203, 0, 1);
  M().WorkMode = 4;
  Zil_Draw->HoveredListEntry = -1;  // no plot under the click: the mode stays
  Click(400, 300);
  EXPECT_TRUE(SentA4().empty());
  EXPECT_EQ(M().WorkMode, 4);
  Zil_Draw->HoveredListEntry = 7;
  Click(400, 300);
  const std::string expected = std::string("\x10\x04\x07", 3) + BlockWriter(4).U16(0, 45014).U16(2, 44203).Bytes();
  EXPECT_EQ(SentA4(), (std::vector<std::string>{expected}));
  EXPECT_EQ(own->WorkSpot, 7);
  EXPECT_EQ(own->WorkItem, 44203);
  EXPECT_EQ(own->Activity, 0);  // until the server answers
}

TEST_F(ChildWorkTest, ToolWorkSendsTheTool) {
  M().AddItem(45010, 0, 1);
  M().WorkMode = 1;
  SceneCtrl->MapNumber = 12000;
  Own().MapNo = 12000;
  int32_t size = 0;
  const TWorkRect* trees = TZil_Work::SpotTable(1, size);
  ASSERT_NE(trees, nullptr);
  const TWorkRect& spot56 = trees[55];
  own->SetX(spot56.Left);
  own->SetY(spot56.Top);
  Click(spot56.Left, spot56.Top);
  const std::string expected = std::string("\x10\x01\x38", 3) + BlockWriter(2).U16(0, 45010).Bytes();
  EXPECT_EQ(SentA4(), (std::vector<std::string>{expected}));
}

}  // namespace
