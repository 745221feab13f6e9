#include "windows/family/TDru_RcvInvit.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

TDru_RcvInvit* Dru_RcvInvit = nullptr;

namespace rcv_invit {

constexpr int32_t kLeft = 290, kTop = 85, kWidth = 260, kHeight = 350;
constexpr int32_t kThumbMin = 78;
constexpr int32_t kNameX = 18, kNameWidth = 128, kResultX = 170, kResultWidth = 48;
constexpr int32_t kLineHeight = 15;
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kTitle = 2047;

}  // namespace rcv_invit

TDru_RcvInvit::TDru_RcvInvit() {
  using namespace rcv_invit;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorderWidth);
  UseBorderSet2();
  PictureId = UiPicture("add010");
  TrackPicture = UiPicture("scr004");
  PageSize = kVisibleRows;
  RowArea = {kRowLeft, kRowRight, kRowTop, kRowPitch, kRowHeight};
  CloseBox->SetBounds(223, 5, 16, 16);
  PlaceScrollControls(230, 60, kHeight - 32, kThumbMin, kHeight - 50);
}

std::vector<std::string> TDru_RcvInvit::ReadNames(const std::string& payload) {
  std::vector<std::string> names;
  size_t at = 0;
  while (at < payload.size()) {
    const size_t length = static_cast<uint8_t>(payload[at]);
    if (at + 1 + length > payload.size()) break;  // cut short by the end of the batch
    names.push_back(CutTextAt(payload.substr(at + 1, length), kNameBytes));
    at += 1 + length;
  }
  return names;
}

void TDru_RcvInvit::Append(const std::string& payload, const char* result) {
  for (std::string& name : ReadNames(payload)) {
    Names.push_back(std::move(name));
    Results.emplace_back(result);
  }
}

void TDru_RcvInvit::Recount() {
  RowCount = static_cast<int32_t>(Names.size());
  ShownCount = std::min(RowCount, kVisibleRows);
  TopRow = std::clamp(TopRow, 0, std::max(RowCount - kVisibleRows, 0));
}

void TDru_RcvInvit::ShowSucceeded(const std::string& payload) {
  Names.clear();
  Results.clear();
  SelectedRow = -1;
  Append(payload, "成功");
  TopRow = 0;
  Recount();
  PlaceThumb();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TDru_RcvInvit::AddFailed(const std::string& payload) {
  Append(payload, "失败");
  Recount();
  PlaceThumb();
}

// Runs inside the close box's handler: the window leaves the manager at
// once and is freed after the handler.
void TDru_RcvInvit::Close() {
  Names.clear();
  Results.clear();
  WithdrawWindow(this);
  if (Dru_RcvInvit == this) FreeGlobalLater(Dru_RcvInvit);
}

void TDru_RcvInvit::Draw(const TPaintContext& ctx) {
  using namespace rcv_invit;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + 239, Top + 85, TRect{0, 0, 10, 40}, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + 239, Top + 125, TRect{0, 100, 10, 296}, 1);
  }
  if (ChineseText) {
    ChineseText->DrawTextLarge(Left + 22, Top + 15, 1, ctx.Target, "成功收到喜帖名单", 24, 224, 0, kTitle, 1);
    ChineseText->DrawText(Left + 64, Top + 50, 1, ctx.Target, "姓名", kLineHeight, 64, 0, kYellow, 1);
  }
}

void TDru_RcvInvit::Paint(const TPaintContext& ctx) {
  using namespace rcv_invit;
  if (!Visible) return;
  Draw(ctx);
  const int32_t hovered = RowAt(ctx.MouseX - Left, ctx.MouseY - Top);
  if (ChineseText)
    for (int32_t i = 0; i < VisibleRows(); ++i) {
      const auto row = static_cast<size_t>(TopRow + i);
      if (row >= Names.size() || row >= Results.size()) break;
      const bool hot = i == hovered;
      const uint16_t colour = hot || TopRow + i == SelectedRow ? kYellow : kWhite;
      const uint16_t back = hot ? kRed : 0;
      const int32_t y = Top + kRowTop + kRowPitch * i;
      ChineseText->DrawText(Left + kNameX, y, hot ? 0 : 1, ctx.Target, Names[row], kLineHeight, kNameWidth, back, colour, 0);
      ChineseText->DrawText(Left + kResultX, y, hot ? 0 : 1, ctx.Target, Results[row], kLineHeight, kResultWidth, back, colour, 0);
    }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
