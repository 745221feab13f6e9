#include "windows/events/Trov_QA_Exchange.h"

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/items/ItemTable.h"

Trov_QA_Exchange* QA_Exchange = nullptr;

namespace qa_exchange {

using W = Trov_QA_Exchange;

const W::TPrize kPrizes[W::kSlots] = {
    {100, {48015, 48014}}, {300, {58518}},         {400, {58519}},  {500, {28055, 28056}},
    {600, {31122}},        {700, {58399}},         {800, {44001, 44023, 44169}},
    {900, {28176}},        {1000, {58182, 63555}}, {1100, {28168, 28173}},
    {1200, {28345}},       {1300, {40270}},        {1500, {63023}}, {1600, {63024}},
    {2000, {28311}},
};

constexpr const char* kTitle = "积分兑换选单";
constexpr const char* kNoQuantity = "未选择需兑换的数量！";
constexpr uint16_t kBlue = 0x001F, kGreen = 0x07E0, kWhite = 0xFFFF, kRed = 0xF800, kYellow = 0xFFE0;
constexpr uint16_t kOrange = 0xFC00, kMagenta = 0xF81F;
constexpr int32_t kSlotsPerRow = 6, kSlotX = 30, kSlotY = 40, kSlotPitchX = 75, kSlotPitchY = 20;
constexpr int32_t kSlotMarkSize = 11, kSlotMarkHeight = 9;
constexpr int32_t kRowX = 180, kRowY = 195, kRowPitch = 36, kRowTextX = 217, kRowTextDy = 10, kRowHeight = 36;
constexpr size_t kNameBytes = 66;
constexpr int32_t kArrowX = 320, kUpY = 420, kDownY = 432, kArrowSize = 11;
constexpr int32_t kQuantityDigits = 4;

const TTextStyle kQuantityStyle{.MaxBytes = kQuantityDigits, .TextColour = kYellow, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {470, 0, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"famark24"}, .Bounds = {400, 345, 70, 30},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Editor, .Bounds = {82, 345, 80, 32}, .Slot = ChildSlot<&W::QuantityEditor>,
     .Style = &kQuantityStyle},
};

int32_t Pictures(const char* name) { return UiPicture(name); }

void Text(const TPaintContext& ctx, int32_t x, int32_t y, std::string_view text, int32_t line, int32_t wrap,
          uint16_t colour, uint16_t back) {
  if (!ChineseText) return;
  ChineseText->DrawText(x, y, back == 0 ? 1 : 0, ctx.Target, text, line, wrap, back, colour, 0);
}

// The row's text: the item's name (cut on a whole character) in brackets.
std::string RowText(uint16_t item) {
  const TItemRecord* record = FindItemRecord(item);
  return "<<" + CutTextAt(record ? record->Name() : std::string(), kNameBytes) + ">>";
}

