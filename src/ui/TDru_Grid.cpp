#include "ui/TDru_Grid.h"

#include <algorithm>
#include <cstdio>

#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Input.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace {

TDru_GridData& Data() {
  static TDru_GridData data;
  return data;
}

int32_t SpecialClass(uint16_t itemId) {
  return Data().SpecialItemClass ? Data().SpecialItemClass(itemId) : 0;
}

constexpr int32_t kBagRows = 4;
constexpr int32_t kBagColumns = 5;
constexpr uint8_t kBagGridKind = 1;
constexpr int32_t kOwnBarWidth = 18;

}  // namespace

void SetGridData(TDru_GridData data) { Data() = std::move(data); }

TDru_Grid::TDru_Grid(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  Transparent = true;
  Tabs.resize(1);
}

void TDru_Grid::SetPicture(const std::string& name) { PictureId = UiPicture(name); }

// --- Layouts -------------------------------------------------------------------------------

void TDru_Grid::MakeTabButtons(int32_t count) {
  for (Tqo_TabButton* b : TabButtons) delete b;
  TabButtons.clear();
  if (count <= 1) return;
  const char* suffix = IsSimplifiedChinese(false) ? "s" : "";
  for (int32_t i = 0; i < count; ++i) {
    auto* tab = new Tqo_TabButton(this);
    tab->SetBounds(i * kTabWidth, 0, kTabWidth, kTabHeight);
    char name[16];
    std::snprintf(name, sizeof name, "tab%03d%s", static_cast<int>(i + 1), suffix);
    tab->PictureId = UiPicture(name);
    tab->Tag = i;
    tab->Selected = i == CurrentTab;
    tab->OnClick = [this, tab](Tqo_GrBasic*) { SelectTab(tab->Tag); };
    TabButtons.push_back(tab);
  }
}

void TDru_Grid::MakeOwnScrollBar() {
  delete ScrollBar;
  ScrollBar = new TDru_ScrollBar(this);
  ScrollBar->SetBounds(Columns * kCellPitch + 2, CellTop(), kOwnBarWidth, Rows * kCellPitch);
  ScrollBar->SetPageSize(Rows);
  UpdateScrollBar();
}

void TDru_Grid::Setup(int32_t rows, int32_t columns, uint8_t gridKind, int32_t tabCount) {
  const bool bags = rows == 0 && columns == 0 && gridKind == 0 && tabCount == 0;
  Rows = bags ? kBagRows : std::max(0, rows);
  Columns = bags ? kBagColumns : std::max(0, columns);
  GridKind = bags ? kBagGridKind : gridKind;
  CurrentTab = 0;
  Tabs.assign(static_cast<size_t>(bags ? kBagTabs : std::max(1, tabCount)), {});
  MakeTabButtons(TabCount());
  if (bags) {
    MakeOwnScrollBar();
    FillOwnBags();
  } else {
    UpdateScrollBar();
  }
}

void TDru_Grid::FillBags(const std::function<std::vector<TGridBagItem>(int32_t bag)>& bag,
                         const std::function<bool(int32_t bag, const TGridBagItem& item)>& takes) {
  for (int32_t b = 1; b <= TabCount(); ++b) {
    std::vector<TDru_GridCell>& cells = Tabs[static_cast<size_t>(b - 1)];
    cells.clear();
    if (!bag || b > kBagTabs) continue;
    for (const TGridBagItem& item : bag(b)) {
      if (!takes(b, item)) continue;
      TDru_GridCell cell;
      cell.ItemId = item.ItemId;
      cell.Extra = item.Extra;
      cell.Key = item.Key;
      cell.State = item.State;
      cell.Occupied = item.ItemId != 0;
      cell.GridKind = GridKind;
      cells.push_back(cell);
    }
  }
  UpdateScrollBar();
}

void TDru_Grid::FillOwnBags() {
  FillBags(Data().OwnBag, [](int32_t, const TGridBagItem&) { return true; });
}

void TDru_Grid::SetupChildBags() {
  Setup(kBagRows, kBagColumns, kBagGridKind, kBagTabs);
  MakeOwnScrollBar();
  FillBags(Data().ChildBag, [](int32_t, const TGridBagItem&) { return true; });
}

