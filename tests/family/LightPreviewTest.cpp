// The light-effect preview: its making (background, scene mode, window,
// hidden side windows), the stage pictures of the lights, the timeline's
// layers, frames and step lengths, the drawing of both clients' layouts
// and the own 气 strip, the scene controller's mode 10, the window's presses
// and buttons, and the close on each client.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "commands/LightPreviewWorld.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/arts/TROV_KFDemo.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"
#include "support/ScreenInput.h"

namespace light_preview_test {

using command_test::kOwnId;
using L = TROV_EditLight;

constexpr uint8_t kOff = L::kLayerOff;
constexpr int32_t kPartner = 5100;

class LightPreview : public command_test::LightPreviewWorld {
 protected:
  explicit LightPreview(bool withBackground = true) : LightPreviewWorld(withBackground) {
    SceneCtrl->SceneMode = kSceneMapMode;
  }
  static void Open() { CreateGlobal(StageLifetime(), ROV_EditLight, "ROV_EditLight"); }
  static void Start(std::array<int32_t, 4> lights, int32_t partner = 0, int32_t creator = kOwnId) {
    if (!ROV_EditLight) Open();
    ROV_EditLight->SetEffect(creator, partner, 1, "snd001", lights[0], lights[1], lights[2], lights[3]);
  }
  // The layers of each step the timeline makes until it ends.
  std::vector<std::pair<uint8_t, uint8_t>> LayersUntilTheEnd() {
    std::vector<std::pair<uint8_t, uint8_t>> seen;
    for (int32_t frame = 0; frame < 10000 && !ROV_EditLight->Ended(); ++frame) {
      const int32_t before = ROV_EditLight->Step;
      Wait(10);
      ROV_EditLight->Animate();
      if (ROV_EditLight->Step != before) seen.emplace_back(ROV_EditLight->Layer1Stage, ROV_EditLight->Layer2Stage);
    }
    return seen;
  }
};

// --- Making ---------------------------------------------------------------------------------

TEST_F(LightPreview, MakingItEntersModeTenWithItsWindowAndHidesTheSideWindows) {
  Open();
  EXPECT_EQ(SceneCtrl->SceneMode, kLightPreviewMode);
  EXPECT_EQ(ROV_EditLight->SavedSceneMode, kSceneMapMode);
  ASSERT_NE(ROV_KFDemo, nullptr);
  EXPECT_TRUE(ROV_KFDemo->Visible);
  EXPECT_EQ(SysButtonsShown, 0);
  EXPECT_EQ(NewsShown, 0);
  ASSERT_NE(ROV_EditLight->Gauge, nullptr);
  EXPECT_EQ(ROV_EditLight->Gauge->Width(), 840);
  EXPECT_EQ(ROV_EditLight->Background.Width(), L::kBackgroundWidth);
  EXPECT_EQ(ROV_EditLight->Background.Height(), L::kBackgroundHeight);
  EXPECT_NE(ROV_EditLight->Background.Pixel(600, 100), 0) << "the decoded sky";
  // Made without an effect it is idle: nothing plays, the figures stand.
  EXPECT_TRUE(ROV_EditLight->Ended());
  ROV_EditLight->Animate();
  EXPECT_EQ(ROV_EditLight->Action, L::kEndedAction);
  EXPECT_EQ(ROV_EditLight->Layer1Stage, kOff);
  EXPECT_EQ(ROV_EditLight->SoundStarts, 0);
}

class LightPreviewWithoutBackground : public LightPreview {
 protected:
  LightPreviewWithoutBackground() : LightPreview(false) {}
};

TEST_F(LightPreviewWithoutBackground, AMissingBackgroundLeavesItBlackWithOneLogLine) {
  Open();
  ASSERT_EQ(ROV_EditLight->Background.Width(), L::kBackgroundWidth);
  ASSERT_EQ(ROV_EditLight->Background.Height(), L::kBackgroundHeight);
  for (int32_t y = 0; y < L::kBackgroundHeight; y += 37)
    for (int32_t x = 0; x < L::kBackgroundWidth; x += 41) ASSERT_EQ(ROV_EditLight->Background.Pixel(x, y), 0);
  const std::string errors = logs_.ErrorText();
  const std::string line = "the background g10002";
  ASSERT_NE(errors.find(line), std::string::npos) << errors;
  EXPECT_EQ(errors.find(line, errors.find(line) + 1), std::string::npos) << "one line";
  Start({1, 2, 3, 4});
  ROV_EditLight->Draw(*WorkPicture);  // draws over the black background
}

// --- Stage pictures ---------------------------------------------------------------------------

TEST_F(LightPreview, EachLightComesFromTheFirstArchiveElseTheSecondAndAMissingOneIsEmpty) {
  Start({5, 9, 81, 50});
  const auto& s = ROV_EditLight->Stages;
  ASSERT_TRUE(s[0] && s[1] && s[2] && s[3]);
  EXPECT_EQ(s[0]->Height(), 6 * L::kLightSide);  // "1005" of the first archive
  EXPECT_EQ(s[1]->Height(), 6 * L::kLightSide);  // "1009" of the second
  EXPECT_EQ(s[2]->Height(), 12 * L::kLightSide);  // "1081": twelve frames
  EXPECT_TRUE(s[3]->Empty());                     // "1050" is in neither
  EXPECT_TRUE(s[0]->KeyedFor(1));
  EXPECT_EQ(ROV_EditLight->Frames, (std::array<int32_t, 4>{6, 6, 12, 6}));
  EXPECT_EQ(ROV_EditLight->Counts, (std::array<int32_t, 4>{6, 12, 24, 30}));
  EXPECT_EQ(ROV_EditLight->SoundName, "snd001");
  EXPECT_EQ(ROV_EditLight->SoundStarts, 1);
  EXPECT_NE(logs_.ErrorText().find("1050"), std::string::npos);
}

TEST_F(LightPreview, PictureModeTwoLoadsTheNewLightsIntoThePicturesItHas) {
  Start({1, 2, 81, 50});
  std::array<const Tqo_Mem8bit*, 4> pictures{};
  for (size_t i = 0; i < 4; ++i) pictures[i] = ROV_EditLight->Stages[i].get();
  RunSteps(5);
  ROV_EditLight->SetEffect(kOwnId, kPartner, 2, "snd002", 81, 3, 4, 5);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ROV_EditLight->Stages[i].get(), pictures[i]) << i;
  EXPECT_EQ(ROV_EditLight->Stages[0]->Height(), 12 * L::kLightSide);
  EXPECT_EQ(ROV_EditLight->Stages[2]->Height(), 6 * L::kLightSide);
  EXPECT_FALSE(ROV_EditLight->Stages[3]->Empty()) << "the missing light of before is loaded now";
  EXPECT_EQ(ROV_EditLight->Step, 0);
  EXPECT_EQ(ROV_EditLight->Lights, (std::array<int32_t, 4>{81, 3, 4, 5}));
  EXPECT_EQ(ROV_EditLight->SoundName, "snd002");
}

