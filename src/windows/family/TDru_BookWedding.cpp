#include "windows/family/TDru_BookWedding.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TDru_BookWedding* Dru_BookWedding = nullptr;

namespace book_wedding {

using W = TDru_BookWedding;

constexpr uint32_t kKePerDay = 96, kKePerMonth = 2880, kKePerYear = 34560, kKePerSlot = 24;
constexpr int32_t kDaysPerMonth = 30, kMonths = 12;
constexpr int32_t kShichenPerDay = 12, kShichenPerSlot = 3;
constexpr size_t kLineBytes = 8;
constexpr uint8_t kGiftCount = 3;
constexpr size_t kNameAt = 5, kGiftsAt = 22, kGiftBytes = 5;  // in a record, after its slot number

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kBlue = 31, kDarkRed = 43008;
constexpr int32_t kHeaderX = 102, kHeaderY = 99, kHeaderWidth = 64;
constexpr int32_t kLineHeight = 16, kSecondLine = 20;
constexpr int32_t kLabelLeft = 64, kLabelRight = 98, kLabelTop = 121, kLabelBottom = 163;
constexpr int32_t kStripLeft = 102, kStripRight = 674, kStripTop = 89, kStripBottom = 118;
constexpr int32_t kGiftHintWidth = 600, kLabelHintWidth = 80, kStripHintWidth = 120;
constexpr int32_t kHintAbove = 16, kStripHintAbove = 36, kHintShift = 64, kHintRightEdge = 750;
constexpr int32_t kPixelsPerByte = 8;

constexpr const char* kFreeCell = "   空   ";
const char* const kSlotHours[W::kRows] = {"子、丑、寅", "卯、辰、巳", "午、未、申", "酉、戌、亥"};

const TChildDecl kBookWeddingChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Buy002"}, .Bounds = {285, 303, 56, 30},
     .Slot = ChildSlot<&TDru_BookWedding::OkButton>, .Event = Call<&TDru_BookWedding::ConfirmButton>},
    {.Kind = TChildKind::Button, .Picture = {"Buy003"}, .Bounds = {407, 303, 56, 30},
     .Slot = ChildSlot<&TDru_BookWedding::CancelButton>, .Event = Call<&TDru_BookWedding::Close>},
};

std::string OwnName() {
  const Tqo_Man* own = OwnMan();
  return own ? CutTextAt(TrimText(own->PlayerName()), W::kNameBytes) : std::string();
}

// The bytes of the characters that start before the eighth byte.
size_t FirstLineBytes(const std::string& text) {
  size_t at = 0;
  while (at + 1 < kLineBytes && at < text.size()) at += static_cast<uint8_t>(text[at]) >= 0x80 ? 2 : 1;
  return std::min(at, text.size());
}

std::string TwoCharacterNumber(int32_t n) { return (n < 10 ? " " : "") + std::to_string(n); }

bool Valid(uint8_t column, uint8_t row) { return column < W::kColumns && row < W::kRows; }

void DrawHint(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t width,
              uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 0, ctx.Target, text, kLineHeight, width, kDarkRed, colour, 0);
}

}  // namespace book_wedding

TDru_BookWedding::TDru_BookWedding() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = CharacterSetPicture("mag002s", "mag002");
  BuildChildren(this, book_wedding::kBookWeddingChildren);
}

void TDru_BookWedding::SplitName(const std::string& name, std::string& line1, std::string& line2) {
  using namespace book_wedding;
  line2.clear();
  if (name.size() <= kLineBytes) {
    line1 = name;
    return;
  }
  const size_t first = FirstLineBytes(name);
  line1 = name.substr(0, first);
  const std::string rest = name.substr(first);
  line2 = rest.size() > kLineBytes ? rest.substr(0, FirstLineBytes(rest)) : rest;
}

void TDru_BookWedding::HeaderTexts(uint32_t baseDate, std::array<std::string, kColumns>& months,
                                   std::array<std::string, kColumns>& days) {
  using namespace book_wedding;
  const auto month = static_cast<int32_t>((baseDate % kKePerYear) / kKePerMonth);  // from 0
  const auto day = static_cast<int32_t>((baseDate % kKePerMonth) / kKePerDay) + 1;
  for (int32_t c = 0; c < kColumns; ++c) {
    const int32_t n = day + c;
    if (n <= kDaysPerMonth) {
      months[c] = TwoCharacterNumber(month + 1);
      days[c] = TwoCharacterNumber(n);
    } else {
      // The month after December is written without the leading blank.
      months[c] = month + 2 > kMonths ? std::string("1") : TwoCharacterNumber(month + 2);
      days[c] = TwoCharacterNumber(n - kDaysPerMonth);
    }
  }
}

