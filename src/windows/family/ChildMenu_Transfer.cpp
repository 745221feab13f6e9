// Pages 5 and 6 of the child management window: the player puts own items
// on the child (5) or takes the child's items back (6). The giving side's
// bags fill the left grid once, the player picks pieces into the selection
// and confirms; the bags change only when the server answers (191/69, 70).
#include <algorithm>

#include "core/Lifetime.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/WidgetRoutines.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace child_menu_transfer {

using W = TDru_ChildMenu;

constexpr uint16_t kYellow = 0xFFE0;
constexpr int32_t kLineHeight = 20, kTextWidth = 200;
constexpr uint16_t kBigBag = 58413, kSmallBag = 58415;
constexpr uint8_t kCarriedKey = 200;
constexpr int32_t kCarriedTab = 3;  // the tab of the carried bag items
constexpr int32_t kSelectionGridKind = 2;
constexpr int32_t kPlayerPieceLimit = 300;
constexpr int32_t kPlayerQuantityLimit = 500;
constexpr int32_t kGridX = 77, kSelectionX = 330, kGridY = 121, kGridW = 202, kGridH = 185;

int32_t WeightOf(uint16_t itemId) {
  const TItemRecord* record = FindItemRecord(itemId);
  return record ? record->Weight() : 0;
}

bool ChildCarries(uint16_t bagItem) {
  return Dru_ChildManager && Dru_ChildManager->ItemCount(bagItem, kCarriedKey) > 0;
}

// The left grid's tab for an item of this kind (the item kinds' bags 1..4).
int32_t TabOfItem(uint16_t itemId) {
  const int32_t bag = Tqo_Role::BagOfItem(itemId);
  return bag >= 1 && bag <= W::kTabs ? bag : 1;
}

bool IsSpecialMap(uint16_t map) { return map == 1744 || map == 1755 || (map >= 1706 && map <= 1721); }
bool IsSceneBoundItem(uint16_t itemId) { return itemId >= 58404 && itemId <= 58406; }

uint16_t CurrentMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

void FillPlayerBags(TDru_Grid& grid) {
  for (int32_t b = 1; b <= W::kTabs && Role; ++b) {
    grid.ResetTab(b, 0);
    const Tqo_Role::TBag& bag = Role->Bags[static_cast<size_t>(b)];
    const int32_t length = std::clamp(bag.Length, 0, static_cast<int32_t>(bag.Slots.size()));
    for (int32_t i = 0; i < length; ++i) {
      const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
      if (s.ItemId != 0) grid.AddCell(b, s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, s.State & 0x7F);
    }
  }
}

void FillChildBags(TDru_Grid& grid) {
  for (int32_t b = 1; b <= W::kTabs && Dru_ChildManager; ++b) {
    grid.ResetTab(b, 0);
    for (const TChildBagEntry& e : Dru_ChildManager->Bags[static_cast<size_t>(b)])
      if (e.ItemId != 0) grid.AddCell(b, e.ItemId, e.Extra, e.Key, e.Mark);
  }
}

void SetEditorLength(int32_t bytes) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(bytes);
}

std::string QuantityPrompt(bool putting, const std::string& name, int32_t maximum) {
  const std::string head = putting ? "请输入要存放於小孩身上「" : "请输入要取出「";
  return head + name + "」" + "物品的数量" + "(1.." + std::to_string(maximum) + ")";
}

}  // namespace child_menu_transfer