// --- Timeline -------------------------------------------------------------------------------

TEST_F(LightPreview, FourShortLightsMakeTwentyOneStepsOfFiftyMsOnAlternatingLayers) {
  Start({1, 2, 3, 80});
  EXPECT_EQ(ROV_EditLight->Counts[3], 24);
  EXPECT_EQ(ROV_EditLight->StepMs(), 50);
  const std::vector<std::pair<uint8_t, uint8_t>> expected = {
      {0, kOff}, {0, kOff}, {0, kOff}, {0, kOff}, {0, kOff}, {0, 1},    {kOff, 1}, {kOff, 1}, {kOff, 1}, {kOff, 1},
      {2, 1},    {2, kOff}, {2, kOff}, {2, kOff}, {2, kOff}, {2, 3},    {kOff, 3}, {kOff, 3}, {kOff, 3}, {kOff, 3},
      {kOff, 3}};
  EXPECT_EQ(LayersUntilTheEnd(), expected);
  EXPECT_EQ(ROV_EditLight->Step, 21);
  // Each stage played its six frames once.
  EXPECT_EQ(ROV_EditLight->Layer1Frame, 0);
  EXPECT_EQ(ROV_EditLight->Layer2Frame, 0);
  Wait(1000);
  ROV_EditLight->Animate();
  EXPECT_EQ(ROV_EditLight->Step, 21);
  EXPECT_EQ(ROV_EditLight->Action, L::kEndedAction);
  EXPECT_EQ(ROV_EditLight->Layer1Stage, kOff);
  EXPECT_EQ(ROV_EditLight->Layer2Stage, kOff);
}