bool TDru_BookWedding::CellAt(int32_t x, int32_t y, int32_t& column, int32_t& row) {
  for (int32_t c = 0; c < kColumns; ++c) {
    const int32_t left = kCellLeft + kColumnPitch * c;
    if (x < left || x > left + kCellWidth) continue;
    for (int32_t r = 0; r < kRows; ++r) {
      const int32_t top = kCellTop + kRowPitch * r;
      if (y < top || y > top + kCellHeight) continue;
      column = c;
      row = r;
      return true;
    }
  }
  return false;
}

void TDru_BookWedding::Open(uint8_t mode, const std::string& payload) {
  using namespace book_wedding;
  const TPayloadReader r(payload);
  ClickedColumn = ClickedRow = ChosenColumn = ChosenRow = kNoCell;
  BaseDate = r.Has(0, 4) ? static_cast<uint32_t>(r.Int32(0)) : 0;
  HeaderTexts(BaseDate, HeaderMonth, HeaderDay);
  for (TCells* cells : {&CellName, &CellLine1, &CellLine2, &CellGifts})
    for (auto& column : *cells) column.fill(std::string());
  // Whole records only: a record cut short at the end is not read.
  r.ForEachRecord(4, kRecordBytes, [this](const TPayloadReader& record) {
    const uint8_t slot = record.Byte(0);
    if (slot < 1 || slot > kColumns * kRows) return;
    const size_t c = (slot - 1) / kRows, row = (slot - 1) % kRows;
    const size_t length = std::min<size_t>(record.Byte(kNameAt), kNameBytes);
    CellName[c][row] = record.Bytes(kNameAt + 1, length);
    SplitName(CellName[c][row], CellLine1[c][row], CellLine2[c][row]);
    std::string gifts;
    for (uint8_t g = 0; g < kGiftCount; ++g) gifts += "_" + ItemNameOf(record.Word(kGiftsAt + kGiftBytes * g));
    CellGifts[c][row] = gifts.substr(1);
  });
  AlreadyBooked = false;
  const std::string own = OwnName();
  for (int32_t c = 0; c < kColumns && !AlreadyBooked && !own.empty(); ++c)
    for (int32_t row = 0; row < kRows; ++row) {
      if (CellName[c][row] != own) continue;
      AlreadyBooked = true;
      ChosenColumn = static_cast<uint8_t>(c);
      ChosenRow = static_cast<uint8_t>(row);
      break;
    }
  if (CommandForm) CommandForm->WeddingBookingFlag = AlreadyBooked ? 1 : 0;
  Mode = mode;
  Refocus();
}

bool TDru_BookWedding::OwnNameBooked() const {
  const std::string own = book_wedding::OwnName();
  if (own.empty()) return false;
  for (const auto& column : CellName)
    if (std::find(column.begin(), column.end(), own) != column.end()) return true;
  return false;
}

void TDru_BookWedding::Refocus() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_BookWedding::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  using namespace book_wedding;
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Mode != kBookingMode) return;
  ClickedColumn = ClickedRow = kOutsideCells;
  int32_t c = 0, row = 0;
  if (!CellAt(x - Left, y - Top, c, row)) return;
  ClickedColumn = static_cast<uint8_t>(c);
  ClickedRow = static_cast<uint8_t>(row);
  const int32_t hour = SceneCtrl ? SceneCtrl->Shichen : 0;
  const int32_t ahead = kShichenPerDay * c + kShichenPerSlot * row - hour;
  if (CellName[c][row].empty()) {
    if (ahead < kBookAhead) return Notice("预约时间已过");
    if (OwnNameBooked()) return Notice("这八天内不能重复预约");
    if (OKCancelForm)
      OKCancelForm->AskYesNo(0, "预约金2000两，确定要预约吗？", [this](bool ok, int32_t) { OnBookAnswer(ok); }, this);
    return;
  }
  // Only the slot chosen in this window can be given up again.
  if (AlreadyBooked || CellName[c][row] != OwnName() || ahead < kCancelAhead) return;
  if (OKCancelForm)
    OKCancelForm->AskYesNo(0, "确定要取消预约吗？", [this](bool ok, int32_t) { OnCancelAnswer(ok); }, this);
}

