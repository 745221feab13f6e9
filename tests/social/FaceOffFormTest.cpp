// The appearance window: the sets and their maxima, the arrows with the
// missing figures, the sliders' drag and place, the third-turn figures and
// sprites, the portrait pictures, the preview's poses, what OK sends by
// kind, what cancel does to the third-turn flag, and the scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SocialWorld.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "platform/Input.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/social/HideSocialWindows.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "world/characters/Tqo_Man.h"

namespace social_test {
namespace face_off_form {
namespace {

using W = Tux_FaceOffForm;

class FaceOffForm_ : public SocialWorld {
 protected:
  ~FaceOffForm_() override { SetProgramRandomHook(nullptr); }
  // The own character's portrait and figure, then the window opened with
  // them as an opener does.
  W& Open(uint8_t portrait, uint8_t figure, int32_t kind = kAppearanceByNpc) {
    Own().SetPlayerLook(portrait);
    Own().SetPlayerBattleLook(figure);
    W& w = GlobalWindowOnce(FaceOffForm, "FaceOffForm");
    w.ShowChoice(portrait, figure, kind);
    Frame();
    return w;
  }
  // A drag of the thumb by the mouse to window place `x`, then the release.
  void Drag(Tqo_ScrollButton* thumb, int32_t x) {
    const TPoint at = thumb->ScreenPos();
    testing_support::DragFromTo(at.X + 2, at.Y + 2, thumb->Parent->GetClientOrigin().X + x + 2, at.Y + 2);

  }
  // The face-off request with the sequence number the sent one carries.
  static std::string FaceOff(const std::string& sent, int32_t figure, int32_t portrait, const std::string& tail) {
    testkit::NotationContext c;
    if (sent.size() >= 7)
      c.nextSeq = static_cast<uint8_t>(sent[3]) | static_cast<uint8_t>(sent[4]) << 8 |
                  static_cast<uint8_t>(sent[5]) << 16 | static_cast<int64_t>(static_cast<uint8_t>(sent[6])) << 24;
    return testkit::EncodeRequest(
        "[91] + uint8 " + std::to_string(figure) + " + uint8 " + std::to_string(portrait) + " + seq + chk" + tail, c);
  }
  static bool Arrows(Tqo_Button* left, Tqo_Button* right, bool leftOn, bool rightOn) {
    return left->Enabled == leftOn && right->Enabled == rightOn;
  }
};

TEST_F(FaceOffForm_, OpensModalOnTheGivenValuesWithTheNormalMaxima) {
  W& w = Open(2, 7);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.Left, 200);
  EXPECT_EQ(w.Top, 10);
  EXPECT_EQ(w.Portrait, 2);
  EXPECT_EQ(w.Figure, 7);
  EXPECT_FALSE(w.Special);
  EXPECT_EQ(w.MaxMalePortrait, 4);
  EXPECT_EQ(w.MaxFemalePortrait, 132);
  EXPECT_EQ(w.MaxMaleFigure, 8);
  EXPECT_EQ(w.MaxFemaleFigure, 134);
  EXPECT_TRUE(Arrows(w.FirstDownButton, w.FirstUpButton, true, true));
  EXPECT_TRUE(Arrows(w.SecondDownButton, w.SecondUpButton, true, true));
  // Portrait 2 of 1-4 and figure 7 of 1-8 place their sliders by the formula.
  EXPECT_EQ(w.FirstThumb->Left, 87 + 51 * 1 / 3);
  EXPECT_EQ(w.SecondThumb->Left, 248 + 51 * 6 / 7);
}

TEST_F(FaceOffForm_, TheFigureArrowsStepOverTheMissingFiguresAndStopAtTheEnds) {
  W& w = Open(1, 4);
  w.NextFigure();
  EXPECT_EQ(w.Figure, 6);
  w.PreviousFigure();
  EXPECT_EQ(w.Figure, 4);
  for (int i = 0; i < 8; ++i) w.NextFigure();
  EXPECT_EQ(w.Figure, 8);
  EXPECT_TRUE(Arrows(w.SecondDownButton, w.SecondUpButton, true, false));
  for (int i = 0; i < 9; ++i) w.PreviousFigure();
  EXPECT_EQ(w.Figure, 1);
  EXPECT_TRUE(Arrows(w.SecondDownButton, w.SecondUpButton, false, true));
  w.ShowChoice(128, 130, 0);
  w.NextFigure();
  EXPECT_EQ(w.Figure, 132);
  w.PreviousFigure();
  EXPECT_EQ(w.Figure, 130);
  // The arrows as the player presses them.
  w.ShowChoice(1, 4, 0);
  Press(w.SecondUpButton);
  EXPECT_EQ(w.Figure, 6);
}

TEST_F(FaceOffForm_, AFemaleRowsLeftArrowIsDisabledAtItsBase) {
  W& w = Open(129, 129);
  EXPECT_TRUE(Arrows(w.FirstDownButton, w.FirstUpButton, true, true));
  w.PreviousPortrait();
  w.PreviousFigure();
  EXPECT_EQ(w.Portrait, 128);
  EXPECT_EQ(w.Figure, 128);
  EXPECT_TRUE(Arrows(w.FirstDownButton, w.FirstUpButton, false, true));
  EXPECT_TRUE(Arrows(w.SecondDownButton, w.SecondUpButton, false, true));
  w.PreviousPortrait();
  EXPECT_EQ(w.Portrait, 128) << "the female side never steps onto the male one";
  // Opened at the base or at the female maximum.
  w.ShowChoice(128, 134, 0);
  EXPECT_TRUE(Arrows(w.FirstDownButton, w.FirstUpButton, false, true));
  EXPECT_TRUE(Arrows(w.SecondDownButton, w.SecondUpButton, true, false));
  w.NextFigure();
  EXPECT_EQ(w.Figure, 134);
  // The special set's female base is 138.
  W& s = Open(139, 139);
  EXPECT_TRUE(s.Special);
  s.PreviousPortrait();
  s.PreviousFigure();
  EXPECT_EQ(s.Portrait, 138);
  EXPECT_EQ(s.Figure, 138);
  EXPECT_TRUE(Arrows(s.FirstDownButton, s.FirstUpButton, false, true));
  EXPECT_TRUE(Arrows(s.SecondDownButton, s.SecondUpButton, false, true));
}

TEST_F(FaceOffForm_, TheSpecialSetRunsFromElevenToItsMaxima) {
  W& w = Open(12, 17);
  EXPECT_TRUE(w.Special);
  EXPECT_EQ(w.MaxMalePortrait, 14);
  EXPECT_EQ(w.MaxFemalePortrait, 141);
  EXPECT_EQ(w.MaxMaleFigure, 18);
  EXPECT_EQ(w.MaxFemaleFigure, 145);
  w.NextPortrait();
  w.NextPortrait();
  EXPECT_EQ(w.Portrait, 14);
  EXPECT_FALSE(w.FirstUpButton->Enabled);
  w.NextFigure();
  w.NextFigure();
  EXPECT_EQ(w.Figure, 18);
  EXPECT_FALSE(w.SecondUpButton->Enabled);
  for (int i = 0; i < 5; ++i) w.PreviousPortrait();
  EXPECT_EQ(w.Portrait, 11);
  EXPECT_FALSE(w.FirstDownButton->Enabled);
  // An own portrait above the set's maximum stays and steps up to 18 only.
  W& high = Open(16, 12);
  EXPECT_EQ(high.Portrait, 16);
  EXPECT_TRUE(high.FirstUpButton->Enabled);
  high.NextPortrait();
  high.NextPortrait();
  high.NextPortrait();
  EXPECT_EQ(high.Portrait, 18);
  EXPECT_FALSE(high.FirstUpButton->Enabled);
  EXPECT_EQ(high.FirstThumb->Left, 138) << "the slider stays on its track";
  // A new window of a special character starts at 11.
  FreeGlobal(&FaceOffForm);
  CreateGlobalWindow(FaceOffForm, "FaceOffForm", false);
  EXPECT_EQ(FaceOffForm->Portrait, 11);
  EXPECT_EQ(FaceOffForm->Figure, 11);
}

TEST_F(FaceOffForm_, DraggingTheFigureSliderToFiveShowsFourAndTheReleaseSnaps) {
  W& w = Open(1, 1);
  // 1 + (280 - 248) x 7 / 51 = 5.
  Drag(w.SecondThumb, 280);
  EXPECT_EQ(w.Figure, 4);
  EXPECT_TRUE(Arrows(w.SecondDownButton, w.SecondUpButton, true, true));
  EXPECT_EQ(w.SecondThumb->Left, 248 + 51 * 3 / 7) << "let go, the slider sits on the value's place";
  Drag(w.SecondThumb, 299);
  EXPECT_EQ(w.Figure, 8);
  EXPECT_TRUE(Arrows(w.SecondDownButton, w.SecondUpButton, true, false));
  Drag(w.SecondThumb, 248);
  EXPECT_EQ(w.Figure, 1);
  EXPECT_TRUE(Arrows(w.SecondDownButton, w.SecondUpButton, false, true));
}

TEST_F(FaceOffForm_, TheSliderKeepsTheSideOfTheValueBeforeTheDrag) {
  struct {
    uint8_t portrait, figure;
    int32_t portraitAt, figureAt;
    uint8_t portraitShown, figureShown;
  } const rows[] = {
      {1, 1, 87, 248, 1, 1},          {1, 1, 138, 299, 4, 8},
      {128, 128, 138, 299, 132, 134}, {130, 130, 100, 262, 129, 129},
      // 128 + (274 - 248) x 6 / 51 = 131, shown as 130.
      {128, 128, 87, 274, 128, 130},  {11, 11, 138, 299, 14, 18},
      {138, 138, 138, 299, 141, 145},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.portrait) + " " + std::to_string(row.portraitAt));
    W& w = Open(row.portrait, row.figure);
    Drag(w.FirstThumb, row.portraitAt);
    Drag(w.SecondThumb, row.figureAt);
    EXPECT_EQ(w.Portrait, row.portraitShown);
    EXPECT_EQ(w.Figure, row.figureShown);
  }
}