TEST_F(LightPreview, OneLightAboveEightyMakesTwentySevenStepsOfTenMs) {
  Start({1, 81, 2, 3});
  EXPECT_EQ(ROV_EditLight->Counts, (std::array<int32_t, 4>{6, 18, 24, 30}));
  EXPECT_EQ(ROV_EditLight->StepMs(), 10);
  const auto seen = LayersUntilTheEnd();
  ASSERT_EQ(seen.size(), 27u);
  EXPECT_EQ(seen[5], (std::pair<uint8_t, uint8_t>{0, 1}));
  EXPECT_EQ(seen[16], (std::pair<uint8_t, uint8_t>{2, 1}));   // c2 - 2
  EXPECT_EQ(seen[21], (std::pair<uint8_t, uint8_t>{2, 3}));   // c3 - 3
  EXPECT_EQ(seen[26], (std::pair<uint8_t, uint8_t>{kOff, 3}));  // c4 - 4 keeps them
  EXPECT_EQ(ROV_EditLight->Layer1Frame, 0);
  EXPECT_EQ(ROV_EditLight->Layer2Frame, 0);
}

TEST_F(LightPreview, SlowStepsWaitFiftyMsAndTheLayerRectanglesFollowTheFrames) {
  Start({1, 2, 3, 4});
  ROV_EditLight->Animate();  // the first mark
  Wait(49);
  ROV_EditLight->Animate();
  EXPECT_EQ(ROV_EditLight->Step, 0);
  Wait(1);
  ROV_EditLight->Animate();
  EXPECT_EQ(ROV_EditLight->Step, 1);
  EXPECT_EQ(ROV_EditLight->FigureFrame, 1);
  EXPECT_EQ(ROV_EditLight->Layer1Frame, 1);
  ROV_EditLight->Animate();  // the next frame takes frame 1's rectangle
  EXPECT_EQ(ROV_EditLight->Layer1Rect, Rect(0, 350, 350, 700));
  EXPECT_EQ(ROV_EditLight->GaugePhase, 4);
  EXPECT_EQ(ROV_EditLight->Action, L::kCastingAction);
  EXPECT_EQ(ROV_EditLight->Direction, L::kFacingLeft);
}

TEST_F(LightPreview, ReplayStartsTheTimelineAgainWithTheSound) {
  Start({1, 2, 3, 4});
  RunSteps(22);
  ASSERT_TRUE(ROV_EditLight->Ended());
  testing_support::ClickCentreOf(*ROV_KFDemo->ReplayButton);
  EXPECT_EQ(ROV_EditLight->Step, 0);
  EXPECT_EQ(ROV_EditLight->Layer1Frame, 0);
  EXPECT_EQ(ROV_EditLight->SoundStarts, 2);
  RunSteps(1);
  EXPECT_EQ(ROV_EditLight->Layer1Stage, 0);
}

// --- Drawing ----------------------------------------------------------------------------------

TEST_F(LightPreview, TheOwnQiStripByTheTwoDivisionsAndItsSafeEnds) {
  const struct {
    int32_t current, maximum, right;
  } cases[] = {{100, 100, 834}, {50, 100, 816}, {34, 100, 816}, {1, 100, 798},   {0, 100, 798},
               {-3, 100, 798},  {150, 100, 834}, {5, 0, 834},    {0, 0, 798}};
  for (const auto& c : cases)
    EXPECT_EQ(L::OwnQiStripRight(c.current, c.maximum), c.right) << c.current << "/" << c.maximum;
}

