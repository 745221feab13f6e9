// Shots in flight: their creation from the gun and throw tables, the side
// test of the flight line, the ends of a flight (the downward tests and the
// side test with its set-back), the game-clock steps, the straight lob, the
// removal through the owner and the landing reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/SeaGeometry.h"
#include "sea/model/TDru_Ammunition.h"
#include "support/RequestTestSupport.h"

namespace {

using request_test::SenderWorld;

// An owner that records removals and answers with fixed ids.
class RecordingOwner : public TAmmunitionOwner {
 public:
  std::vector<int32_t> ShipIdsNear(int32_t x, int32_t y, bool playersOnly) const override {
    asked.push_back({x, y, playersOnly ? 1 : 0});
    return ships;
  }
  int32_t CharacterIdAt(int32_t, int32_t) const override { return character; }
  void RemoveProjectiles(uint32_t id) override { removed.push_back(id); }

  std::vector<int32_t> ships;
  int32_t character = 0;
  mutable std::vector<std::array<int32_t, 3>> asked;
  std::vector<uint32_t> removed;
};

class Projectiles : public ::testing::Test {
 protected:
  std::vector<std::string> Sent() { return request_test::HexList(world.TakeQueued()); }
  static std::vector<std::string> Expect(const std::string& notation) {
    return request_test::HexList(SenderWorld::Expected(notation));
  }
  // Steps every `ms` until the flight ends (at most `limit` steps); the
  // number of steps taken.
  int Fly(TDru_Ammunition& shot, int ms = 20, int limit = 2000) {
    int steps = 0;
    while (shot.State != TDru_Ammunition::kEnded && steps < limit) {
      world.Clock().Advance(ms);
      shot.Step();
      ++steps;
    }
    return steps;
  }

