#include "windows/trade/TInputPriceForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TNoteLog.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/trade/StallWindowPair.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"

TN_InputPriceForm* InputPriceForm = nullptr;
TF_InputPriceForm* F_InputPriceForm = nullptr;

namespace input_price {

using W = TInputPriceForm;

constexpr uint16_t kTextColour = 2113;
constexpr int32_t kWrap = 250;
// What the editors can hold: a longer text (set by a program, never typed)
// is taken as this.
constexpr uint64_t kMostCount = 9999, kMostMoney = 9999999;

const TTextStyle kNameStyle{.MaxBytes = W::kNameBytes};
const TTextStyle kCountStyle{.MaxBytes = W::kCountBytes};
const TTextStyle kMoneyStyle{.MaxBytes = W::kMoneyBytes};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Picture = {"cwugon26"}, .Bounds = {40, 85, 170, 20}, .Slot = ChildSlot<&W::NameEditor>,
     .Next = 1, .Style = &kNameStyle},
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {78, 140, 140, 32}, .Slot = ChildSlot<&W::CountEditor>,
     .Next = 2, .Style = &kCountStyle},
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {78, 200, 140, 32}, .Slot = ChildSlot<&W::MoneyEditor>,
     .Next = 0, .Style = &kMoneyStyle},
    {.Kind = TChildKind::Button, .Picture = {"pad020"}, .Bounds = {30, 250, 56, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::OkClick>},
    {.Kind = TChildKind::Button, .Picture = {"pad021"}, .Bounds = {150, 250, 56, 30}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::CancelClick>},
};

bool TradableClass(uint8_t transferClass) {
  return transferClass == 1 || transferClass == 2 || transferClass == 10 || transferClass == 11;
}

// The number of an all-digits text, saturating at `most`.
uint64_t DigitsValue(const std::string& text, uint64_t most) {
  uint64_t value = 0;
  for (char c : text) {
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value >= most) return most;
  }
  return value;
}

// The record of the price item's name; in a simplified client the editor
// shows the name converted to GB, so the table's own form is tried too.
uint16_t PriceItemIndex(const std::string& name) {
  const uint16_t index = ItemIndexByName(name);
  if (index != 0 || !IsSimplifiedChinese(false)) return index;
  return ItemIndexByName(GbToBig5Text(name, true));
}

void DrawLine(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, 16, kWrap, 0, kTextColour, 0);
}

const TStallWindowPair<TInputPriceForm, TN_InputPriceForm, TF_InputPriceForm>& Windows() {
  static const TStallWindowPair<TInputPriceForm, TN_InputPriceForm, TF_InputPriceForm> pair{InputPriceForm, "InputPriceForm", F_InputPriceForm, "F_InputPriceForm"};
  return pair;
}

}  // namespace input_price

// --- Instances -------------------------------------------------------------------

TInputPriceForm* TInputPriceForm::Instance(TStallEdition edition) { return input_price::Windows().Instance(edition); }

TInputPriceForm* TInputPriceForm::OpenInstance(TStallEdition edition) { return input_price::Windows().Open(edition); }

void TInputPriceForm::CloseInstance(TStallEdition edition) {
  TInputPriceForm* form = Instance(edition);
  if (!form || form->closing_) return;
  form->closing_ = true;
  form->Answer = nullptr;
  input_price::Windows().Free(edition);
}

TN_InputPriceForm::TN_InputPriceForm() : TInputPriceForm(TStallEdition::First) {}
void TN_InputPriceForm::CloseInstance() { TInputPriceForm::CloseInstance(TStallEdition::First); }

TF_InputPriceForm::TF_InputPriceForm() : TInputPriceForm(TStallEdition::Second) {}

// --- The window ------------------------------------------------------------------

TInputPriceForm::TInputPriceForm(TStallEdition edition) : Edition(edition) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("ash001");
  BuildChildren(this, input_price::kChildren);
}

void TInputPriceForm::Ask(int32_t row, const std::string& title, uint32_t money, uint16_t count,
                          const std::string& priceItemName, TStallPriceAnswer answer, Tqo_GrBasic* owner) {
  if (MenuHandler) MenuHandler->SetModal(true, this);
  else SetVisible(true);
  Answer = std::move(answer);
  Owner = owner;
  Row = row;
  Title = title;
  NameEditor->SetText(IsSimplifiedChinese(false) ? Big5ToGbText(priceItemName) : priceItemName);
  CountEditor->SetText(std::to_string(count));
  MoneyEditor->SetText(std::to_string(money));
  if (MenuHandler) MenuHandler->SetFocus(NameEditor);
}

void TInputPriceForm::OkClick() {
  if (closing_) return;
  using namespace input_price;
  const std::string& name = NameEditor->Text;
  const std::string& count = CountEditor->Text;
  const std::string& money = MoneyEditor->Text;
  // 1. A named price item.
  uint16_t priceItemId = 0;
  if (!name.empty()) {
    const uint16_t index = PriceItemIndex(name);
    if (index == 0 || !ItemTable) return Notice("无此样物品,请输入正确的物品名称");
    const TItemRecord& record = ItemTable[index];
    if (!TradableClass(record.TransferClass())) return Notice("此样物品不能交易");
    if (count.empty()) return Notice("请输入物品数量");
    if (!IsAllDigits(count) || DigitsValue(count, kMostCount) == 0) return Notice("请输入大于1的整数");
    priceItemId = record.Id();
  }
  // 2. A count needs a name.
  if (!count.empty()) {
    if (!IsAllDigits(count)) return Notice("请输入大于1的整数");
    if (DigitsValue(count, kMostCount) > 0 && name.empty()) return Notice("请输入物品名称");
  }
  // 3. The money.
  if (!money.empty() && !IsAllDigits(money)) return Notice("请输入大于1的整数");
  // 4. The answer.
  const auto countValue = static_cast<uint16_t>(count.empty() ? 0 : DigitsValue(count, kMostCount));
  const auto moneyValue = static_cast<uint32_t>(money.empty() ? 0 : DigitsValue(money, kMostMoney));
  const TStallPriceAnswer answer = Answer;
  const int32_t row = Row;
  const TStallEdition edition = Edition;
  if (answer) answer(row, priceItemId, countValue, moneyValue);
  CloseInstance(edition);
}

void TInputPriceForm::CancelClick() { CloseInstance(Edition); }

void TInputPriceForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  using namespace input_price;
  const auto titleWidth = static_cast<int32_t>(Title.size()) * 8;
  DrawLine(ctx, Left + std::max(0, (kWidth - titleWidth) / 2), Top + 20, Title);
  DrawLine(ctx, Left + 58, Top + 40, "没有价格=取消贩卖");
  DrawLine(ctx, Left + 100, Top + 60, "物品名称");
  DrawLine(ctx, Left + 120, Top + 120, "X");
  DrawLine(ctx, Left + 33, Top + 148, "数量");
  DrawLine(ctx, Left + 120, Top + 175, "+");
  DrawLine(ctx, Left + 33, Top + 210, "金钱");
}

void TInputPriceForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
