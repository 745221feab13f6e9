// The cooperative-skill light: the strips of its kinds, the 50 ms frame
// steps on the injected clock, the additive draw of the current cell, the
// endless kind 2, the end of kinds 0 and 1 that releases the global, a
// light started again, and the scene drawing it after the battle's frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/model/BattleScreenHooks.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Files.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/CharacterWorld.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/arts/TROV_CooperateLight.h"

namespace cooperative_light_test {

constexpr int32_t kX = 100, kY = 50;
constexpr uint16_t kGround = 0x0040;  // the screen under the light: green 2

// The colour of frame f of a strip: blue f + 1 (never the colour key 0).
uint16_t FrameColour(int32_t f) { return static_cast<uint16_t>(f + 1); }

// A strip of `frames` squares of `cell` pixels, one below the other, each
// of its frame's colour but for the key-coloured pixel at its top-left.
std::string Strip(int32_t cell, int32_t frames) {
  std::vector<uint16_t> pixels;
  pixels.reserve(static_cast<size_t>(cell) * cell * frames);
  for (int32_t f = 0; f < frames; ++f)
    for (int32_t y = 0; y < cell; ++y)
      for (int32_t x = 0; x < cell; ++x) pixels.push_back(x == 0 && y == 0 ? 0 : FrameColour(f));
  return testkit::EncodeMem8bit(cell, cell * frames, 0, 0, pixels);
}

class CooperativeLight : public character_test::CharacterWorld {
 protected:
  CooperativeLight() { screen.Fill(kGround); }

  void WriteStrips() {
    testkit::MrgWriter six, seven;
    six.Add("383", Strip(180, 17));
    seven.Add("399", Strip(80, 8));
    ASSERT_TRUE(six.Write(dir.File("pic/KongFu6.mrg")));
    ASSERT_TRUE(seven.Write(dir.File("pic/KongFu7.mrg")));
  }
  // The global light started with `kind` at (kX, kY).
  void StartGlobal(int32_t kind) {
    TROV_CooperateLight* light = CooperateLight();
    light->X = kX;
    light->Y = kY;
    light->Start(kind);
  }
  // Draws `light` onto a fresh screen; the frame shown (by the colour added
  // at (kX + 1, kY + 1)), or -1 when nothing was added there.
  int32_t DrawShown(TROV_CooperateLight& light) {
    screen.Fill(kGround);
    light.Draw(&screen);
    const int32_t added = screen.Pixel(kX + 1, kY + 1) - kGround;
    return added == 0 ? -1 : added - 1;
  }
  // Draws the global light every `stepMs` until it is gone (at most
  // `draws` times): the frames shown, each with the time it first showed;
  // the time the light went is the last pair's, with frame -2.
  std::vector<std::pair<int32_t, int64_t>> RunGlobal(int64_t stepMs, int32_t draws) {
    std::vector<std::pair<int32_t, int64_t>> shown;
    int64_t now = 0;
    for (int32_t i = 0; i < draws && ROV_CooperateLight; ++i, now += stepMs, Advance(stepMs)) {
      const int32_t frame = DrawShown(*ROV_CooperateLight);
      if (shown.empty() || shown.back().first != frame) shown.emplace_back(frame, now);
      if (!ROV_CooperateLight) shown.emplace_back(-2, now);
    }
    return shown;
  }

