// The battle texts of the demo over the loopback, with the sample data the
// README's client command writes: "#battle" then "#watch" leaves the player
// watching, and the top of the battle screen says how to end watching;
// "#battle 6" starts the duel, whose talk panel shows the first speaker
// (the NPC that speaks for 赵灵儿's sect) with its portrait, name and text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/SectTable.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Host.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/StyledTextRecorder.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/BattlePictureSamples.h"
#include "testkit/BattleTextSamples.h"
#include "testkit/SocialLists.h"
#include "testkit/StagePictures.h"
#include "testkit/TestGameServer.h"
#include "world/npcs/NpcTable.h"

namespace battle_texts_demo_test {

class BattleTextsDemo : public ::testing::Test {
 protected:
  BattleTextsDemo() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleBattleMaps(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteBattlePictures(world.Data().Path(), error)) << error;
  }
  // Logs in, then makes the drawing surface's battle pictures and the UI
  // cache over the sample panel pictures.
  void LogIn() {
    ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
    ASSERT_TRUE(testkit::WriteUiArchive(world.Data().File("pic/menu.mrg"), testkit::BattleTextUiPictures()));
    FreeGlobal(&CachePicDB);
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    LoadBattlePictures();
    SurfaceLifetime().Record("battle pictures", nullptr, [](void*) { FreeBattlePictures(); });
  }
  static uint16_t ScreenAt(int32_t x, int32_t y) {
    const platform::Surface16 s = platform::host().BackBuffer();
    return s.pixels[static_cast<size_t>(y) * static_cast<size_t>(s.pitch) + static_cast<size_t>(x)];
  }

  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  battle_screen_test::StyledTextRecorder texts;
};

TEST_F(BattleTextsDemo, AWatcherIsToldHowToEndWatching) {
  LogIn();
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->sideA[0].inUse && VH_Fight->CellMarkCount(2) > 0; },
                              100))
      << world.ErrorLog();
  texts.Clear();
  SceneCtrl->Draw();
  EXPECT_EQ(texts.Find("  按<F11> 键结束观战 "), nullptr) << "not while fighting";
  demo.Type("#watch");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->viewMode == 6; }, 100)) << world.ErrorLog();
  texts.Clear();
  SceneCtrl->Draw();
  const battle_screen_test::TStyledTextCall* hint = texts.Find("  按<F11> 键结束观战 ");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->x, 300);
  EXPECT_EQ(hint->y, 5);
  EXPECT_EQ(hint->colour, 0xFFFF);
  // The mouse on the hint: the sample leave strip under the other hint.
  VH_Fight->mouseX = 400;
  VH_Fight->mouseY = 12;
  texts.Clear();
  SceneCtrl->Draw();
  EXPECT_NE(texts.Find(" 点选滑鼠左键离开战场"), nullptr);
  EXPECT_EQ(WorkPicture->Pixel(290, 1), testkit::Rgb565(220, 200, 120)) << "the strip's rim";
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST_F(BattleTextsDemo, TheDuelsTalkPanelShowsTheSpeakersPortraitAndText) {
  LogIn();
  demo.Type("#battle 6");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH->talkPlaying; }, 20)) << world.ErrorLog();
  const TVH_Fight& f = *VH_Fight;
  ASSERT_EQ(f.currentTalk, 0);
  // 赵灵儿's sect speaks first; the sample table has its speaker.
  int32_t zhaoSect = 0;
  for (const testkit::ScriptedPlayer& p : testkit::ScriptedPlayers())
    if (p.name == "赵灵儿") zhaoSect = p.sectId;
  const uint16_t speaker = static_cast<uint16_t>(SectTalkKind(zhaoSect));
  ASSERT_NE(speaker, 0);
  EXPECT_EQ(static_cast<uint16_t>(f.talkList[0].kind), speaker);
  const uint16_t row = NpcIndexOf(speaker);
  ASSERT_NE(row, 0);
  const std::string name = NpcTable[row].Name();
  const std::string text = Zil_Event->EventText(f.talkList[0].text);
  ASSERT_FALSE(text.empty()) << "the sample event texts hold the speaker's line";

  platform::host().FillBackBuffer(0);
  texts.Clear();
  BattleTalkFrame(*VH);
  const battle_screen_test::TStyledTextCall* said = texts.Find(name + ":");
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(said->x, 220);
  EXPECT_EQ(said->y, 500);
  const battle_screen_test::TStyledTextCall* line = texts.Find(text);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x, 220 + 10 * static_cast<int32_t>(name.size()));
  // The sample portrait "f" + n at (0, 400): its rim, then its ground.
  EXPECT_EQ(NpcKindValuesOf(row).Portrait, 900 + zhaoSect);
  EXPECT_EQ(ScreenAt(0, 400), testkit::Rgb565(240, 220, 150));
  EXPECT_EQ(ScreenAt(3, 403), ScreenAt(176, 585)) << "one ground";
  EXPECT_NE(ScreenAt(3, 403), 0);
  // The panel picture at (0, 460), right of the portrait.
  EXPECT_EQ(ScreenAt(400, 460), testkit::Rgb565(210, 190, 140));
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_texts_demo_test