void TDru_ChildMenu::BuildTransferPage() {
  using namespace child_menu_transfer;
  SourceGrid = new TDru_Grid(this);
  SourceGrid->SetBounds(kGridX, kGridY, kGridW, kGridH);
  if (Kind == kPutPage) {
    SourceGrid->Setup(0, 0, 0, 0);
    FillPlayerBags(*SourceGrid);
  } else {
    SourceGrid->SetupChildBags();
    FillChildBags(*SourceGrid);
  }
  SourceGrid->OnRightClick = [this](const TDru_GridCell& c, int32_t cell) {
    if (c.Occupied) OnSourceItemClick(c.ItemId, c.Extra, cell, c.Key);
  };

  SelectionGrid = new TDru_Grid(this);
  SelectionGrid->SetBounds(kSelectionX, kGridY, kGridW, kGridH);
  SelectionGrid->Setup(4, 5, kSelectionGridKind, 1);
  // Parts relative to the grid: the bar at (538,121), 27 x 168, up button
  // at (543,125), down at (543,265), thumb at (539,148).
  SelectionGrid->AttachScrollBar({538 - kSelectionX, 0, 27, 168}, {543 - kSelectionX, 4, 17, 17},
                                 {543 - kSelectionX, 144, 17, 17}, {539 - kSelectionX, 27, 25, 17}, 4, 117);
  SelectionGrid->OnRightClick = [this](const TDru_GridCell& c, int32_t cell) {
    if (c.Occupied) OnTargetItemClick(c.ItemId, c.Extra, cell, c.Key);
  };
  // A drag into the selection checks only whether the child may store it;
  // dragging back is always accepted.
  SelectionGrid->OnAccept = [](uint16_t itemId, int32_t) {
    if (!IsNotStorable(itemId)) return true;
    Notice("此物品不可存放");
    return false;
  };

  // A piece dropped on a filled selection cell takes a free one rather than
  // pushing the cell's piece into the left grid, and a piece dragged back
  // goes to the left tab of its kind: each tab keeps its own items.
  SelectionGrid->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool swap) {
    if (!swap) return true;
    MoveToSelection({item.ItemId, item.Extra, item.Key, SourceGrid->CurrentTab + 1, -1}, 1);
    return false;
  };
  SourceGrid->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool) {
    MoveBack({item.ItemId, item.Extra, item.Key, 1, -1}, 1);
    return false;
  };

  const auto button = [this](const char* picture, int32_t x, auto action) {
    auto* b = new Tqo_Button(this);
    b->SetBounds(x, 332, 74, 32);
    b->PictureId = UiPicture(picture);
    b->OnClick = [this, action](Tqo_GrBasic*) { (this->*action)(); };
    return b;
  };
  ConfirmButton = button("pad020", 170, &W::ConfirmTransfer);
  CancelTransferButton = button("pad021", 377, &W::CancelTransfer);
}

void TDru_ChildMenu::AddTransferTexts(std::vector<TDrawnText>& texts) const {
  using namespace child_menu_transfer;
  const bool putting = Kind == kPutPage;
  const auto at = [&](int32_t x, int32_t y, const char* text) {
    texts.push_back(TDrawnText{Left + x, Top + y, text, kYellow, 0, kLineHeight, kTextWidth});
  };
  at(265, 43, putting ? "放置物品" : "取出物品");
  at(123, 75, putting ? "本身物品" : "小孩物品");
  at(407, 75, putting ? "小孩" : "本身");
}

// --- Counting -----------------------------------------------------------------------

int32_t TDru_ChildMenu::CountSelected(uint16_t itemId, uint8_t key) const {
  if (!SelectionGrid) return 0;
  int32_t n = 0;
  for (const auto& tab : SelectionGrid->Tabs)
    for (const TDru_GridCell& c : tab) n += c.Occupied && c.ItemId == itemId && c.Key == key;
  return n;
}

int32_t TDru_ChildMenu::CountInBags(uint16_t itemId, uint8_t key) const {
  if (!SourceGrid) return 0;
  int32_t n = 0;
  for (const auto& tab : SourceGrid->Tabs)
    for (const TDru_GridCell& c : tab) n += c.Occupied && c.ItemId == itemId && c.Key == key;
  return n;
}

int32_t TDru_ChildMenu::CountInSource(uint16_t itemId) const {
  if (!SourceGrid || SourceGrid->TabCount() < child_menu_transfer::kCarriedTab) return 0;
  int32_t n = 0;
  for (const TDru_GridCell& c : SourceGrid->Tabs[child_menu_transfer::kCarriedTab - 1])
    n += c.Occupied && c.ItemId == itemId;
  return n;
}

int32_t TDru_ChildMenu::SourceWeight() const {
  if (!SourceGrid) return 0;
  int32_t weight = 0;
  for (const auto& tab : SourceGrid->Tabs)
    for (const TDru_GridCell& c : tab)
      if (c.Occupied) weight += child_menu_transfer::WeightOf(c.ItemId);
  return weight;
}

bool TDru_ChildMenu::IsOverweight(int32_t weight) const {
  int32_t selected = 0;
  if (SelectionGrid)
    for (const auto& tab : SelectionGrid->Tabs)
      for (const TDru_GridCell& c : tab)
        if (c.Occupied) selected += child_menu_transfer::WeightOf(c.ItemId);
  using namespace child_menu_transfer;
  const int32_t limit = ChildCarries(kBigBag) ? 350 : ChildCarries(kSmallBag) ? 250 : 50;
  return static_cast<int64_t>(selected) + ReceivingLoad + weight > limit;
}

