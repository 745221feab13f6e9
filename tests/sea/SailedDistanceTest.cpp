// The distance steered since the last sea encounter: legs add up, the sum
// stops at 800, and a click at 800 neither adds nor moves the last point.
#include <gtest/gtest.h>

#include "sea/model/SailedDistance.h"

namespace {

TEST(SailedDistance, LegsAddUpToTheCap) {
  float d = 0;
  int32_t lx = 100, ly = 100;
  EXPECT_TRUE(AddSailedLeg(d, lx, ly, 400, 500));  // 300-400-500
  EXPECT_FLOAT_EQ(d, 500.0f);
  EXPECT_EQ(lx, 400);
  EXPECT_EQ(ly, 500);
  EXPECT_TRUE(AddSailedLeg(d, lx, ly, 400, 900));  // +400: capped
  EXPECT_FLOAT_EQ(d, 800.0f);
  EXPECT_EQ(ly, 900);
}

TEST(SailedDistance, AtTheCapAClickAddsNothing) {
  float d = 800.0f;
  int32_t lx = 10, ly = 20;
  EXPECT_FALSE(AddSailedLeg(d, lx, ly, 5000, 5000));
  EXPECT_FLOAT_EQ(d, 800.0f);
  EXPECT_EQ(lx, 10);
  EXPECT_EQ(ly, 20);
}

TEST(SailedDistance, AClickOnTheLastPointAddsZero) {
  float d = 12.5f;
  int32_t lx = 7, ly = 7;
  EXPECT_TRUE(AddSailedLeg(d, lx, ly, 7, 7));
  EXPECT_FLOAT_EQ(d, 12.5f);
}

}  // namespace
