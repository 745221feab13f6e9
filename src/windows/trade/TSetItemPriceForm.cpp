#include "windows/trade/TSetItemPriceForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/TRequestWriter.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TN_ListBox.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/trade/StallWindowPair.h"
#include "windows/trade/StallWindowRoutines.h"
#include "windows/trade/TInputPriceForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

TN_SetItemPriceForm* SetItemPriceForm = nullptr;
TF_SetItemPriceForm* F_SetItemPriceForm = nullptr;

namespace set_item_price {

constexpr uint16_t kPricedColour = 0xF800;
constexpr uint16_t kTitleColour = 21;
constexpr uint16_t kHintColour = 2016;
constexpr uint16_t kPriceColour = 0xFFFF;
constexpr int32_t kListX = 29, kListY = 80;
constexpr int32_t kTooltipLeftOfList = 150;
constexpr int32_t kWrap = 300;

// What the two editions do differently.
struct TEditionRules {
  bool TradeLevelLimit;      // the priced places are limited by the trade level
  const char* CancelTail;   // after the name in the cancel question
};
constexpr TEditionRules kFirstRules{true, "？"};
constexpr TEditionRules kSecondRules{false, "_"};
const TEditionRules& Rules(TStallEdition edition) { return edition == TStallEdition::First ? kFirstRules : kSecondRules; }

std::string RowText(const TStallEntry& place) { return ItemNameOf(place.StallItemId) + " X " + std::to_string(place.StallAmount); }

uint16_t RowColour(const TStallEntry& place) { return IsStallPlacePriced(place) ? kPricedColour : TN_ListItem{}.Colour; }

void DrawSmall(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (ChineseText && !text.empty()) ChineseText->DrawText(x, y, 1, ctx.Target, text, 16, kWrap, 0, colour, 0);
}

const TStallWindowPair<TSetItemPriceForm, TN_SetItemPriceForm, TF_SetItemPriceForm>& Windows() {
  static const TStallWindowPair<TSetItemPriceForm, TN_SetItemPriceForm, TF_SetItemPriceForm> pair{SetItemPriceForm, "SetItemPriceForm", F_SetItemPriceForm, "F_SetItemPriceForm"};
  return pair;
}

}  // namespace set_item_price

// --- Instances -------------------------------------------------------------------

TSetItemPriceForm* TSetItemPriceForm::Instance(TStallEdition edition) { return set_item_price::Windows().Instance(edition); }

TSetItemPriceForm* TSetItemPriceForm::OpenInstance(TStallEdition edition) { return set_item_price::Windows().Open(edition); }

void TSetItemPriceForm::CloseInstance(TStallEdition edition) {
  TSetItemPriceForm* form = Instance(edition);
  if (!form || form->closing_) return;
  form->closing_ = true;
  ReturnStallModality(form->StallWindow);
  set_item_price::Windows().Free(edition);
}

TN_SetItemPriceForm::TN_SetItemPriceForm() : TSetItemPriceForm(TStallEdition::First) {}
void TN_SetItemPriceForm::CloseInstance() { TSetItemPriceForm::CloseInstance(TStallEdition::First); }

TF_SetItemPriceForm::TF_SetItemPriceForm() : TSetItemPriceForm(TStallEdition::Second) {}

// --- The window ------------------------------------------------------------------

TSetItemPriceForm::TSetItemPriceForm(TStallEdition edition) : Edition(edition) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("lote04");
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(291, 10, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { CloseClick(); };
  List = new TN_ListBox(this);
  DressStallList(List, set_item_price::kListX, set_item_price::kListY);
  List->OnRowClick = [this](int64_t row) { AskPrice(static_cast<int32_t>(row)); };
  List->OnRowRightClick = [this](int64_t row) { AskCancelSale(static_cast<int32_t>(row)); };
  List->OnHover = [this](int64_t row) { RowHover(static_cast<int32_t>(row)); };
}

