#include "windows/events/TN_SetBackMusicForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/TsoundForm.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"

TN_SetBackMusicForm* SetBackMusicForm = nullptr;

// Rows 2, 3 and 5 carry titles of our own in the manner of the others.
const std::array<TN_SetBackMusicForm::TRow, TN_SetBackMusicForm::kRows> TN_SetBackMusicForm::kCategories = {{
    {"《江湖路》", "scene1"},
    {"《勇闯海波浪》", "sea"},
    {"《武林天下》", "bak001"},
    {"《侠客行江湖》", "scene2"},
    {"《风起云涌震九州》", "fight3"},
    {"《刀光剑影战群雄》", "fight"},
    {"《预设值》", nullptr},
}};

namespace {

using MusicW = TN_SetBackMusicForm;

constexpr const char* kMusicPrompt = "请选择音乐类别";
constexpr const char* kMusicQuestion = "现在选择的是";
constexpr int32_t kMusicLineHeight = 20, kMusicWrap = 200;
constexpr uint16_t kMusicPromptColour = 1344, kMusicRowColour = 31, kMusicHoverColour = 2113,
                   kMusicHoverBack = 2016;

const TChildDecl kSetBackMusicChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {268, 12, 16, 16},
     .Slot = ChildSlot<&MusicW::CloseBox>, .Event = Call<&MusicW::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {50, 260, 48, 20},
     .Slot = ChildSlot<&MusicW::OkButton>, .Event = Call<&MusicW::OkClick>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {190, 260, 48, 20},
     .Slot = ChildSlot<&MusicW::CancelButton>, .Event = Call<&MusicW::Cancel>},
};

void SetUserMusic(uint8_t on, const std::string& name) {
  if (SoundForm) SoundForm->SetCustomTrack(on, name);
}
void SetUserMusicOn(uint8_t on) {
  if (SoundForm) SoundForm->SetCustomTrack(on, SoundForm->CustomTrackName());
}

}  // namespace

void PlayMapMusic() {
  const int32_t kind = SceneCtrl ? SceneCtrl->MusicKind() : 0;
  if (const char* track = MusicTrackOfKind(kind)) PlayMusic(track);
}

TN_SetBackMusicForm::TN_SetBackMusicForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  background_ = UiPicture("Cwugon2");
  BuildChildren(this, kSetBackMusicChildren);
  // The window frees itself on close; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
  for (int32_t row = 0; row < kRows; ++row) {
    const int32_t x = Left + kRowX, y = Top + kRowY + kRowPitch * row;
    RowBoxes[static_cast<size_t>(row)] = TRect{x, y, x + kRowWidth, y + kRowHeight};
  }
}

TN_SetBackMusicForm& TN_SetBackMusicForm::Open() {
  if (!SetBackMusicForm) CreateGlobalWindow(SetBackMusicForm, "SetBackMusicForm", false);
  return *SetBackMusicForm;
}

void TN_SetBackMusicForm::Show() { ShowModalWindow(this); }

void TN_SetBackMusicForm::Close() {
  WithdrawWindow(this);
  // Its own buttons run this: the object goes after their handler returned.
  if (SetBackMusicForm == this) FreeGlobalLater(SetBackMusicForm);
}

int32_t TN_SetBackMusicForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t row = 0; row < kRows; ++row)
    if (RowBoxes[static_cast<size_t>(row)].Contains(x, y)) return row;
  return -1;
}

void TN_SetBackMusicForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t row = RowAt(x, y);
  if (row >= 0) Preview(row);
}

void TN_SetBackMusicForm::Preview(int32_t row) {
  if (row < 0 || row >= kRows) return;
  SelectedRow = row;
  if (const char* track = kCategories[static_cast<size_t>(row)].Track) PlayMusic(track);
  else PlayMapMusic();
}

void TN_SetBackMusicForm::OkClick() {
  if (SelectedRow >= 0 && SelectedRow < kMapMusicRow) {
    if (OKCancelForm)
      OKCancelForm->AskYesNo(
          SelectedRow, std::string(kMusicQuestion) + kCategories[static_cast<size_t>(SelectedRow)].Title,
          [](bool yes, int32_t tag) {
            if (SetBackMusicForm) SetBackMusicForm->ConfirmAnswer(yes, tag);
          },
          this);
    return;
  }
  SetUserMusicOn(0);
  Cancel();
}

void TN_SetBackMusicForm::ConfirmAnswer(bool yes, int32_t tag) {
  if (!yes || tag < 0 || tag >= kMapMusicRow) {
    SetUserMusicOn(0);
    Cancel();
    return;
  }
  // The previewed track plays on.
  SetUserMusic(1, kCategories[static_cast<size_t>(tag)].Track);
  Close();
}

void TN_SetBackMusicForm::Cancel() {
  if (SoundForm && SoundForm->CustomTrackOn() == 1) PlayMusic(SoundForm->CustomTrackName());
  else PlayMapMusic();
  Close();
}

void TN_SetBackMusicForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(background_, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + 60, Top + 40, 1, ctx.Target, kMusicPrompt, kMusicLineHeight, kMusicWrap, 0,
                               kMusicPromptColour, 0);
}

void TN_SetBackMusicForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    for (int32_t row = 0; row < kRows; ++row) {
      const TRect& box = RowBoxes[static_cast<size_t>(row)];
      const bool hovered = box.Contains(ctx.MouseX, ctx.MouseY);
      ChineseText->DrawText(box.Left, box.Top, hovered ? 0 : 1, ctx.Target, kCategories[static_cast<size_t>(row)].Title,
                            kMusicLineHeight, kMusicWrap, hovered ? kMusicHoverBack : 0,
                            hovered ? kMusicHoverColour : kMusicRowColour, 0);
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