bool TDru_Grid::LoadInlayItems(int32_t kind) {
  if (kind < 1 || kind > 4) return false;
  Setup(kBagRows, kBagColumns, kBagGridKind, kBagTabs);
  MakeOwnScrollBar();
  FillBags(Data().OwnBag, [kind](int32_t bag, const TGridBagItem& item) {
    const uint16_t id = item.ItemId;
    if (id == 0) return false;
    const int32_t itemClass = SpecialClass(id);
    switch (kind) {
      case 1: return bag <= 2 ? itemClass == 1 : bag == 4 && id >= 61901 && id <= 61921;
      case 2: return bag <= 2 ? itemClass == 2 : bag == 3 && (id == 37297 || id == 37298 || id == 37305);
      case 3:
        if (bag <= 2) return Data().QueryItemFlag && Data().QueryItemFlag(id);
        return bag == 4 && itemClass == 4;
      default: return bag == 4 && (itemClass == 4 || itemClass == 5);
    }
  });
  return true;
}

void TDru_Grid::AttachScrollBar(const TBounds& bar, const TBounds& up, const TBounds& down, const TBounds& thumb,
                                int32_t pageRows, int32_t thumbTravel) {
  delete ScrollBar;
  ScrollBar = new TDru_ScrollBar(this);
  ScrollBar->SetBounds(bar.Left, bar.Top, bar.Width, bar.Height);
  // The parts are given relative to the grid, the bar places them
  // relative to itself.
  ScrollBar->SetUpButtonBounds(up.Left - bar.Left, up.Top - bar.Top, up.Width, up.Height);
  ScrollBar->SetDownButtonBounds(down.Left - bar.Left, down.Top - bar.Top, down.Width, down.Height);
  ScrollBar->SetThumbBounds(thumb.Left - bar.Left, thumb.Top - bar.Top, thumb.Width, thumb.Height);
  ScrollBar->SetThumbTravel(thumbTravel);
  ScrollBar->SetPageSize(pageRows);
  UpdateScrollBar();
}

void TDru_Grid::UpdateScrollBar() {
  if (!ScrollBar || Columns <= 0) return;
  const std::vector<TDru_GridCell>* cells = Tab(CurrentTab + 1);
  const size_t n = cells ? cells->size() : 0;
  ScrollBar->SetCount(static_cast<int32_t>((n + static_cast<size_t>(Columns) - 1) / static_cast<size_t>(Columns)));
}

// --- Cells -----------------------------------------------------------------------------------

std::vector<TDru_GridCell>* TDru_Grid::Tab(int32_t tab) {
  if (tab < 1 || tab > TabCount()) return nullptr;
  return &Tabs[static_cast<size_t>(tab - 1)];
}

int32_t TDru_Grid::TabOfKind(uint16_t itemId) const {
  const int32_t kind = Data().ItemBagKind ? Data().ItemBagKind(itemId) : 0;
  return kind >= 1 && kind <= TabCount() ? kind : 1;
}

int32_t TDru_Grid::AddCell(int32_t tab, uint16_t itemId, uint16_t extra, uint8_t key, uint8_t state) {
  std::vector<TDru_GridCell>* cells = Tab(tab);
  if (!cells) return -1;
  auto free = std::find_if(cells->begin(), cells->end(), [](const TDru_GridCell& c) { return !c.Occupied; });
  if (free == cells->end()) free = cells->insert(cells->end(), TDru_GridCell{});
  *free = TDru_GridCell{itemId, extra, key, state, 1, 1, GridKind};
  const int32_t index = static_cast<int32_t>(free - cells->begin());
  UpdateScrollBar();
  return index;
}

int32_t TDru_Grid::AddItem(int32_t tab, uint16_t itemId, uint16_t extra, uint8_t key) {
  std::vector<TDru_GridCell>* cells = Tab(tab);
  if (!cells) return -1;
  for (size_t i = 0; i < cells->size(); ++i)
    if ((*cells)[i].Holds(itemId, extra, key)) return static_cast<int32_t>(i);
  return AddCell(tab, itemId, extra, key, 0);
}

int32_t TDru_Grid::AddItemByKind(uint16_t itemId, uint16_t extra, uint8_t key, uint8_t state) {
  return AddCell(TabOfKind(itemId), itemId, extra, key, state);
}

bool TDru_Grid::RemoveCell(uint16_t itemId, uint16_t extra, int32_t cell, int32_t tab, uint8_t key) {
  std::vector<TDru_GridCell>* cells = Tab(tab);
  if (!cells) return false;
  if (cell >= 0) {
    if (static_cast<size_t>(cell) >= cells->size() || !(*cells)[static_cast<size_t>(cell)].Holds(itemId, extra, key))
      return false;
    (*cells)[static_cast<size_t>(cell)] = TDru_GridCell{};
    return true;
  }
  for (TDru_GridCell& c : *cells)
    if (c.Holds(itemId, extra, key)) {
      c = TDru_GridCell{};
      return true;
    }
  return false;
}

