// The production draw sink on a picture: the map frame with the sample
// sprites puts the characters' figures, with their worn pieces, on the
// flat ground at their screen points.
#include <gtest/gtest.h>

#include <string>

#include "media/Tmainrole.h"
#include "media/Tqo_PlainPic.h"
#include "scene/TZil_Draw.h"
#include "support/CharacterWorld.h"
#include "testkit/MapSprites.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"

namespace character_test {
namespace {

class MapPixelTest : public CharacterWorld {
 protected:
  MapPixelTest() {
    std::string error;
    EXPECT_TRUE(testkit::WriteMapSprites(dir.Path(), error)) << error;
    CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->SetMapSize(4800, 3600);
    Own().MapNo = 1001;
    Own().SetX(1000);
    Own().SetY(1000);
    MapCtrl->CenterOn(1000, 1000);
    ProductionDrawSink().SetTarget(&picture);
  }
  ~MapPixelTest() override { ProductionDrawSink().SetTarget(nullptr); }

  Tqo_PlainPic picture{800, 600};
};

TEST_F(MapPixelTest, FiguresAndPiecesLandOnTheGroundAtTheirScreenPoints) {
  Tqo_Man& other = Man(10002);
  other.MapNo = 1001;
  other.SetX(1200);
  other.SetY(1000);
  other.SetPlayerBattleLook(1);
  other.Pieces[0].ItemId = testkit::kSampleRobe;
  Own().SetPlayerBattleLook(129);
  MapCtrl->DrawMap();
  const uint16_t ground = picture.Pixel(5, 5);
  // Above the own character's feet (screen 400, 300): its figure; the
  // robe covers the other's hips (screen 600, 300) in its red.
  EXPECT_NE(picture.Pixel(400, 260), ground);
  EXPECT_NE(picture.Pixel(600, 260), ground);
  const uint16_t robe = picture.Pixel(600, 270);
  EXPECT_GT(robe >> 11, 15);  // red
  // Between them only the ground.
  EXPECT_EQ(picture.Pixel(500, 270), ground);
  EXPECT_EQ(picture.Pixel(500 + 48, 270 + 48), ground);
}

}  // namespace
}  // namespace character_test