void TDru_BookWedding::OnBookAnswer(bool ok) {
  if (ok && book_wedding::Valid(ClickedColumn, ClickedRow)) {
    std::string& name = CellName[ClickedColumn][ClickedRow];
    name = book_wedding::OwnName();
    SplitName(name, CellLine1[ClickedColumn][ClickedRow], CellLine2[ClickedColumn][ClickedRow]);
    ChosenColumn = ClickedColumn;
    ChosenRow = ClickedRow;
  }
  Refocus();
}

void TDru_BookWedding::OnCancelAnswer(bool ok) {
  if (ok && book_wedding::Valid(ClickedColumn, ClickedRow)) {
    for (TCells* cells : {&CellName, &CellLine1, &CellLine2, &CellGifts}) (*cells)[ClickedColumn][ClickedRow].clear();
    ClickedColumn = ClickedRow = ChosenColumn = ChosenRow = kNoCell;
  }
  Refocus();
}

void TDru_BookWedding::ConfirmButton() {
  using namespace book_wedding;
  if (Mode == kBookingMode && !AlreadyBooked && Valid(ChosenColumn, ChosenRow) && MsgSender)
    MsgSender->SendWeddingBooking(int64_t{BaseDate} + kKePerDay * ChosenColumn + kKePerSlot * ChosenRow);
  Close();
}

// Runs inside the window's own buttons: the window leaves the manager at
// once and is freed after the handler.
void TDru_BookWedding::Close() {
  WithdrawWindow(this);
  if (Dru_BookWedding == this) FreeGlobalLater(Dru_BookWedding);
}

void TDru_BookWedding::Draw(const TPaintContext& ctx) {
  using namespace book_wedding;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  for (int32_t c = 0; c < kColumns; ++c) {
    ChineseText->DrawText(Left + kHeaderX + kColumnPitch * c, Top + kHeaderY, 1, ctx.Target,
                          HeaderMonth[c] + "月" + HeaderDay[c] + "日", kLineHeight, kHeaderWidth, 0, kYellow, 0);
    for (int32_t row = 0; row < kRows; ++row) {
      const int32_t x = Left + kCellLeft + kColumnPitch * c, y = Top + kCellTop + kRowPitch * row;
      if (CellName[c][row].empty()) {
        ChineseText->DrawText(x, y, 1, ctx.Target, kFreeCell, kLineHeight, kCellWidth, 0, kWhite, 0);
        continue;
      }
      ChineseText->DrawText(x, y, 1, ctx.Target, CellLine1[c][row], kLineHeight, kCellWidth, 0, kYellow, 0);
      ChineseText->DrawText(x, y + kSecondLine, 1, ctx.Target, CellLine2[c][row], kLineHeight, kCellWidth, 0,
                            kYellow, 0);
    }
  }
}

void TDru_BookWedding::DrawHover(const TPaintContext& ctx) {
  using namespace book_wedding;
  const int32_t x = ctx.MouseX - Left, y = ctx.MouseY - Top;
  int32_t c = 0, row = 0;
  if (CellAt(x, y, c, row)) {
    const int32_t cellX = Left + kCellLeft + kColumnPitch * c, cellY = Top + kCellTop + kRowPitch * row;
    FillSurfaceRect(ctx.Target, cellX, cellY, kCellWidth + 1, kCellHeight + 1, kBlue);
    const bool free = CellName[c][row].empty();
    if (ChineseText)
      ChineseText->DrawText(cellX, cellY, 1, ctx.Target, free ? std::string(kFreeCell) : CellName[c][row], kLineHeight,
                            kCellWidth, 0, free ? kWhite : kYellow, 0);
    const std::string& gifts = CellGifts[c][row];
    if (!TrimText(gifts).empty()) {
      const bool pastEdge = ctx.MouseX + kPixelsPerByte * static_cast<int32_t>(gifts.size()) > kHintRightEdge;
      DrawHint(ctx, ctx.MouseX - (pastEdge ? kHintShift : 0), ctx.MouseY - kHintAbove, "抽奖礼品：" + gifts,
               kGiftHintWidth, kWhite);
    }
  }
  if (x >= kLabelLeft && x <= kLabelRight)
    for (int32_t r = 0; r < kRows; ++r)
      if (y >= kLabelTop + kRowPitch * r && y <= kLabelBottom + kRowPitch * r)
        DrawHint(ctx, ctx.MouseX, ctx.MouseY - kHintAbove, kSlotHours[r], kLabelHintWidth, kYellow);
  if (x >= kStripLeft && x <= kStripRight && y >= kStripTop && y <= kStripBottom)
    DrawHint(ctx, ctx.MouseX, ctx.MouseY - kStripHintAbove, "游戏时间1日等于真实时间2小时", kStripHintWidth, kYellow);
}

void TDru_BookWedding::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawHover(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
