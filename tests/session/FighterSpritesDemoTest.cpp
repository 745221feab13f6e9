// The demo battle's fighters over the loopback: after "#battle" the fighter
// list draws every player of the snapshot with its look at its foot point
// on its start cell.
#include <gtest/gtest.h>

#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/FighterPoint.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/RecordingSink.h"
#include "testkit/AccountScript.h"
#include "world/map/TMapDrawSink.h"

namespace fighter_sprites_demo_test {

TEST(FighterSpritesDemo, TheDemoPlayersStandOnTheirStartCells) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#battle");
  const testkit::SceneReportLog& reports = demo.accounts.Battles.SceneReports;
  ASSERT_TRUE(world.StepUntil([&] { return reports.Opcodes.size() + reports.Refused >= 3; }, 200)) << world.ErrorLog();
  ASSERT_NE(VH_Fight, nullptr);
  const TVH_Fight& f = *VH_Fight;

  character_test::RecordingSink sink;
  TScopedDrawSink installed{sink};
  VH->BuildDrawList();
  VH->DrawFighterList();
  // The list draws back to front, so the players come in the order of their
  // depth: each is found by its foot point.
  const std::vector<character_test::TDrawCall> players = sink.Of("player");
  ASSERT_EQ(static_cast<int32_t>(players.size()), static_cast<int32_t>(f.countA));
  int32_t shiftX = 0, shiftY = 0;
  for (int32_t i = 0; i < f.countA; ++i) {
    const Human& h = f.combined[static_cast<size_t>(i)];
    int32_t x = 0, y = 0;
    FighterFootPoint(f, h, x, y);
    int32_t drawn = 0;
    for (const character_test::TDrawCall& p : players) drawn += p.X == x && p.Y == y && p.Look == h.look1 ? 1 : 0;
    EXPECT_EQ(drawn, 1) << i;
    EXPECT_NE(h.look1, 0) << i;
    // Every fighter stands at the same place of its start cell.
    const TBattleCell* cell = f.CellAt(h.cellY, h.cellX);
    ASSERT_NE(cell, nullptr);
    const int32_t dx = x - cell->screenX, dy = y - cell->screenY;
    if (i == 0) {
      shiftX = dx;
      shiftY = dy;
    }
    EXPECT_EQ(dx, shiftX) << i;
    EXPECT_EQ(dy, shiftY) << i;
  }
}

}  // namespace fighter_sprites_demo_test
