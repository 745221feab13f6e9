#include "windows/chat/TDru_SetNoteColor.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/TDru_SelectColor.h"

TDru_SetNoteColor* Dru_SetNoteColor = nullptr;

const std::array<uint16_t, TDru_SetNoteColor::kChannels> TDru_SetNoteColor::kDefaultColours = {
    0x07FE, 0x07D2, 0x07E0, 0x9FE0, 0xFE04, 0xF01F, 0xFFE0, 0xF816};
const char* const TDru_SetNoteColor::kChannelNames[kChannels] = {"千里传音", "传音入密", "轻声细语", "门派交谈",
                                                                 "组织交谈", "队伍交谈", "好友交谈", "拍卖资讯"};

namespace set_note_color {

using W = TDru_SetNoteColor;

constexpr int32_t kNameLeft = 110, kNameRight = 206, kNameTop = 72, kNameStep = 20, kNameHeight = 20;
constexpr int32_t kResetLeft = 240, kResetTop = 55, kResetRight = 272, kResetBottom = 70;
constexpr int32_t kTextSize = 18;
constexpr uint16_t kTitleColour = 0xFFE0, kWhite = 0xFFFF;

const TChildDecl kSetNoteColorChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {264, 10, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::Close>},
};

}  // namespace set_note_color

uint16_t ChannelColour(int32_t channel) {
  if (channel < 0 || channel >= TDru_SetNoteColor::kChannels) return 0;
  const auto at = static_cast<size_t>(channel);
  return GameSet ? GameSet->ChatColours[at] : TDru_SetNoteColor::kDefaultColours[at];
}

TDru_SetNoteColor::TDru_SetNoteColor() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add011");
  BuildChildren(this, set_note_color::kSetNoteColorChildren);
  CloseButton->HidesOwner = false;
}

void TDru_SetNoteColor::Open() {
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_SetNoteColor::Close() {
  // The chooser belongs to this window and goes with it.
  if (Dru_SelectColor) Dru_SelectColor->Close();
  WithdrawWindow(this);
  if (Dru_SetNoteColor == this) FreeGlobalLater(Dru_SetNoteColor);
}

void TDru_SetNoteColor::RestoreDefaults() {
  if (!GameSet) return;
  std::copy(kDefaultColours.begin(), kDefaultColours.end(), GameSet->ChatColours.begin());
}

int32_t TDru_SetNoteColor::ChannelAt(int32_t x, int32_t y) {
  using namespace set_note_color;
  if (x < kNameLeft || x > kNameRight) return -1;
  for (int32_t i = 0; i < kChannels; ++i) {
    const int32_t top = kNameTop + kNameStep * i;
    if (y >= top && y <= top + kNameHeight) return i;
  }
  return -1;
}

bool TDru_SetNoteColor::InResetText(int32_t x, int32_t y) {
  using namespace set_note_color;
  return x >= kResetLeft && x <= kResetRight && y >= kResetTop && y <= kResetBottom;
}

void TDru_SetNoteColor::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t channel = ChannelAt(x - Left, y - Top);
  if (channel >= 0) {
    PickedChannel = channel;
    if (!Dru_SelectColor) CreateGlobalWindow(Dru_SelectColor, "Dru_SelectColor", false);
    Dru_SelectColor->Open(channel);
    return;
  }
  if (InResetText(x - Left, y - Top)) RestoreDefaults();
}

void TDru_SetNoteColor::Draw(const TPaintContext& ctx) {
  using namespace set_note_color;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + 45, Top + 25, 1, ctx.Target, "设定频道字型颜色", kTextSize, 256, 0, kTitleColour, 0);
}

void TDru_SetNoteColor::Paint(const TPaintContext& ctx) {
  using namespace set_note_color;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    const int32_t hovered = ChannelAt(ctx.MouseX - Left, ctx.MouseY - Top);
    for (int32_t i = 0; i < kChannels; ++i) {
      const uint16_t colour = ChannelColour(i);
      const int32_t y = Top + kNameTop + kNameStep * i;
      if (i == hovered) ChineseText->DrawText(Left + kNameLeft, y, 1, ctx.Target, kChannelNames[i], kTextSize, 256, colour, 0, 0);
      else ChineseText->DrawText(Left + kNameLeft, y, 1, ctx.Target, kChannelNames[i], kTextSize, 256, 0, colour, 0);
    }
    const bool onReset = InResetText(ctx.MouseX - Left, ctx.MouseY - Top);
    ChineseText->DrawText(Left + kResetLeft, Top + kResetTop, 1, ctx.Target, "重设", kTextSize, 32, onReset ? kWhite : 0,
                          onReset ? 0 : kWhite, 0);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
