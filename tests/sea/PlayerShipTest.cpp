// The player ship's record: the kind table at creation, the action change,
// the bow point of the obstacle test and the harbour-gate areas; and the
// fixed slot table the ship manager keeps its entries in.
#include <gtest/gtest.h>

#include <memory>

#include "sea/model/ShipSlots.h"
#include "sea/model/TDru_Boat.h"

namespace {

TEST(PlayerShip, KindsOutsideOneToEightMakeNoShip) {
  EXPECT_EQ(TDru_Boat::Create(0), nullptr);
  EXPECT_EQ(TDru_Boat::Create(9), nullptr);
  EXPECT_EQ(TDru_Boat::Create(255), nullptr);
}

TEST(PlayerShip, CreationTakesTheKindTable) {
  struct TCase {
    uint8_t Kind;
    uint32_t Look;
    uint16_t Interval;
    int16_t W, H;
    uint16_t Ax, Ay;
  };
  const TCase cases[] = {{1, 20601, 400, 214, 114, 110, 55}, {2, 20602, 400, 214, 114, 110, 55},
                         {3, 20603, 500, 220, 224, 110, 120}, {4, 20604, 500, 220, 224, 110, 120},
                         {5, 20605, 600, 270, 224, 135, 130}, {6, 20606, 600, 270, 224, 135, 130},
                         {7, 20602, 400, 214, 114, 110, 55}, {8, 20601, 500, 214, 114, 110, 55}};
  for (const TCase& c : cases) {
    auto b = TDru_Boat::Create(c.Kind);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Look, c.Look) << int(c.Kind);
    EXPECT_EQ(b->FrameInterval, c.Interval) << int(c.Kind);
    EXPECT_EQ(b->FrameWidth, c.W);
    EXPECT_EQ(b->FrameHeight, c.H);
    EXPECT_EQ(b->AnchorX, c.Ax);
    EXPECT_EQ(b->AnchorY, c.Ay);
    EXPECT_EQ(b->Action, TDru_Boat::kIdle);
    EXPECT_EQ(b->Direction, 7);
    EXPECT_EQ(b->FrameCount, 4);
    EXPECT_EQ(b->Heading, 45);
    EXPECT_EQ(b->VelocityX, 0);
    EXPECT_FALSE(b->Hidden);
    EXPECT_EQ(b->Side, 0);
    EXPECT_FALSE(b->ContactReported);
  }
}

TEST(PlayerShip, AnActionChangeRestartsTheFigure) {
  auto b = TDru_Boat::Create(3);
  b->Frame = 3;
  b->SetAction(TDru_Boat::kIdle);
  EXPECT_EQ(b->Frame, 3);
  b->SetAction(TDru_Boat::kMoving);
  EXPECT_EQ(b->Frame, 0);
  EXPECT_EQ(b->Action, TDru_Boat::kMoving);
}

TEST(PlayerShip, BowPointByKindGroupAndDirection) {
  struct TCase {
    uint8_t Kind, Direction;
    TShipPoint Bow;
  };
  const TCase cases[] = {{1, 0, {1000, 966}},  {8, 5, {1032, 1020}}, {7, 1, {970, 975}},  {3, 3, {950, 1043}},
                         {4, 7, {1047, 970}},  {5, 0, {1000, 934}},  {6, 4, {1000, 1050}}, {6, 2, {925, 1000}},
                         {2, 9, {1000, 1000}}};  // a direction outside 0..7: no bow ahead
  for (const TCase& c : cases) {
    auto b = TDru_Boat::Create(c.Kind);
    b->X = 1000;
    b->Y = 1000;
    b->Direction = c.Direction;
    EXPECT_EQ(b->BowPoint(), c.Bow) << int(c.Kind) << " " << int(c.Direction);
  }
}

TEST(PlayerShip, HeadingOfTheShipIsTheSeaHeading) {
  EXPECT_EQ(TDru_Boat::HeadingDegrees(4, 0, 0, 0, 100), 0);
  EXPECT_EQ(TDru_Boat::HeadingDegrees(6, 0, 0, 100, 0), 90);
  EXPECT_EQ(TDru_Boat::HeadingDegrees(7, 0, 0, 100, -100), 45);
}

TEST(PlayerShip, GateAreasOfTheSeaHeadquarters) {
  EXPECT_EQ(TDru_Boat::GateAreaOf(5330, 5500), 1);
  EXPECT_EQ(TDru_Boat::GateAreaOf(5450, 5600), 1);
  EXPECT_EQ(TDru_Boat::GateAreaOf(4800, 5900), 2);
  EXPECT_EQ(TDru_Boat::GateAreaOf(4900, 6050), 2);
  EXPECT_EQ(TDru_Boat::GateAreaOf(5200, 5360), 0);  // above gate 1's slanted top edge
  EXPECT_EQ(TDru_Boat::GateAreaOf(5470, 5600), 0);  // right of gate 1
  EXPECT_EQ(TDru_Boat::GateAreaOf(6000, 6000), 0);
  EXPECT_EQ(TDru_Boat::GateAreaOf(0, 0), 0);
}

TEST(PlayerShip, DeadReckoningRoundsTheSingleFloatHalfToEven) {
  EXPECT_EQ(TDru_Boat::DeadReckon(0, 100), 13);    // 12.59
  EXPECT_EQ(TDru_Boat::DeadReckon(1000, -100), 987);  // 987.41
  EXPECT_EQ(TDru_Boat::DeadReckon(0, 0), 0);
  EXPECT_EQ(TDru_Boat::DeadReckon(5, 1), 5);       // 5.1259
  // 0.1259 x 4 = 0.5036: rounds up; a whole half would go to the even neighbour.
  EXPECT_EQ(TDru_Boat::DeadReckon(2, 4), 3);
}

