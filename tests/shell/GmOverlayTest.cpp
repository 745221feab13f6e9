// The game master's overlay lines that are computed from the world.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/TForm1.h"

namespace {

struct GmOverlay : ::testing::Test {
  ~GmOverlay() override { EndAllLifetimes(); }
};

TEST_F(GmOverlay, TheSeaAreaPointIsTheScenesCoordinateOffsetNotTheView) {
  EXPECT_EQ(TForm1::SeaAreaCoordinates(), "座标：0_0");  // no scene: no offset
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->RegionOriginX = 7000;
  SceneCtrl->RegionOriginY = -2500;
  // Where the view was centred does not move the point.
  SceneCtrl->ViewX = 1200;
  SceneCtrl->ViewY = 900;
  EXPECT_EQ(TForm1::SeaAreaCoordinates(), "座标：7000_-2500");
}

}  // namespace
