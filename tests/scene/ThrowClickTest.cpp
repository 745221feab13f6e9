// The aiming cursor's throw: a map click in cursor kind 57 sends [98 A0]
// with the clicked point and ends the aiming, at most once a second, also
// across the game clock's wrap; other kinds leave the click alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "scene/ThrowClick.h"
#include "support/RequestTestSupport.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"

namespace throw_click_test {

using request_test::SenderWorld;

class ThrowClickTest : public ::testing::Test {
 protected:
  ThrowClickTest() {
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    InstallThrowClick();
  }
  void Aim() { Cursor->SetKind(kThrowCursor); }
  std::vector<std::string> Sent() { return request_test::HexList(world.TakeQueued()); }

  SenderWorld world;
};

TEST_F(ThrowClickTest, AClickInKind57SendsThePointAndEndsTheAiming) {
  Aim();
  EXPECT_TRUE(Cursor->FireClick(TPoint{0x1234, 0x0506}));
  EXPECT_EQ(Sent(), request_test::HexList(SenderWorld::Expected("[98 A0] + uint16 0x1234 + uint16 0x0506")));
  EXPECT_EQ(Cursor->Kind, 0);
  // Kind 0 has no throw: the click is the map's.
  EXPECT_FALSE(Cursor->FireClick(TPoint{10, 20}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ThrowClickTest, ASecondThrowWaitsASecond) {
  Aim();
  ASSERT_TRUE(ThrowAtMapPoint(TPoint{100, 200}));
  ASSERT_EQ(Sent().size(), 1u);
  world.Clock().Advance(kThrowSpacingMs - 1);
  Aim();
  EXPECT_TRUE(Cursor->FireClick(TPoint{100, 200})) << "the aiming cursor takes the click";
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Cursor->Kind, kThrowCursor) << "still aiming";
  world.Clock().Advance(1);
  EXPECT_TRUE(Cursor->FireClick(TPoint{100, 200}));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ThrowClickTest, TheSpacingHoldsAcrossTheClocksWrap) {
  // The game clock is 500 ms before its 32-bit wrap.
  const int64_t toWrap = int64_t{1} << 32;
  world.Clock().Advance(toWrap - 500 - static_cast<int64_t>(GameClockMs()));
  Aim();
  ASSERT_TRUE(ThrowAtMapPoint(TPoint{1, 2}));
  world.Clock().Advance(600);  // past the wrap, 600 ms later
  EXPECT_FALSE(ThrowAtMapPoint(TPoint{1, 2}));
  world.Clock().Advance(400);
  EXPECT_TRUE(ThrowAtMapPoint(TPoint{1, 2}));
  EXPECT_EQ(Sent().size(), 2u);
}

}  // namespace throw_click_test
