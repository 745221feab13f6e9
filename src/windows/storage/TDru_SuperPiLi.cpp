#include "windows/storage/TDru_SuperPiLi.h"

#include <algorithm>
#include <cstdio>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/OwnBagGridCopy.h"
#include "windows/dialogs/TDrawnText.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

TDru_SuperPiLi* Dru_SuperPiLi = nullptr;

namespace super_pili {

using S = TDru_SuperPiLi;

// The grids' kinds: a drop between grids of one kind is ignored.
constexpr uint8_t kBagContentsKind = 2, kSelectionKind = 3;
constexpr int32_t kRows = 4, kColumns = 5;
// The scroll bar at the right of a one-tab grid, relative to the grid.
constexpr int32_t kBarX = TDru_Grid::kCellPitch * kColumns, kBarWidth = 12, kArrow = 12;
constexpr int32_t kBarHeight = TDru_Grid::kCellPitch * kRows;
constexpr int32_t kLineHeight = 16, kWrapWidth = 300;
constexpr uint16_t kHeadingColour = 0xFFE0, kValueColour = 0xFFFF;
constexpr uint16_t kBeltBag = 40943;
constexpr uint16_t kFirstStorableSpecial = 58404, kLastStorableSpecial = 58406;
constexpr int32_t kMaxLoadValue = 65535;

const TChildDecl kChildren[] = {
    {.Bounds = {S::kLeftGridX, S::kGridY, S::kGridWidth + kBarWidth + 2, S::kGridHeight},
     .Slot = ChildSlot<&S::LeftGrid>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {S::kSelectionX, S::kGridY, S::kGridWidth + kBarWidth + 2, S::kGridHeight},
     .Slot = ChildSlot<&S::Selection>, .Create = NewChild<TDru_Grid>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"},
     .Bounds = {S::kConfirmX, S::kButtonY, S::kButtonWidth, S::kButtonHeight}, .Slot = ChildSlot<&S::ConfirmButton>,
     .Event = Call<&S::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"},
     .Bounds = {S::kCancelX, S::kButtonY, S::kButtonWidth, S::kButtonHeight}, .Slot = ChildSlot<&S::CancelButton>,
     .Event = Call<&S::Cancel>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {S::kCloseX, S::kCloseY, 16, 16},
     .Slot = ChildSlot<&S::CloseBox>, .Event = Call<&S::Close>},
    {.Kind = TChildKind::Button, .Picture = {"scr009"}, .Bounds = {S::kSortX, S::kSortY, S::kSortSize, S::kSortSize},
     .Caption = "s", .Slot = ChildSlot<&S::SortButton>, .Event = Call<&S::SortLeftGrid>},
};

// A one-tab grid of five columns and four rows with its scroll bar.
void SetUpListGrid(TDru_Grid& grid, uint8_t gridKind) {
  grid.Setup(kRows, kColumns, gridKind, 1);
  grid.AttachScrollBar({kBarX, 0, kBarWidth, kBarHeight}, {kBarX, 0, kBarWidth, kArrow},
                       {kBarX, kBarHeight - kArrow, kBarWidth, kArrow}, {kBarX, kArrow, kBarWidth, kArrow}, kRows,
                       kBarHeight - 3 * kArrow);
  if (TDru_ScrollBar* bar = grid.ScrollBar) {
    bar->SetUpPicture("scr001");
    bar->SetDownPicture("scr002");
    bar->SetThumbPicture("scr003");
  }
}

int32_t WeightOf(uint16_t itemId) {
  const TItemRecord* record = FindItemRecord(itemId);
  return record ? record->Weight() : 0;
}

std::string ContentEntry(uint16_t itemId, uint16_t extra, uint8_t key) {
  char text[24];
  std::snprintf(text, sizeof text, "%.5d%.5d%.3d", itemId, extra, key);
  return text;
}

void AppendRecord(std::string& out, const TDru_GridCell& c) {
  out.push_back(static_cast<char>(c.ItemId & 0xFF));
  out.push_back(static_cast<char>(c.ItemId >> 8));
  out.push_back(static_cast<char>(c.Extra & 0xFF));
  out.push_back(static_cast<char>(c.Extra >> 8));
  out.push_back(static_cast<char>(c.Key));
}

bool HasFilledCell(TDru_Grid* grid) {
  if (!grid) return false;
  for (int32_t t = 1; t <= grid->TabCount(); ++t)
    for (const TDru_GridCell& c : *grid->Tab(t))
      if (c.Occupied) return true;
  return false;
}

}  // namespace super_pili

TDru_SuperPiLi::TDru_SuperPiLi(uint8_t kind) : Kind(kind) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BackgroundPicture = UiPicture("cwugon3");
  BuildChildren(this, super_pili::kChildren);
  SetUpGrids();
}

TDru_SuperPiLi* TDru_SuperPiLi::Create(uint8_t kind) {
  if (Role) Role->Load = static_cast<uint16_t>(std::min<uint32_t>(Role->CurrentLoad(), super_pili::kMaxLoadValue));
  return CreateGlobalWindow(Dru_SuperPiLi, "Dru_SuperPiLi", true, kind);
}

