// The ships' night lanterns: the picture of each kind and light frame, the
// shichen they burn at, and the part of the frame on the screen.
#include <gtest/gtest.h>

#include <string>

#include "sea/model/ShipLanterns.h"

namespace {

TEST(ShipLanterns, PictureOfEachKindAndLightFrame) {
  const std::string first[] = {"", "CFire1", "CFire1", "BFire1", "BFire1", "AFire1", "AFire1", "CFire1", "CFire1"};
  for (uint8_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(kFirePictureNames[static_cast<size_t>(LanternPictureIndex(k, 0))], first[k]) << int(k);
    std::string second = first[k];
    second.back() = '2';
    EXPECT_EQ(kFirePictureNames[static_cast<size_t>(LanternPictureIndex(k, 1))], second) << int(k);
  }
  EXPECT_EQ(LanternPictureIndex(0, 0), -1);
  EXPECT_EQ(LanternPictureIndex(9, 1), -1);
}

TEST(ShipLanterns, TheyBurnAtNightOnShipsAfloat) {
  for (uint8_t s = 0; s < 12; ++s) EXPECT_EQ(ShowsLanterns(s, false), s == 0 || s == 1 || s == 11) << int(s);
  EXPECT_FALSE(ShowsLanterns(11, true));  // a sunk ship shows no lights
  EXPECT_FALSE(ShowsLanterns(0, true));
}

TEST(ShipLanterns, OnlyThePartOnTheScreenIsLaidOver) {
  EXPECT_EQ(ClipLanternRect(100, 200, 220, 224), (TLanternClip{false, 0, 0, 100, 200, 220, 224}));
  EXPECT_EQ(ClipLanternRect(-50, -20, 220, 224), (TLanternClip{false, 50, 20, 0, 0, 170, 204}));
  EXPECT_EQ(ClipLanternRect(700, 500, 220, 224), (TLanternClip{false, 0, 0, 700, 500, 100, 100}));
  EXPECT_TRUE(ClipLanternRect(800, 100, 220, 224).Empty);
  EXPECT_TRUE(ClipLanternRect(-220, 100, 220, 224).Empty);
  EXPECT_TRUE(ClipLanternRect(100, 600, 220, 224).Empty);
  EXPECT_TRUE(ClipLanternRect(100, 100, 0, 224).Empty);
}

}  // namespace