  Tqo_PlainPic screen{800, 600};
};

TEST_F(CooperativeLight, KindOneShowsFramesZeroToSevenEachFor50MsThenTheGlobalIsGone) {
  WriteStrips();
  StartGlobal(1);
  ASSERT_NE(ROV_CooperateLight, nullptr);
  const auto shown = RunGlobal(10, 1000);
  ASSERT_EQ(shown.size(), 9u);
  for (int32_t f = 0; f < 8; ++f) {
    EXPECT_EQ(shown[static_cast<size_t>(f)].first, f);
    EXPECT_GE(shown[static_cast<size_t>(f) + 1].second - shown[static_cast<size_t>(f)].second, 50) << f;
  }
  EXPECT_EQ(shown[8].first, -2);
  EXPECT_EQ(ROV_CooperateLight, nullptr);
  for (const std::string& name : ProgramLifetime().Names()) EXPECT_NE(name, "ROV_CooperateLight");
}

TEST_F(CooperativeLight, ACellIsAddedAtThePositionWithoutTheColourKeyAndOnlyTheCell) {
  WriteStrips();
  struct Case {
    int32_t kind;
    int32_t cell;
  } cases[] = {{0, 180}, {1, 80}, {2, 180}};
  for (const Case& c : cases) {
    TROV_CooperateLight light;
    light.X = kX;
    light.Y = kY;
    light.Start(c.kind);
    // The step to frame 1 comes with a draw that still shows frame 0.
    for (int32_t i = 0; i < 10 && light.Frame < 1; ++i) {
      Advance(30);
      EXPECT_EQ(DrawShown(light), 0) << c.kind;
    }
    Advance(10);
    EXPECT_EQ(DrawShown(light), 1) << c.kind;
    EXPECT_EQ(light.Source, Rect(0, c.cell, c.cell, 2 * c.cell)) << c.kind;
    EXPECT_EQ(screen.Pixel(kX + 1, kY + 1), kGround + FrameColour(1)) << c.kind;
    EXPECT_EQ(screen.Pixel(kX + c.cell - 1, kY + c.cell - 1), kGround + FrameColour(1)) << c.kind;
    EXPECT_EQ(screen.Pixel(kX, kY), kGround) << c.kind << ": the colour key is left out";
    EXPECT_EQ(screen.Pixel(kX + c.cell, kY + 1), kGround) << c.kind;
    EXPECT_EQ(screen.Pixel(kX + 1, kY + c.cell), kGround) << c.kind;
    EXPECT_EQ(screen.Pixel(kX - 1, kY - 1), kGround) << c.kind;
  }
}

TEST_F(CooperativeLight, KindTwoLoopsThroughItsSeventeenFrames) {
  WriteStrips();
  StartGlobal(2);
  const auto shown = RunGlobal(25, 3 * 17 * 3);  // each frame shows for three draws
  ASSERT_NE(ROV_CooperateLight, nullptr) << "kind 2 runs until its owner frees it";
  EXPECT_TRUE(ROV_CooperateLight->Active);
  std::vector<int32_t> frames, expected;
  for (const auto& s : shown) frames.push_back(s.first);
  for (int32_t round = 0; round < 3; ++round)
    for (int32_t f = 0; f < 17; ++f) expected.push_back(f);
  EXPECT_EQ(frames, expected);
}

TEST_F(CooperativeLight, KindZeroReleasesTheGlobalAfterFrameSixteen) {
  WriteStrips();
  StartGlobal(0);
  const auto shown = RunGlobal(20, 1000);
  ASSERT_EQ(shown.size(), 18u);
  EXPECT_EQ(shown[16].first, 16);
  EXPECT_EQ(shown[17].first, -2);
  EXPECT_EQ(ROV_CooperateLight, nullptr);
}

TEST_F(CooperativeLight, DrawingAnInactiveLightDoesNothing) {
  WriteStrips();
  TROV_CooperateLight never;
  never.X = kX;
  never.Y = kY;
  Advance(100);
  EXPECT_EQ(DrawShown(never), -1);
  EXPECT_EQ(never.Frame, 0);
  EXPECT_EQ(never.Source, TRect{});

  // A light that ended (not the global one) stays, inactive and drawing
  // nothing, however much time passes.
  TROV_CooperateLight ended;
  ended.X = kX;
  ended.Y = kY;
  ended.Start(1);
  for (int32_t i = 0; i < 100 && ended.Active; ++i, Advance(25)) DrawShown(ended);
  ASSERT_FALSE(ended.Active);
  EXPECT_EQ(ended.Frame, 0);
  Advance(1000);
  EXPECT_EQ(DrawShown(ended), -1);
  EXPECT_EQ(ended.Frame, 0);
}

TEST_F(CooperativeLight, AKindOneStartAfterAKindZeroLightKeepsTheFrameAndStillEnds) {
  WriteStrips();
  StartGlobal(0);
  for (int32_t i = 0; i < 40 && ROV_CooperateLight->Frame < 10; ++i, Advance(30)) DrawShown(*ROV_CooperateLight);
  ASSERT_EQ(ROV_CooperateLight->Frame, 10);
  StartGlobal(1);
  EXPECT_EQ(ROV_CooperateLight->Frame, 10) << "a start does not reset the frame";
  EXPECT_EQ(ROV_CooperateLight->Kind, 1);
  EXPECT_EQ(ROV_CooperateLight->Starts, 2);
  EXPECT_EQ(DrawShown(*ROV_CooperateLight), -1) << "frame 10 lies below the kind-1 strip";
  EXPECT_EQ(ROV_CooperateLight, nullptr) << "frame 8 or more ends kind 1";
}

TEST_F(CooperativeLight, WithoutItsArchiveTheLightRunsItsFramesDrawingNothingAndMakesNoFile) {
  StartGlobal(1);
  ASSERT_NE(ROV_CooperateLight, nullptr);
  EXPECT_TRUE(ROV_CooperateLight->Active);
  const auto shown = RunGlobal(10, 1000);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, -1);
  EXPECT_GE(shown[1].second, 8 * 50);
  EXPECT_EQ(ROV_CooperateLight, nullptr);
  EXPECT_FALSE(platform::FileExists(dir.File("pic/KongFu7.mrg")));
}