void TDru_SuperPiLi::SetUpGrids() {
  using namespace super_pili;
  if (!LeftGrid || !Selection) return;
  LeftGrid->SetPicture("market03");
  Selection->SetPicture("market03");
  SetUpListGrid(*Selection, kSelectionKind);
  if (Kind == 2) {
    SetUpListGrid(*LeftGrid, kBagContentsKind);
    LeftGrid->OnRightClick = [this](const TDru_GridCell& c, int32_t i) { OnBagItemClick(c, i); };
    Selection->OnRightClick = [this](const TDru_GridCell& c, int32_t i) { OnTakeItemBack(c, i); };
    Selection->OnAccept = [this](uint16_t itemId, int32_t) { return OnTakeGridDrop(itemId); };
  } else {
    LeftGrid->Setup(0, 0, 0, 0);
    FillOwnBags();
    LeftGrid->OnRightClick = [this](const TDru_GridCell& c, int32_t i) { OnOwnItemClick(c, i); };
    LeftGrid->OnAccept = [](uint16_t, int32_t) { return true; };
    Selection->OnRightClick = [this](const TDru_GridCell& c, int32_t i) { OnStoreItemBack(c, i); };
    Selection->OnAccept = [this](uint16_t itemId, int32_t) { return OnStoreGridDrop(itemId); };
    // The second check of a drop: an activated piece stays where it was.
    Selection->OnDrop = [](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return !IsItemActivated(item.ItemId, item.Extra, item.Key);
    };
  }
  // A drop onto a filled cell is refused rather than pushing an item out.
  LeftGrid->NoSwap = true;
  Selection->NoSwap = true;
}

// The own bags 1..4, a cell per slot below the bag's length.
void TDru_SuperPiLi::FillOwnBags() {
  if (LeftGrid) CopyOwnBags(*LeftGrid);
}

