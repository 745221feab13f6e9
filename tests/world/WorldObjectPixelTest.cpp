// The production draw sink with the sample world-object pictures: a camp
// fire's flames land on the frame at its screen point, the mouse on a
// flame makes the fire the hovered object (a clear pixel does not), and at
// night its glow raises the light layer around the glow point only.
#include <gtest/gtest.h>

#include <string>

#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "support/CharacterWorld.h"
#include "testkit/DecorationPictures.h"
#include "testkit/MrgWriter.h"
#include "testkit/WorldObjectPictures.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/objects/WorldObjectDrawing.h"

namespace character_test {
namespace {

constexpr uint16_t kWorldObjectPixelNight = 22;

class WorldObjectPixelTest : public CharacterWorld {
 protected:
  WorldObjectPixelTest() {
    std::string error;
    EXPECT_TRUE(testkit::WriteDecorationData(dir.Path(), error)) << error;  // the light masks
    testkit::MrgWriter itemNpc1;
    testkit::AddWorldObjectPictures(itemNpc1);
    EXPECT_TRUE(itemNpc1.Write(dir.File("pic/ItemNpc1.mrg")));
    EXPECT_TRUE(LoadLightMaskPictures());
    CreateSharedPictures();
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->SetMapSize(4800, 3600);
    Own().MapNo = 1001;
    SceneCtrl->MapNumber = 1001;
    MapCtrl->CenterOn(1000, 1000);
    EnsureItemNpcManager().LoadPictureGroup(TDru_ItemNpcManager::kCampFireGroup);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) LightMap->SetPixel(x, y, kWorldObjectPixelNight);
    ProductionDrawSink().SetTarget(&picture);
  }
  ~WorldObjectPixelTest() override { ProductionDrawSink().SetTarget(nullptr); }

  TDru_ItemNpc& Fire() {
    TDru_ItemNpcManager& t = *Dru_ItemNpcManager;
    TDru_ItemNpc& fire = *t.ObjectAt(t.AddObject(kOwnId, TDru_ItemNpc::kCampFire, 1000, 1000, 255, 0));
    AnimateWorldObject(fire);
    return fire;
  }
  int32_t Sx(const TDru_ItemNpc& o) const { return o.left - MapCtrl->ViewLeft; }
  int32_t Sy(const TDru_ItemNpc& o) const { return o.top - MapCtrl->ViewTop; }

  Tqo_PlainPic picture{800, 600};
};

TEST_F(WorldObjectPixelTest, TheFlamesLandAtTheFiresScreenPointAndTheMouseOnThemHoversTheFire) {
  TDru_ItemNpc& fire = Fire();
  const int32_t sx = Sx(fire), sy = Sy(fire);
  // The flame's heart: the middle of the frame, somewhat below half height.
  const int32_t hx = sx + 48, hy = sy + 60;
  MenuHandler->MouseX = sx + 1;  // a clear corner of the frame
  MenuHandler->MouseY = sy + 1;
  DrawWorldObject(fire, MapCtrl->ViewLeft, MapCtrl->ViewTop);
  EXPECT_NE(picture.Pixel(hx, hy), 0);
  EXPECT_EQ(picture.Pixel(sx + 1, sy + 1), 0) << "the key colour is left out";
  EXPECT_EQ(picture.Pixel(sx + 100, sy + 50), 0) << "one 96-pixel frame only";
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  MenuHandler->MouseX = hx;
  MenuHandler->MouseY = hy;
  DrawWorldObject(fire, MapCtrl->ViewLeft, MapCtrl->ViewTop);
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&fire));
}

TEST_F(WorldObjectPixelTest, ANightGlowRaisesTheLightLayerAroundItsPointOnly) {
  TDru_ItemNpc& fire = Fire();
  const int32_t gx = Sx(fire) + 45, gy = Sy(fire) + 60;
  SceneCtrl->Shichen = 6;
  DrawWorldObject(fire, MapCtrl->ViewLeft, MapCtrl->ViewTop);
  EXPECT_EQ(LightMap->Pixel(gx, gy), kWorldObjectPixelNight) << "no glow by day";
  SceneCtrl->Shichen = 1;
  DrawWorldObject(fire, MapCtrl->ViewLeft, MapCtrl->ViewTop);
  EXPECT_GT(LightMap->Pixel(gx, gy), kWorldObjectPixelNight);
  EXPECT_EQ(LightMap->Pixel(gx + 100, gy), kWorldObjectPixelNight);
  EXPECT_EQ(LightMap->Pixel(10, 10), kWorldObjectPixelNight);
  EXPECT_EQ(picture.Pixel(gx + 60, gy + 30), 0) << "the glow goes into the light layer, not the frame";
}

}  // namespace
}  // namespace character_test