TEST_F(CooperativeLight, AKindOutsideTheThreeIsIgnored) {
  WriteStrips();
  for (int32_t kind : {-1, 3, 255}) {
    TROV_CooperateLight light;
    light.Start(kind);
    EXPECT_FALSE(light.Active) << kind;
    EXPECT_EQ(light.Kind, -1) << kind;
    EXPECT_EQ(light.Starts, 0) << kind;
    EXPECT_EQ(light.Picture, nullptr) << kind;
  }
}

TEST_F(CooperativeLight, TheBattleSceneDrawsTheLightOverTheBattlesFrameOnlyWhileItExists) {
  WriteStrips();
  CreateGlobal(ProgramLifetime(), WorkPicture, "WorkPicture", 800, 600);
  // The battle's frame covers the work picture with the ground colour.
  BattleScreenHooks.DrawFrame.Set([] { WorkPicture->Fill(kGround); });
  struct HookGuard {
    ~HookGuard() { BattleScreenHooks.DrawFrame.Clear(); }
  } guard;
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  SceneCtrl->Draw();
  EXPECT_EQ(WorkPicture->Pixel(kX + 1, kY + 1), kGround) << "no light";

  StartGlobal(1);
  SceneCtrl->Draw();
  EXPECT_EQ(WorkPicture->Pixel(kX + 1, kY + 1), kGround + FrameColour(0)) << "drawn after the frame";
  for (int32_t i = 0; i < 100 && ROV_CooperateLight; ++i) {
    Advance(20);
    SceneCtrl->Draw();
  }
  EXPECT_EQ(ROV_CooperateLight, nullptr) << "the scene's draws ran it to its end";

  StartGlobal(2);
  SceneCtrl->SceneMode = kShipyardMode;  // not the battle: the light waits
  for (int32_t i = 0; i < 5; ++i) {
    Advance(60);
    SceneCtrl->Draw();
  }
  EXPECT_EQ(ROV_CooperateLight->Frame, 0);
  EXPECT_EQ(ROV_CooperateLight->Source, TRect{}) << "never drawn";
}

}  // namespace cooperative_light_test