void TDru_SuperPiLi::Open(const std::string& payload) {
  const TPayloadReader r(payload);
  Contents.clear();
  r.ForEachRecord(0, kRecordBytes, [this](const TPayloadReader& rec) {
    const uint16_t id = rec.Word(0), extra = rec.Word(2);
    const uint8_t key = rec.Byte(4);
    Contents.push_back(super_pili::ContentEntry(id, extra, key));
    if (Kind == 2 && LeftGrid) LeftGrid->AddCell(1, id, extra, key, 0);
  });
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

// Runs inside the window's own buttons' handlers: it leaves the manager at
// once and is freed after the handler.
void TDru_SuperPiLi::Close() {
  WithdrawWindow(this);
  Contents.clear();
  if (Dru_SuperPiLi == this) FreeGlobalLater(Dru_SuperPiLi);
}

bool TDru_SuperPiLi::IsSpecialItem(uint16_t itemId) {
  if (itemId >= super_pili::kFirstStorableSpecial && itemId <= super_pili::kLastStorableSpecial) return false;
  if (itemId == super_pili::kBeltBag) return true;
  const TItemRecord* record = FindItemRecord(itemId);
  const uint8_t transfer = record ? record->TransferClass() : 0;
  return transfer == 4 || transfer == 8 || transfer == 12;
}

int32_t TDru_SuperPiLi::SelectedWeight() const {
  int32_t weight = 0;
  if (!Selection) return 0;
  for (int32_t t = 1; t <= Selection->TabCount(); ++t)
    for (const TDru_GridCell& c : *Selection->Tab(t))
      if (c.Occupied) weight += super_pili::WeightOf(c.ItemId);
  return weight;
}

int32_t TDru_SuperPiLi::SelectedCount() const {
  int32_t n = 0;
  if (!Selection) return 0;
  for (int32_t t = 1; t <= Selection->TabCount(); ++t)
    for (const TDru_GridCell& c : *Selection->Tab(t))
      if (c.Occupied) ++n;
  return n;
}

int32_t TDru_SuperPiLi::FreePlaces() const {
  const int64_t used = static_cast<int64_t>(Contents.size()) + (Kind == 1 ? SelectedCount() : 0);
  return static_cast<int32_t>(std::max<int64_t>(0, kCapacity - used));
}

bool TDru_SuperPiLi::WithinLoad(uint16_t itemId) const {
  if (!Role) return false;
  const int64_t load = static_cast<int64_t>(Role->Load) + SelectedWeight() + super_pili::WeightOf(itemId);
  return Role->MaxLoad() >= load;
}

int32_t TDru_SuperPiLi::OwnTabOf(uint16_t itemId) {
  const int32_t bag = Tqo_Role::BagOfItem(itemId);
  return bag >= 1 && bag <= TDru_Grid::kBagTabs ? bag : 1;
}

void TDru_SuperPiLi::MoveCell(TDru_Grid& from, int32_t index, TDru_Grid& to, int32_t tab) {
  std::vector<TDru_GridCell>* cells = from.Tab(from.CurrentTab + 1);
  if (!cells || index < 0 || static_cast<size_t>(index) >= cells->size()) return;
  const TDru_GridCell c = (*cells)[static_cast<size_t>(index)];
  if (!c.Occupied) return;
  if (to.AddCell(tab, c.ItemId, c.Extra, c.Key, c.State) < 0) return;
  (*cells)[static_cast<size_t>(index)] = TDru_GridCell{};
}

// --- Kind 1: store ---------------------------------------------------------------------

void TDru_SuperPiLi::OnOwnItemClick(const TDru_GridCell& cell, int32_t index) {
  if (!cell.Occupied || !LeftGrid || !Selection) return;
  if (static_cast<int64_t>(Contents.size()) + SelectedCount() >= kCapacity) return Notice("数量过多");
  if (IsSpecialItem(cell.ItemId)) return Notice("此物品不可存放");
  if (IsItemActivated(cell.ItemId, cell.Extra, cell.Key)) return;
  MoveCell(*LeftGrid, index, *Selection, 1);
}

bool TDru_SuperPiLi::OnStoreGridDrop(uint16_t itemId) {
  if (static_cast<int64_t>(Contents.size()) + SelectedCount() >= kCapacity) {
    Notice("数量过多");
    return false;
  }
  if (IsSpecialItem(itemId)) {
    Notice("此物品不可存放");
    return false;
  }
  return true;
}

void TDru_SuperPiLi::OnStoreItemBack(const TDru_GridCell& cell, int32_t index) {
  if (!cell.Occupied || !LeftGrid || !Selection) return;
  MoveCell(*Selection, index, *LeftGrid, OwnTabOf(cell.ItemId));
}

// --- Kind 2: take out -----------------------------------------------------------------

void TDru_SuperPiLi::OnBagItemClick(const TDru_GridCell& cell, int32_t index) {
  if (!cell.Occupied || !LeftGrid || !Selection || !Role) return;
  if (!WithinLoad(cell.ItemId)) return Notice("身上负重已满");
  if (Role->ItemCount(false) + SelectedCount() >= kMaxCarriedItems) return Notice("空间不足");
  MoveCell(*LeftGrid, index, *Selection, 1);
}

bool TDru_SuperPiLi::OnTakeGridDrop(uint16_t itemId) {
  if (!Role) return false;
  if (!WithinLoad(itemId)) {
    Notice("负重不足");
    return false;
  }
  if (Role->ItemCount(true) + SelectedCount() + 1 > kMaxCarriedItems) {
    Notice("空间不足");
    return false;
  }
  return true;
}

void TDru_SuperPiLi::OnTakeItemBack(const TDru_GridCell& cell, int32_t index) {
  if (!cell.Occupied || !LeftGrid || !Selection) return;
  MoveCell(*Selection, index, *LeftGrid, 1);
}

// --- Buttons ---------------------------------------------------------------------------

void TDru_SuperPiLi::SortLeftGrid() {
  if (LeftGrid) LeftGrid->Sort();
}

void TDru_SuperPiLi::Confirm() {
  std::string records;
  if (Selection)
    for (int32_t t = 1; t <= Selection->TabCount(); ++t)
      for (const TDru_GridCell& c : *Selection->Tab(t))
        if (c.Occupied) super_pili::AppendRecord(records, c);
  if (!records.empty()) {
    if (MsgSender) MsgSender->SendFamily98(Kind == 2 ? kTakeSub : kStoreSub, records);
    if (Kind == 2 && Role) Role->StorageBagFlag = super_pili::HasFilledCell(LeftGrid) ? 1 : 0;
  }
  Close();
}

void TDru_SuperPiLi::Cancel() {
  if (!Selection || !LeftGrid) return;
  if (Kind == 2) {
    Selection->MoveAllTo(0, LeftGrid);
    return;
  }
  // Back to the bag tab of each item's kind.
  std::vector<TDru_GridCell>& cells = *Selection->Tab(1);
  for (TDru_GridCell& c : cells) {
    if (!c.Occupied) continue;
    LeftGrid->AddCell(OwnTabOf(c.ItemId), c.ItemId, c.Extra, c.Key, c.State);
    c = TDru_GridCell{};
  }
}

// --- Drawing ---------------------------------------------------------------------------

std::vector<TDrawnText> TDru_SuperPiLi::FrameTexts() const {
  using namespace super_pili;
  std::vector<TDrawnText> texts;
  auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour) {
    TDrawnText t;
    t.X = Left + x;
    t.Y = Top + y;
    t.Text = s;
    t.Colour = colour;
    t.LineHeight = kLineHeight;
    t.Width = kWrapWidth;
    texts.push_back(t);
  };
  if (Kind == 2) {
    text(kBagTitleX, kTitleY, "百纳袋", kHeadingColour);
    text(kTitleX, kTitleY, "取出物品", kHeadingColour);
  } else {
    text(kTitleX, kTitleY, "存放物品", kHeadingColour);
    text(kTitleX, kFreeY, "剩余空间：" + std::to_string(FreePlaces()), kValueColour);
  }
  return texts;
}

void TDru_SuperPiLi::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(BackgroundPicture, ctx.Target, Left, Top, 1);
  DrawTexts(ctx.Target, FrameTexts());
}

void TDru_SuperPiLi::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
