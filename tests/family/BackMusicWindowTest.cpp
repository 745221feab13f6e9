// The background music window: its layout and fixed row boxes, its
// opening, the preview, OK with and without a chosen row,
// the confirmation's yes and no, cancel and the close box, each with and
// without an earlier choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/TsoundForm.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/events/TN_SetBackMusicForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "session/Tqo_GameSet.h"

namespace back_music_window_test {

using M = TN_SetBackMusicForm;

constexpr const char* kMapTrack = "BAK001";  // music kind 1

class BackMusicWindow : public command_test::CommandWorld {
 protected:
  BackMusicWindow() {
    CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
    // With the music switched off the player only keeps the track it was
    // asked for, which is what these tests look at.
    SoundForm->ToggleMusic();
    SceneCtrl->MapMusicKind = 1;
    PlayMusic("intro");
  }

  static M& OpenShown() {
    M& w = M::Open();
    w.Show();
    return w;
  }
  static void Choose(uint8_t on, const std::string& track) { SoundForm->SetCustomTrack(on, track); }
  static std::string Playing() { return SoundForm->CurrentMusic(); }
  static bool Closed() { return SetBackMusicForm == nullptr && MenuHandler->ModalWindow == nullptr; }
};

TEST_F(BackMusicWindow, TheWindowItsRowsAndButtonsAreLaidOut) {
  M& w = OpenShown();
  EXPECT_EQ(w.Left, 300);
  EXPECT_EQ(w.Top, 80);
  EXPECT_EQ(w.Width, 295);
  EXPECT_EQ(w.Height, 326);
  EXPECT_EQ(w.SelectedRow, -1);
  for (int32_t row = 0; row < M::kRows; ++row) {
    SCOPED_TRACE(row);
    const TRect& box = w.RowBoxes[static_cast<size_t>(row)];
    EXPECT_EQ(box.Left, 370);
    EXPECT_EQ(box.Top, 155 + 25 * row);
    EXPECT_EQ(box.Width(), 150);
    EXPECT_EQ(box.Height(), 20);
  }
  ASSERT_NE(w.CloseBox, nullptr);
  EXPECT_EQ(w.CloseBox->Left, 268);
  EXPECT_EQ(w.CloseBox->Top, 12);
  EXPECT_EQ(w.OkButton->Left, 50);
  EXPECT_EQ(w.CancelButton->Left, 190);
  EXPECT_EQ(w.CancelButton->Top, 260);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  const char* const tracks[] = {"scene1", "sea", "bak001", "scene2", "fight3", "fight", nullptr};
  for (int32_t row = 0; row < M::kRows; ++row) {
    SCOPED_TRACE(row);
    const char* track = M::kCategories[static_cast<size_t>(row)].Track;
    if (tracks[row]) EXPECT_STREQ(track, tracks[row]);
    else EXPECT_EQ(track, nullptr);
  }
  EXPECT_STREQ(M::kCategories[1].Title, "《勇闯海波浪》");
  EXPECT_STREQ(M::kCategories[6].Title, "《预设值》");
}

TEST_F(BackMusicWindow, OpenMakesOneWindowAndShowMakesItModal) {
  M& first = M::Open();
  EXPECT_FALSE(first.Visible);
  EXPECT_EQ(&M::Open(), &first);
  first.Show();
  EXPECT_TRUE(first.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &first);
}

TEST_F(BackMusicWindow, AClickOnARowPreviewsItAndAClickElsewhereDoesNothing) {
  M& w = OpenShown();
  testing_support::ClickAt(380, 155 + 25 * 4 + 5);
  EXPECT_EQ(w.SelectedRow, 4);
  EXPECT_EQ(Playing(), "fight3");
  testing_support::ClickAt(530, 155 + 5);  // right of the boxes
  EXPECT_EQ(w.SelectedRow, 4);
  testing_support::ClickAt(380, 155 + 25 * 6 + 5);
  EXPECT_EQ(w.SelectedRow, 6);
  EXPECT_EQ(Playing(), kMapTrack) << "the default row plays the map's music";
}

TEST_F(BackMusicWindow, CancelAfterAPreviewBringsBackTheMapsMusicOrTheEarlierChoice) {
  struct Case {
    uint8_t on;
    const char* earlier;
    const char* after;
  } cases[] = {{0, "", kMapTrack}, {0, "fight", kMapTrack}, {1, "fight", "fight"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earlier);
    Choose(c.on, c.earlier);
    M& w = OpenShown();
    w.Preview(1);
    EXPECT_EQ(Playing(), "sea");
    w.Cancel();
    EXPECT_EQ(Playing(), c.after);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(SoundForm->CustomTrackOn(), c.on) << "cancel keeps the choice";
    Frame();
  }
}

TEST_F(BackMusicWindow, TheCloseBoxCancels) {
  Choose(1, "fight");
  M& w = OpenShown();
  w.Preview(0);
  testing_support::ClickAt(w.Left + 268 + 5, w.Top + 12 + 5);

  EXPECT_TRUE(Closed());
  EXPECT_EQ(Playing(), "fight");
  Frame();
  EXPECT_EQ(SetBackMusicForm, nullptr);
}

TEST_F(BackMusicWindow, OkWithNoRowOrTheDefaultRowClearsAnEarlierChoiceAndPlaysTheMapsMusic) {
  for (int32_t row : {-1, 6}) {
    SCOPED_TRACE(row);
    Choose(1, "fight");
    M& w = OpenShown();
    if (row >= 0) w.Preview(row);
    w.OkClick();
    EXPECT_FALSE(OKCancelForm->Visible) << "nothing to confirm";
    EXPECT_EQ(SoundForm->CustomTrackOn(), 0);
    EXPECT_EQ(Playing(), kMapTrack);
    EXPECT_TRUE(Closed());
    Frame();
  }
}

TEST_F(BackMusicWindow, NoInTheConfirmationClearsAnEarlierChoice) {
  Choose(1, "fight");
  M& w = OpenShown();
  w.Preview(2);
  w.OkClick();
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "现在选择的是《武林天下》");
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  OKCancelForm->Cancel();
  EXPECT_EQ(SoundForm->CustomTrackOn(), 0);
  EXPECT_EQ(Playing(), kMapTrack);
  EXPECT_EQ(SetBackMusicForm, nullptr);
}

