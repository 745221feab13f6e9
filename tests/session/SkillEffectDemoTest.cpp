// End to end with the loopback test server, the item effect's demo: "#effect"
// makes the server send [158] with item 40304 for the own character, and the
// client shows the sample effect 900001 (a pulsing gold glow) 5 pixels left
// of and 40 above the own character for 45 seconds of the injected clock,
// with the effects option off, then no more.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/MrgWriter.h"
#include "testkit/SkillEffectSamples.h"
#include "testkit/TestGameServer.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/arts/LBW_KFHandle.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/Tqo_CachePictures.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace skill_effect_demo_test {

using session_test::BackPixel;
using session_test::SessionWorld;

// The cache entry of the move, -1 when the cache holds none.
int32_t CachedEntryOf(int32_t move) {
  for (int32_t i = 0; i < KFManager->EffectRingPosition(); ++i)
    if (KFManager->EffectCache()[static_cast<size_t>(i)].Move == move) return i;
  return -1;
}

// The screen pixel at the effect's point: the own character's screen point
// moved by (-5, -40).
uint16_t EffectPointPixel() {
  const Tqo_Man& own = *OwnMan();
  return BackPixel(own.X() - MapCtrl->ViewLeft - 5, own.Y() - MapCtrl->ViewTop - 40);
}

TEST(SkillEffectDemo, TheEffectCommandShowsTheItemsEffectOverTheOwnCharacterFor45Seconds) {
  SessionWorld world;
  std::string error;
  testkit::MrgWriter kongFu;
  testkit::AddSampleEffectPictures(kongFu);
  ASSERT_TRUE(kongFu.Write(world.Data().Path() + "/pic/KongFu.mrg"));
  ASSERT_TRUE(testkit::WriteSampleEffectScripts(world.Data().Path(), error)) << error;
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->Create();
  if (!CachePictures) {
    CreateGlobal(ProgramLifetime(), CachePictures, "CachePictures");
    CachePictures->SetBudget(8 << 20);
  }

  testkit::TestGameServer server;
  server.EnterX = 600;
  server.EnterY = 500;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  world.LoginAtLoopback(port);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  // A loopback round, then the frame the main loop draws after it.
  auto frame = [&](int64_t ms) {
    world.LoopbackStep(ms);
    world.Stage().Draw();
  };
  ASSERT_TRUE(stepUntil([] { return OwnMan() != nullptr && OwnMan()->X() == 600 && MapCtrl && GameSet; }))
      << world.ErrorLog();
  // The player has switched the skill effects off: the item's effect still
  // shows.
  GameSet->OptionSwitches[11] = 0;
  ASSERT_FALSE(LBW_KFHandle::EffectsOptionOn());
  Tqo_Man* own = OwnMan();
  for (int i = 0; i < 3; ++i) frame(1000);
  EXPECT_EQ(own->SkillEffectOn, 0);
  EXPECT_EQ(CachedEntryOf(testkit::kSampleItemEffect), -1);
  EXPECT_NE(EffectPointPixel(), testkit::SampleGlowCore());

  Session->SendWorldChat(ChatLinkBlock(), "#effect");
  ASSERT_TRUE(stepUntil([own] { return own->SkillEffectOn != 0; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Celebrations.EffectsSent, 1);
  EXPECT_EQ(own->SkillEffectId, testkit::kSampleItemEffect);
  EXPECT_EQ(own->SkillEffectDX, -5);
  EXPECT_EQ(own->SkillEffectDY, -40);
  const uint32_t start = own->SkillEffectStart;

  // Every drawn frame of the 45 seconds shows the glow's core on the point;
  // the frames step through the script.
  frame(20);
  const int32_t entry = CachedEntryOf(testkit::kSampleItemEffect);
  ASSERT_GE(entry, 0);
  const LBW_KFHandle* handle = KFManager->Handle(entry);
  ASSERT_NE(handle, nullptr);
  EXPECT_FALSE(handle->Pictures.empty());
  std::set<int32_t> frames;
  int32_t drawnFrames = 0, coreShown = 0;
  while (world.GameClock() - start + 100 < 45000) {
    frame(100);
    ++drawnFrames;
    if (EffectPointPixel() == testkit::SampleGlowCore()) ++coreShown;
    frames.insert(handle->CurrentFrame);
    ASSERT_EQ(own->SkillEffectOn, 1) << world.GameClock() - start;
  }
  EXPECT_EQ(coreShown, drawnFrames);
  EXPECT_GE(frames.size(), 6u);
  // One cache entry for the whole time.
  EXPECT_EQ(KFManager->EffectRingPosition(), entry + 1);

  // At 45,000 ms it ends: nothing shows on the point any more.
  while (world.GameClock() - start < 45000) frame(50);
  frame(20);
  EXPECT_EQ(own->SkillEffectOn, 0);
  EXPECT_NE(EffectPointPixel(), testkit::SampleGlowCore());
  const int32_t frameAfter = handle->CurrentFrame;
  for (int i = 0; i < 5; ++i) frame(200);
  EXPECT_EQ(handle->CurrentFrame, frameAfter);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace skill_effect_demo_test
