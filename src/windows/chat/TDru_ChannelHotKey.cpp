#include "windows/chat/TDru_ChannelHotKey.h"

#include <string>
#include <tuple>
#include <type_traits>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/Tqo_GameSet.h"
#include "text/StringConstants.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TDru_ChannelHotKey* Dru_ChannelHotKey = nullptr;

namespace channel_hot_key {

using W = TDru_ChannelHotKey;

constexpr int32_t kTextLeft = 20, kColumnStep = 110, kTextTop = 50, kRowStep = 20;
constexpr int32_t kClickAbove = 5, kAreaWidth = 96, kAreaHeight = 16;
constexpr int32_t kTextSize = 18;
constexpr uint16_t kTitleColour = 0x001F, kTitleBack = 0x07E0;
constexpr uint16_t kOnColour = 0x0841, kOffColour = 0xF800;

const auto& kChannelNames = ChatChannelNames;
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(ChatChannelNames)>> == W::kChannels);

const TChildDecl kChannelHotKeyChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {50, 165, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::SaveFlags>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {135, 165, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>},
};

int32_t TextX(int32_t i) { return kTextLeft + kColumnStep * (i % 2); }
int32_t TextY(int32_t i) { return kTextTop + kRowStep * (i / 2); }

}  // namespace channel_hot_key

TDru_ChannelHotKey::TDru_ChannelHotKey() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add005");
  BuildChildren(this, channel_hot_key::kChannelHotKeyChildren);
}

void TDru_ChannelHotKey::Open() {
  LoadFlags();
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(OkButton);
  MenuHandler->SetModal(true, this);
}

void TDru_ChannelHotKey::LoadFlags() {
  if (!GameSet) return;
  for (size_t i = 0; i < Flags.size(); ++i) Flags[i] = GameSet->ChannelCycleFlags[i];
}

void TDru_ChannelHotKey::SaveFlags() {
  if (!GameSet) return;
  for (size_t i = 0; i < Flags.size(); ++i) GameSet->ChannelCycleFlags[i] = Flags[i];
}

int32_t TDru_ChannelHotKey::ChannelAt(int32_t x, int32_t y) {
  using namespace channel_hot_key;
  for (int32_t i = 0; i < kChannels; ++i) {
    const int32_t left = TextX(i), top = TextY(i) - kClickAbove;
    if (x >= left && x <= left + kAreaWidth && y >= top && y <= top + kAreaHeight) return i;
  }
  return -1;
}

void TDru_ChannelHotKey::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (x < Left || y < Top) return;
  const int32_t channel = ChannelAt(x - Left, y - Top);
  if (channel < 0) return;
  uint8_t& flag = Flags[static_cast<size_t>(channel)];
  flag = flag ? 0 : 1;
}

void TDru_ChannelHotKey::Draw(const TPaintContext& ctx) {
  using namespace channel_hot_key;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + 48, Top + 15, 1, ctx.Target, "设定切换频道", kTextSize, 192, kTitleBack, kTitleColour, 0);
  const int32_t mx = ctx.MouseX - Left, my = ctx.MouseY - Top;
  for (int32_t i = 0; i < kChannels; ++i) {
    const int32_t x = TextX(i), y = TextY(i);
    const bool on = Flags[static_cast<size_t>(i)] != 0;
    const std::string text = std::string(kChannelNames[i]) + (on ? " 开" : " 关");
    const bool hovered = mx >= x && mx <= x + kAreaWidth && my >= y && my <= y + kAreaHeight;
    const uint16_t colour = hovered ? kTitleColour : on ? kOnColour : kOffColour;
    ChineseText->DrawText(Left + x, Top + y, 1, ctx.Target, text, kTextSize, 128, hovered ? kTitleBack : 0, colour, 0);
  }
}

void OpenChannelHotKey() {
  CreateGlobalWindow(Dru_ChannelHotKey, "Dru_ChannelHotKey", false);
  Dru_ChannelHotKey->Open();
}
