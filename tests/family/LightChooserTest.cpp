// The light-effect chooser of a self-made art: the offer by the score, the
// sound list, paging, dragging lights onto the stage slots through the
// window manager in the chooser's scene mode, the animation and the scene's
// drawing, the final question and the requests of each mode, the cancel
// button, the preview.
#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Mem8bit.h"
#include "platform/Input.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/LightChooserPictures.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/arts/TROV_KFDemo.h"
#include "windows/arts/TDru_WugonPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/LightSounds.h"
#include "world/role/Tqo_Role.h"

namespace light_chooser_test {

using command_test::kOwnId;
using B = TDru_BuildLight;

constexpr uint16_t kReference = 1234;
constexpr uint16_t kPartnerReference = 2345;
constexpr uint16_t kChangedArt = 15001;
constexpr uint8_t kKind = 2;
constexpr int32_t kMissingLight = 21;  // the archive has no picture of it
constexpr uint8_t kCameFrom = 1;       // the scene mode before the chooser

class LightChooser : public command_test::CommandWorld {
 protected:
  LightChooser() {
    std::vector<int32_t> lights;
    for (int32_t n = 1; n <= 64; ++n)
      if (n != kMissingLight) lights.push_back(n);
    EXPECT_TRUE(testkit::LightChooserArchive(lights).Write(data_.File("pic/DruGame4.mrg")));
    SetProgramRandomHook([](int32_t) { return 0; });
    InstallLightChooserHooks();
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    TSelfMadeArt art;  // the own self-made art whose lights change
    art.Id = kChangedArt;
    art.NameLength = 4;
    std::copy_n("Gale", 4, art.Name.begin());
    KFManager->PutSelfMadeArt(art);
    SceneCtrl->SceneMode = kCameFrom;
  }
  ~LightChooser() override { SetProgramRandomHook(nullptr); }

  // The chooser of a creation (modes 1, 2) with the levels given, its
  // strip and sounds, in the chooser's scene.
  static void Open(uint8_t mode, uint16_t basicLevel = 0, uint16_t referenceLevel = 0) {
    CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
    CreateGlobal(StageLifetime(), Dru_BuildLight, "Dru_BuildLight");
    B& b = *Dru_BuildLight;
    b.SkillId = kReference;
    b.ReferenceLevel = referenceLevel;
    b.BasicLevel = basicLevel;
    b.PartnerReference = kPartnerReference;
    b.Name = "Sky";
    b.Kind = kKind;
    b.Mode = mode;
    if (mode == B::kLightChangeMode) b.BeginLightChange();
    else b.SetOfferLimits();
    Dru_LightForm->FillSoundList();
    SceneCtrl->SceneMode = kLightChooserMode;
  }

  static int32_t ThumbX(int32_t t) { return B::ThumbnailLeft(t) + 40; }
  static int32_t ThumbY(int32_t t) { return B::ThumbnailTop(t) + 40; }
  static int32_t SlotX(int32_t slot) { return 160 * slot; }
  static constexpr int32_t kSlotY = 138;