// --- Moving -------------------------------------------------------------------------

// All or nothing: the pieces are counted first, so a refusal changes no grid.
bool TDru_ChildMenu::MoveToSelection(const TPendingMove& move, int32_t count) {
  using namespace child_menu_transfer;
  if (!SourceGrid || !SelectionGrid || count <= 0) return false;
  std::vector<TDru_GridCell>* cells = SourceGrid->Tab(move.Tab);
  if (!cells) return false;
  const int32_t held = static_cast<int32_t>(std::count_if(
      cells->begin(), cells->end(), [&](const TDru_GridCell& c) { return c.Holds(move.ItemId, move.Extra, move.Key); }));
  if (held < count) return false;
  bool first = true;
  for (int32_t i = 0; i < count; ++i) {
    // The clicked cell goes first, the others from any cell of the tab.
    const int32_t cell = first ? move.Cell : -1;
    first = false;
    if (!SourceGrid->RemoveCell(move.ItemId, move.Extra, cell, move.Tab, move.Key))
      SourceGrid->RemoveCell(move.ItemId, move.Extra, -1, move.Tab, move.Key);
    SelectionGrid->AddCell(1, move.ItemId, move.Extra, move.Key, 0);
  }
  return true;
}

bool TDru_ChildMenu::MoveBack(const TPendingMove& move, int32_t count) {
  using namespace child_menu_transfer;
  if (!SourceGrid || !SelectionGrid || count <= 0) return false;
  std::vector<TDru_GridCell>* cells = SelectionGrid->Tab(1);
  if (!cells) return false;
  const int32_t held = static_cast<int32_t>(std::count_if(
      cells->begin(), cells->end(), [&](const TDru_GridCell& c) { return c.Holds(move.ItemId, move.Extra, move.Key); }));
  if (held < count) return false;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t cell = i == 0 ? move.Cell : -1;
    if (!SelectionGrid->RemoveCell(move.ItemId, move.Extra, cell, 1, move.Key))
      SelectionGrid->RemoveCell(move.ItemId, move.Extra, -1, 1, move.Key);
    SourceGrid->AddCell(TabOfItem(move.ItemId), move.ItemId, move.Extra, move.Key, 0);
  }
  return true;
}

void TDru_ChildMenu::AskTransferQuantity(const std::string& prompt, bool source) {
  if (!TextInputForm) return;
  child_menu_transfer::SetEditorLength(kQuantityEditorBytes);
  TextInputForm->AskNumber(
      prompt, 0,
      [this, source](bool ok, int32_t number) {
        if (source) OnSourceQuantity(ok, number);
        else OnTargetQuantity(ok, number);
      },
      this);
}

// --- Right-clicks -------------------------------------------------------------------

void TDru_ChildMenu::OnSourceItemClick(uint16_t itemId, uint16_t extra, int32_t cell, uint8_t key) {
  using namespace child_menu_transfer;
  if ((Kind != kPutPage && Kind != kTakePage) || !SourceGrid || Closed) return;
  const TPendingMove move{itemId, extra, key, SourceGrid->CurrentTab + 1, cell};
  if (Kind == kPutPage) {
    if (IsItemActivated(itemId, extra, key)) return;
    Available = Role ? Role->FreeSlotCountWithKey(itemId, key) : 0;
    if (Available == 1) {
      if (IsNotStorable(itemId)) Notice("此物品不可存放");
      else if (IsOverweight(WeightOf(itemId))) Notice("负重不足");
      else if (SlotCapacity() < ReceivingCount + 1) Notice("空间不足");
      else MoveToSelection(move, 1);
      return;
    }
    Available -= CountSelected(itemId, key);
    Pending = move;
    if (ChildCarries(kBigBag))
      Notice("小孩剩余负重:" + std::to_string(300 - (Dru_ChildManager ? Dru_ChildManager->CurrentLoad() : 0)), 2);
    else if (ChildCarries(kSmallBag))
      Notice("小孩剩余负重:" + std::to_string(200 - (Dru_ChildManager ? Dru_ChildManager->CurrentLoad() : 0)), 2);
    AskTransferQuantity(QuantityPrompt(true, ItemNameOf(itemId), Available), true);
    return;
  }
  if (IsSpecialMap(CurrentMap()) && IsSceneBoundItem(itemId)) {
    Notice("特殊场景,不能取出此物品");
    return;
  }
  Available = CountInBags(itemId, key);
  if (Available > 0 && (itemId == kBigBag || itemId == kSmallBag)) Available = 1;
  if (Available != 1) {
    Pending = move;
    AskTransferQuantity(QuantityPrompt(false, ItemNameOf(itemId), Available), true);
    return;
  }
  const int32_t weight = SourceWeight();
  bool refused = false;
  if (itemId == kBigBag && CountInSource(kBigBag) < 2)
    refused = CountInSource(kSmallBag) > 0 ? weight > 150 : weight > 50;
  else if (itemId == kSmallBag && CountInSource(kSmallBag) < 2)
    refused = weight > 50 && CountInSource(kBigBag) == 0;
  if (refused) Notice("取出后负重将不足,请先取出其它物品");
  else if (!Role || static_cast<int32_t>(Role->MaxLoad()) < Role->Load + WeightOf(itemId))
    Notice("负重不足");
  else if (Role->AllBagsItemCount() + 1 > kPlayerPieceLimit) Notice("空间不足");
  else MoveToSelection(move, 1);
}

