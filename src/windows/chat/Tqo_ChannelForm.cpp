#include "windows/chat/Tqo_ChannelForm.h"

#include <vector>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tqo_ChannelForm* ChannelForm = nullptr;

namespace {

constexpr int32_t kChannelFormItemWidth = 96;
constexpr int32_t kChannelFormItemHeight = 16;
constexpr int32_t kChannelFormLineHeight = 18;
constexpr int32_t kChannelFormWrap = 128;
constexpr uint16_t kChannelFormHoverText = 0x001F;
constexpr uint16_t kChannelFormHoverBack = 0x07E0;
constexpr uint16_t kChannelFormOnText = 0x0841;
constexpr uint16_t kChannelFormOffText = 0xF800;

const char* const kItemNames[Tqo_ChannelForm::kItems] = {"千里传音", "天外飞仙", "传音入密", "门派交谈",
                                                         "组织交谈", "队伍交谈", "轻声细语", "拍卖资讯",
                                                         "字花频道", "情话绵绵", "好友交谈", "祈愿天灯"};

const TChildDecl kChannelFormChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {50, 165, 48, 20},
     .Slot = ChildSlot<&Tqo_ChannelForm::OkButton>, .Event = Call<&Tqo_ChannelForm::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {135, 165, 48, 20},
     .Slot = ChildSlot<&Tqo_ChannelForm::CancelButton>},
};

int32_t ChannelFormItemX(int32_t item) { return item % 2 == 1 ? 20 : 130; }
int32_t ChannelFormItemY(int32_t item) { return 25 + 20 * ((item - 1) / 2); }

}  // namespace

Tqo_ChannelForm::Tqo_ChannelForm() {
  SetBounds(290, 200, 238, 210);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add005");
  BuildChildren(this, kChannelFormChildren);
}

void Tqo_ChannelForm::Open() {
  if (GameSet) ChannelSwitches = GameSet->ChannelWindowSwitches;
  if (MenuHandler) {
    MenuHandler->SetFocus(OkButton);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Tqo_ChannelForm::Confirm() {
  std::vector<TByteSetting> payload;
  for (int32_t channel = 1; channel <= kChannels; ++channel)
    payload.push_back({channel, ChannelSwitches[static_cast<size_t>(channel - 1)] ? 1 : 0});
  if (GameSet) GameSet->ChannelWindowSwitches = ChannelSwitches;
  if (MsgSender) MsgSender->SendChannelSettings(payload);
}

int32_t Tqo_ChannelForm::ItemAt(int32_t x, int32_t y) const {
  for (int32_t item = 1; item <= kItems; ++item) {
    const int32_t left = Left + ChannelFormItemX(item), top = Top + ChannelFormItemY(item);
    if (x >= left && y >= top && x < left + kChannelFormItemWidth && y < top + kChannelFormItemHeight) return item;
  }
  return 0;
}

void Tqo_ChannelForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  const int32_t hovered = ItemAt(ctx.MouseX, ctx.MouseY);
  for (int32_t item = 1; item <= kItems; ++item) {
    const bool on = ChannelSwitches[static_cast<size_t>(ChannelOfItem(item) - 1)] != 0;
    const std::string caption = std::string(kItemNames[item - 1]) + (on ? " 开" : " 关");
    const uint16_t text = item == hovered ? kChannelFormHoverText : on ? kChannelFormOnText : kChannelFormOffText;
    const uint16_t back = item == hovered ? kChannelFormHoverBack : 0;
    ChineseText->DrawText(Left + ChannelFormItemX(item), Top + ChannelFormItemY(item), 1, ctx.Target, caption, kChannelFormLineHeight, kChannelFormWrap, back,
                          text, 0);
  }
}

void Tqo_ChannelForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

void Tqo_ChannelForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  if (const int32_t item = ItemAt(x, y)) {
    uint8_t& on = ChannelSwitches[static_cast<size_t>(ChannelOfItem(item) - 1)];
    on = on ? 0 : 1;
  }
}