void TSetItemPriceForm::ShowFor(Tqo_Form* stallWindow) {
  StallWindow = stallWindow;
  Refresh();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TSetItemPriceForm::Refresh() {
  HoveredRow = -1;
  PriceCaption.clear();
  PriceText.clear();
  List->Clear();
  Rows = {};
  if (!Role) return;
  for (const TStallEntry& place : Role->StallItems) {
    if (place.StallItemId == 0) continue;
    const int64_t row = List->AddItem(set_item_price::RowText(place));
    if (row < 0 || row >= kRows) continue;
    Rows[static_cast<size_t>(row)] = place;
    List->SetItemColor(row, set_item_price::RowColour(place));
  }
}

TStallEntry* TSetItemPriceForm::RowRecord(int32_t row) {
  if (row < 0 || row >= kRows || row >= List->Count()) return nullptr;
  return &Rows[static_cast<size_t>(row)];
}

void TSetItemPriceForm::AskPrice(int32_t row) {
  const TStallEntry* place = RowRecord(row);
  if (!place || !Role) return;
  if (set_item_price::Rules(Edition).TradeLevelLimit && !IsStallPlacePriced(*place) &&
      Role->StallSpecialCount() >= SaleKindsForTradeLevel(Role->TradeLevel)) {
    Notice("可贩卖的物品种类已达上限，请先取消一样可贩卖的物品");
    return;
  }
  TInputPriceForm* input = TInputPriceForm::OpenInstance(Edition);
  if (!input) return;
  const TStallEdition edition = Edition;
  // The answer goes to the price list of the edition as it is then: the
  // list may have closed while the input was open.
  input->Ask(row, "《请输入" + ItemNameOf(place->StallItemId) + "的单价》", place->TermC, place->TermB,
             ItemRecord(place->TermA).Name(),
             [edition](int32_t answeredRow, uint16_t priceItemId, uint16_t count, uint32_t money) {
               if (TSetItemPriceForm* list = Instance(edition)) list->PriceEntered(answeredRow, priceItemId, count, money);
             },
             this);
}

void TSetItemPriceForm::SendPrice(const TStallEntry& row, uint16_t priceItemId, uint16_t count, uint32_t money) {
  TRequestWriter payload;
  payload.UInt16(row.StallItemId).UInt16(row.StallExtra).UInt16(priceItemId).UInt16(count).UInt32(money);
  SendStallRequest(Edition, TStallRequest::Price, payload);
  AddPendingPrice(Edition, TPendingPrice{row.StallItemId, row.StallExtra, priceItemId, count, money});
}

void TSetItemPriceForm::PriceEntered(int32_t row, uint16_t priceItemId, uint16_t count, uint32_t money) {
  const TStallEntry* place = RowRecord(row);
  if (!place) return;
  if (priceItemId == 0) count = 0;
  if (priceItemId == place->TermA && count == place->TermB && money == place->TermC) return;
  SendPrice(*place, priceItemId, count, money);
}

void TSetItemPriceForm::AskCancelSale(int32_t row) {
  const TStallEntry* place = RowRecord(row);
  if (!place || !IsStallPlacePriced(*place) || !OKCancelForm) return;
  const TStallEdition edition = Edition;
  OKCancelForm->AskYesNo(row, "确定要取消贩卖" + ItemNameOf(place->StallItemId) + set_item_price::Rules(Edition).CancelTail,
                         [edition](bool yes, int32_t tag) {
                           if (TSetItemPriceForm* list = Instance(edition)) list->CancelSaleAnswered(yes, tag);
                         },
                         this);
}

void TSetItemPriceForm::CancelSaleAnswered(bool yes, int32_t row) {
  const TStallEntry* place = RowRecord(row);
  if (!yes || !place) return;
  SendPrice(*place, 0, 0, 0);
}

void TSetItemPriceForm::RowHover(int32_t row) {
  if (row == HoveredRow) return;
  HoveredRow = row;
  PriceCaption.clear();
  PriceText.clear();
  if (row < 0) {
    if (MenuHandler) MenuHandler->SetPopup(nullptr);
    return;
  }
  const TInputPriceForm* input = TInputPriceForm::Instance(Edition);
  if (input && input->Visible) return;
  const TStallEntry* place = RowRecord(row);
  if (!place) return;
  if (ItemInfoForm) {
    const int32_t y = MenuHandler ? MenuHandler->MouseY : List->ScreenPos().Y;
    ItemInfoForm->ShowItemInfo(place->StallItemId, place->StallExtra, -1, y,
                               List->ScreenPos().X - set_item_price::kTooltipLeftOfList, place->Carried);
  }
  PriceText = StallPriceText(*place);
  PriceCaption = PriceText.empty() ? "尚未设定" : "单价=";
}

void TSetItemPriceForm::RefreshPrice(uint16_t itemId, uint16_t extra) {
  const TPendingPrice* pending = FindPendingPrice(Edition, itemId, extra);
  if (!pending) return;
  for (int32_t row = 0; row < kRows && row < List->Count(); ++row) {
    TStallEntry& place = Rows[static_cast<size_t>(row)];
    if (place.StallItemId != itemId || place.StallExtra != extra) continue;
    place.TermA = pending->PriceItemId;
    place.TermB = pending->PriceItemCount;
    place.TermC = pending->Money;
    List->SetItemColor(row, set_item_price::RowColour(place));
    return;
  }
}

void TSetItemPriceForm::CloseClick() { CloseInstance(Edition); }

void TSetItemPriceForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  using namespace set_item_price;
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + 85, Top + 20, 1, ctx.Target, "《设定价格》", 24, kWrap, 0, kTitleColour, 0);
  DrawSmall(ctx, Left + 20, Top + 60, "滑鼠左键=设定价格，滑鼠右键=取消贩卖", kHintColour);
  DrawSmall(ctx, Left + 30, Top + 400, PriceCaption, kPriceColour);
  DrawSmall(ctx, Left + 30, Top + 420, PriceText, kPriceColour);
}

void TSetItemPriceForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
