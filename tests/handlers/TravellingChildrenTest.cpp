// Travelling children: the records of every known child, travellers placed
// part-way along their routes and waypoint lists when their trip leads
// through the current city, arrivals, expiry, and following children put
// back beside their owners, through the children's sub-codes 101 and 83 of
// message 191 and the registry's calls.
#include <gtest/gtest.h>

#include "StageWorlds.h"
#include "core/ProtocolError.h"
#include "handlers/social/SocialMessages.h"
#include "support/ChildWorld.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

using child_test::AppearanceRecord;
using child_test::Appearance;
using child_test::ChildWorld;
using role_test::BlockWriter;

constexpr int32_t kOwnerId = 6000;
constexpr int32_t kChildId = kOwnerId + 30000000;
constexpr uint16_t kCityRoute = 121;  // a route of city region 1 (map 1000)

struct Travel {
  int32_t id = kChildId;
  uint8_t activity = 5;
  uint16_t code = kCityRoute;
  uint8_t seconds = 1;
  uint16_t transform = 0;
  std::string name = "walker";
};

std::string TravelRecord(const Travel& t) {
  BlockWriter w(35);
  w.I32(0, t.id).U8(4, 2).U8(5, 0x03).U16(6, 12020).U16(8, 0).U16(10, 18000);
  w.U8(12, static_cast<uint8_t>(t.name.size()));
  for (size_t i = 0; i < t.name.size(); ++i) w.U8(13 + i, static_cast<uint8_t>(t.name[i]));
  w.U8(29, t.activity).U16(30, t.code).U8(32, t.seconds).U16(33, t.transform);
  return w.Bytes();
}

class TravellingChildren : public handler_test::ChildStageWorld {
 protected:
  TravellingChildren() {
    // Route 121: a leg of 32600 pixels, one of 800 back, then one of 1000
    // back, and the rest standing still at (30800, 100).
    TChild_Route::TLine& route = child_test::PutRoute(kCityRoute, 2000);
    const uint16_t xs[4] = {0, 32600, 31800, 30800};
    for (int32_t i = 0; i < TChildRouteRecord::kPoints; ++i)
      route.Points[static_cast<size_t>(i)] = {xs[std::min(i, 3)], 100};
    // Waypoint list 2 of destination 28: two points on map 2800, two on 2801.
    Child_Route->CityListCount = TChild_Route::kWaypointLists;
    Child_Route->Waypoints[2] = {{2800, 100, 100}, {2800, 1400, 100}, {2801, 200, 300}, {2801, 1500, 300}};
    PlayerManager->AddPlayer(kOwnerId);
  }
  void Receive(const std::vector<Travel>& travels) {
    std::string body = BlockWriter(2).U16(0, static_cast<uint16_t>(travels.size())).Bytes();
    for (const Travel& t : travels) body += TravelRecord(t);
    OnSect(std::string(1, '\x65') + body);
  }
  void Arrive(int32_t id, uint16_t code) { OnSect(std::string(1, 83) + BlockWriter(6).I32(0, id).U16(4, code).Bytes()); }
  TDru_KidManager& K() { return *Dru_KidManager; }
  TDru_ChildMan* Figure() { return M().ChildOfId(kChildId); }
  void EnterMap(uint16_t map) {
    SceneCtrl->MapNumber = map;
    M().KeepOwnChildOnly();
    K().PlaceTravellersHere();
  }
};

TEST_F(TravellingChildren, TheRecordKeepsTheTravelFields) {
  SceneCtrl->MapNumber = 2000;  // region 2: the trip does not pass here
  Travel t;
  t.seconds = 17;
  t.transform = 41234;
  Receive({t});
  const TKidRecord* k = K().RecordOfId(kChildId);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->Name, "walker");
  EXPECT_EQ(k->BodyKind, 2);
  EXPECT_EQ(k->Look, 0x03);
  EXPECT_EQ(k->PieceItems[0], 12020);
  EXPECT_EQ(k->PieceItems[2], 18000);
  EXPECT_EQ(k->Activity, 5);
  EXPECT_EQ(k->RouteCode, kCityRoute);
  EXPECT_EQ(k->Seconds, 17);
  EXPECT_EQ(k->TransformLook, 41234);
  EXPECT_EQ(k->ReceivedAt, Now());
  EXPECT_EQ(Figure(), nullptr);
  EXPECT_TRUE(PlayerManager->PlayerOfId(kOwnerId)->ChildShown);
}

TEST_F(TravellingChildren, ATravellerPassingTheCityAppearsPartWayAlongItsRoute) {
  Travel t;
  t.seconds = 240;  // 31200 pixels: still on leg 0
  Receive({t});
  TDru_ChildMan* c = Figure();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->RoutePoint, 1);
  EXPECT_EQ(c->Leg.StartX, 32600);
  EXPECT_EQ(c->Leg.TargetX, 31800);
  EXPECT_EQ(c->State, TDru_ChildMan::kWalking);
  EXPECT_EQ(c->MapNo, 1000);
  EXPECT_EQ(c->Activity, 5);
}

