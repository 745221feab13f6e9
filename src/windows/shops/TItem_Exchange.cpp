#include "windows/shops/TItem_Exchange.h"

#include <algorithm>
#include <cstdio>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Input.h"
#include "requests/ExchangeRequests.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/Tqo_OrderImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

TItem_Exchange* Item_Exchange = nullptr;

namespace item_exchange {
constexpr const char* kFile = "dat\\Exchange.dat";
constexpr const char* kTabNames[kExchangeTabs] = {"丹药", "道具", "原料", "秘笈", "活动", "其他", "装备"};
constexpr int32_t kLineHeight = 16, kWrapWidth = 4096;
constexpr int32_t kTabStep = 65, kTabTop = 45, kTabWidth = 52, kTabBoxHeight = 30;
constexpr int32_t kFilterLeft = 20, kFilterTop = 12, kFilterRight = 95, kFilterBottom = 27;
constexpr int32_t kColumn = 60, kCountWidth = 48, kHeadWidth = 64;
constexpr uint16_t kYellow = 0xFFE0, kGreen = 0x0540, kInk = 0, kWhite = 0xFFFF, kOrange = 0xFC00, kRed = 0xF800;
constexpr uint16_t kEnoughColour = 31;

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, kWrapWidth, 0, colour, 0);
}
void LargeText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (ChineseText) ChineseText->DrawTextLarge(x, y, 1, ctx.Target, text, 24, kWrapWidth, 0, colour, 0);
}
bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}
// The required items with an id, in their order.
std::vector<ExchangeNeed> ShownNeeds(const ExchangeRecord& record) {
  std::vector<ExchangeNeed> needs;
  for (const ExchangeNeed& need : record.Needs)
    if (need.Item != 0) needs.push_back(need);
  return needs;
}
int64_t Points() { return Role ? static_cast<int64_t>(Role->ExchangePoints) : 0; }
}  // namespace item_exchange

TItem_Exchange::TItem_Exchange() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("cser_3");
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(534, 0, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { Close(); };
  for (int32_t r = 0; r < kRows; ++r) {
    const auto row = static_cast<size_t>(r);
    for (Tqo_OrderImage*& image : NeedImages[row]) {
      image = new Tqo_OrderImage(this);
      image->SetBounds(0, 0, 36, 36);
      image->SetDraggable(false);
    }
    ProductImages[row] = new Tqo_OrderImage(this);
    ProductImages[row]->SetBounds(0, 0, 36, 36);
    ProductImages[row]->SetDraggable(false);
    Tqo_Button* button = new Tqo_Button(this);
    button->SetBounds(400, 120 + kRowHeight * r, 48, 20);
    button->PictureId = UiPicture("yes001");
    button->SetTextColor(item_exchange::kYellow);
    button->Tag = r;
    button->OnClickTag = [this](int32_t tag) { ExchangeClicked(tag); };
    ExchangeButtons[row] = button;
  }
  ScrollBar = new TDru_ScrollBar(this);
  ScrollBar->SetBounds(534, 60, 25, 325);
  ScrollBar->SetPageSize(1);
  HideRowWidgets();
  LoadRecords();
}

void TItem_Exchange::LoadRecords() {
  Records = LoadExchangeRecords(ProgramPath(item_exchange::kFile));
  Filter();
}

void TItem_Exchange::Show() {
  SetVisible(true);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  HideRowWidgets();
  // The next draw lays the rows out again.
  TopIndex = -1;
}

// Runs inside the close box's handler: the window leaves the manager at
// once and is freed after the handler.
void TItem_Exchange::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  Listed.clear();
  WithdrawWindow(this);
  if (Item_Exchange == this) FreeGlobalLater(Item_Exchange);
}

void TItem_Exchange::HideRowWidgets() {
  for (int32_t r = 0; r < kRows; ++r) {
    const auto row = static_cast<size_t>(r);
    for (Tqo_OrderImage* image : NeedImages[row]) image->SetVisible(false);
    ProductImages[row]->SetVisible(false);
    ExchangeButtons[row]->SetVisible(false);
  }
}

void TItem_Exchange::Filter() {
  Listed.clear();
  for (const ExchangeRecord& record : Records)
    if (record.Tab == SelectedTab && (!AutoFilter || MeetsConditions(record))) Listed.push_back(&record);
  ScrollBar->SetCount(static_cast<int32_t>(Listed.size()) - 1);
  LayoutRows();
}