int32_t TDru_Grid::RemoveItemByKind(uint16_t itemId, uint16_t extra, int32_t count, uint8_t key) {
  std::vector<TDru_GridCell>* cells = Tab(TabOfKind(itemId));
  int32_t removed = 0;
  if (!cells) return 0;
  for (TDru_GridCell& c : *cells) {
    if (removed >= count) break;
    if (!c.Holds(itemId, extra, key)) continue;
    c = TDru_GridCell{};
    ++removed;
  }
  return removed;
}

void TDru_Grid::MoveAllTo(int32_t tab, TDru_Grid* other) {
  if (!other || other == this) return;
  for (int32_t t = 1; t <= TabCount(); ++t) {
    if (tab != 0 && t != tab) continue;
    for (TDru_GridCell& c : Tabs[static_cast<size_t>(t - 1)]) {
      if (!c.Occupied) continue;
      other->AddItemByKind(c.ItemId, c.Extra, c.Key, c.State);
      c = TDru_GridCell{};
    }
  }
  UpdateScrollBar();
}

void TDru_Grid::Sort() {
  for (std::vector<TDru_GridCell>& cells : Tabs)
    std::stable_sort(cells.begin(), cells.end(), [](const TDru_GridCell& a, const TDru_GridCell& b) {
      if (a.Occupied != b.Occupied) return a.Occupied > b.Occupied;
      if (a.ItemId != b.ItemId) return a.ItemId < b.ItemId;
      if (a.Extra != b.Extra) return a.Extra < b.Extra;
      return a.Key < b.Key;
    });
}

void TDru_Grid::ResetTab(int32_t tab, int32_t cells) {
  std::vector<TDru_GridCell>* t = Tab(tab);
  if (!t) return;
  t->assign(static_cast<size_t>(std::max(0, cells)), TDru_GridCell{});
  UpdateScrollBar();
}

void TDru_Grid::SelectTab(int32_t index) {
  if (index < 0 || index >= TabCount()) return;
  CurrentTab = index;
  for (Tqo_TabButton* b : TabButtons) b->SetSelected(b->Tag == index);
  if (ScrollBar) ScrollBar->ResetPosition();
  UpdateScrollBar();
}

const TDru_GridCell* TDru_Grid::CurrentCell(int32_t index) {
  const std::vector<TDru_GridCell>* cells = Tab(CurrentTab + 1);
  if (!cells || index < 0 || static_cast<size_t>(index) >= cells->size()) return nullptr;
  return &(*cells)[static_cast<size_t>(index)];
}

int32_t TDru_Grid::FirstRow() const { return ScrollBar ? ScrollBar->Position : 0; }

int32_t TDru_Grid::CellAt(int32_t x, int32_t y) {
  if (Columns <= 0 || Rows <= 0) return -1;
  const TPoint at = ScreenPos();
  const int64_t dx = static_cast<int64_t>(x) - at.X;
  const int64_t dy = static_cast<int64_t>(y) - at.Y - CellTop();
  if (dx < 0 || dy < 0) return -1;
  const int64_t column = dx / kCellPitch, row = dy / kCellPitch;
  if (column >= Columns || row >= Rows) return -1;
  return static_cast<int32_t>((FirstRow() + row) * Columns + column);
}

// --- Dragging --------------------------------------------------------------------------------

bool TDru_Grid::Dragging() const { return dragCell_ >= 0 && MenuHandler && MenuHandler->DragSource == this; }