TEST_F(FaceOffForm_, AfterTheThirdTurnTheExtraFiguresOpenAndGoOutAsTheirSprites) {
  Role->ThirdRebirth = 1;
  W& w = Open(3, 22, kAppearanceByThirdTurn);
  EXPECT_EQ(w.Figure, 1) << "a third-turn sprite opens as the first figure";
  EXPECT_EQ(w.MaxMaleFigure, 14);
  EXPECT_EQ(w.MaxFemaleFigure, 140);
  for (int i = 0; i < 8; ++i) w.NextFigure();
  EXPECT_EQ(w.Figure, 10);
  EXPECT_EQ(W::SpriteOfFigure(w.Figure, true), 21);
  TakeRequests();
  w.Confirm();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], FaceOff(sent[0], 21, 3, " + [01]"));
  EXPECT_EQ(FaceOffForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(Role->ThirdRebirth, 1) << "OK keeps the third turn";
  // A female sprite 148 opens as 128; the sprites of the female extra figures.
  W& female = Open(128, 148, kAppearanceByThirdTurn);
  EXPECT_EQ(female.Figure, 128);
  struct {
    int32_t figure;
    bool third;
    int32_t sprite;
  } const sprites[] = {{8, true, 8},     {9, true, 20},    {14, true, 25},   {15, true, 15},  {134, true, 134},
                       {135, true, 146}, {140, true, 151}, {10, false, 10},  {135, false, 135}};
  for (const auto& s : sprites) EXPECT_EQ(W::SpriteOfFigure(s.figure, s.third), s.sprite) << s.figure;
}