void TItem_Exchange::LayoutRows() {
  if (!Visible) return;
  HideRowWidgets();
  for (int32_t r = 0; r < kRows; ++r) {
    const ExchangeRecord* record = RowRecord(r);
    if (!record) continue;
    const auto row = static_cast<size_t>(r);
    const int32_t top = 107 + kRowHeight * r;
    int32_t shown = 0;
    for (size_t j = 0; j < ExchangeRecord::kNeeds; ++j) {
      const ExchangeNeed& need = record->Needs[j];
      if (need.Item == 0) continue;
      Tqo_OrderImage* image = NeedImages[row][j];
      image->SetBounds(22 + 60 * static_cast<int32_t>(j), top, 36, 36);
      image->SetItemCount(need.Item, 0);
      image->SetVisible(true);
      ++shown;
    }
    ProductImages[row]->SetBounds(55 * (2 + shown), top, 36, 36);
    ProductImages[row]->SetItemCount(record->Product, 0);
    ProductImages[row]->SetVisible(true);
    ExchangeButtons[row]->SetVisible(MeetsConditions(*record));
  }
}

void TItem_Exchange::SelectTab(int32_t tab) {
  if (tab < 1 || tab > kExchangeTabs) return;
  SelectedTab = tab;
  ScrollBar->ResetPosition();
}

void TItem_Exchange::ToggleFilter() { AutoFilter = !AutoFilter; }

bool TItem_Exchange::MeetsConditions(const ExchangeRecord& record) {
  if (!Role) return false;
  for (const ExchangeCondition& condition : record.Conditions)
    if (!ExchangeConditionMet(condition)) return false;
  for (const ExchangeNeed& need : record.Needs)
    if (need.Item != 0 && !Role->CheckItemCount(need.Item, 0, need.Count)) return false;
  return item_exchange::Points() >= static_cast<int64_t>(record.Points);
}

int32_t TItem_Exchange::CheckExchange(const ExchangeRecord& record, int32_t n) {
  if (!Role || n < kMinQuantity || n > kMaxQuantity) return kConditionsShort;
  int64_t weight = 0, units = 0;
  for (const ExchangeNeed& need : record.Needs) {
    if (need.Item == 0) continue;
    const int64_t count = static_cast<int64_t>(need.Count) * n;
    if (!Role->CountItemSlots(need.Item, 0, true, static_cast<int32_t>(count))) return kConditionsShort;
    weight += count * ItemRecord(need.Item).Weight();
    units += count;
  }
  if (item_exchange::Points() < static_cast<int64_t>(record.Points) * n) return kConditionsShort;
  const int64_t products = static_cast<int64_t>(record.ProductCount) * n;
  const int64_t load = static_cast<int64_t>(Role->CurrentLoad()) - weight + products * ItemRecord(record.Product).Weight();
  if (load > static_cast<int64_t>(Role->MaxLoad())) return kNoRoom;
  if (static_cast<int64_t>(Role->ItemCount(false)) - units + products > kMaxItems) return kNoRoom;
  return kExchangeOk;
}

void TItem_Exchange::ExchangeClicked(int32_t row) {
  if (!RowRecord(row) || !TextInputForm) return;
  TextInputForm->AskNumberInRange(
      row, "  请输入欲兑换数量         1..99", kMinQuantity, kMaxQuantity,
      [](bool ok, int32_t quantity, int32_t tag) {
        if (Item_Exchange) Item_Exchange->QuantityEntered(ok, quantity, tag);
      },
      this);
}

void TItem_Exchange::QuantityEntered(bool ok, int32_t quantity, int32_t row) {
  const ExchangeRecord* record = RowRecord(row);
  if (!ok || !record || quantity < kMinQuantity || quantity > kMaxQuantity) return;
  const uint16_t id = record->Id;
  switch (CheckExchange(*record, quantity)) {
    case kExchangeOk:
      for (int32_t i = 0; i < quantity; ++i) SendItemExchange(id);
      Notice("兑换成功");
      return;
    case kNoRoom:
      Notice("空间或负重不足，无法兑换");
      return;
    default:
      Notice("条件不符，无法兑换");
      return;
  }
}

const ExchangeRecord* TItem_Exchange::RowRecord(int32_t row) const {
  if (row < 0 || row >= kRows || TopIndex < 0) return nullptr;
  const auto index = static_cast<size_t>(TopIndex + row);
  return index < Listed.size() ? Listed[index] : nullptr;
}