TEST_F(TravellingChildren, TheSecondsSinceTheRecordCountUpTo255) {
  struct Case {
    uint8_t seconds;
    int64_t laterMs;
    int32_t leg;  // the leg walked when placed
  };
  // A leg counts as walked once the whole seconds of the route up to its
  // end are: leg 0 ends at 250 s (32600 px), leg 1 at 256 s (33400 px),
  // leg 2 at 264 s. 250 + 10 would be 260 s (leg 2 walked, point 3); the
  // cap keeps it at 255 s (on leg 1, point 2).
  const Case cases[] = {{250, 10000, 2}, {250, 4999, 2}, {200, 10000, 1}, {255, 60000, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.seconds) << " + " << c.laterMs);
    EnterMap(2000);
    Travel t;
    t.seconds = c.seconds;
    Receive({t});
    ASSERT_EQ(Figure(), nullptr);
    Advance(c.laterMs);
    EnterMap(1000);
    ASSERT_NE(Figure(), nullptr);
    EXPECT_EQ(Figure()->RoutePoint, c.leg);
  }
}

TEST_F(TravellingChildren, ARouteDoneStandsAtItsLastPoint) {
  Child_Route->Lines[0].Points[19] = {500, 600};
  Travel t;
  t.seconds = 255;
  Child_Route->Lines[0].Points[1] = {100, 100};
  Child_Route->Lines[0].Points[2] = {200, 100};
  Child_Route->Lines[0].Points[3] = {300, 100};
  Receive({t});
  ASSERT_NE(Figure(), nullptr);
  EXPECT_EQ(Figure()->X(), 500);
  EXPECT_EQ(Figure()->Y(), 600);
  EXPECT_EQ(Figure()->State, TDru_ChildMan::kStanding);
}

TEST_F(TravellingChildren, WaypointListsArePlacedOnlyOnTheirMaps) {
  struct Case {
    uint16_t map;
    uint8_t seconds;
    bool placed;
    uint8_t point;  // RoutePoint when walking
  };
  const Case cases[] = {
      {2801, 5, true, 1},    // 650 px: on the first leg of map 2800's points
      {1000, 5, false, 0},   // region 1: not this trip's
      {2700, 5, false, 0},   // region 27: not a destination
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    EnterMap(5000);
    Travel t;
    t.code = 2800;
    t.seconds = c.seconds;
    Receive({t});
    EnterMap(c.map);
    TDru_ChildMan* f = Figure();
    ASSERT_EQ(f != nullptr, c.placed);
    if (!f) continue;
    EXPECT_EQ(f->WaypointList, 2);
    EXPECT_EQ(f->RoutePoint, c.point);
  }
}

TEST_F(TravellingChildren, AListWalkedToItsEndLeavesTheChildHiddenAtTheLastWaypoint) {
  Travel t;
  t.code = 2800;
  t.seconds = 255;
  SceneCtrl->MapNumber = 2801;
  Receive({t});
  TDru_ChildMan* f = Figure();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->X(), 1500);
  EXPECT_EQ(f->Y(), 300);
  EXPECT_EQ(f->MapNo, 2801);
  EXPECT_EQ(f->Shown, 0);
  EXPECT_EQ(f->State, TDru_ChildMan::kStanding);
}

TEST_F(TravellingChildren, UnknownRoutesAndListsPlaceNothing) {
  // A trip not yet begun (no second walked) gives no place on its route.
  Travel notBegun;
  notBegun.seconds = 0;
  Receive({notBegun});
  EXPECT_EQ(Figure(), nullptr);
  Travel unknownRoute;
  unknownRoute.code = 177;
  Receive({unknownRoute});
  EXPECT_EQ(Figure(), nullptr);
  EXPECT_NE(K().RecordOfId(kChildId), nullptr) << "the record is kept";
  Child_Route->Waypoints[2].clear();
  Travel emptyList;
  emptyList.code = 2800;
  SceneCtrl->MapNumber = 2801;
  Receive({emptyList});
  EXPECT_EQ(Figure(), nullptr);
}

TEST_F(TravellingChildren, ATravellerOnTheMapLeavesOrTurnsWithANewRecord) {
  Receive({Travel{}});
  ASSERT_NE(Figure(), nullptr);
  Travel away;
  away.code = 2100;  // region 21: the trip leaves the city
  away.transform = 888;
  Receive({away});
  TDru_ChildMan* f = Figure();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->EffectKind, 3) << "vanishing";
  EXPECT_EQ(f->Transformed, 1);
  EXPECT_EQ(f->TransformLook, 888);
  Receive({Travel{}});
  EXPECT_EQ(Figure()->EffectKind, 1) << "back in the city: off to the route start";
}