TEST_F(FaceOffForm_, OkSendsFigurePortraitAndTheKindByte) {
  struct {
    int32_t kind;
    const char* tail;
  } const rows[] = {{kAppearanceByNpc, ""}, {kAppearanceByItem, " + [01]"}, {2, " + [02]"},
                    {kAppearanceByThirdTurn, " + [01]"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    W& w = Open(130, 7, row.kind);
    TakeRequests();
    Press(w.OkButton);
    const std::vector<std::string> sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], FaceOff(sent[0], 7, 130, row.tail));
    EXPECT_EQ(FaceOffForm, nullptr) << "OK frees the window";
  }
}

TEST_F(FaceOffForm_, CancelClearsTheThirdTurnOnlyForTheThirdTurnChoice) {
  Role->ThirdRebirth = 1;
  W& item = Open(1, 1, kAppearanceByItem);
  TakeRequests();
  Press(item.CancelButton);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(FaceOffForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(Role->ThirdRebirth, 1);
  W& third = Open(1, 1, kAppearanceByThirdTurn);
  third.Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Role->ThirdRebirth, 0);
  EXPECT_EQ(FaceOffForm, nullptr);
  Frame();  // the freed window is gone from the manager
}

TEST_F(FaceOffForm_, ValuesOfNoSetOpenOnTheNormalSetsFirst) {
  struct {
    uint8_t portrait, figure;
    bool third;
  } const rows[] = {{0, 0, false},   {5, 3, false},   {2, 5, false},   {2, 131, false}, {2, 9, false},
                    {133, 128, false}, {1, 141, true}, {255, 255, false}, {11, 3, false}, {12, 250, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.portrait) + " " + std::to_string(row.figure));
    Role->ThirdRebirth = row.third ? 1 : 0;
    W& w = Open(row.portrait, row.figure);
    EXPECT_EQ(w.Portrait, 1);
    EXPECT_EQ(w.Figure, 1);
    EXPECT_FALSE(w.Special);
    EXPECT_EQ(w.MaxMalePortrait, 4);
    EXPECT_TRUE(Arrows(w.FirstDownButton, w.FirstUpButton, false, true));
    Frame();
  }
}