TEST_F(BackMusicWindow, YesOnRowZeroKeepsSceneOnePlayingAndTheOptionsSaveIt) {
  M& w = OpenShown();
  w.Preview(0);
  w.OkClick();
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "现在选择的是《江湖路》");
  OKCancelForm->Confirm();
  EXPECT_EQ(SetBackMusicForm, nullptr);
  EXPECT_EQ(SoundForm->CustomTrackOn(), 1);
  EXPECT_EQ(SoundForm->CustomTrackName(), "scene1");
  EXPECT_EQ(Playing(), "scene1");
  std::string saved(kMusicSettingsSize, '\0');
  saved[0] = 1;
  saved[1] = 6;
  saved.replace(2, 6, "scene1");
  EXPECT_EQ(SoundForm->MusicSettings(), saved);
  // The sound switch plays the choice in place of the map's music.
  PlayMusic("intro");
  GameSet->SetMusicOn(0);
  EXPECT_EQ(Playing(), "scene1");
}

TEST_F(BackMusicWindow, TheRowUnderTheMouseIsDrawnOnItsHighlight) {
  M& w = OpenShown();
  const TRect hovered = w.RowBoxes[2], plain = w.RowBoxes[3];
  MoveTo(hovered.Left + 140, hovered.Top + 18);
  auto count = [&](const TRect& box, uint16_t colour) {
    int n = 0;
    for (int32_t y = box.Top; y < box.Bottom; ++y)
      for (int32_t x = box.Left; x < box.Right; ++x) n += frame_.Pixel(x, y) == colour;
    return n;
  };
  EXPECT_GT(count(hovered, 2016), 0) << "the highlight behind the hovered title";
  EXPECT_GT(count(hovered, 2113), 0);
  EXPECT_EQ(count(plain, 2016), 0);
  EXPECT_GT(count(plain, 31), 0);
  EXPECT_EQ(count(plain, 2113), 0);
}

TEST_F(BackMusicWindow, TheRowBoxesStayWhereTheyWereMade) {
  M& w = OpenShown();
  w.SetBounds(0, 0, M::kWidth, M::kHeight);
  EXPECT_EQ(w.RowAt(375, 160), 0);
  EXPECT_EQ(w.RowAt(75, 80), -1);
  testing_support::ClickAt(75, 80 + 25);

  EXPECT_EQ(w.SelectedRow, -1);
}

}  // namespace back_music_window_test
