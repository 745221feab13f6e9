// The demo battle's labels over the loopback: after "#battle", in the
// detail view, every fighter has its hit points over it, and the fighters
// of the two sample sects show their sect names above them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/FighterPoint.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/StyledTextRecorder.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattlePictureSamples.h"

namespace fighter_labels_demo_test {

TEST(FighterLabelsDemo, TheFightersStandWithTheirHitPointsAndSectsOverThem) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  std::string error;
  ASSERT_TRUE(testkit::WriteBattlePictures(world.Data().Path(), error)) << error;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  LoadBattlePictures();
  SurfaceLifetime().Record("battle pictures", nullptr, [](void*) { FreeBattlePictures(); });

  demo.Type("#battle");
  const testkit::SceneReportLog& reports = demo.accounts.Battles.SceneReports;
  ASSERT_TRUE(world.StepUntil([&] { return reports.Opcodes.size() + reports.Refused >= 3; }, 200)) << world.ErrorLog();
  ASSERT_NE(VH_Fight, nullptr);
  ASSERT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);

  // The control key held: the detail view shows the titles and hit points.
  VH_Fight->gmViewFlag = 1;
  battle_screen_test::StyledTextRecorder texts;
  SceneCtrl->Draw();
  const TVH_Fight& f = *VH_Fight;
  ASSERT_EQ(f.countA + f.countB, 5);
  // Every fighter's hit points, centred over its foot point.
  for (int32_t i = 0; i < f.countA + f.countB; ++i) {
    const Human& h = f.combined[static_cast<size_t>(i)];
    int32_t x = 0, y = 0;
    FighterFootPoint(f, h, x, y);
    const std::string hp = std::to_string(h.curHp) + "/" + std::to_string(h.maxHp);
    const battle_screen_test::TStyledTextCall* shown = texts.Find(hp);
    ASSERT_NE(shown, nullptr) << hp;
    EXPECT_EQ(shown->x, x - 4 * static_cast<int32_t>(hp.size())) << hp;
    EXPECT_EQ(shown->y, y - 55) << hp;
    EXPECT_EQ(shown->colour, 0xF800) << hp;
  }
  using testkit::DemoBattleFighters;
  EXPECT_EQ(f.combined[static_cast<size_t>(f.countA)].characterId, DemoBattleFighters::kWolfKind);
  // The sects: 赵灵儿's built-in sect, 林月如's title in her founded sect,
  // and the two monsters' sects of the NPC table.
  for (const char* sect : {"恒山派", "护法", "星宿派", "血刀门"}) {
    const battle_screen_test::TStyledTextCall* shown = texts.Find(sect);
    ASSERT_NE(shown, nullptr) << sect;
    EXPECT_EQ(shown->colour, 0x07E0) << sect;
  }
}

}  // namespace fighter_labels_demo_test