std::unique_ptr<TDru_Boat> MovingShip(int32_t vx, int32_t vy) {
  auto b = TDru_Boat::Create(3);
  b->X = b->OriginX = 1000;
  b->Y = b->OriginY = 2000;
  b->DestX = 5000;
  b->DestY = 2000;
  b->VelocityX = vx;
  b->VelocityY = vy;
  b->SetAction(TDru_Boat::kMoving);
  b->MoveTime = 10000;
  return b;
}

TEST(PlayerShip, AStepCarriesTheTimeAbove100Ms) {
  auto b = MovingShip(100, 0);
  b->Step(10050);  // too early: no step
  EXPECT_EQ(b->X, 1000);
  b->Step(10250);
  EXPECT_EQ(b->X, 1013);
  EXPECT_EQ(b->OriginX, 1013);
  EXPECT_EQ(b->MoveTime, 10100u);  // 150 ms carried over
  b->Step(10250);  // the next tick steps again
  EXPECT_EQ(b->X, 1026);
  EXPECT_EQ(b->MoveTime, 10200u);
}

TEST(PlayerShip, ADestinationEqualToTheOriginStopsBeforeAnyMovement) {
  auto b = MovingShip(100, 0);
  b->DestX = b->OriginX;
  b->DestY = b->OriginY;
  b->Step(10500);
  EXPECT_EQ(b->Action, TDru_Boat::kIdle);
  EXPECT_EQ(b->X, 1000);
}

TEST(PlayerShip, ANegativeCoordinateStopsTheShipAtZero) {
  auto b = MovingShip(0, -20000);  // 2000 - 2518
  b->Step(10100);
  EXPECT_EQ(b->Y, 0);
  EXPECT_EQ(b->Action, TDru_Boat::kIdle);
  b->Step(10300);  // idle: no more steps
  EXPECT_EQ(b->Y, 0);
  EXPECT_EQ(b->X, 1000);
}

TEST(PlayerShip, FramesAndLanternsRunOnTheirIntervals) {
  auto b = TDru_Boat::Create(3);  // 500 ms a frame, four frames
  b->Animate(500);
  EXPECT_EQ(b->Frame, 0);  // not more than 500 ms yet
  EXPECT_EQ(b->LightFrame, 1);
  b->Animate(501);
  EXPECT_EQ(b->Frame, 1);
  EXPECT_EQ(b->LightFrame, 1);  // 1 ms after the last lantern change
  b->Animate(1002);
  b->Animate(1503);
  EXPECT_EQ(b->Frame, 3);
  EXPECT_EQ(b->LightFrame, 1);  // 0, 1, 0, 1
  b->Animate(2004);
  EXPECT_EQ(b->Frame, 0);  // wraps at the frame count
  EXPECT_EQ(b->LightFrame, 0);
}

TEST(PlayerShip, NamePlaceAndColour) {
  // 4 bytes: centred, (128 - 32) / 2 = 48 into the box.
  EXPECT_EQ(TDru_Boat::NameOrigin(1000, 2000, 600, 1800, 4), (TShipPoint{1000 - 600 - 64 + 48, 2000 - 1800 - 20}));
  // 20 bytes start 16 px left of the box.
  EXPECT_EQ(TDru_Boat::NameOrigin(1000, 2000, 600, 1800, 20), (TShipPoint{400 - 64 - 16, 180}));
  // 17 bytes: (128 - 136) / 2 truncates to -4.
  EXPECT_EQ(TDru_Boat::NameOrigin(0, 0, 0, 0, 17), (TShipPoint{-68, -20}));
  EXPECT_EQ(TDru_Boat::NameColour(0), 0xFFFF);
  EXPECT_EQ(TDru_Boat::NameColour(1), 0xFFFF);
  EXPECT_EQ(TDru_Boat::NameColour(2), 0xFC00);
  EXPECT_EQ(TDru_Boat::NameColour(5), 0xFC00);
}

struct TEntry {
  int32_t Value = 0;
};

TEST(ShipSlots, FreeingTheHighestLowersTheMarkToTheNextOccupied) {
  TShipSlots<TEntry, 8> t;
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(t.Add(std::make_unique<TEntry>(TEntry{i})), i);
  EXPECT_EQ(t.Used(), 5);
  t.Free(3);
  EXPECT_EQ(t.Used(), 5);  // below the mark: the mark stays
  t.Free(4);
  EXPECT_EQ(t.Used(), 3);  // one past slot 2, the next occupied
  EXPECT_EQ(t.Add(std::make_unique<TEntry>(TEntry{9})), 3);  // the first free slot
  EXPECT_EQ(t.Used(), 4);
  int32_t seen = 0;
  t.ForEach([&](int32_t, TEntry&) { ++seen; });
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(t.At(3)->Value, 9);
  EXPECT_EQ(t.At(-1), nullptr);
  EXPECT_EQ(t.At(8), nullptr);
}

TEST(ShipSlots, AFullTableDropsTheNewEntry) {
  TShipSlots<TEntry, 3> t;
  for (int32_t i = 0; i < 3; ++i) t.Add(std::make_unique<TEntry>());
  EXPECT_EQ(t.Add(std::make_unique<TEntry>()), -1);
  EXPECT_EQ(t.Add(nullptr), -1);
  t.Free(1);
  EXPECT_EQ(t.Add(std::make_unique<TEntry>()), 1);
  t.Clear();
  EXPECT_EQ(t.Used(), 0);
  EXPECT_EQ(t.At(0), nullptr);
}

}  // namespace