std::string TItem_Exchange::HintAt(int32_t x, int32_t y) const {
  using namespace item_exchange;
  if (Inside(x, y, Left + kFilterLeft, Top + kFilterTop, Left + kFilterRight, Top + kFilterBottom))
    return "自动筛选可兑换物品";
  for (int32_t r = 0; r < kRows; ++r) {
    const ExchangeRecord* record = RowRecord(r);
    if (!record) continue;
    const int32_t rowTop = Top + kRowHeight * r;
    if (Inside(x, y, Left + 30, rowTop + 85, Left + 30 + kHeadWidth, rowTop + 85 + kLineHeight)) {
      std::string labels;
      for (const ExchangeCondition& condition : record->Conditions) {
        const std::string label = ExchangeConditionLabel(condition);
        if (label.empty()) continue;
        if (!labels.empty()) labels += "_";
        labels += label;
      }
      return labels;
    }
    const int32_t needs = static_cast<int32_t>(ShownNeeds(*record).size());
    for (int32_t c = 0; c < needs; ++c) {
      const int32_t left = Left + 30 + kColumn * c;
      if (Inside(x, y, left, rowTop + 150, left + kCountWidth, rowTop + 150 + kLineHeight)) return "拥有数量/需求数量";
    }
  }
  return {};
}

void TItem_Exchange::Draw(const TPaintContext& ctx) {
  using namespace item_exchange;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (AutoFilter) DrawOutlinedText(ctx.Target, Left + kFilterLeft, Top + kFilterTop, "自动筛选", kYellow, kGreen);
  else DrawOutlinedText(ctx.Target, Left + kFilterLeft, Top + kFilterTop, "自动筛选", kInk, kWhite);
  LargeText(ctx, Left + 232, Top + 12, "兑换介面", kOrange);
  for (int32_t i = 1; i <= kExchangeTabs; ++i)
    LargeText(ctx, Left + kTabStep * i, Top + kTabTop, kTabNames[i - 1], i == SelectedTab ? kRed : kWhite);
  if (ScrollBar->Position != TopIndex) {
    TopIndex = ScrollBar->Position;
    LayoutRows();
  }
  if (Listed.empty()) {
    Text(ctx, Left + 232, Top + 100, "无兑换品项", kWhite);
    return;
  }
  const int64_t points = Points();
  for (int32_t r = 0; r < kRows; ++r) {
    const ExchangeRecord* record = RowRecord(r);
    if (!record) break;
    const int32_t rowTop = Top + kRowHeight * r;
    Text(ctx, Left + 30, rowTop + 85, "需求条件", kWhite);
    int32_t c = 0;
    for (const ExchangeNeed& need : ShownNeeds(*record)) {
      const int32_t left = Left + 60 * c;
      Text(ctx, left + 70, rowTop + 120, "+", kOrange);
      const int32_t held = Role ? Role->FreeSlotCountOfItem(need.Item) : 0;
      char count[32];
      std::snprintf(count, sizeof count, "%d/%d", held, static_cast<int>(need.Count));
      Text(ctx, left + 30, rowTop + 150, count, held < need.Count ? kRed : kEnoughColour);
      ++c;
    }
    const int32_t left = Left + 60 * c;
    if (ItemPictureDB) ItemPictureDB->DrawIcon(left + 30, rowTop + 115, 1, 0, kPointsIcon);
    Text(ctx, left + 70, rowTop + 120, "=", kOrange);
    Text(ctx, left + 30, rowTop + 150, std::to_string(record->Points),
         points < static_cast<int64_t>(record->Points) ? kRed : kWhite);
    Text(ctx, Left + 50 + 60 * (c + 1), rowTop + 150, "X" + std::to_string(record->ProductCount), kWhite);
  }
}

void TItem_Exchange::Paint(const TPaintContext& ctx) {
  using namespace item_exchange;
  if (!Visible) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  const std::string hint = HintAt(ctx.MouseX, ctx.MouseY);
  if (hint.empty()) return;
  // The condition labels stand beside their row's head; the other hints
  // above the pointer.
  for (int32_t r = 0; r < kRows; ++r) {
    const int32_t rowTop = Top + kRowHeight * r;
    if (RowRecord(r) && Inside(ctx.MouseX, ctx.MouseY, Left + 30, rowTop + 85, Left + 30 + kHeadWidth, rowTop + 85 + kLineHeight)) {
      DrawOutlinedText(ctx.Target, Left + 105, rowTop + 85, hint, kYellow, kInk);
      return;
    }
  }
  DrawOutlinedText(ctx.Target, ctx.MouseX + 12, ctx.MouseY - kLineHeight, hint, kYellow, kInk);
}

void TItem_Exchange::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  using namespace item_exchange;
  Tqo_Form::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  for (int32_t i = 1; i <= kExchangeTabs; ++i) {
    const int32_t left = Left + kTabStep * i;
    if (Inside(x, y, left, Top + kTabTop, left + kTabWidth, Top + kTabTop + kTabBoxHeight)) SelectTab(i);
  }
  if (Inside(x, y, Left + kFilterLeft, Top + kFilterTop, Left + kFilterRight, Top + kFilterBottom)) ToggleFilter();
  Filter();
}
