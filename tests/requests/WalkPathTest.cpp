// The walk-path request: same target suppressed, the travelled distance,
// the marker on every fourth request, and the horse race on map 6457.
#include "session/TNoteLog.h"
#include "support/RequestTestSupport.h"
#include "world/role/RoleRequests.h"

namespace request_test {
namespace {

std::string Walk(int fromX, int fromY, int toX, int toY, int distance, bool mark = false) {
  std::string n = "[06] + uint16 " + std::to_string(fromX) + " + uint16 " + std::to_string(fromY) + " + uint16 " +
                  std::to_string(toX) + " + uint16 " + std::to_string(toY) + " + uint16 " + std::to_string(distance) +
                  " + chk";
  return mark ? n + " + mark" : n;
}

std::string RaceMove(int fromX, int fromY, int toX, int toY) {
  return "[9B 2D] + uint16 " + std::to_string(fromX) + " + uint16 " + std::to_string(fromY) + " + uint16 " +
         std::to_string(toX) + " + uint16 " + std::to_string(toY);
}

void ExpectQueued(SenderWorld& world, const std::string& notation) {
  EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected(notation)));
}

TEST(WalkPath, SameTargetIsSentOnceUntilTheTargetIsReset) {
  SenderWorld world;
  Tqo_MsgSender& s = world.Sender();
  s.ResetWalkTarget();
  RequestWalkPath(1000, 800, 1200, 900);
  ExpectQueued(world, Walk(1000, 800, 1200, 900, 0));  // distance 0 after the reset
  RequestWalkPath(1000, 800, 1200, 900);
  ExpectQueued(world, "");
  s.ResetWalkTarget();
  RequestWalkPath(1000, 800, 1200, 900);
  ExpectQueued(world, Walk(1000, 800, 1200, 900, 0));
}

TEST(WalkPath, DistanceIsMeasuredFromTheOwnPositionAtTheLastWalk) {
  SenderWorld world;
  Tqo_Man* own = qo_Mans->MyRole;
  RequestWalkPath(1000, 800, 1200, 900);  // from (0, 0) at creation
  ExpectQueued(world, Walk(1000, 800, 1200, 900, 1280));
  own->SetX(1030);
  own->SetY(840);
  RequestWalkPath(1030, 840, 1300, 900);
  ExpectQueued(world, Walk(1030, 840, 1300, 900, 50));
  own->SetX(1030 + 46341);  // a square beyond 31 bits
  RequestWalkPath(100, 100, 200, 200);
  ExpectQueued(world, Walk(100, 100, 200, 200, 20000));
}

TEST(WalkPath, EveryFourthRequestCarriesTheMarker) {
  SenderWorld world;
  Tqo_MsgSender& s = world.Sender();
  s.ResetWalkTarget();
  std::vector<size_t> sizes;
  for (int i = 1; i <= 8; ++i) {
    RequestWalkPath(1000, 800, 1000 + i, 800);
    for (const std::string& m : world.TakeQueued()) sizes.push_back(m.size());
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{12, 12, 12, 13, 12, 12, 12, 13}));
  RequestWalkPath(1000, 800, 1, 2);
  RequestWalkPath(1000, 800, 3, 4);
  RequestWalkPath(1000, 800, 5, 6);
  world.TakeQueued();
  RequestWalkPath(1000, 800, 7, 8);
  ExpectQueued(world, Walk(1000, 800, 7, 8, 0, true));
}

TEST(WalkPath, MoveToThePointLastWalkedToIsNotSent) {
  SenderWorld world;
  RequestWalkPath(1000, 800, 1200, 900);
  world.TakeQueued();
  world.Sender().SendMove(1200, 900, 2);
  ExpectQueued(world, "");
  world.Sender().SendMove(1201, 900, 2);
  ExpectQueued(world, "[07 01] + uint16 1201 + uint16 900 + uint8 2 + chk");
}

TEST(WalkPath, PointsBeyondSixteenBitsAreRefusedWithoutChangingState) {
  SenderWorld world;
  RequestWalkPath(-1, 800, 1200, 900);
  RequestWalkPath(1000, 800, 65536, 900);
  ExpectQueued(world, "");
  EXPECT_EQ(world.Sender().LastWalkX, 0);
  EXPECT_EQ(world.Sender().WalkRequestCount, 0);
}

// Race route 1 starts at (7392, 2352) with a checkpoint picture.
class RaceWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    qo_Mans->MyRole->MapNo = 6457;
    world.Sender().ResetWalkTarget();
    Role->RouteRegion = 1;
    Role->RoutePoint = 1;
    Role->Map6457FlagB = true;
  }
  void Place(int x, int y) {
    qo_Mans->MyRole->SetX(x);
    qo_Mans->MyRole->SetY(y);
  }
  SenderWorld world;
};

TEST_F(RaceWalk, ReachingACheckpointSendsThreeMessagesAndAdvances) {
  Place(7392 + 182, 2352 + 128);  // the area's far corner
  RequestWalkPath(7000, 2300, 7600, 2500);
  ExpectQueued(world, RaceMove(7000, 2300, 7600, 2500) + ";" + RaceMove(7574, 2480, 7600, 2500) +
                          "; [9B 2C] + uint16 1");
  EXPECT_EQ(Role->RoutePoint, 2);
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "请前往下一点");
}

TEST_F(RaceWalk, OutsideTheCheckpointAreaOnlyTheMoveIsSent) {
  Place(7392 + 183, 2352);
  RequestWalkPath(7000, 2300, 7600, 2500);
  ExpectQueued(world, RaceMove(7000, 2300, 7600, 2500));
  Place(7392 - 81, 2352);
  RequestWalkPath(7000, 2300, 7601, 2500);
  ExpectQueued(world, RaceMove(7000, 2300, 7601, 2500));
  EXPECT_EQ(Role->RoutePoint, 1);
  EXPECT_TRUE(NoteLog->SystemMessages.empty());
}

// Route 2 has 28 points; its point 29 is the zero record, an end point at
// (0, 0).
TEST_F(RaceWalk, ReachingTheEndPointFinishesTheRace) {
  Role->RouteRegion = 2;
  Role->RoutePoint = 29;
  Place(242, 155);  // the larger finish area's far corner
  RequestWalkPath(300, 300, 200, 100);
  ExpectQueued(world, RaceMove(300, 300, 200, 100) + ";" + RaceMove(242, 155, 200, 100) + "; [9B 2B]");
  EXPECT_FALSE(Role->Map6457FlagB);
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "已到达终点");
}

TEST_F(RaceWalk, TheEndPointNeedsTheRaceUnderWay) {
  Role->RouteRegion = 2;
  Role->RoutePoint = 29;
  Role->Map6457FlagB = false;
  Place(10, 10);
  RequestWalkPath(300, 300, 200, 100);
  ExpectQueued(world, RaceMove(300, 300, 200, 100));
  EXPECT_TRUE(NoteLog->SystemMessages.empty());
}

TEST_F(RaceWalk, NoRouteRunningSendsOnlyTheMove) {
  Role->RouteRegion = 0;
  Place(7392, 2352);
  RequestWalkPath(7000, 2300, 7600, 2500);
  ExpectQueued(world, RaceMove(7000, 2300, 7600, 2500));
}

}  // namespace
}  // namespace request_test
