// The game master's overlay lines that are computed from the world.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "shell/TForm1.h"

namespace {

struct GmOverlay : ::testing::Test {
  ~GmOverlay() override { EndAllLifetimes(); }
};

TEST_F(GmOverlay, TheSeaAreaPointAddsTheScenesCoordinateOffsetNotTheView) {
  TSeaArea area;
  area.Name = "东海";
  area.X = 300;
  area.Y = -40;
  EXPECT_EQ(TForm1::SeaAreaCoordinates(area), "座标：300_-40");  // no scene: no offset
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->RegionOriginX = 7000;
  SceneCtrl->RegionOriginY = 2500;
  // Where the view was centred does not move the area.
  SceneCtrl->ViewX = 1200;
  SceneCtrl->ViewY = 900;
  EXPECT_EQ(TForm1::SeaAreaCoordinates(area), "座标：7300_2460");
  area.X = INT32_MAX;
  EXPECT_EQ(TForm1::SeaAreaCoordinates(area), "座标：" + std::to_string(int64_t{INT32_MAX} + 7000) + "_2460");
}

}  // namespace