TEST_F(LightPreview, TheCreatorsLayoutDrawsTheOwnGaugesBelowAndThePartnersAbove) {
  AddMan(kPartner, 300, 300, "partner");
  Start({1, 2, 3, 4}, kPartner);
  Role->Qi = 0;  // the base only
  ROV_EditLight->GaugePhase = 10;
  Tqo_PlainPic& target = *WorkPicture;
  ROV_EditLight->Draw(target);
  // The background at (-300, -100): its pixel (300 + x, 100 + y).
  EXPECT_EQ(target.Pixel(5, 5), ROV_EditLight->Background.Pixel(305, 105));
  // The animated gauge at (555, 283): 30 + phase pixels.
  EXPECT_EQ(target.Pixel(555, 283), 0xFFE0);
  EXPECT_EQ(target.Pixel(555 + 39, 283), 0xFFE0);
  EXPECT_NE(target.Pixel(555 + 40, 283), 0xFFE0);
  // The own strip at (555, 290): the base of 30 pixels.
  EXPECT_EQ(target.Pixel(555 + 29, 290), 0xF800);
  EXPECT_NE(target.Pixel(555 + 30, 290), 0xF800);
  // The partner on the map: its full strip of 66 at (525, 170).
  EXPECT_EQ(target.Pixel(525, 163), 0xFFE0);
  EXPECT_EQ(target.Pixel(525 + 65, 170), 0xF800);
  EXPECT_NE(target.Pixel(525 + 66, 170), 0xF800);
  Role->Qi = 100;
  ROV_EditLight->Draw(target);
  EXPECT_EQ(target.Pixel(555 + 65, 290), 0xF800);
}

TEST_F(LightPreview, ThePartnersLayoutDrawsTheOwnGaugesAboveAndTheCreatorsBelow) {
  AddMan(kPartner, 300, 300, "creator");
  Role->Qi = 50;  // 36 / 2
  Start({1, 2, 3, 4}, kOwnId, kPartner);
  Tqo_PlainPic& target = *WorkPicture;
  ROV_EditLight->Draw(target);
  EXPECT_EQ(target.Pixel(525 + 47, 170), 0xF800);
  EXPECT_NE(target.Pixel(525 + 48, 170), 0xF800);
  EXPECT_EQ(target.Pixel(555 + 65, 290), 0xF800) << "the creator's full strip";
  // Without the creator on the map, only the own gauges.
  Start({1, 2, 3, 4}, kOwnId, kPartner + 1);
  WorkPicture->Fill(0);
  ROV_EditLight->Draw(target);
  EXPECT_NE(target.Pixel(555 + 65, 290), 0xF800);
}

TEST_F(LightPreview, TheLayersAddTheirStageFrameAtTheEffectPoint) {
  Start({1, 2, 3, 4});
  RunSteps(1);
  ROV_EditLight->Animate();  // frame 1's rectangle
  ASSERT_EQ(ROV_EditLight->Layer1Stage, 0);
  Tqo_PlainPic& target = *WorkPicture;
  ROV_EditLight->Layer1Stage = kOff;
  ROV_EditLight->Draw(target);
  // A point of frame 1's ring (radius 62 .. 85 around the frame's centre).
  const int32_t x = ROV_EditLight->EffectX + 175 + 75, y = ROV_EditLight->EffectY + 175;
  const uint16_t without = target.Pixel(x, y);
  ROV_EditLight->Layer1Stage = 0;
  ROV_EditLight->Draw(target);
  const uint16_t with = target.Pixel(x, y);
  EXPECT_NE(with, without);
  EXPECT_GE(with & 0x001F, without & 0x001F) << "added, not copied";
  // The frame's centre is black in the strip: left as it is.
  EXPECT_EQ(target.Pixel(ROV_EditLight->EffectX + 175, y), ROV_EditLight->Background.Pixel(
                                                                  ROV_EditLight->EffectX + 175 + 300, y + 100));
}

TEST_F(LightPreview, TheSceneControllerDrawsThenAnimatesThePreviewInModeTen) {
  Start({1, 2, 3, 4});
  WorkPicture->Fill(0);
  SceneCtrl->Draw();
  EXPECT_EQ(WorkPicture->Pixel(5, 5), ROV_EditLight->Background.Pixel(305, 105));
  EXPECT_EQ(ROV_EditLight->GaugePhase, 1);
  SceneCtrl->SceneMode = kSceneMapMode;
  SceneCtrl->Draw();
  EXPECT_EQ(ROV_EditLight->GaugePhase, 1) << "other modes leave it";
}

// --- The window's presses -------------------------------------------------------------------------

