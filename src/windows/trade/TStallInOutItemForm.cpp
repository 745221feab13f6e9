#include "windows/trade/TStallInOutItemForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/TRequestWriter.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/TDru_Grid.h"
#include "ui/TN_ListBox.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/OwnBagGridCopy.h"
#include "windows/trade/StallWindowRoutines.h"
#include "windows/character/TRov_FaceOffForm.h"
#include "windows/trade/TSetHawkString.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/trade/TSetItemPriceForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/trade/Trov_InputEditForm_Money.h"
#include "world/items/ItemTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

const TStallInOutEdition kFirstStallEdition{};

const TStallInOutEdition kSecondStallEdition{.Edition = TStallEdition::Second,
                                             .SetUpByStyleChoice = true,
                                             .LabelPitch = 26,
                                             .RowNameCut = 20,
                                             .RowCutTail = ".. x ",
                                             .TakeNameOpen = "_",
                                             .TakeNameClose = "_",
                                             .Term = true,
                                             .RefuseMap2465 = false,
                                             .SceneLeft = 140,
                                             .SceneRight = 140,
                                             .SceneDown = 140};

namespace stall_in_out {

using W = TStallInOutItemForm;

constexpr const char* kLabelTexts[W::kLabels] = {"设定价格", "设定叫卖对话", "摆设摊位", "收起摊位"};
constexpr const char* kWithdrawCaption = "提领金钱";
constexpr size_t kShortName = 10;
constexpr int32_t kLabelPixelsPerByte = 8;
constexpr uint16_t kTitleColour = 21, kHintColour = 0xF800, kCountColour = 2016, kPriceColour = 0xFFFF;
constexpr uint16_t kLabelColour = 31, kHoverText = 2113, kHoverBack = 2016, kCashColour = 0xF800;
constexpr int32_t kLineHeight = 16, kWrap = 4096;
constexpr int32_t kTooltipLeftOfList = 150;
// The goods list: ten rows, its track and buttons at the right.
constexpr int32_t kListWidth = 200, kListHeight = 200, kTrackWidth = 16;

const char* const kSetUpBusy = "摆摊时不能做这件事";
const char* const kTermOver = "摊位期限已到期！";
const char* const kNotHere = "此地不宜摆摊";
const char* const kTooSmall = "这个地方太小了";

// Transfer classes a stall takes.
bool StallableClass(uint8_t transferClass) {
  return transferClass == 1 || transferClass == 2 || transferClass == 10 || transferClass == 11;
}

uint8_t FullCondition(uint16_t itemId) { return ItemRecord(itemId).MaxDurability(); }

void DrawSmall(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour,
               uint16_t back = 0) {
  if (ChineseText) ChineseText->DrawText(x, y, back ? 0 : 1, ctx.Target, text, kLineHeight, kWrap, back, colour, 0);
}

bool Inside(const TBounds& b, int32_t x, int32_t y) {
  return x >= b.Left && y >= b.Top && x < b.Left + b.Width && y < b.Top + b.Height;
}

}  // namespace stall_in_out

