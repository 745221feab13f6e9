#include "windows/family/TDru_ReadInvit.h"

#include <algorithm>

#include "core/GameCalendar.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/items/ItemTable.h"

TDru_ReadInvit* Dru_ReadInvit = nullptr;

namespace read_invit {

constexpr int32_t kLeft = 150, kTop = 110, kWidth = 504, kHeight = 261;
constexpr uint32_t kQuartersPerYear = 34560, kQuartersPerMonth = 2880, kQuartersPerDay = 96;
constexpr uint32_t kQuartersPerSlot = 24;
constexpr size_t kNameAt = 4, kGiftsAt = 21, kGiftBytes = 5;
constexpr int32_t kNameBox = 128, kGlyphWidth = 8;
constexpr int32_t kLineHeight = 15;
constexpr uint16_t kWhite = 0xFFFF, kDark = 0x0841;

void DrawCardText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t width, uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, width, 0, colour, 0);
}

}  // namespace read_invit

TDru_ReadInvit::TDru_ReadInvit() {
  using namespace read_invit;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture(IsSimplifiedChinese(false) ? "mag011s" : "mag011");
}

void TDru_ReadInvit::Open(const std::string& record) {
  using namespace read_invit;
  if (record.size() < kRecordBytes) return Close();
  TPayloadReader r(record);
  // The time is an unsigned count: read signed, a large one would give
  // negative days and a double-hour before 子.
  const uint32_t time = static_cast<uint32_t>(r.Int32(0));
  MonthText = std::to_string((time % kQuartersPerYear) / kQuartersPerMonth + 1);
  DayText = std::to_string((time % kQuartersPerMonth) / kQuartersPerDay + 1);
  const uint32_t slot = (time % kQuartersPerDay) / kQuartersPerSlot;
  FirstShichen = BranchName(3 * slot);
  LastShichen = BranchName(3 * slot + 2);
  const size_t length = std::min<size_t>(r.Byte(kNameAt), kNameBytes);
  HostName = CutTextAt(r.Bytes(kNameAt + 1, length), kNameBytes);
  GiftNames = {};
  if (!HostName.empty())
    for (size_t m = 0; m < GiftNames.size(); ++m) GiftNames[m] = ItemNameOf(r.Word(kGiftsAt + m * kGiftBytes));
  NameOffset = (kNameBox - kGlyphWidth * static_cast<int32_t>(HostName.size())) / 2;
  if (time == 0 && HostName.empty()) {
    Notice("婚礼已经结束");
    return Close();
  }
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

// Runs inside Open and the window's own press: the window leaves the
// manager at once and is freed after the handler.
void TDru_ReadInvit::Close() {
  WithdrawWindow(this);
  if (Dru_ReadInvit == this) FreeGlobalLater(Dru_ReadInvit);
}

void TDru_ReadInvit::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  Close();
}

void TDru_ReadInvit::Draw(const TPaintContext& ctx) {
  using namespace read_invit;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawCardText(ctx, Left + 43 + NameOffset, Top + 93, HostName, kNameBox, kWhite);
  DrawCardText(ctx, Left + 223, Top + 93, MonthText, 20, kDark);
  DrawCardText(ctx, Left + 270, Top + 93, DayText, 20, kDark);
  DrawCardText(ctx, Left + 322, Top + 93, FirstShichen, 20, kDark);
  DrawCardText(ctx, Left + 389, Top + 93, LastShichen, 20, kDark);
  DrawCardText(ctx, Left + 43, Top + 132, "    京  ", 100, kDark);
  std::string gifts;
  for (size_t m = 0; m < GiftNames.size(); ++m) gifts += (m ? "，" : "") + GiftNames[m];
  DrawCardText(ctx, Left + 143, Top + 200, gifts, 300, kDark);
}

void TDru_ReadInvit::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
