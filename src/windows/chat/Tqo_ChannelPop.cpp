#include "windows/chat/Tqo_ChannelPop.h"

#include <iterator>

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "text/StringConstants.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

Tqo_ChannelPop* ChannelPop = nullptr;

namespace {

const auto& kNormalRows = ChatChannelNames;
const auto& kWcgRows = WcgChatChannelNames;
constexpr int32_t kNormalRowsTop = 14;
constexpr int32_t kWcgRowsTop = 114;
constexpr int32_t kRowLeft = 12;
constexpr int32_t kRowRight = 76;
constexpr int32_t kRowHeight = 18;
constexpr int32_t kChannelPopTextHeight = 15;
constexpr int32_t kChannelPopTextWrap = 200;
constexpr uint16_t kChannelPopHoverText = 0x07E0;
constexpr uint16_t kChannelPopHoverBack = 0xF800;
constexpr uint16_t kChannelPopText = 0x0841;
constexpr uint16_t kChannelPopFirstWcgLobbyMap = 17334;
constexpr uint16_t kChannelPopLastWcgLobbyMap = 17336;

}  // namespace

Tqo_ChannelPop::Tqo_ChannelPop() {
  SetBounds(160, 412, 90, 170);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add016");
}

bool Tqo_ChannelPop::ShowsWcgRows() {
  if (!Commute || !Commute->WcgMode) return false;
  const Tqo_Man* own = OwnMan();
  const uint16_t map = own ? own->MapNo : 0;
  return map < kChannelPopFirstWcgLobbyMap || map > kChannelPopLastWcgLobbyMap;
}

int32_t Tqo_ChannelPop::FirstRowTop() const { return Top + (ShowsWcgRows() ? kWcgRowsTop : kNormalRowsTop); }

int32_t Tqo_ChannelPop::RowAt(int32_t x, int32_t y) const {
  const int32_t rows = ShowsWcgRows() ? static_cast<int32_t>(std::size(kWcgRows)) : static_cast<int32_t>(std::size(kNormalRows));
  if (x < Left + kRowLeft || x > Left + kRowRight) return -1;
  const int32_t top = FirstRowTop();
  if (y < top) return -1;
  const int32_t row = (y - top) / kRowHeight;
  return row < rows ? row : -1;
}

void Tqo_ChannelPop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  const bool wcg = ShowsWcgRows();
  if (CachePicDB) {
    if (wcg) {
      CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top + 100, Rect(0, 0, Width, Height - 100), 1);
      CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top + Height - 55, Rect(0, Height - 80, Width, Height), 1);
    } else {
      CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, Rect(0, 0, Width, Height - 40), 1);
      CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top + Height - 40, Rect(0, Height - 60, Width, Height), 1);
    }
  }
  if (ChineseText) {
    const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY);
    const int32_t top = FirstRowTop();
    const auto draw = [&](int32_t row, const char* caption) {
      const int32_t y = top + kRowHeight * row;
      if (row == hovered)
        ChineseText->DrawText(Left + kRowLeft, y, 0, ctx.Target, caption, kChannelPopTextHeight, kChannelPopTextWrap, kChannelPopHoverBack, kChannelPopHoverText, 0);
      else
        ChineseText->DrawText(Left + kRowLeft, y, 1, ctx.Target, caption, kChannelPopTextHeight, kChannelPopTextWrap, 0, kChannelPopText, 0);
    };
    if (wcg) {
      for (size_t i = 0; i < std::size(kWcgRows); ++i) draw(static_cast<int32_t>(i), kWcgRows[i]);
    } else {
      for (size_t i = 0; i < std::size(kNormalRows); ++i) draw(static_cast<int32_t>(i), kNormalRows[i]);
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tqo_ChannelPop::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  if (!ShowsWcgRows() && rov_Warkind_19_Form && !(ControlForm && ControlForm->Visible)) {
    rov_Warkind_19_Form->SelectChannel(row);
    return;
  }
  if (ControlForm) ControlForm->SelectChannel(row);
}