  // Thumbnail t dragged through the window manager and let go at (x, y).
  void Drag(int32_t t, int32_t x, int32_t y, uint8_t button = platform::mbLeft) {
    MoveTo(ThumbX(t), ThumbY(t));
    MenuHandler->MouseDown(button, 0, ThumbX(t), ThumbY(t));
    MoveTo(x, y);
    MenuHandler->MouseUp(button, 0, x, y);
  }
  void FillStages(int32_t first = 1) {
    for (int32_t slot = 1; slot <= 4; ++slot) Drag(first + slot - 1, SlotX(slot), kSlotY);
  }
  static std::vector<int32_t> Stages() {
    return {Dru_BuildLight->StageLights[1], Dru_BuildLight->StageLights[2], Dru_BuildLight->StageLights[3],
            Dru_BuildLight->StageLights[4]};
  }
  // The strip and the chooser are gone and the scene is back where it was.
  void ExpectClosed() {
    EXPECT_EQ(Dru_LightForm, nullptr);
    EXPECT_EQ(Dru_BuildLight, nullptr);
    EXPECT_EQ(SceneCtrl->SceneMode, kCameFrom);
    Frame();
  }
  static std::string Asked() { return OKCancelForm->Visible ? OKCancelForm->Prompt : std::string(); }
  // Sound row 0 chosen: with the constant source the sounds are 1..n.
  static void ChooseFirstSound() { Dru_LightForm->ChooseSound(0); }
};

// --- Offer -------------------------------------------------------------------------------

TEST_F(LightChooser, TheOfferFollowsTheScoreTable) {
  struct Case {
    int32_t score, rows, sounds;
  } cases[] = {{0, 8, 30},   {34, 8, 30},   {35, 9, 40},   {39, 9, 40},    {40, 10, 50},   {54, 12, 70},
               {55, 13, 80}, {74, 16, 110}, {79, 17, 120}, {80, 18, 120},  {84, 18, 120},  {85, 18, 120},
               {400, 18, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    const B::TOffer offer = B::OfferFor(c.score);
    EXPECT_EQ(offer.Rows, c.rows);
    EXPECT_EQ(offer.Sounds, c.sounds);
  }
}

TEST_F(LightChooser, TheScoreWeighsTheLevelsAndRoundsHalvesToEven) {
  struct Case {
    uint16_t basic, inner, reference;
    int32_t score;
  } cases[] = {{0, 0, 0, 0},       {20, 0, 0, 0},     {60, 0, 0, 2},       {100, 0, 0, 2},  {140, 0, 0, 4},
               {100, 100, 60, 32}, {0, 0, 75, 34},    {0, 0, 77, 35},      {0, 0, 10, 4},   {0, 0, 30, 14},
               {100, 100, 180, 86}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.basic << " " << c.inner << " " << c.reference);
    Role->BasicSkills[5].Level = c.inner;
    B b;
    b.BasicLevel = c.basic;
    b.ReferenceLevel = c.reference;
    EXPECT_EQ(b.Score(), c.score);
  }
}

TEST_F(LightChooser, ALowScoreOffers64LightsAnd30SoundsAHighOne144And120) {
  Role->BasicSkills[5].Level = 0;
  Open(B::kSoloMode, 0, 75);  // score 34
  EXPECT_EQ(Dru_BuildLight->Rows * B::kLightsPerRow, 64);
  EXPECT_EQ(Dru_LightForm->SoundNumbers.size(), 30u);
  EXPECT_EQ(Dru_LightForm->SoundPop->Rows.size(), 30u);
  EXPECT_EQ(Dru_LightForm->SoundPop->ItemCount, 30);
  EXPECT_EQ(Dru_BuildLight->State, 1);
  Role->BasicSkills[5].Level = 100;
  Open(B::kSoloMode, 100, 180);  // score 86
  EXPECT_EQ(Dru_BuildLight->Rows * B::kLightsPerRow, 144);
  EXPECT_EQ(Dru_LightForm->SoundNumbers.size(), 120u);
}

TEST_F(LightChooser, TheLightChangeTakesTheCommandPanelsArtAndItsLevel) {
  CommandForm->CreationArt = kChangedArt;
  Role->Arts = {};
  Role->Arts[0] = {0, 85, 1, kChangedArt};
  Role->ArtCount = 1;
  Open(B::kLightChangeMode);
  EXPECT_EQ(Dru_BuildLight->SkillId, kChangedArt);
  EXPECT_EQ(Dru_BuildLight->Name, "Gale");
  EXPECT_EQ(Dru_BuildLight->OfferScore, 85);
  EXPECT_EQ(Dru_BuildLight->Rows, 18);
  EXPECT_EQ(Dru_LightForm->SoundNumbers.size(), 120u);
}

// --- Sounds ------------------------------------------------------------------------------

TEST_F(LightChooser, TheSoundListEndsForAnyRandomSourceAndListsDistinctNumbersInTextOrder) {
  const ProgramRandomHook sources[] = {[](int32_t) { return 0; }, [](int32_t range) { return range - 1; },
                                       [](int32_t) { return 1000; }, [](int32_t) { return -5; }};
  for (const auto& source : sources) {
    SetProgramRandomHook(source);
    Open(B::kSoloMode, 100, 180);
    const auto& numbers = Dru_LightForm->SoundNumbers;
    ASSERT_EQ(numbers.size(), 120u);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << "distinct";
    const auto at = [&](const std::string& n) { return std::find(numbers.begin(), numbers.end(), n) - numbers.begin(); };
    EXPECT_LT(at("100"), at("2")) << "sound 100 comes before sound 2";
    EXPECT_EQ(Dru_LightForm->SoundPop->Rows[0], "1." + LightSoundName(1));
    EXPECT_EQ(Dru_LightForm->SoundPop->Rows[1], "2." + LightSoundName(10));
    EXPECT_EQ(Dru_LightForm->SoundPop->Rows[2], "3." + LightSoundName(100));
  }
}

TEST_F(LightChooser, TheFewerSoundsOfALowScoreAreNumberedInTextOrderToo) {
  Open(B::kSoloMode);  // 30 sounds: the constant source draws 1..30
  const auto& rows = Dru_LightForm->SoundPop->Rows;
  EXPECT_EQ(rows[0], "1." + LightSoundName(1));
  EXPECT_EQ(rows[1], "2." + LightSoundName(10));
  EXPECT_EQ(rows[11], "12." + LightSoundName(2));
  EXPECT_EQ(rows[29], "30." + LightSoundName(9));
  EXPECT_EQ(MenuHandler->FocusWidget, Dru_LightForm) << "the strip has the focus";
}

TEST_F(LightChooser, ChoosingARowTakesItsTextNumberAndFile) {
  Open(B::kSoloMode);
  Dru_LightForm->ChooseSound(1);
  EXPECT_EQ(Dru_LightForm->SoundText, "2." + LightSoundName(10));
  EXPECT_EQ(Dru_LightForm->SoundNumber, 10);
  EXPECT_EQ(Dru_LightForm->SoundFile, LightSoundFile(10));
  for (int32_t row : {-1, 30, 1000}) {
    Dru_LightForm->ChooseSound(row);
    EXPECT_EQ(Dru_LightForm->SoundNumber, 10) << row;
  }
}

// --- Paging ------------------------------------------------------------------------------

TEST_F(LightChooser, TheFirstPageDownOnlyTurnsThePageNumber) {
  Open(B::kSoloMode);  // 8 rows
  B& b = *Dru_BuildLight;
  EXPECT_EQ(b.ThumbnailLights[1], 1);
  EXPECT_EQ(b.ThumbnailLights[16], 16);
  Dru_LightForm->PageDown();
  EXPECT_EQ(b.Page, 2);
  EXPECT_EQ(b.FirstLight, 1);
  EXPECT_EQ(b.ThumbnailLights[1], 1);
  Dru_LightForm->PageDown();
  EXPECT_EQ(b.Page, 3);
  EXPECT_EQ(b.FirstLight, 9);
  EXPECT_EQ(b.ThumbnailLights[1], 9);
  for (int32_t i = 0; i < 10; ++i) Dru_LightForm->PageDown();
  EXPECT_EQ(b.Page, 8);
  EXPECT_EQ(b.FirstLight, 49);
  EXPECT_EQ(b.ThumbnailLights[16], 64) << "the last light reachable is 8 x rows";
  for (int32_t i = 0; i < 6; ++i) Dru_LightForm->PageUp();
  EXPECT_EQ(b.Page, 2);
  EXPECT_EQ(b.FirstLight, 1);
  Dru_LightForm->PageUp();
  Dru_LightForm->PageUp();
  EXPECT_EQ(b.Page, 1);
  EXPECT_EQ(b.FirstLight, 1);
}

// --- Drag and drop -----------------------------------------------------------------------

TEST_F(LightChooser, ADroppedThumbnailFillsTheSlotUnderTheMouse) {
  Open(B::kSoloMode);
  Drag(3, SlotX(2), kSlotY);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{0, 3, 0, 0}));
  EXPECT_FALSE(Dru_BuildLight->StagePictures[2]->Empty());
  EXPECT_EQ(Dru_LightForm->DraggedIndex, 0) << "the release ends the drag";
  EXPECT_EQ(Dru_BuildLight->DragX, 0);
  EXPECT_EQ(Dru_BuildLight->DragY, 0);
  // The edges of a slot count.
  Drag(12, 160 * 4 + 40, 98);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{0, 3, 0, 12}));
}

