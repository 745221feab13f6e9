// The sample tile map in the game stage: entering map 1000 loads it, the
// frame's ground at known tiles comes from the sample sheets, and an own
// character arriving on a blocked cell is moved to the map's safe spot and
// tells the server.
#include <gtest/gtest.h>

#include <string>

#include "SessionTestSupport.h"
#include "media/SharedPictures.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/Tqo_PlainPic.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TestSupport.h"
#include "testkit/TileMapWriter.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

using session_test::SessionWorld;

Tqo_PlainPic SheetOf(const std::string& name) {
  TIJL_JpgToBmp jpeg;
  Tqo_PlainPic sheet;
  EXPECT_TRUE(jpeg.OpenData(testkit::SampleSheet(name)));
  EXPECT_TRUE(sheet.LoadFromJpeg(jpeg, TRect{0, 0, 480, 384}));
  return sheet;
}

struct TileWorld {
  TileWorld() {
    std::string error;
    EXPECT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
    world.EnterGame();
    world.TakeQueued();
  }
  SessionWorld world;
};

}  // namespace

TEST(TileMapFrame, TheGroundOfMap1000ComesFromItsSheets) {
  TileWorld w;
  Tqo_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  own->PlaceAt(testkit::kSampleStartX, testkit::kSampleStartY, 4);
  SceneCtrl->ChangeScene(1000);
  SceneCtrl->EndSceneChange();
  EXPECT_EQ(SceneCtrl->SceneMode, 0);
  EXPECT_EQ(SceneCtrl->MapWidth, 267 * 48);
  EXPECT_EQ(MapCtrl->MapWidth, 267 * 48);
  EXPECT_EQ(own->X(), testkit::kSampleStartX);  // a free spot: nobody moves
  EXPECT_TRUE(w.world.TakeQueued().empty());

  // Centre the view on the lake: its middle tile (30, 14) is water all
  // round, so unblended.
  own->PlaceAt(30 * 48 + 24, 14 * 48 + 24, 4);
  w.world.Stage().Tick();
  w.world.Stage().Draw();
  const int32_t sx = 30 * 48 - MapCtrl->ViewLeft, sy = 14 * 48 - MapCtrl->ViewTop;
  ASSERT_GE(sx, 0);
  ASSERT_GE(sy, 0);
  const Tqo_PlainPic water = SheetOf("Water" + std::to_string(Zil_Draw->WaterFrame + 1));
  for (auto [dx, dy] : {std::pair{0, 0}, {17, 5}, {47, 47}})
    EXPECT_EQ(WorkPicture->Pixel(sx + dx, sy + dy), water.Pixel(0 + dx, (14 % 8) * 48 + dy)) << dx << "," << dy;
  EXPECT_TRUE(Zil_Draw->IsCellBlocked((30 * 48 + 24) / 16, (14 * 48 + 24) / 16));
}

TEST(TileMapFrame, AnArrivalOnABlockedCellMovesToTheSafeSpotAndIsReported) {
  TileWorld w;
  Tqo_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  own->PlaceAt(30 * 48 + 24, 14 * 48 + 24, 4);  // in the lake
  SceneCtrl->ChangeScene(1000);
  EXPECT_EQ(own->X(), 25 * 48);  // column band 0, row band 0
  EXPECT_EQ(own->Y(), 21 * 48);
  const std::vector<std::string> sent = w.world.TakeQueuedHex();
  bool team = false, move = false;
  for (const std::string& r : sent) {
    team = team || r.rfind("12 03", 0) == 0;
    move = move || r.rfind("07 01 B0 04 F0 03 04", 0) == 0;  // (1200, 1008), facing 4
  }
  EXPECT_TRUE(team) << ::testing::PrintToString(sent);
  EXPECT_TRUE(move) << ::testing::PrintToString(sent);
}
