// The demo battle's grid over the loopback: after "#battle" the battle
// frame draws the battle area; while Ctrl is held every cell of the area
// that is on the screen gets the grid-line look of the sample "Chip2", and
// once Ctrl is released the lines are gone again.
#include <gtest/gtest.h>

#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleInput.h"
#include "battle/screen/BattlePictures.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessHost.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/BattlePictureSamples.h"
#include "testkit/StagePictures.h"

namespace battle_grid_demo_test {

// The rim of the sample's grid-line diamonds.
constexpr uint16_t kGridLine = testkit::Rgb565(200, 200, 200);

// Grid-line pixels in the rows above `bottom` of the work picture.
int32_t GridLinePixels(int32_t bottom = 600) {
  int32_t n = 0;
  for (int32_t y = 0; y < bottom; ++y)
    for (int32_t x = 0; x < WorkPicture->Width(); ++x) n += WorkPicture->Pixel(x, y) == kGridLine ? 1 : 0;
  return n;
}

// Whether the grid-line rim shows inside the 96 x 33 box of the cell.
bool LinedCell(const TBattleCell& cell) {
  for (int32_t y = cell.screenY; y < cell.screenY + 33; ++y)
    for (int32_t x = cell.screenX; x < cell.screenX + 96; ++x)
      if (WorkPicture->Pixel(x, y) == kGridLine) return true;
  return false;
}

void Key(platform::EventType type) {
  platform::InputEvent e;
  e.type = type;
  e.key = platform::VK_CONTROL;
  platform::headless().PushEvent(e);
}

TEST(BattleGridDemo, HoldingControlDrawsTheGridLinesOverTheBattleArea) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  std::string error;
  ASSERT_TRUE(testkit::WriteBattlePictures(world.Data().Path(), error)) << error;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  // The drawing surface's start loads the battle pictures.
  LoadBattlePictures();
  SurfaceLifetime().Record("battle pictures", nullptr, [](void*) { FreeBattlePictures(); });
  // The battle's input, which the battle widget kit's router owns on a
  // real surface.
  TBattleInput battleInput;
  battleInput.Attach();

  demo.Type("#battle");
  const testkit::SceneReportLog& reports = demo.accounts.Battles.SceneReports;
  ASSERT_TRUE(world.StepUntil([&] { return reports.Opcodes.size() + reports.Refused >= 3; }, 200)) << world.ErrorLog();
  ASSERT_NE(VH_Fight, nullptr);
  ASSERT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);

  SceneCtrl->Draw();
  EXPECT_EQ(GridLinePixels(), 0) << "no lines without Ctrl";
  // The scene's ground lies under the battle area.
  const TBattleCell* own = VH_Fight->CellAt(VH_Fight->sideA[0].cellY, VH_Fight->sideA[0].cellX);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(WorkPicture->Pixel(own->screenX + 48, own->screenY + 16), 0);

  Key(platform::EventType::KeyDown);
  world.PumpInput();
  ASSERT_EQ(VH_Fight->gmViewFlag, 1);
  SceneCtrl->Draw();
  EXPECT_GT(GridLinePixels(), 0);
  // Every cell of the area on the screen carries the lines.
  const TVH_Fight& f = *VH_Fight;
  int32_t lined = 0, shown = 0;
  for (int32_t row = 0; row <= f.areaSizeMinus1; ++row)
    for (int32_t col = 0; col <= f.areaSizeMinus1; ++col) {
      const TTerrainCell* terrain = f.TerrainAt(row, col);
      const TBattleCell* cell = f.CellAt(row, col);
      if (!terrain || !cell || terrain->inPlay == 0 || cell->onScreen == 0) continue;
      // A cell at the screen's edge may have its rim outside the picture.
      if (cell->screenX < 0 || cell->screenY < 0 || cell->screenX + 96 > 800 || cell->screenY + 33 > 600) continue;
      ++shown;
      lined += LinedCell(*cell) ? 1 : 0;
    }
  EXPECT_GT(shown, 20);
  EXPECT_EQ(lined, shown);

  Key(platform::EventType::KeyUp);
  world.PumpInput();
  EXPECT_EQ(VH_Fight->gmViewFlag, 0);
  SceneCtrl->Draw();
  // The sample scene's picture is 1,200 pixels high: below its edge the
  // scene draws nothing, so only what it covers is drawn anew.
  const int32_t sceneBottom = 1200 - (-VH_Fight->viewY - VH_Fight->sceneOffsetY);
  ASSERT_GT(sceneBottom, 300);
  EXPECT_EQ(GridLinePixels(sceneBottom), 0) << "the lines go with Ctrl";
}

}  // namespace battle_grid_demo_test