TEST_F(LightChooser, DroppingOutsideTheSlotsChangesNothingAndOnAFilledSlotReplacesIt) {
  Open(B::kSoloMode);
  Drag(3, SlotX(2), kSlotY);
  const struct {
    int32_t x, y;
  } outside[] = {{50, 50}, {SlotX(1) + 41, kSlotY}, {SlotX(3), 97}, {SlotX(3), 179}, {400, 300}};
  for (const auto& p : outside) {
    Drag(5, p.x, p.y);
    EXPECT_EQ(Stages(), (std::vector<int32_t>{0, 3, 0, 0})) << p.x << "," << p.y;
  }
  Drag(7, SlotX(2), kSlotY);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{0, 7, 0, 0}));
}

TEST_F(LightChooser, OnlyTheLeftButtonDragsAndOnlyInTheChoosersScene) {
  Open(B::kSoloMode);
  Drag(3, SlotX(1), kSlotY, platform::mbRight);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{0, 0, 0, 0}));
  // A release over a slot with nothing held places nothing.
  MoveTo(SlotX(1), kSlotY);
  MenuHandler->MouseUp(platform::mbLeft, 0, SlotX(1), kSlotY);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{0, 0, 0, 0}));
  SceneCtrl->SceneMode = kCameFrom;
  Drag(3, SlotX(1), kSlotY);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{0, 0, 0, 0}));
  SceneCtrl->SceneMode = kLightChooserMode;
  Drag(3, SlotX(1), kSlotY);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{3, 0, 0, 0}));
}