bool TDru_Grid::DropFrom(TDru_Grid* source, int32_t sourceTab, int32_t sourceCell, int32_t x, int32_t y) {
  if (!source || source == this || source->GridKind == GridKind || Locked) return false;
  const std::vector<TDru_GridCell>* from = source->Tab(sourceTab + 1);
  if (!from || sourceCell < 0 || static_cast<size_t>(sourceCell) >= from->size() ||
      !(*from)[static_cast<size_t>(sourceCell)].Occupied)
    return false;
  const TDru_GridCell item = (*from)[static_cast<size_t>(sourceCell)];
  const int32_t tab = CurrentTab + 1;
  const std::vector<TDru_GridCell>* cells = Tab(tab);
  if (!cells) return false;
  // Dropped beside the cells (or on a place without a cell): the first
  // empty cell, else a new one.
  int32_t target = CellAt(x, y);
  if (target < 0 || static_cast<size_t>(target) >= cells->size()) {
    auto free = std::find_if(cells->begin(), cells->end(), [](const TDru_GridCell& c) { return !c.Occupied; });
    target = static_cast<int32_t>(free - cells->begin());
  }
  const bool swap = static_cast<size_t>(target) < cells->size() && (*cells)[static_cast<size_t>(target)].Occupied;
  if (swap && NoSwap) return false;
  if (OnAccept && !OnAccept(item.ItemId, tab)) return false;
  if (OnDrop && !OnDrop(item, source->Caption, target, swap)) return false;
  if (swap && OnDisplaced && !OnDisplaced((*cells)[static_cast<size_t>(target)], source->Caption, target, swap))
    return false;
  // The callbacks may have changed either grid: look again.
  std::vector<TDru_GridCell>* fromNow = source->Tab(sourceTab + 1);
  std::vector<TDru_GridCell>* cellsNow = Tab(tab);
  if (!fromNow || !cellsNow || static_cast<size_t>(sourceCell) >= fromNow->size()) return false;
  TDru_GridCell& origin = (*fromNow)[static_cast<size_t>(sourceCell)];
  if (!origin.Holds(item.ItemId, item.Extra, item.Key)) return false;
  if (static_cast<size_t>(target) > cellsNow->size()) target = static_cast<int32_t>(cellsNow->size());
  TDru_GridCell moved = item;
  moved.Shown = 1;
  if (moved.GridKind == 0) moved.GridKind = source->GridKind;
  if (static_cast<size_t>(target) == cellsNow->size()) {
    origin = TDru_GridCell{};
    cellsNow->push_back(moved);
  } else {
    TDru_GridCell& place = (*cellsNow)[static_cast<size_t>(target)];
    origin = place.Occupied ? place : TDru_GridCell{};
    place = moved;
  }
  UpdateScrollBar();
  source->UpdateScrollBar();
  return true;
}

void TDru_Grid::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft || Locked || NoPickUp) return;
  const int32_t cell = CellAt(x, y);
  const TDru_GridCell* picked = CurrentCell(cell);
  if (!picked || !picked->Occupied) return;
  dragTab_ = CurrentTab;
  dragCell_ = cell;
  if (MenuHandler) MenuHandler->SetDragSource(this);
}

void TDru_Grid::MouseUp(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const bool dropped = MenuHandler && MenuHandler->ReleasingSource == this && dragCell_ >= 0;
  const int32_t tab = dragTab_, cell = dragCell_;
  dragTab_ = dragCell_ = -1;
  if (dropped) {
    Tqo_GrBasic* target = MenuHandler->DropTarget;
    if (target != this) {
      if (auto* grid = dynamic_cast<TDru_Grid*>(target)) grid->DropFrom(this, tab, cell, x, y);
      return;
    }
  }
  const int32_t at = CellAt(x, y);
  const TDru_GridCell* released = CurrentCell(at);
  if (!released || !released->Occupied) return;
  const TDru_GridCell clicked = *released;
  if (const TGridCellEvent onCellClick = OnCellClick) onCellClick(clicked, at);
}

void TDru_Grid::RightMouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t at = CellAt(x, y);
  const TDru_GridCell* cell = CurrentCell(at);
  if (!cell) return;
  const TDru_GridCell clicked = *cell;
  if (const TGridCellEvent onRightClick = OnRightClick) onRightClick(clicked, at);
}

void TDru_Grid::Draw(const TPaintContext& ctx) {
  if (dragCell_ >= 0 && !Dragging()) dragTab_ = dragCell_ = -1;  // the cursor ended the drag
  const TPoint at = ScreenPos();
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, at.X, at.Y, 1);
  const std::vector<TDru_GridCell>* cells = Tab(CurrentTab + 1);
  if (!cells) return;
  if (Dragging() && dragTab_ == CurrentTab && static_cast<size_t>(dragCell_) < cells->size())
    MenuHandler->DragItemNumber = (*cells)[static_cast<size_t>(dragCell_)].ItemId;
  if (!ItemPictureDB) return;
  const int64_t first = static_cast<int64_t>(FirstRow()) * Columns;
  for (int32_t row = 0; row < Rows; ++row)
    for (int32_t column = 0; column < Columns; ++column) {
      const int64_t index = first + static_cast<int64_t>(row) * Columns + column;
      if (index >= static_cast<int64_t>(cells->size())) return;
      const TDru_GridCell& c = (*cells)[static_cast<size_t>(index)];
      if (!c.Occupied || !c.Shown) continue;
      if (Dragging() && dragTab_ == CurrentTab && index == dragCell_) continue;
      ItemPictureDB->DrawIcon(at.X + column * kCellPitch, at.Y + CellTop() + row * kCellPitch, 1, c.Extra, c.ItemId);
    }
}