void TDru_ChildMenu::OnSourceQuantity(bool ok, int32_t number) {
  using namespace child_menu_transfer;
  SetEditorLength(Tqo_TextInputForm::kEditorBytes);
  PiecesMoved = false;
  if (number <= 0 || number > Available) {
    Notice("请输入正确数量");
    return;
  }
  if (!ok) return;
  const uint16_t id = Pending.ItemId;
  if (Kind == kPutPage) {
    if (IsNotStorable(id)) return Notice("此物品不可存放");
    if (IsOverweight(number * WeightOf(id))) return Notice("负重不足");
    if (SlotCapacity() < number + ReceivingCount) return Notice("空间不足");
  } else if (Kind == kTakePage) {
    if (ReceivingCount + 1 > kPlayerQuantityLimit) return Notice("空间不足");
  } else {
    return;
  }
  PiecesMoved = MoveToSelection(Pending, number);
}

void TDru_ChildMenu::OnTargetItemClick(uint16_t itemId, uint16_t extra, int32_t cell, uint8_t key) {
  using namespace child_menu_transfer;
  if ((Kind != kPutPage && Kind != kTakePage) || !SelectionGrid || Closed) return;
  if (IsNotStorable(itemId)) {
    Notice("此物品不可存放");
    return;
  }
  const TPendingMove move{itemId, extra, key, 1, cell};
  const int32_t m = CountSelected(itemId, key);
  if (m <= 1) {
    MoveBack(move, 1);
    return;
  }
  Pending = move;
  Available = m;
  // The prompt names the way back, the opposite of the page's direction.
  AskTransferQuantity(QuantityPrompt(Kind == kTakePage, ItemNameOf(itemId), m), false);
}

void TDru_ChildMenu::OnTargetQuantity(bool ok, int32_t number) {
  child_menu_transfer::SetEditorLength(Tqo_TextInputForm::kEditorBytes);
  PiecesMoved = false;
  if (number <= 0 || number > Available) {
    Notice("请输入正确数量");
    return;
  }
  if (ok) PiecesMoved = MoveBack(Pending, number);
}

// --- Buttons ------------------------------------------------------------------------

void TDru_ChildMenu::ConfirmTransfer() {
  if ((Kind != kPutPage && Kind != kTakePage) || Closed) return;
  TRequestWriter w;
  int32_t records = 0;
  if (SelectionGrid)
    for (const auto& tab : SelectionGrid->Tabs)
      for (const TDru_GridCell& c : tab) {
        if (!c.Occupied) continue;
        w.UInt16(c.ItemId);
        w.UInt16(c.Extra);
        w.UInt8(c.Key);
        ++records;
      }
  if (records > 0 && MsgSender) MsgSender->SendFamilyA4(Kind == kPutPage ? kPutItemsSub : kTakeItemsSub, w.Bytes());
  Close();
}

void TDru_ChildMenu::CancelTransfer() {
  if (!SelectionGrid || !SourceGrid) return;
  for (const auto& tab : SelectionGrid->Tabs)
    for (const TDru_GridCell& c : tab)
      if (c.Occupied) SourceGrid->AddCell(child_menu_transfer::TabOfItem(c.ItemId), c.ItemId, c.Extra, c.Key, 0);
  SelectionGrid->ResetTab(1, 0);
}