TEST_F(LightChooser, ADragFollowsTheMouseAndTheSecondRowPicksItsLight) {
  Open(B::kSoloMode);
  Dru_LightForm->PageDown();
  Dru_LightForm->PageDown();  // first light 9
  MoveTo(ThumbX(10), ThumbY(10));
  MenuHandler->MouseDown(platform::mbLeft, 0, ThumbX(10), ThumbY(10));
  EXPECT_EQ(Dru_LightForm->DraggedIndex, 10);
  MoveTo(333, 222);
  EXPECT_EQ(Dru_BuildLight->DragX, 333);
  EXPECT_EQ(Dru_BuildLight->DragY, 222);
  MoveTo(SlotX(3), kSlotY);
  MenuHandler->MouseUp(platform::mbLeft, 0, SlotX(3), kSlotY);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{0, 0, 18, 0}));
}

TEST_F(LightChooser, AStageLightWhosePictureFailsLeavesTheSlotEmptyAndAThumbnailKeepsItsPicture) {
  Open(B::kSoloMode);
  Drag(5, SlotX(1), kSlotY);
  ASSERT_FALSE(Dru_BuildLight->StagePictures[1]->Empty());
  for (int32_t i = 0; i < 3; ++i) Dru_LightForm->PageDown();  // first light 17: thumbnail 5 is light 21
  EXPECT_EQ(Dru_BuildLight->FirstLight, 17);
  EXPECT_EQ(Dru_BuildLight->ThumbnailLights[5], 13) << "the thumbnail keeps the picture it showed";
  EXPECT_FALSE(Dru_BuildLight->Thumbnails[5]->Empty());
  Drag(5, SlotX(1), kSlotY);
  EXPECT_EQ(Stages(), (std::vector<int32_t>{kMissingLight, 0, 0, 0}));
  EXPECT_TRUE(Dru_BuildLight->StagePictures[1]->Empty()) << "no earlier light stays in the slot";
  Frame();  // drawing an empty slot is safe
}

// --- Animation and drawing ---------------------------------------------------------------