TStallInOutItemForm::TStallInOutItemForm(const TStallInOutEdition& edition) : edition_(edition) {
  using namespace stall_in_out;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("sghost01");
  for (int32_t i = 0; i < kLabels; ++i) {
    TLabel& label = Labels[static_cast<size_t>(i)];
    label.Text = kLabelTexts[i];
    label.Box = {30 + (i / 2) * 150, 300 + (i % 2) * edition_.LabelPitch,
                 kLabelPixelsPerByte * static_cast<int32_t>(label.Text.size()), kLabelHeight};
  }

  Grid = new TDru_Grid(this);
  Grid->SetPicture("market03");
  Grid->Setup(0, 0, 0, 0);
  CopyOwnBags(*Grid);
  Grid->SetBounds(kGridLeft, kGridTop, Grid->Width, Grid->Height);
  // Items dragged onto the copy are ignored; every release on a filled cell
  // puts one unit in.
  Grid->NoPickUp = true;
  Grid->OnAccept = [](uint16_t, int32_t) { return false; };
  Grid->OnCellClick = [this](const TDru_GridCell& cell, int32_t index) {
    if (Grid) PutOne(cell, index, Grid->CurrentTab);
  };
  Grid->OnRightClick = [this](const TDru_GridCell& cell, int32_t index) {
    if (Grid && cell.Occupied) AskPutCount(cell, index, Grid->CurrentTab);
  };

  List = new TN_ListBox(this);
  List->SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  const int32_t trackLeft = kListWidth - kTrackWidth;
  List->SetBackground("clrball4", {0, 0, kListWidth, kListHeight});
  List->SetTrack("cwugon21", {trackLeft, kTrackWidth, kTrackWidth, kListHeight - 2 * kTrackWidth});
  List->SetUpButton("cwugon22", {trackLeft, 0, kTrackWidth, kTrackWidth});
  List->SetDownButton("cwugon23", {trackLeft, kListHeight - kTrackWidth, kTrackWidth, kTrackWidth});
  List->SetThumb("cwugon24", {trackLeft, kTrackWidth, kTrackWidth, kTrackWidth});
  List->HoverHighlight = true;
  List->OnRowClick = [this](int64_t row) { TakeOne(static_cast<int32_t>(row)); };
  List->OnRowRightClick = [this](int64_t row) { AskTakeCount(static_cast<int32_t>(row)); };
  List->OnHover = [this](int64_t row) { RowHover(static_cast<int32_t>(row)); };

  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(475, 10, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { Close(); };
}

bool TStallInOutItemForm::StallIsSetUp() {
  const Tqo_Man* own = OwnMan();
  return own && (own->EffectMarks & Tqo_Man::kStallSign) != 0;
}

void TStallInOutItemForm::ShowModal() {
  Refresh();
  SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TStallInOutItemForm::ModalAgain() {
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

// --- Rows ---------------------------------------------------------------------------------

std::string TStallInOutItemForm::RowText(const std::string& name, int32_t count) const {
  using namespace stall_in_out;
  if (name.size() <= kShortName) return name + " X " + std::to_string(count);
  return CutText(name, edition_.RowNameCut) + edition_.RowCutTail + std::to_string(count);
}

int32_t TStallInOutItemForm::RowOf(uint16_t itemId, uint16_t extra) const {
  if (itemId == 0) return -1;
  for (int32_t row = 0; row < rowCount_; ++row) {
    const TStallEntry& r = rows_[static_cast<size_t>(row)];
    if (r.StallItemId == itemId && r.StallExtra == extra) return row;
  }
  return -1;
}

int32_t TStallInOutItemForm::ListedCount(uint16_t itemId, uint16_t extra) const {
  const int32_t row = RowOf(itemId, extra);
  return row < 0 ? 0 : rows_[static_cast<size_t>(row)].StallAmount;
}

const TStallEntry& TStallInOutItemForm::RowRecord(int32_t row) const {
  static const TStallEntry kNone{};
  return row >= 0 && row < rowCount_ ? rows_[static_cast<size_t>(row)] : kNone;
}

int32_t TStallInOutItemForm::BagTabOf(uint16_t itemId) const {
  const int32_t bag = Tqo_Role::BagOfItem(itemId);
  return Grid && bag >= 1 && bag <= Grid->TabCount() ? bag : 1;
}

void TStallInOutItemForm::Refresh() {
  HoveredRow = -1;
  PriceCaption.clear();
  PriceText.clear();
  if (List) List->Clear();
  rows_.fill(TStallEntry{});
  rowCount_ = 0;
  if (!Role) return;
  for (const TStallEntry& place : Role->StallItems)
    if (place.StallItemId != 0) UpdateRow(place, true);
}

void TStallInOutItemForm::UpdateRow(const TStallEntry& place, bool giveBack) {
  if (!List || place.StallItemId == 0) return;
  const std::string text = RowText(ItemNameOf(place.StallItemId), place.StallAmount);
  int32_t row = RowOf(place.StallItemId, place.StallExtra);
  if (row < 0) {
    // A place without a row and nothing in it changes nothing; the rows
    // never outnumber the places.
    if (place.StallAmount == 0 || rowCount_ >= kPlaces) return;
    row = static_cast<int32_t>(List->AddItem(text));
    if (row != rowCount_) {  // the list and the records went apart: rebuild from the row count
      List->DeleteItem(row);
      return;
    }
    rows_[static_cast<size_t>(rowCount_++)] = place;
  } else {
    TStallEntry& record = rows_[static_cast<size_t>(row)];
    if (giveBack && Grid && place.StallAmount < record.StallAmount) {
      // Each unit back in the tab of its bag (the grid's own kind lookup is
      // not fed the role's bags).
      const int32_t tab = BagTabOf(record.StallItemId);
      for (int32_t n = record.StallAmount - place.StallAmount; n > 0; --n)
        Grid->AddCell(tab, record.StallItemId, record.StallExtra, record.Carried, 0);
    }
    if (place.StallAmount == 0) {
      List->DeleteItem(row);
      std::move(rows_.begin() + row + 1, rows_.begin() + rowCount_, rows_.begin() + row);
      rows_[static_cast<size_t>(--rowCount_)] = TStallEntry{};
      if (HoveredRow >= rowCount_) HoveredRow = -1;
      return;
    }
    record = place;
    List->SetItem(row, text);
  }
  List->SetItemColor(row, IsStallPlacePriced(rows_[static_cast<size_t>(row)]) ? kPricedColour : List->TextColor);
}

void TStallInOutItemForm::UpdateSlot(uint16_t itemId, uint16_t extra) {
  const int32_t row = RowOf(itemId, extra);
  const TPendingPrice* price = FindPendingPrice(edition_.Edition, itemId, extra);
  if (row < 0 || !price || !List) return;
  TStallEntry& record = rows_[static_cast<size_t>(row)];
  record.TermA = price->PriceItemId;
  record.TermB = price->PriceItemCount;
  record.TermC = price->Money;
  List->SetItemColor(row, IsStallPlacePriced(record) ? kPricedColour : List->TextColor);
}

// --- Putting in and taking back -----------------------------------------------------------

bool TStallInOutItemForm::MayChangeGoods() const {
  using namespace stall_in_out;
  if (edition_.Term && ControlForm && ControlForm->StallTermExpired) return false;
  if (StallIsSetUp()) {
    Notice(kSetUpBusy);
    return false;
  }
  if (edition_.Term && (!ControlForm || ControlForm->StallTermSeconds <= 0)) {
    Notice(kTermOver);
    return false;
  }
  return true;
}

bool TStallInOutItemForm::MayPutIn(const TDru_GridCell& cell) const {
  using namespace stall_in_out;
  if (!Role || !cell.Occupied || cell.ItemId == 0) return false;
  if (!MayChangeGoods()) return false;
  if (RowOf(cell.ItemId, cell.Extra) < 0 && Role->StallItemCount() >= kPlaces) {
    Notice("随身摊内的物品种类已达上限");
    return false;
  }
  if (cell.ItemId == kWaistBag && Role->HasBoxItem()) {
    Notice("请先卸下霹雳腰包上的东西");
    return false;
  }
  const bool classPasses = cell.ItemId == kAlwaysStallable ||
                           (cell.ItemId != kStallItem && StallableClass(ItemRecord(cell.ItemId).TransferClass()));
  if (!classPasses || SpecialItemClass(cell.ItemId) == 1) {
    Notice("随身摊不能摆这种东西");
    return false;
  }
  return true;
}

void TStallInOutItemForm::SendPutIn(uint16_t itemId, uint16_t extra, uint8_t key, uint16_t count) {
  SendStallRequest(edition_.Edition, TStallRequest::PutIn,
                   TRequestWriter{}.UInt16(itemId).UInt16(extra).UInt8(key).UInt16(count));
}

void TStallInOutItemForm::SendTakeBack(uint16_t itemId, uint16_t extra, uint16_t count) {
  SendStallRequest(edition_.Edition, TStallRequest::TakeBack, TRequestWriter{}.UInt16(itemId).UInt16(extra).UInt16(count));
}

void TStallInOutItemForm::PutOne(const TDru_GridCell& cell, int32_t cellIndex, int32_t tab) {
  if (!MayPutIn(cell)) return;
  if (cell.Key != stall_in_out::FullCondition(cell.ItemId)) return Notice("已使用过或已受损的物品不能放入随身摊");
  if (ListedCount(cell.ItemId, cell.Extra) >= kMostInRow) return Notice("再也放不下这样物品");
  // The cell's fields are copied first: taking the cell off may change it.
  const TDru_GridCell item = cell;
  SendPutIn(item.ItemId, item.Extra, item.Key, 1);
  if (Grid) Grid->RemoveCell(item.ItemId, item.Extra, cellIndex, tab + 1, item.Key);
}

void TStallInOutItemForm::AskPutCount(const TDru_GridCell& cell, int32_t, int32_t) {
  if (!MayPutIn(cell)) return;
  const uint8_t full = stall_in_out::FullCondition(cell.ItemId);
  int32_t n = Role->SlotCountOfItemKey(cell.ItemId, static_cast<int16_t>(cell.Extra), full);
  if (n <= 0) return Notice("无完整的物品可放入随身摊");
  const int32_t listed = ListedCount(cell.ItemId, cell.Extra);
  if (listed >= kMostInRow) return Notice("再也放不下这样物品");
  n = std::min(n, kMostInRow - listed);
  PromptItemId = cell.ItemId;
  PromptExtra = cell.Extra;
  PromptKey = full;
  PromptMost = static_cast<uint16_t>(n);
  if (!TextInputForm) return;
  TextInputForm->AskNumber("请输入要放入「" + ItemNameOf(cell.ItemId) + "」的数量(1.." + std::to_string(n) + ")", n,
                           [this](bool ok, int32_t number) { PutCountEntered(ok, number); }, this);
}

void TStallInOutItemForm::PutCountEntered(bool ok, int32_t number) {
  if (ok && number >= 1 && number <= PromptMost && PromptItemId != 0) {
    SendPutIn(PromptItemId, PromptExtra, PromptKey, static_cast<uint16_t>(number));
    if (Grid)
      for (int32_t n = 0; n < number; ++n) Grid->RemoveCell(PromptItemId, PromptExtra, -1, BagTabOf(PromptItemId), PromptKey);
  }
  ModalAgain();
}

void TStallInOutItemForm::TakeOne(int32_t row) {
  if (row < 0 || row >= rowCount_ || !Role) return;
  if (!MayChangeGoods()) return;
  const TStallEntry* place = Role->StallPlace(Role->StallItemIndex(rows_[static_cast<size_t>(row)].StallItemId,
                                                                   rows_[static_cast<size_t>(row)].StallExtra));
  if (place) SendTakeBack(place->StallItemId, place->StallExtra, 1);
}

void TStallInOutItemForm::AskTakeCount(int32_t row) {
  if (row < 0 || row >= rowCount_) return;
  if (!MayChangeGoods()) return;
  const TStallEntry& record = rows_[static_cast<size_t>(row)];
  if (record.StallAmount == 0) return;
  PromptItemId = record.StallItemId;
  PromptExtra = record.StallExtra;
  PromptKey = record.Carried;
  PromptMost = record.StallAmount;
  if (!TextInputForm) return;
  TextInputForm->AskNumber(std::string("请输入要从随身摊收回") + edition_.TakeNameOpen + ItemNameOf(PromptItemId) +
                               edition_.TakeNameClose + "的数量(1.." + std::to_string(PromptMost) + ")",
                           PromptMost, [this](bool ok, int32_t number) { TakeBackEntered(ok, number); }, this);
}

void TStallInOutItemForm::TakeBackEntered(bool ok, int32_t number) {
  if (ok && number >= 1 && number <= PromptMost && PromptItemId != 0)
    SendTakeBack(PromptItemId, PromptExtra, static_cast<uint16_t>(number));
  ModalAgain();
}

// --- Hover ---------------------------------------------------------------------------------

void TStallInOutItemForm::RowHover(int32_t row) {
  if (row == HoveredRow) return;
  HoveredRow = row;
  PriceCaption.clear();
  PriceText.clear();
  if (row < 0) {
    if (MenuHandler) MenuHandler->SetPopup(nullptr);
    return;
  }
  const TSetItemPriceForm* prices = TSetItemPriceForm::Instance(edition_.Edition);
  const TSetHawkString* hawking = TSetHawkString::Instance(edition_.Edition);
  if ((prices && prices->Visible) || (hawking && hawking->Visible)) return;
  if (row >= rowCount_) return;
  const TStallEntry& record = rows_[static_cast<size_t>(row)];
  if (ItemInfoForm && List) {
    const int32_t mouseY = MenuHandler ? MenuHandler->MouseY : List->ScreenPos().Y;
    ItemInfoForm->ShowItemInfo(record.StallItemId, record.StallExtra, 0, mouseY,
                               List->ScreenPos().X - stall_in_out::kTooltipLeftOfList, record.Carried);
  }
  PriceText = StallPriceText(record);
  if (!PriceText.empty()) PriceCaption = "单价=";
}

// --- Labels --------------------------------------------------------------------------------

int32_t TStallInOutItemForm::ActionAt(int32_t x, int32_t y) const {
  using stall_in_out::Inside;
  const bool takeDownOnly = StallIsSetUp() || (edition_.Term && ControlForm && ControlForm->StallTermExpired);
  if (takeDownOnly) return Inside(Labels[kTakeDownLabel].Box, x, y) ? kTakeDownLabel : -1;
  for (int32_t i = 0; i < kTakeDownLabel; ++i)
    if (Inside(Labels[static_cast<size_t>(i)].Box, x, y)) return i;
  if (edition_.Term && Inside(WithdrawBox, x, y)) return kWithdrawAction;
  return -1;
}

void TStallInOutItemForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t action = ActionAt(x - Left, y - Top);
  if (action >= 0) LabelAction(action);
}

void TStallInOutItemForm::LabelAction(int32_t number) {
  using namespace stall_in_out;
  if (edition_.Term && number != kTakeDownLabel && number != kWithdrawAction &&
      (!ControlForm || ControlForm->StallTermSeconds <= 0))
    return Notice(kTermOver);
  switch (number) {
    case 0:
      if (StallIsSetUp()) return Notice(kSetUpBusy);
      if (!Role || Role->StallItemCount() == 0) return Notice("目前随身摊内无任何物品");
      if (TSetItemPriceForm* prices = TSetItemPriceForm::OpenInstance(edition_.Edition)) prices->ShowFor(this);
      return;
    case 1:
      if (StallIsSetUp()) return Notice(kSetUpBusy);
      if (TSetHawkString* hawking = TSetHawkString::OpenInstance(edition_.Edition)) hawking->ShowFor(this);
      return;
    case kSetUpLabel:
      return SetUp();
    case kTakeDownLabel:
      return TakeDown();
    case kWithdrawAction:
      if (edition_.Term) Trov_InputEditForm_Money::OpenInstance();
      return;
    default:
      return;
  }
}

std::string TStallInOutItemForm::SetUpRefusal() const {
  using namespace stall_in_out;
  if (Role && (Role->CoachId != 0 || Role->BoatId != 0)) return kNotHere;
  if (StallIsSetUp()) return "摊位已经摆好了";
  if (!Role || Role->StallSpecialCount() == 0) return "目前随身摊内无任何可供贩卖的物品";
  return FreeSpotRefusal();
}

std::string TStallInOutItemForm::FreeSpotRefusal() const {
  using namespace stall_in_out;
  const Tqo_Man* own = OwnMan();
  if (!own) return kTooSmall;
  const int32_t x = own->X(), y = own->Y();
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  if (mode == 0) {
    // Tile maps: the 16-pixel walk cells of a 280 x 140 band below the
    // character; no map counts as blocked.
    if (!Zil_Draw) return kTooSmall;
    for (int32_t row = y / kTileCell; row <= (y + kTileBandDown) / kTileCell; ++row)
      for (int32_t column = (x - kTileBandHalf) / kTileCell; column <= (x + kTileBandHalf) / kTileCell; ++column)
        if (Zil_Draw->IsCellBlocked(column, row) || (qo_Mans && qo_Mans->ItemNpcAt(column, row))) return kTooSmall;
  } else if (mode == 1) {
    if (edition_.RefuseMap2465 && SceneCtrl && SceneCtrl->MapNumber == kRefusedSceneMap) return kNotHere;
    if (!SceneHandle) return kTooSmall;
    for (int32_t row = y / kSceneCell; row <= (y + edition_.SceneDown) / kSceneCell; ++row)
      for (int32_t column = (x - edition_.SceneLeft) / kSceneCell; column <= (x + edition_.SceneRight) / kSceneCell;
           ++column)
        if (SceneHandle->IsBlocked(row, column)) return kTooSmall;
  } else {
    return kNotHere;
  }
  if (Dru_ItemNpcManager && Dru_ItemNpcManager->SpotBlocked(x, y, kStallObjectKind)) return kTooSmall;
  return std::string();
}

void TStallInOutItemForm::SetUp() {
  const std::string refusal = SetUpRefusal();
  if (!refusal.empty()) return Notice(refusal);
  if (edition_.SetUpByStyleChoice) {
    // The second edition sets up through the carpet and style choice, which
    // sends the request.
    OpenStallStyleChoice();
    return Close();
  }
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
  SendStallRequest(edition_.Edition, TStallRequest::SetUp, TRequestWriter{});
  Close();
}

void TStallInOutItemForm::TakeDown() {
  const bool expired = edition_.Term && ControlForm && ControlForm->StallTermExpired;
  if (!StallIsSetUp() && !expired) return Notice("还没摆摊子");
  if (edition_.Term && ControlForm) ControlForm->StallTermExpired = 0;
  SendStallRequest(edition_.Edition, TStallRequest::TakeDown, TRequestWriter{});
  Close();
}

// --- Drawing -------------------------------------------------------------------------------

void TStallInOutItemForm::Draw(const TPaintContext& ctx) {
  using namespace stall_in_out;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + 105, Top + 30, 1, ctx.Target, "身上", kLineHeight, kWrap, 0, kTitleColour, 0);
  ChineseText->DrawTextLarge(Left + 325, Top + 30, 1, ctx.Target, "随身摊", kLineHeight, kWrap, 0, kTitleColour, 0);
  DrawSmall(ctx, Left + 270, Top + 60, "红字-已设定价格可以贩卖", kHintColour);
  DrawSmall(ctx, Left + 325, Top + 340, "目前已存放" + std::to_string(rowCount_) + "种物品", kCountColour);
  DrawSmall(ctx, Left + 280, Top + 290, PriceCaption, kPriceColour);
  DrawSmall(ctx, Left + 280, Top + 310, PriceText, kPriceColour);
  const int32_t mx = ctx.MouseX - Left, my = ctx.MouseY - Top;
  const auto label = [&](const TBounds& box, const std::string& text) {
    if (Inside(box, mx, my)) DrawSmall(ctx, Left + box.Left, Top + box.Top, text, kHoverText, kHoverBack);
    else DrawSmall(ctx, Left + box.Left, Top + box.Top, text, kLabelColour);
  };
  const bool takeDownOnly = StallIsSetUp() || (edition_.Term && ControlForm && ControlForm->StallTermExpired);
  if (takeDownOnly) {
    label(Labels[kTakeDownLabel].Box, Labels[kTakeDownLabel].Text);
  } else if (edition_.Term) {
    for (int32_t i = 0; i < kTakeDownLabel; ++i) label(Labels[static_cast<size_t>(i)].Box, Labels[static_cast<size_t>(i)].Text);
    label(WithdrawBox, kWithdrawCaption);
  } else {
    for (const TLabel& l : Labels) label(l.Box, l.Text);
  }
  if (edition_.Term)
    DrawSmall(ctx, Left + 130, Top + 350, "摊位内金额:" + std::to_string(ControlForm ? ControlForm->StallCash : 0),
              kCashColour);
}

void TStallInOutItemForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

// --- Hooks ---------------------------------------------------------------------------------

namespace stall_in_out {

TStallInOutItemForm* WindowOf(TStallEdition edition) {
  if (edition == TStallEdition::Second) return F_StallInOutItemForm;
  return StallInOutItemForm;
}

}  // namespace stall_in_out

void InstallStallWindowHooks() {
  using stall_in_out::WindowOf;
  StallWindowHooks.Shown.Set([](TStallEdition edition) {
    const TStallInOutItemForm* window = WindowOf(edition);
    return window && window->Visible;
  });
  StallWindowHooks.UpdateRow.Set([](TStallEdition edition, int32_t place, bool giveBack) {
    TStallInOutItemForm* window = WindowOf(edition);
    const TStallEntry* entry = Role ? Role->StallPlace(place) : nullptr;
    if (window && entry) window->UpdateRow(*entry, giveBack);
  });
  StageLifetime().Record("stall window hooks", nullptr, [](void*) {
    StallWindowHooks.Shown.Clear();
    StallWindowHooks.UpdateRow.Clear();
  });
}