TEST_F(TravellingChildren, ARecordNotRefreshedFor155SecondsIsForgottenButItsFigureStays) {
  Receive({Travel{}});
  ASSERT_NE(Figure(), nullptr);
  Advance(155000);
  M().Update();
  EXPECT_NE(K().RecordOfId(kChildId), nullptr) << "155 s is not more than 155 s";
  Advance(1);
  M().Update();
  EXPECT_EQ(K().RecordOfId(kChildId), nullptr);
  EXPECT_EQ(K().Top, 0);
  EXPECT_NE(Figure(), nullptr);
}

TEST_F(TravellingChildren, FollowingChildrensRecordsDoNotExpire) {
  K().SetAppearRecord(AppearanceRecord(Appearance{.id = kChildId, .activity = 0, .x = 10, .y = 20}));
  Advance(600000);
  K().ExpireTravellers();
  EXPECT_NE(K().RecordOfId(kChildId), nullptr);
}

TEST_F(TravellingChildren, AnArrivalInAnotherRegionRemovesTheFigureAndKeepsTheSeconds) {
  Travel t;
  t.seconds = 40;
  Receive({t});
  ASSERT_NE(Figure(), nullptr);
  Advance(3000);
  Arrive(kChildId, 2100);
  EXPECT_EQ(Figure(), nullptr);
  const TKidRecord* k = K().RecordOfId(kChildId);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->RouteCode, 2100);
  EXPECT_EQ(k->Seconds, 40);
  EXPECT_EQ(k->ReceivedAt, Now());
}

TEST_F(TravellingChildren, AnArrivalHereResumesAtTheCode) {
  const auto cityPoints = Child_Route->Lines[0].Points;
  TChild_Route::TLine& route = child_test::PutRoute(131, 2000);
  route.Points = cityPoints;
  route.Points[0] = {700, 800};
  route.Points[1] = {900, 800};
  EnterMap(2000);
  Travel t;
  t.seconds = 40;
  Receive({t});
  EnterMap(1000);
  Advance(3000);
  Arrive(kChildId, 131);
  TDru_ChildMan* f = Figure();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Leg.StartX, 700);
  EXPECT_EQ(f->Leg.TargetX, 900);
  const TKidRecord* k = K().RecordOfId(kChildId);
  EXPECT_EQ(k->RouteCode, 131);
  EXPECT_EQ(k->Seconds, 0);
  EXPECT_EQ(k->ReceivedAt, Now());

  // A destination region whose list does not pass this map: the record only.
  EnterMap(2850);
  Arrive(kChildId, 2800);
  EXPECT_EQ(Figure(), nullptr);
  EXPECT_EQ(K().RecordOfId(kChildId)->RouteCode, 2800);
  // One that does: the list is walked from its start.
  EnterMap(2801);
  Arrive(kChildId, 2800);
  ASSERT_NE(Figure(), nullptr);
  EXPECT_EQ(Figure()->WaypointList, 2);
  EXPECT_EQ(Figure()->Leg.StartX, 100);
  EXPECT_EQ(Figure()->Leg.TargetX, 1400);
}

TEST_F(TravellingChildren, AnOwnerComingIntoViewBringsBackOnlyAFollowingChild) {
  Tqo_Man& owner = Man(kOwnerId);
  owner.PlaceAt(640, 480, 4);
  PlayerManager->PlayerOfId(kOwnerId)->ChildShown = true;
  for (uint8_t activity = 1; activity <= 7; ++activity) {
    SCOPED_TRACE(int(activity));
    K().SetAppearRecord(AppearanceRecord(Appearance{.id = kChildId, .activity = activity}));
    EXPECT_EQ(K().OwnerAppeared(kOwnerId, -1), -1);
    EXPECT_EQ(Figure(), nullptr);
  }
  K().SetActivity(kChildId, 0);
  PlayerManager->PlayerOfId(kOwnerId)->ChildShown = false;
  EXPECT_EQ(K().OwnerAppeared(kOwnerId, -1), -1) << "a child not shown";
  PlayerManager->PlayerOfId(kOwnerId)->ChildShown = true;
  const int32_t index = K().OwnerAppeared(kOwnerId, -1);
  ASSERT_GE(index, 0);
  TDru_ChildMan* f = M().ChildAt(index);
  EXPECT_EQ(f->Id, kChildId);
  EXPECT_LE(std::abs(f->X() - 640) + std::abs(f->Y() - 480), 2 * 60 + 2) << "beside its owner";
  EXPECT_EQ(owner.HasChildren, 1);
}