TEST_F(LightChooser, TheFrameStepsAfterMoreThan200msAndWrapsAfterSix) {
  Open(B::kSoloMode);
  B& b = *Dru_BuildLight;
  EXPECT_EQ(b.Frame, 0);
  Wait(200);
  b.Animate();
  EXPECT_EQ(b.Frame, 0) << "200 ms is not more than 200 ms";
  Wait(1);
  b.Animate();
  EXPECT_EQ(b.Frame, 1);
  for (int32_t i = 2; i <= 6; ++i) {
    Wait(201);
    SceneCtrl->Update();  // the scene's update animates the chooser in its mode
  }
  EXPECT_EQ(b.Frame, 6);
  Wait(201);
  b.Animate();
  EXPECT_EQ(b.Frame, 1);
}

TEST_F(LightChooser, TheSceneShowsTheFrameOfEachFilledStageAndThumbnailAndAddsTheHeldLight) {
  Open(B::kSoloMode);
  Drag(4, SlotX(2), kSlotY);
  B& b = *Dru_BuildLight;
  Tqo_PlainPic picture(800, 600);
  b.Draw(picture);
  EXPECT_NE(picture.Pixel(SlotX(2), kSlotY), testkit::LightFrameColour(4, 1)) << "frame 0 shows no light";
  for (int32_t frame = 1; frame <= 3; ++frame) {
    Wait(201);
    b.Animate();
    ASSERT_EQ(b.Frame, frame);
    b.Draw(picture);
    EXPECT_EQ(picture.Pixel(SlotX(2), kSlotY), testkit::LightFrameColour(4, frame));
    EXPECT_EQ(picture.Pixel(ThumbX(1), ThumbY(1)), testkit::LightFrameColour(1, frame));
    EXPECT_EQ(picture.Pixel(ThumbX(16), ThumbY(16)), testkit::LightFrameColour(16, frame));
  }
  const uint16_t backdrop = picture.Pixel(SlotX(1), kSlotY);
  EXPECT_NE(backdrop, testkit::LightFrameColour(4, 3)) << "an empty slot shows the background";
  // A held light is added onto the scene, centred on the mouse.
  MoveTo(ThumbX(6), ThumbY(6));
  MenuHandler->MouseDown(platform::mbLeft, 0, ThumbX(6), ThumbY(6));
  MoveTo(400, 150);
  b.Draw(picture);
  EXPECT_NE(picture.Pixel(400, 150), backdrop);
  Tqo_PlainPic* const work = WorkPicture;
  WorkPicture = &picture;  // the scene controller draws the chooser in its mode
  picture.Fill(0);
  SceneCtrl->Draw();
  WorkPicture = work;
  EXPECT_EQ(picture.Pixel(SlotX(2), kSlotY), testkit::LightFrameColour(4, 3));
  MenuHandler->MouseUp(platform::mbLeft, 0, 400, 150);
}

// --- Confirmation and the requests -------------------------------------------------------

TEST_F(LightChooser, ConfirmWithAnEmptySlotAsksForTheLightsAndWithoutASoundDoesNothing) {
  Open(B::kSoloMode);
  Drag(1, SlotX(1), kSlotY);
  ChooseFirstSound();
  Dru_LightForm->Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请挑选武功光影"});
  EXPECT_EQ(Asked(), "");
  Dru_LightForm->SoundNumber = 0;
  FillStages();
  Dru_LightForm->Confirm();
  EXPECT_EQ(Asked(), "");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(LightChooser, TheSoloCreationSendsTheReferenceKindLightsSoundAndName) {
  Open(B::kSoloMode);
  FillStages(2);
  Dru_LightForm->ChooseSound(1);  // sound 10
  Dru_LightForm->Confirm();
  EXPECT_EQ(Asked(), "确定要完成此自创「Sky」武功？");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(
                                "[96 04] + uint16 1234 + uint8 2 + uint8 2 + uint8 3 + uint8 4 + uint8 5 + uint8 10 + "
                                "text \"Sky\"")});
  ExpectClosed();
}

