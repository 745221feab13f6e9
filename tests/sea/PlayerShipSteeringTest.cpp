// The captain's steering: the course request of the own ship, sent once for
// a course and never for a change under 3 degrees, its clamped point, and
// the ships that send nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "support/RequestTestSupport.h"

namespace {

using request_test::SenderWorld;

class Steering : public ::testing::Test {
 protected:
  Steering() {
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
    Dru_BoatManager->OwnShipId = kShip;
    ship = TDru_Boat::Create(3);
    ship->Id = kShip;
    ship->X = ship->OriginX = 1000;
    ship->Y = ship->OriginY = 1000;
  }
  std::vector<std::string> Sent() { return request_test::HexList(world.TakeQueued()); }
  static std::vector<std::string> Expect(const std::string& notation) {
    return request_test::HexList(SenderWorld::Expected(notation));
  }

  static constexpr int32_t kShip = 77;
  SenderWorld world;
  std::unique_ptr<TDru_Boat> ship;
};

TEST_F(Steering, TheSamePointTwiceSendsOneRequest) {
  ship->Steer(1100, 1000);
  EXPECT_EQ(Sent(), Expect("[9C 10] + uint16 90 + uint16 1100 + uint16 1000 + uint8 6"));
  EXPECT_EQ(ship->Heading, 90);
  EXPECT_EQ(ship->Action, TDru_Boat::kMoving);
  EXPECT_EQ(Dru_CtrlBoat->Sailing, 1);
  EXPECT_EQ(Dru_CtrlBoat->SailHint, "停泊");
  ship->Steer(1100, 1000);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Steering, ATwoDegreeChangeSendsNothing) {
  ship->Steer(1100, 1000);
  ASSERT_EQ(Sent().size(), 1u);
  ship->Steer(3500, 1100);  // heading 92
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ship->Heading, 90);
  ship->Steer(3500, 1200);  // heading 94
  EXPECT_EQ(Sent(), Expect("[9C 10] + uint16 94 + uint16 3500 + uint16 1200 + uint8 6"));
}

TEST_F(Steering, ThePointIsClampedTo16Bits) {
  ship->Steer(70000, -5);
  EXPECT_EQ(Sent(), Expect("[9C 10] + uint16 90 + uint16 65535 + uint16 0 + uint8 6"));
}

TEST_F(Steering, TheDestinationTheShipHadSendsNothing) {
  ship->DestX = 2000;
  ship->DestY = 1000;
  ship->Steer(2000, 1000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ship->PrevDestX, 2000);
  EXPECT_EQ(ship->Action, TDru_Boat::kMoving);
}

TEST_F(Steering, AnotherShipMovesOnWithoutARequest) {
  ship->Id = kShip + 1;
  ship->Steer(1100, 1000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ship->Action, TDru_Boat::kMoving);
  EXPECT_EQ(ship->Heading, 45);
}

TEST_F(Steering, AHiddenShipIsNotSteered) {
  ship->Hidden = true;
  ship->Steer(1100, 1000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ship->Action, TDru_Boat::kIdle);
  EXPECT_EQ(Dru_CtrlBoat->Sailing, 0);
}

}  // namespace