TEST_F(LightPreview, APressOutsideTheSceneAreaDoesNothingAndOneInsideMovesAndReplays) {
  Start({1, 2, 3, 4});
  Frame();
  const struct {
    int32_t x, y;
    bool moves;
  } cases[] = {{16, 200, false}, {781, 200, false}, {300, 94, false}, {300, 441, false},
               {17, 95, true},   {780, 440, true},  {400, 300, true}};
  for (const auto& c : cases) {
    RunSteps(3);
    const int32_t steps = ROV_EditLight->Step, plays = ROV_EditLight->SoundStarts;
    ROV_EditLight->EffectX = 1;
    ROV_EditLight->EffectY = 2;
    MoveTo(c.x, c.y);
    MenuHandler->MouseDown(platform::mbLeft, 0, c.x, c.y);
    if (c.moves) {
      EXPECT_EQ(ROV_EditLight->EffectX, c.x - 175) << c.x << "," << c.y;
      EXPECT_EQ(ROV_EditLight->EffectY, c.y - 175) << c.x << "," << c.y;
      EXPECT_EQ(ROV_EditLight->Step, 0);
      EXPECT_EQ(ROV_EditLight->SoundStarts, plays + 1);
    } else {
      EXPECT_EQ(ROV_EditLight->EffectX, 1) << c.x << "," << c.y;
      EXPECT_EQ(ROV_EditLight->Step, steps);
      EXPECT_EQ(ROV_EditLight->SoundStarts, plays);
    }
  }
  // The right button inside does nothing either.
  MenuHandler->MouseDown(platform::mbRight, 0, 400, 300);
  EXPECT_EQ(ROV_EditLight->EffectX, 225);
}

TEST_F(LightPreview, TheButtonsTakeTheirOwnPressesAndOtherModesLeaveThePressAlone) {
  Start({1, 2, 3, 4});
  ROV_EditLight->SoundStarts = 0;
  Frame();
  MoveTo(600, 50);  // the replay button
  MenuHandler->MouseDown(platform::mbLeft, 0, 600, 50);
  MenuHandler->MouseUp(platform::mbLeft, 0, 600, 50);
  EXPECT_EQ(ROV_EditLight->EffectX, L::kStartEffectX) << "the button's press, not the scene's";
  EXPECT_EQ(ROV_EditLight->SoundStarts, 1);
  SceneCtrl->SceneMode = kSceneMapMode;
  MoveTo(400, 300);
  MenuHandler->MouseDown(platform::mbLeft, 0, 400, 300);
  EXPECT_EQ(ROV_EditLight->EffectX, L::kStartEffectX);
}

// --- Closing ----------------------------------------------------------------------------------------

TEST_F(LightPreview, ASoloCloseReturnsToTheChooserWithItsStripShown) {
  CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", false);
  SceneCtrl->SceneMode = kLightChooserMode;
  Start({1, 2, 3, 4});
  Frame();
  testing_support::ClickCentreOf(*ROV_KFDemo->CloseBox);
  EXPECT_EQ(ROV_KFDemo, nullptr);
  EXPECT_EQ(ROV_EditLight, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightChooserMode);
  EXPECT_TRUE(Dru_LightForm->Visible);
  EXPECT_EQ(SysButtonsShown, 1);
  EXPECT_EQ(NewsShown, 1);
  Frame();  // the window freed after its handler
  FreeGlobal(&Dru_LightForm);
}

TEST_F(LightPreview, ACloseWithoutTheChooserLeavesThePreviewModeForTheSavedOne) {
  Start({1, 2, 3, 4});
  ROV_KFDemo->ClosePreview();
  EXPECT_EQ(SceneCtrl->SceneMode, kSceneMapMode);
  EXPECT_EQ(ROV_EditLight, nullptr);
}

TEST_F(LightPreview, ThePartnersCloseButtonDoesNothingAndItsCloseRestoresTheSavedMode) {
  CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", false);  // ignored on the partner's side
  Start({1, 2, 3, 4}, kOwnId, kPartner);
  testing_support::ClickCentreOf(*ROV_KFDemo->CloseBox);
  ASSERT_NE(ROV_KFDemo, nullptr);
  ASSERT_NE(ROV_EditLight, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightPreviewMode);
  ROV_KFDemo->ClosePreview();
  EXPECT_EQ(ROV_KFDemo, nullptr);
  EXPECT_EQ(ROV_EditLight, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kSceneMapMode);
  EXPECT_FALSE(Dru_LightForm->Visible);
  FreeGlobal(&Dru_LightForm);
}

}  // namespace light_preview_test