TEST_F(LightChooser, TheCombinedCreationAndTheLightChangeSendTheirOwnRequests) {
  struct Case {
    uint8_t mode;
    const char* request;
  } cases[] = {
      {B::kCombinedMode,
       "[96 09] + uint16 1234 + uint16 2345 + uint8 2 + uint8 1 + uint8 2 + uint8 3 + uint8 4 + uint8 1 + text \"Sky\""},
      {B::kLightChangeMode, "[96 0C] + uint16 15001 + uint8 1 + uint8 2 + uint8 3 + uint8 4 + uint8 1"},
  };
  CommandForm->CreationArt = kChangedArt;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Open(c.mode);
    FillStages();
    ChooseFirstSound();
    Dru_LightForm->Confirm();
    OKCancelForm->Confirm();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.request)});
    EXPECT_EQ(Dru_BuildLight, nullptr);
    Frame();
  }
}

TEST_F(LightChooser, RefusingTheFinalQuestionCallsOffInEveryModeTheCancelButtonNotInTheLightChange) {
  struct Case {
    uint8_t mode;
    size_t cancelButtonSends;
  } cases[] = {{B::kSoloMode, 1}, {B::kCombinedMode, 1}, {B::kLightChangeMode, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Open(c.mode);
    FillStages();
    ChooseFirstSound();
    Dru_LightForm->Confirm();
    OKCancelForm->Cancel();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[96 0A]")});
    ExpectClosed();
    Open(c.mode);
    Dru_LightForm->Cancel();
    EXPECT_EQ(TakeRequests().size(), c.cancelButtonSends);
    ExpectClosed();
  }
}

TEST_F(LightChooser, TheStripsCancelButtonRunsCancelThroughTheWindowManager) {
  Open(B::kSoloMode);
  Frame();
  const int32_t x = Dru_LightForm->Left + 450 + 24, y = Dru_LightForm->Top + 66 + 10;
  MoveTo(x, y);
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[96 0A]")});
  EXPECT_EQ(Dru_LightForm, nullptr);
  EXPECT_EQ(Dru_BuildLight, nullptr);
}

// --- Preview -----------------------------------------------------------------------------

TEST_F(LightChooser, APreviewNeedsTheFourLightsAndASound) {
  Open(B::kSoloMode);
  Dru_LightForm->Preview();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(ROV_EditLight, nullptr);
  FillStages();
  Dru_LightForm->Preview();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请选择音效"});
  EXPECT_EQ(ROV_EditLight, nullptr);
  EXPECT_TRUE(Dru_LightForm->Visible);
}

TEST_F(LightChooser, ASoloOrLightChangePreviewStartsOnThisClientOnce) {
  for (uint8_t mode : {B::kSoloMode, B::kLightChangeMode}) {
    SCOPED_TRACE(int(mode));
    if (ROV_KFDemo) ROV_KFDemo->ClosePreview();
    FreeGlobal(&ROV_EditLight);
    Open(mode);
    FillStages(5);
    Dru_LightForm->ChooseSound(1);
    Dru_LightForm->Preview();
    EXPECT_FALSE(Dru_LightForm->Visible);
    ASSERT_NE(ROV_EditLight, nullptr);
    EXPECT_EQ(ROV_EditLight->CreatorId, kOwnId);
    EXPECT_EQ(ROV_EditLight->PartnerId, 0);
    EXPECT_NE(ROV_EditLight->Watch, nullptr) << "picture mode 1 makes the stopwatch";
    EXPECT_EQ(ROV_EditLight->SoundName, LightSoundFile(10));
    EXPECT_EQ(ROV_EditLight->Lights, (std::array<int32_t, 4>{5, 6, 7, 8}));
    const int32_t starts = ROV_EditLight->SoundStarts;
    Dru_LightForm->Preview();
    EXPECT_EQ(ROV_EditLight->SoundStarts, starts) << "a preview that exists is not started again";
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(LightChooser, ACombinedPreviewIsAskedOfTheServerForBothPartners) {
  CommandForm->ComboPartnerId = 7007;
  Open(B::kCombinedMode);
  FillStages(9);
  Dru_LightForm->ChooseSound(2);  // sound 11
  Dru_LightForm->Preview();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(
                                "[96 08] + int32 7007 + uint8 9 + uint8 10 + uint8 11 + uint8 12 + uint8 11")});
  EXPECT_EQ(ROV_EditLight, nullptr);
  EXPECT_TRUE(Dru_LightForm->Visible);
}

}  // namespace light_chooser_test