TEST_F(FaceOffForm_, ThePortraitPictureStaysWithinTheHeadPictures) {
  struct {
    int32_t portrait;
    bool special;
    int32_t sex, set, number;
  } const rows[] = {{1, false, 0, 0, 1},   {4, false, 0, 0, 4},    {128, false, 1, 0, 1},  {132, false, 1, 0, 5},
                    {11, true, 0, 4, 1},   {138, true, 1, 4, 1},   {12, true, 0, 4, 3},    {139, true, 1, 4, 3},
                    {13, true, 0, 4, 5},   {18, true, 0, 4, 10},   {140, true, 1, 4, 5},   {145, true, 1, 4, 10},
                    {0, false, 0, 0, 0},   {255, false, 1, 0, 0},  {2, true, 0, 4, 0},     {200, true, 1, 4, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.portrait);
    const W::TPortraitPicture p = W::PortraitPictureOf(row.portrait, row.special);
    EXPECT_EQ(p.Sex, row.sex);
    EXPECT_EQ(p.Set, row.set);
    EXPECT_EQ(p.Number, row.number);
  }
}

TEST_F(FaceOffForm_, ThePreviewOfFigureOneTakesARandomPoseAfterTwelveSteps) {
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  W& w = Open(1, 1);
  w.Animation = {};
  w.Animation.LastStep = static_cast<uint32_t>(GameClockMs());
  for (int i = 0; i < 11; ++i) {
    Wait(101);
    Frame();
  }
  EXPECT_EQ(w.Animation.Action, 2);
  Wait(101);
  Frame();
  EXPECT_EQ(w.Animation.Action, 6) << "the program's random source picks pose 4 + 2";
  EXPECT_EQ(w.Animation.Frame, 0);
  // Other figures act after seven steps.
  w.ShowChoice(1, 3, 0);
  w.Animation = {};
  w.Animation.LastStep = static_cast<uint32_t>(GameClockMs());
  for (int i = 0; i < 7; ++i) {
    Wait(101);
    Frame();
  }
  EXPECT_EQ(w.Animation.Action, 4);
}

TEST_F(FaceOffForm_, EnteringASceneHidesTheWindowAndTheNextOpenerShowsItAgain) {
  W& w = Open(2, 2, kAppearanceByItem);
  HideSocialWindowsOnSceneEnter();
  EXPECT_FALSE(w.Visible);
  EXPECT_FALSE(MenuHandler->ModalOn);
  ASSERT_EQ(FaceOffForm, &w) << "only hidden";
  // The third turn done meanwhile: the same window opens with the extra figures.
  Role->ThirdRebirth = 1;
  W& again = Open(2, 12, kAppearanceByThirdTurn);
  EXPECT_EQ(&again, &w);
  EXPECT_TRUE(again.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &again);
  EXPECT_EQ(again.Figure, 12);
  EXPECT_EQ(again.MaxMaleFigure, 14);
}

}  // namespace
}  // namespace face_off_form
}  // namespace social_test