bool In(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace qa_exchange

Trov_QA_Exchange::Trov_QA_Exchange() {
  BuildChildren(this, qa_exchange::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  SetQuantityText(0);
}

const Trov_QA_Exchange::TPrize& Trov_QA_Exchange::Prize(int32_t slot) {
  return qa_exchange::kPrizes[slot >= 0 && slot < kSlots ? slot : 0];
}

void Trov_QA_Exchange::SetScore(int32_t rightAnswers, int32_t points) {
  RightAnswers = rightAnswers;
  Points = points;
}

bool Trov_QA_Exchange::IsDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void Trov_QA_Exchange::SetQuantityText(uint16_t quantity) {
  if (QuantityEditor) QuantityEditor->SetText(std::to_string(quantity));
}

void Trov_QA_Exchange::CheckQuantity() {
  const std::string text = QuantityEditor ? QuantityEditor->Text : std::string();
  if (!text.empty()) {
    // Only the typed four digits are a quantity; a longer text (set from
    // elsewhere) is refused like a letter.
    if (IsDigits(text) && text.size() <= static_cast<size_t>(qa_exchange::kQuantityDigits)) {
      Quantity = static_cast<uint16_t>(std::stoi(text));
    } else {
      Quantity = 0;
      Total = 0;
      SetQuantityText(0);
    }
  }
  // At most 2000 x 9999: 32 bits hold it.
  Total = static_cast<int32_t>(Prize(SelectedSlot).Cost) * static_cast<int32_t>(Quantity);
  if (Points < 0 || Points < Total) {
    Quantity = 0;
    Total = 0;
    SetQuantityText(0);
  }
}

int32_t Trov_QA_Exchange::SlotAt(int32_t x, int32_t y) const {
  using namespace qa_exchange;
  for (int32_t i = 0; i < kSlots; ++i) {
    const int32_t left = Left + kSlotX + kSlotPitchX * (i % kSlotsPerRow);
    const int32_t top = Top + kSlotY + kSlotPitchY * (i / kSlotsPerRow);
    if (In(x, y, left, top, left + kSlotMarkSize, top + kSlotMarkHeight)) return i;
  }
  return -1;
}

int32_t Trov_QA_Exchange::PrizeRowAt(int32_t x, int32_t y) const {
  using namespace qa_exchange;
  const TPrize& prize = Prize(SelectedSlot);
  for (int32_t m = 0; m < kItemsPerSlot; ++m) {
    const uint16_t item = prize.Items[static_cast<size_t>(m)];
    if (item == 0) continue;
    const int32_t bytes = static_cast<int32_t>(RowText(item).size());
    if (In(x, y, kRowX, kRowY + kRowPitch * m, 232 + 8 * bytes, kRowY + kRowHeight + kRowPitch * m)) return m;
  }
  return -1;
}

void Trov_QA_Exchange::Draw(const TPaintContext& ctx) {
  using namespace qa_exchange;
  if (CachePicDB) CachePicDB->DrawPicture(Pictures("clrball3"), ctx.Target, Left, Top, 1);
  if (ChineseText) ChineseText->DrawTextLarge(Left + 180, Top + 12, 1, ctx.Target, kTitle, 30, 250, 0, kOrange, 0);
  for (int32_t i = 0; i < kSlots; ++i) {
    const int32_t c = i % kSlotsPerRow, r = i / kSlotsPerRow;
    if (CachePicDB)
      CachePicDB->DrawPicture(Pictures(i == SelectedSlot ? "ash008" : "ash007"), ctx.Target,
                              Left + kSlotX + kSlotPitchX * c, Top + kSlotY + kSlotPitchY * r, 1);
    const std::string cost = std::to_string(Prize(i).Cost);
    Text(ctx, Left + 45 + kSlotPitchX * c, Top + kSlotY + kSlotPitchY * r, cost, 16,
         20 * static_cast<int32_t>(cost.size()), kBlue, kGreen);
  }
  CheckQuantity();
  if (CachePicDB) CachePicDB->DrawPictureRect(Pictures("Life05"), ctx.Target, 240, 420, TRect{50, 5, 100, 21}, 1);
  const std::string cost = std::to_string(Prize(SelectedSlot).Cost);
  Text(ctx, Left + 30, Top + 340,
       "目前累计积分：" + std::to_string(Points) + "  兑换后剩余：" + std::to_string(Points - Total), 16, 350, kBlue,
       kGreen);
  Text(ctx, Left + 30, Top + 360, cost, 16, 8 * static_cast<int32_t>(cost.size()), kWhite, kRed);
  Text(ctx, Left + 70, Top + 360, "X", 16, 8, kBlue, 0);
  Text(ctx, Left + 145, Top + 360, "份", 16, 16, kBlue, 0);
  if (CachePicDB) {
    // A pressed arrow shows its second part, (11, 0)-(22, 11), for one frame.
    const TRect up = PressedArrow == 1 ? TRect{11, 0, 22, 11} : TRect{0, 0, 11, 11};
    const TRect down = PressedArrow == 2 ? TRect{11, 0, 22, 11} : TRect{0, 0, 11, 11};
    CachePicDB->DrawPictureRect(Pictures("lottery2"), ctx.Target, kArrowX, kUpY, up, 1);
    CachePicDB->DrawPictureRect(Pictures("lottery3"), ctx.Target, kArrowX, kDownY, down, 1);
  }
  PressedArrow = 0;
}

void Trov_QA_Exchange::Paint(const TPaintContext& ctx) {
  using namespace qa_exchange;
  if (!Visible) return;
  Draw(ctx);
  const TPrize& prize = Prize(SelectedSlot);
  for (int32_t m = 0; m < kItemsPerSlot; ++m) {
    const uint16_t item = prize.Items[static_cast<size_t>(m)];
    if (item == 0) continue;
    if (ItemPictureDB) ItemPictureDB->DrawIcon(kRowX, kRowY + kRowPitch * m, 1, 0, item);
    Text(ctx, kRowTextX, kRowY + kRowTextDy + kRowPitch * m, RowText(item), 16, 300, kMagenta, 0);
  }
  const int32_t hovered = PrizeRowAt(ctx.MouseX, ctx.MouseY);
  ShowPrizeInfo(ctx, hovered < 0 ? 0 : hovered);
  if (MenuHandler) {
    if (QuantityEditor) MenuHandler->SetFocus(QuantityEditor);
    MenuHandler->SetModal(true, this);
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void Trov_QA_Exchange::ShowPrizeInfo(const TPaintContext& ctx, int32_t row) {
  // Rows are taken modulo 10, but a slot holds six: a row past them, or an
  // empty one, shows nothing.
  const int32_t m = ((row % 10) + 10) % 10;
  ShownPrizeItem = 0;
  if (m >= kItemsPerSlot) return;
  const uint16_t item = Prize(SelectedSlot).Items[static_cast<size_t>(m)];
  if (item == 0) return;
  ShownPrizeItem = item;
  if (ItemPictureDB) ItemPictureDB->DrawItemPicture(Left + 250, Top + 140, item);
  const TItemRecord* record = FindItemRecord(item);
  if (record) qa_exchange::Text(ctx, Left + 375, Top + 150, record->Description(), 16, 112, qa_exchange::kYellow, 0);
}

void Trov_QA_Exchange::RaiseQuantity() {
  const std::string text = QuantityEditor ? QuantityEditor->Text : std::string();
  if (text.empty()) Quantity = 0;
  const int64_t next = (static_cast<int64_t>(Quantity) + 1) * Prize(SelectedSlot).Cost;
  if (next > Points) return;
  ++Quantity;
  SetQuantityText(Quantity);
}

void Trov_QA_Exchange::LowerQuantity() {
  const std::string text = QuantityEditor ? QuantityEditor->Text : std::string();
  if (text.empty()) Quantity = 0;
  if (Quantity == 0) return;
  --Quantity;
  SetQuantityText(Quantity);
}

void Trov_QA_Exchange::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  using namespace qa_exchange;
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t slot = SlotAt(x, y);
  if (slot >= 0) SelectedSlot = static_cast<uint8_t>(slot);
  if (In(x, y, kArrowX, kUpY, kArrowX + kArrowSize + 1, kUpY + kArrowSize + 1)) {
    PressedArrow = 1;
    RaiseQuantity();
  }
  if (In(x, y, kArrowX, kDownY, kArrowX + kArrowSize + 1, kDownY + kArrowSize + 1)) {
    PressedArrow = 2;
    LowerQuantity();
  }
}

void Trov_QA_Exchange::Confirm() {
  const std::string text = QuantityEditor ? QuantityEditor->Text : std::string();
  if (Quantity == 0 || text.empty()) return Notice(qa_exchange::kNoQuantity);
  const uint16_t cost = Prize(SelectedSlot).Cost;
  if (Commute)
    Commute->Send(std::string{'\x31', '\x0B', static_cast<char>(cost & 0xFF), static_cast<char>(cost >> 8),
                              static_cast<char>(Quantity & 0xFF), static_cast<char>(Quantity >> 8)});
  Close();
}

void Trov_QA_Exchange::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  WithdrawWindow(this);
  if (QA_Exchange == this) FreeGlobalLater(QA_Exchange);
}