TEST_F(TravellingChildren, AnOwnerAboardAShipTakesItsChildAlong) {
  Tqo_Man& owner = Man(kOwnerId);
  owner.PlaceAt(640, 480, 4);
  owner.ShipId = 77;
  PlayerManager->PlayerOfId(kOwnerId)->ChildShown = true;
  K().SetAppearRecord(AppearanceRecord(Appearance{.id = kChildId}));
  ASSERT_GE(K().OwnerAppeared(kOwnerId, -1), 0);
  EXPECT_EQ(Figure()->ShipId, 77);
  EXPECT_EQ(Figure()->Direction, 4);

  M().RemoveChild(kChildId);
  owner.ShipId = 0;
  owner.BoatOwnerId = 9;
  ASSERT_GE(K().OwnerAppeared(kOwnerId, -1), 0);
  EXPECT_EQ(Figure()->BoatOwnerId, 1);
}

TEST_F(TravellingChildren, AppearanceRecordsRoundTripWithoutSpotAndLook) {
  Appearance a{.id = kChildId, .activity = 4, .x = 321, .y = 654, .name = "sprout", .npcKind = 41234};
  a.tool = 15000;
  a.spot = 9;
  a.pieces[1] = 12021;
  K().SetAppearRecord(AppearanceRecord(a));
  int32_t index = -1;
  const std::string back = K().GetAppearRecord(kChildId, index);
  EXPECT_EQ(index, K().IndexOfId(kChildId));
  a.spot = 0;
  a.npcKind = 0;
  EXPECT_EQ(back, AppearanceRecord(a));
  EXPECT_EQ(K().GetAppearRecord(999, index), "");
  EXPECT_EQ(index, -1);
}

TEST_F(TravellingChildren, TheTableHolds2800RecordsAndReusesFreedOnes) {
  for (int32_t i = 0; i < TDru_KidManager::kCapacity; ++i)
    ASSERT_EQ(K().SetAppearRecord(AppearanceRecord(Appearance{.id = 40000000 + i})), i);
  EXPECT_EQ(K().SetAppearRecord(AppearanceRecord(Appearance{.id = 50000000})), -1);
  EXPECT_EQ(K().IndexOfId(50000000), -1);
  EXPECT_EQ(K().SetAppearRecord(AppearanceRecord(Appearance{.id = 40000005, .x = 9})), 5) << "a known id keeps its record";
  K().Remove(40000005);
  EXPECT_EQ(K().SetAppearRecord(AppearanceRecord(Appearance{.id = 50000000})), 5);
  K().Remove(40000000 + TDru_KidManager::kCapacity - 1);
  EXPECT_EQ(K().Top, TDru_KidManager::kCapacity - 1);
}

TEST_F(TravellingChildren, ARecordTakenAgainAfterTheTopFellStartsAsMade) {
  Travel t;
  t.seconds = 17;
  t.transform = 41234;
  ASSERT_EQ(K().SetTravelRecord(TravelRecord(t)), 0);
  ASSERT_EQ(K().SetTravelRecord(TravelRecord(Travel{.id = kChildId + 1})), 1);
  K().Remove(kChildId + 1);
  K().Remove(kChildId);
  EXPECT_EQ(K().Top, 0);
  // The same slots again, by appearance records, which set no travel fields.
  ASSERT_EQ(K().SetAppearRecord(AppearanceRecord(Appearance{.id = kChildId + 2})), 0);
  ASSERT_EQ(K().SetAppearRecord(AppearanceRecord(Appearance{.id = kChildId + 3})), 1);
  ASSERT_EQ(K().SetAppearRecord(AppearanceRecord(Appearance{.id = kChildId + 4})), 2);
  for (int32_t index = 0; index < 3; ++index) {
    const TKidRecord* k = K().RecordAt(index);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->RouteCode, 0) << index;
    EXPECT_EQ(k->Seconds, 0) << index;
    EXPECT_EQ(k->TransformLook, 0) << index;
    EXPECT_EQ(k->ReceivedAt, 0u) << index;
  }
}

TEST_F(TravellingChildren, APlayerLeavingTheDirectoryTakesItsChildsRecord) {
  K().SetAppearRecord(AppearanceRecord(Appearance{.id = kChildId}));
  PlayerManager->RemovePlayer(kOwnerId);
  EXPECT_EQ(K().RecordOfId(kChildId), nullptr);
}

TEST_F(TravellingChildren, CutRecordsAreLeft) {
  EXPECT_THROW(OnSect(std::string(1, '\x65') + BlockWriter(2).U16(0, 1).Bytes() + TravelRecord(Travel{}).substr(0, 34)),
               TProtocolError);
  EXPECT_EQ(K().Top, 0);
  EXPECT_THROW(OnSect(std::string(1, 83) + BlockWriter(5).I32(0, kChildId).Bytes()), TProtocolError);
  EXPECT_EQ(K().Top, 0);
}

}  // namespace