  SenderWorld world;
  RecordingOwner owner;
};

TEST(ProjectileSide, PointsAgainstTheFlightLine) {
  TDru_Ammunition shot;
  shot.SetFlightLine(0, 0, 100, 0);
  EXPECT_EQ(shot.FlightLine, (std::array<int32_t, 4>{0, 100, 0, 0}));
  EXPECT_EQ(shot.SideOfFlightLine(50, -10), 1);
  EXPECT_EQ(shot.SideOfFlightLine(50, 10), -1);
  EXPECT_EQ(shot.SideOfFlightLine(500, 0), 7);
  // A cross product beyond 32 bits counts as on the line.
  shot.SetFlightLine(0, 0, 2000000000, 0);
  EXPECT_EQ(shot.SideOfFlightLine(0, 100), 7);
  shot.SetFlightLine(-2000000000, 0, 2000000000, 1);
  EXPECT_EQ(shot.SideOfFlightLine(2000000000, 5), 7);
}

// Sectors of whole degrees clockwise from up: 0 is 346..15, 1 is 16..45,
// and so on to 11, 316..345.
TEST(ProjectileThrow, TwelveSectorsClockwiseFromUp) {
  struct TCase {
    int32_t Dx, Dy;
    uint8_t Expected;
  };
  const TCase cases[] = {{0, -100, 0}, {100, -100, 1}, {100, 0, 3}, {100, 100, 4}, {0, 100, 6},
                         {-100, 100, 7}, {-100, 0, 9}, {-100, -100, 10}, {28, -100, 0}, {30, -100, 1},
                         {-24, -100, 0}, {-26, -100, 11}};
  for (const TCase& c : cases) EXPECT_EQ(ThrowDirection(500, 500, 500 + c.Dx, 500 + c.Dy), c.Expected) << c.Dx << "," << c.Dy;
}

TEST_F(Projectiles, GunSpeedsByDirectionClassAndAngle) {
  struct TCase {
    int32_t Tx, Ty;
    int32_t Angle;
    uint8_t Class;
    int32_t Speed;
    float Gravity;
  };
  const TCase cases[] = {
      {1000, 2000, 20, 1, 420, 900},    // down, vertical band 15-29
      {1000, 2000, 50, 2, 530, 680.8f}, // down, outside the bands: the direction's speed
      {2000, 1000, 42, 3, 600, 750},    // right, horizontal band 40-44
      {2000, 2000, 36, 2, 480, 730},    // down-right, diagonal band 35-39
      {0, 0, 10, 1, 500, 660.8f},       // up-left, outside: 500
  };
  for (const TCase& c : cases) {
    TDru_Ammunition shot;
    shot.Create(1, c.Angle, 1000, 1000, c.Tx, c.Ty, c.Class);
    EXPECT_EQ(shot.Speed, c.Speed) << c.Tx << "," << c.Ty << " " << c.Angle;
    EXPECT_FLOAT_EQ(shot.Gravity, c.Gravity);
    EXPECT_DOUBLE_EQ(shot.LaunchSpeed, c.Speed);
    EXPECT_DOUBLE_EQ(shot.HorizontalSpeed, c.Speed * static_cast<double>(static_cast<float>(std::cos(c.Angle * M_PI / 180))));
  }
}

TEST_F(Projectiles, AThrowOutsideItsAnglesIsClampedIntoTheTable) {
  TDru_Ammunition low, high, inside;
  // Straight up from the hand (shifted 50 up): twelve-way direction 0.
  low.Create(TDru_Ammunition::kSnowball, 5, 1000, 1000, 1000, 500, TDru_Ammunition::kThrowClass);
  high.Create(TDru_Ammunition::kSnowball, 80, 1000, 1000, 1000, 500, TDru_Ammunition::kThrowClass);
  inside.Create(TDru_Ammunition::kSnowball, 30, 1000, 1000, 1000, 500, TDru_Ammunition::kThrowClass);
  EXPECT_EQ(low.Direction, 0);
  EXPECT_EQ(low.StartY, 950);
  EXPECT_EQ(low.Speed, 840);
  EXPECT_EQ(high.Speed, 900);
  EXPECT_EQ(inside.Speed, 870);
  EXPECT_FLOAT_EQ(inside.Gravity, 1800);
  // Every direction and angle reads a row: the shot always has a speed.
  for (int32_t a = -10; a <= 100; a += 5)
    for (int32_t dx : {-300, 0, 300})
      for (int32_t dy : {-300, 0, 300}) {
        TDru_Ammunition s;
        s.Create(TDru_Ammunition::kSnowball, a, 1000, 1000, 1000 + dx, 1000 + dy, TDru_Ammunition::kThrowClass);
        EXPECT_GE(s.Speed, 540);
      }
}

TEST_F(Projectiles, AStraightDownShotAimsLowerAndEndsOnTheDownwardTest) {
  TDru_Ammunition shot;
  shot.Create(1, 20, 1000, 1000, 1000, 1400, 1);
  ASSERT_EQ(shot.Direction, 4);
  const double r = 2 * shot.HorizontalSpeed * shot.VerticalSpeed / shot.Gravity;
  EXPECT_EQ(shot.TargetY, 1400 + static_cast<int32_t>(0.6 * r));
  EXPECT_EQ(shot.ReferenceSide, 7);  // the reference point lies on the line
  shot.State = TDru_Ammunition::kBallistic;
  EXPECT_LT(Fly(shot), 2000);
  EXPECT_EQ(shot.State, TDru_Ammunition::kEnded);
  EXPECT_TRUE(shot.BelowGround);
  // The end position is where the shot got to (no set-back of the side test).
  EXPECT_TRUE(shot.Y >= shot.LandingLine || shot.Y >= shot.TargetY) << shot.Y << " " << shot.LandingLine;
}

TEST_F(Projectiles, ALevelShotEndsOnTheSideTestAndIsSetBack) {
  TDru_Ammunition shot;
  shot.Create(1, 20, 1000, 1000, 1600, 1000, 1);
  ASSERT_EQ(shot.Direction, 6);
  EXPECT_EQ(shot.TargetY, 1000);
  shot.State = TDru_Ammunition::kBallistic;
  int32_t lastX = shot.X, lastY = shot.Y;
  int steps = 0;
  while (shot.State != TDru_Ammunition::kEnded) {
    ASSERT_LT(++steps, 5000);
    lastX = shot.X;
    lastY = shot.Y;
    world.Clock().Advance(20);
    shot.Step();
  }
  EXPECT_EQ(shot.X, lastX);
  EXPECT_EQ(shot.Y, lastY);
  // The remembered position is on the reference side (above the line).
  EXPECT_LE(shot.Y, 1000);
}

TEST_F(Projectiles, TheClockDecidesThePosition) {
  TDru_Ammunition a, b;
  a.Create(1, 30, 1000, 1000, 1800, 1300, 2);
  b.Create(1, 30, 1000, 1000, 1800, 1300, 2);
  a.State = b.State = TDru_Ammunition::kBallistic;
  // No time passed: nothing at all happens.
  a.Step();
  EXPECT_EQ(a.X, 1000);
  EXPECT_EQ(a.Frame, 0);
  world.Clock().Advance(100);
  a.Step();
  const int32_t x = a.X, y = a.Y;
  EXPECT_NE(x, 1000);
  a.Step();
  EXPECT_EQ(a.X, x);
  EXPECT_EQ(a.Y, y);
  // A long pause: the next step jumps to the position for the new time.
  world.Clock().Advance(400);
  a.Step();
  b.Step();
  EXPECT_EQ(a.X, b.X);
  EXPECT_EQ(a.Y, b.Y);
}

TEST_F(Projectiles, AStraightLobRisesOnAHalfSineAndReachesItsTarget) {
  TDru_Ammunition shot;
  shot.Create(13, 45, 1000, 1000, 1300, 1000, TDru_Ammunition::kLobClass);
  EXPECT_EQ(shot.Speed, 250);
  EXPECT_FLOAT_EQ(shot.StraightDistance, 300);
  EXPECT_EQ(shot.PeakHeight, 200);
  shot.State = TDru_Ammunition::kLob;
  world.Clock().Advance(600);
  shot.Step();
  EXPECT_EQ(shot.X, 1150);
  EXPECT_EQ(shot.LobHeight, -200);
  world.Clock().Advance(599);
  shot.Step();
  EXPECT_EQ(shot.State, TDru_Ammunition::kLob);
  world.Clock().Advance(1);
  shot.Step();
  EXPECT_EQ(shot.State, TDru_Ammunition::kEnded);
  EXPECT_EQ(shot.X, 1300);
  EXPECT_EQ(shot.LobHeight, 0);
}

TEST_F(Projectiles, EndedShotsOfTheOwnersKindsAreRemoved) {
  struct TCase {
    uint8_t Kind;
    bool Removed;
  };
  for (const TCase& c : {TCase{1, true}, TCase{6, true}, TCase{7, false}, TCase{11, true}, TCase{12, true},
                         TCase{13, false}, TCase{21, true}}) {
    owner.removed.clear();
    TDru_Ammunition shot;
    shot.Create(c.Kind, 30, 1000, 1000, 1000, 1000, 5);  // no distance: the lob ends at once
    shot.Id = 9;
    shot.Owner = &owner;
    shot.State = TDru_Ammunition::kLob;
    world.Clock().Advance(20);
    shot.Step();
    EXPECT_EQ(shot.State, TDru_Ammunition::kEnded);
    EXPECT_EQ(owner.removed, c.Removed ? std::vector<uint32_t>{9} : std::vector<uint32_t>{}) << int(c.Kind);
  }
}

TEST_F(Projectiles, AZeroGroundDistanceEndsWithoutAReport) {
  TDru_Ammunition shot;
  // A kind without the vertical correction: the target stays the start.
  shot.Create(12, 30, 1000, 1000, 1000, 1000, 1);
  shot.Owner = &owner;
  shot.State = TDru_Ammunition::kBallistic;
  shot.ReportLanding = true;
  world.Clock().Advance(20);
  shot.Step();
  EXPECT_EQ(shot.State, TDru_Ammunition::kEnded);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Projectiles, AShipShotReportsItsLandingWithTheShipsAround) {
  owner.ships = {70001, 70002};
  for (bool npc : {false, true}) {
    owner.asked.clear();
    TDru_Ammunition shot;
    shot.Create(1, 30, 1000, 1000, 1600, 1000, 1);
    shot.Id = 321;
    shot.Owner = &owner;
    shot.State = TDru_Ammunition::kBallistic;
    shot.ReportLanding = true;
    shot.NpcShot = npc;
    Fly(shot);
    ASSERT_EQ(shot.State, TDru_Ammunition::kEnded);
    const uint8_t check = TDru_Ammunition::LandingCheck(321, shot.X, shot.Y);
    EXPECT_NE(check, 0);
    EXPECT_EQ(Sent(), Expect(std::string(npc ? "[9C 40]" : "[9C 20]") + " + uint16 321 + uint16 " +
                             std::to_string(shot.X + check) + " + uint16 " + std::to_string(shot.Y + check) +
                             " + uint8 " + std::to_string(check) + " + uint32 70001 + uint32 70002"));
    ASSERT_EQ(owner.asked.size(), 1u);
    EXPECT_EQ(owner.asked[0], (std::array<int32_t, 3>{shot.X, shot.Y, npc ? 1 : 0}));
  }
}

TEST_F(Projectiles, ALandingInTheHarbourSendsNoShipIds) {
  SceneCtrl->MapNumber = 9801;
  owner.ships = {70001};
  TDru_Ammunition shot;
  shot.Create(1, 20, 10330, 1800, 10500, 1800, 1);
  shot.Id = 5;
  shot.Owner = &owner;
  shot.State = TDru_Ammunition::kBallistic;
  shot.ReportLanding = true;
  Fly(shot);
  ASSERT_TRUE(IsInHarbourRect(shot.X, shot.Y)) << shot.X << "," << shot.Y;
  const uint8_t check = TDru_Ammunition::LandingCheck(5, shot.X, shot.Y);
  EXPECT_EQ(Sent(), Expect("[9C 20] + uint16 5 + uint16 " + std::to_string(shot.X + check) + " + uint16 " +
                           std::to_string(shot.Y + check) + " + uint8 " + std::to_string(check)));
  EXPECT_TRUE(owner.asked.empty());
}

TEST_F(Projectiles, AnOwnSnowballLandingByNobodyReportsTargetZero) {
  TDru_Ammunition shot;
  shot.Create(TDru_Ammunition::kSnowball, 30, 1000, 1000, 1300, 1100, TDru_Ammunition::kThrowClass);
  shot.Id = 44;
  shot.Owner = &owner;
  shot.State = TDru_Ammunition::kBallistic;
  shot.ThrowReport = 1;
  Fly(shot);
  ASSERT_EQ(shot.State, TDru_Ammunition::kEnded);
  const uint8_t check = TDru_Ammunition::LandingCheck(44, shot.X, shot.Y);
  EXPECT_EQ(Sent(), Expect("[98 A1] + uint16 44 + uint16 " + std::to_string(shot.X + check) + " + uint16 " +
                           std::to_string(shot.Y + check) + " + uint8 " + std::to_string(check) + " + uint32 0"));
  EXPECT_EQ(owner.removed, std::vector<uint32_t>{44});
}

TEST(ProjectileReport, ValuesBeyondSixteenBitsAreNotSent) {
  std::string out;
  EXPECT_TRUE(TDru_Ammunition::LandingPayload(65535, 100, 100, {}, out));
  EXPECT_EQ(out.size(), 7u);
  EXPECT_FALSE(TDru_Ammunition::LandingPayload(65536, 100, 100, {}, out));
  EXPECT_FALSE(TDru_Ammunition::LandingPayload(1, 65535, 100, {}, out));
  EXPECT_FALSE(TDru_Ammunition::LandingPayload(1, 100, -300, {}, out));
}

TEST_F(Projectiles, FramesTurnEveryHundredMilliseconds) {
  TDru_Ammunition shot;
  shot.Create(1, 30, 1000, 1000, 3000, 3000, 1);
  shot.State = TDru_Ammunition::kBallistic;
  world.Clock().Advance(10);
  shot.Step();  // the first frame time is 0: the frame turns at once
  EXPECT_EQ(shot.Frame, 1);
  world.Clock().Advance(100);
  shot.Step();
  EXPECT_EQ(shot.Frame, 1);
  world.Clock().Advance(1);
  shot.Step();
  EXPECT_EQ(shot.Frame, 2);
  world.Clock().Advance(101);
  shot.Step();
  world.Clock().Advance(101);
  shot.Step();
  EXPECT_EQ(shot.Frame, 0);  // four frames
}

}  // namespace
