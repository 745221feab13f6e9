// The TDru widget set: the list scroll bar, the pop-up list, the item grid,
// the memo, the amount editor and the hint label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessHost.h"
#include "ui/TDru_Editor.h"
#include "ui/TDru_Grid.h"
#include "ui/TDru_Label.h"
#include "ui/TDru_Memo.h"
#include "ui/TDru_PopForm.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"

namespace {

using namespace platform;

using DruWidgets = ui_test::WindowFixture;

TEST_F(DruWidgets, ScrollBarRangesAndRepeatTimes) {
  auto* bar = new TDru_ScrollBar(&window);
  bar->SetBounds(300, 0, 25, 100);  // 5 rows of 20 pixels
  ASSERT_EQ(bar->PageSize, 5);
  struct Case {
    int32_t count;
    int32_t visible, maxPosition;
    uint32_t repeatMs;
  } cases[] = {{0, 0, 0, 200},  {3, 3, 0, 200},   {5, 5, 0, 200},   {10, 5, 5, 200},  {11, 5, 6, 150},
               {20, 5, 15, 150}, {21, 5, 16, 100}, {30, 5, 25, 100}, {31, 5, 26, 60}, {500, 5, 495, 60},
               {-4, 0, 0, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    bar->SetCount(c.count);
    EXPECT_EQ(bar->VisibleRows, c.visible);
    EXPECT_EQ(bar->MaxPosition(), c.maxPosition);
    EXPECT_EQ(bar->RepeatMs, c.repeatMs);
    bar->SetPosition(1000);
    EXPECT_EQ(bar->Position, c.maxPosition);
    bar->SetPosition(-1);
    EXPECT_EQ(bar->Position, 0);
  }
  // A count that shrinks under the position moves it, and tells.
  std::vector<int32_t> changes;
  bar->OnChange = [&](int32_t p) { changes.push_back(p); };
  bar->SetCount(30);
  bar->SetPosition(20);
  bar->SetCount(12);
  bar->SetCount(12);
  bar->ResetPosition();
  EXPECT_EQ(changes, (std::vector<int32_t>{20, 7, 0}));
}

TEST_F(DruWidgets, AHeldArrowRepeatsAtTheCountsRate) {
  auto* bar = new TDru_ScrollBar(&window);
  bar->SetBounds(300, 0, 25, 100);
  bar->SetCount(25);  // repeat every 100 ms, 20 positions
  const int32_t x = 410, downY = 100 + 90;
  MoveTo(x, downY);
  MenuHandler->MouseDown(0, 0, x, downY);
  EXPECT_EQ(bar->Position, 1);
  Wait(99);
  Frame();
  EXPECT_EQ(bar->Position, 1);
  Wait(1);
  Frame();
  EXPECT_EQ(bar->Position, 2);
  for (int i = 0; i < 5; ++i) {
    Wait(100);
    MoveTo(600, 550);  // held anywhere
  }
  EXPECT_EQ(bar->Position, 7);
  MenuHandler->MouseUp(0, 0, 600, 550);
  Wait(500);
  Frame();
  EXPECT_EQ(bar->Position, 7);
  // The up arrow steps back; the thumb sits where the position says.
  Click(x, 105);
  EXPECT_EQ(bar->Position, 6);
  EXPECT_EQ(bar->Thumb->Top, 20 + 40 * 6 / 20);
}

TEST_F(DruWidgets, DraggingTheBarsThumbPicksTheNearestRow) {
  auto* bar = new TDru_ScrollBar(&window);
  bar->SetBounds(300, 0, 25, 100);  // thumb 20..60
  bar->SetCount(15);                // 10 positions, 4 pixels each
  MoveTo(410, 125);
  MenuHandler->MouseDown(0, 0, 410, 125);
  MenuHandler->MouseMove(0, 410, 143);  // thumb top 38: 4.5 rows -> 5 (nearest, ties up)
  EXPECT_EQ(bar->Position, 5);
  EXPECT_EQ(bar->Thumb->Top, 38);
  MenuHandler->MouseUp(0, 0, 410, 143);
  EXPECT_EQ(bar->Thumb->Top, 40);  // snapped to the row
}

class PopList : public TDru_PopForm {
 public:
  using TDru_PopForm::TDru_PopForm;
};

TEST_F(DruWidgets, PopFormPageSizeForHeights) {
  struct Case {
    int32_t height, pageSize;
  } cases[] = {{0, 0},   {20, 0},  {59, 1},  {60, 1},  {100, 3}, {109, 3}, {110, 4},
               {120, 4}, {130, 4}, {150, 6}, {151, 6}, {199, 8}, {200, 8}, {300, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    PopList pop;
    pop.SetBounds(90, 50, 140, c.height);
    pop.Init();
    EXPECT_EQ(pop.PageSize, c.pageSize);
    pop.SetItemCount(5);
    EXPECT_EQ(pop.VisibleRows, std::min(5, c.pageSize));
    EXPECT_EQ(pop.TopIndex, 0);
  }
}

TEST_F(DruWidgets, PopFormPagingAndThumb) {
  PopList pop;
  pop.SetBounds(90, 50, 140, 199);  // page 8, thumb 20..168
  pop.Init();
  pop.Init();  // a second Init makes no second set of parts
  EXPECT_EQ(pop.Children.size(), 4u);
  pop.SetItemCount(20);  // top 0..12
  pop.ShowAt(0, 0);
  MenuHandler->ProcessDeferred();
  EXPECT_TRUE(pop.IsOpen());
  EXPECT_EQ(pop.Left, 90);
  Click(90 + 140 - 10, 50 + 5);  // up at the top: nothing
  EXPECT_EQ(pop.TopIndex, 0);
  EXPECT_TRUE(pop.IsOpen());  // a press on its parts keeps it open
  for (int i = 0; i < 15; ++i) {
    Wait(300);  // past the button's 250 ms
    Click(90 + 140 - 10, 50 + 199 - 10);
  }
  EXPECT_EQ(pop.TopIndex, 12);
  EXPECT_EQ(pop.Thumb->Top, 168);
  // Dragging the thumb to its middle: 12 x 74 div 148 = 6.
  MoveTo(90 + 140 - 10, 50 + 170);
  MenuHandler->MouseDown(0, 0, 90 + 130, 50 + 170);
  MenuHandler->MouseMove(0, 90 + 130, 50 + 170 - 74);
  EXPECT_EQ(pop.TopIndex, 6);
  MenuHandler->MouseUp(0, 0, 90 + 130, 50 + 96);
  EXPECT_EQ(pop.Thumb->Top, 20 + 148 * 6 / 12);
  pop.ShowAt(300, 200);
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(pop.Left, 300);
  EXPECT_EQ(pop.Top, 200);
  MenuHandler->SetPopup(nullptr);
}

// Two grids side by side: the bag grid (kind 1) and a one-cell slot (kind 0).
class GridDrop : public DruWidgets {
 protected:
  GridDrop() {
    TDru_GridData data;
    data.OwnBag = [](int32_t bag) {
      std::vector<TGridBagItem> slots(3);
      if (bag == 1) slots[0] = {101, 7, 1, 0};
      if (bag == 1) slots[2] = {102, 8, 2, 0};
      if (bag == 4) slots[1] = {401, 0, 0, 3};
      return slots;
    };
    data.ItemBagKind = [](uint16_t id) { return id / 100; };
    SetGridData(data);
    bags = new TDru_Grid(&window);
    bags->SetBounds(0, 0, 202, 185);
    bags->SetCaption("bags");
    bags->Setup(0, 0, 0, 0);
    slot = new TDru_Grid(&window);
    slot->SetBounds(300, 0, 40, 40);
    slot->Setup(1, 1, 0, 1);
    slot->ResetTab(1, 1);
  }
  ~GridDrop() override { SetGridData({}); }
  // Drags from (x0, y0) to (x1, y1), painting frames on the way.
  void Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    MoveTo(x0, y0);
    MenuHandler->MouseDown(0, 0, x0, y0);
    MoveTo(x1, y1);
    MenuHandler->MouseUp(0, 0, x1, y1);
  }
  const TDru_GridCell& Bag(int32_t cell) { return (*bags->Tab(1))[static_cast<size_t>(cell)]; }
  const TDru_GridCell& Slot() { return (*slot->Tab(1))[0]; }
  TDru_Grid* bags;
  TDru_Grid* slot;
};

TEST_F(GridDrop, TheBagLayoutCopiesTheBags) {
  EXPECT_EQ(bags->TabCount(), 4);
  EXPECT_EQ(bags->Rows, 4);
  EXPECT_EQ(bags->Columns, 5);
  EXPECT_EQ(bags->GridKind, 1);
  ASSERT_EQ(bags->Tab(1)->size(), 3u);
  EXPECT_EQ(Bag(0).ItemId, 101);
  EXPECT_FALSE(Bag(1).Occupied);
  EXPECT_EQ(Bag(2).Key, 2);
  EXPECT_EQ((*bags->Tab(4))[1].State, 3);
  EXPECT_EQ(bags->TabButtons.size(), 4u);
  // A tab button selects its tab.
  Click(100 + 3 * 50 + 5, 100 + 5);
  EXPECT_EQ(bags->CurrentTab, 3);
  EXPECT_TRUE(bags->TabButtons[3]->Selected);
  EXPECT_FALSE(bags->TabButtons[0]->Selected);
}

TEST_F(GridDrop, ARefusedDropLeavesTheItemInPlace) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"accept test says no", [&] { slot->OnAccept = [](uint16_t, int32_t) { return false; }; }},
      {"drop handler says no",
       [&] { slot->OnDrop = [](const TDru_GridCell&, const std::string&, int32_t, bool) { return false; }; }},
      {"locked target", [&] { slot->Locked = true; }},
      {"no-swap target with an item", [&] {
         slot->NoSwap = true;
         slot->AddCell(1, 555, 0, 0, 0);
       }},
      {"same grid kind", [&] { slot->GridKind = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slot->OnAccept = nullptr;
    slot->OnDrop = nullptr;
    slot->Locked = slot->NoSwap = false;
    slot->GridKind = 0;
    slot->ResetTab(1, 1);
    c.arrange();
    const TDru_GridCell before = Slot();
    Drag(110, 135, 410, 110);  // the first bag cell onto the slot
    EXPECT_EQ(Bag(0).ItemId, 101);
    EXPECT_TRUE(Bag(0).Occupied);
    EXPECT_EQ(Slot().ItemId, before.ItemId);
    EXPECT_EQ(MenuHandler->DragSource, nullptr);
  }
  // Released over the map or over a widget that is no grid: nothing moves.
  slot->ResetTab(1, 1);
  Drag(110, 135, 700, 550);
  Drag(110, 135, 450, 300);  // the window itself
  EXPECT_TRUE(Bag(0).Occupied);
  EXPECT_FALSE(Slot().Occupied);
}

TEST_F(GridDrop, AnAcceptedDropMovesOrSwaps) {
  std::vector<std::string> seen;
  slot->OnAccept = [&](uint16_t id, int32_t tab) {
    seen.push_back("accept " + std::to_string(id) + " tab " + std::to_string(tab));
    return true;
  };
  slot->OnDrop = [&](const TDru_GridCell& item, const std::string& from, int32_t cell, bool swap) {
    seen.push_back("drop " + std::to_string(item.ItemId) + " from " + from + " cell " + std::to_string(cell) +
                   (swap ? " swap" : ""));
    return true;
  };
  slot->OnDisplaced = [&](const TDru_GridCell& item, const std::string&, int32_t, bool) {
    seen.push_back("displaced " + std::to_string(item.ItemId));
    return true;
  };
  Drag(110, 135, 410, 110);
  EXPECT_EQ(Slot().ItemId, 101);
  EXPECT_EQ(Slot().GridKind, 1);  // where it came from
  EXPECT_FALSE(Bag(0).Occupied);
  Drag(190, 135, 410, 110);  // the third bag cell swaps with the slot's item
  EXPECT_EQ(Slot().ItemId, 102);
  EXPECT_EQ(Bag(2).ItemId, 101);
  EXPECT_EQ(seen, (std::vector<std::string>{"accept 101 tab 1", "drop 101 from bags cell 0", "accept 102 tab 1",
                                            "drop 102 from bags cell 0 swap", "displaced 101"}));
}

TEST_F(GridDrop, ClicksLockedAndNoPickUpGrids) {
  std::vector<int32_t> clicks, rights;
  bags->OnCellClick = [&](const TDru_GridCell& c, int32_t cell) { clicks.push_back(c.ItemId * 10 + cell); };
  bags->OnRightClick = [&](const TDru_GridCell& c, int32_t cell) { rights.push_back(c.Occupied * 10 + cell); };
  Click(110, 135);  // press and release on the same cell
  Click(150, 135);  // an empty cell: no click
  Click(150, 135, mbRight);
  EXPECT_EQ(clicks, (std::vector<int32_t>{1010}));
  EXPECT_EQ(rights, (std::vector<int32_t>{1}));
  bags->Locked = true;  // nothing can be dragged out
  Drag(110, 135, 410, 110);
  EXPECT_TRUE(Bag(0).Occupied);
  bags->Locked = false;
  bags->NoPickUp = true;  // the press picks nothing up; the release clicks
  MoveTo(110, 135);
  MenuHandler->MouseDown(0, 0, 110, 135);
  EXPECT_EQ(MenuHandler->DragSource, nullptr);
  MenuHandler->MouseUp(0, 0, 110, 135);
  EXPECT_EQ(clicks, (std::vector<int32_t>{1010, 1010}));
}

TEST_F(GridDrop, CellOperations) {
  TDru_Grid grid;
  grid.Setup(2, 3, 5, 2);
  EXPECT_EQ(grid.AddCell(1, 10, 1, 1, 0), 0);
  EXPECT_EQ(grid.AddCell(1, 11, 1, 1, 0), 1);
  EXPECT_EQ(grid.AddItem(1, 10, 1, 1), 0);  // an equal cell is kept
  EXPECT_EQ(grid.AddCell(3, 10, 1, 1, 0), -1);
  EXPECT_TRUE(grid.RemoveCell(10, 1, -1, 1, 1));
  EXPECT_EQ(grid.AddCell(1, 12, 0, 0, 0), 0);  // the first empty cell
  EXPECT_FALSE(grid.RemoveCell(11, 1, 0, 1, 1));  // cell 0 holds another item
  EXPECT_TRUE(grid.RemoveCell(11, 1, 1, 1, 1));
  EXPECT_EQ(grid.AddItemByKind(205, 0, 0, 0), 0);  // kind 2: the second tab
  EXPECT_EQ((*grid.Tab(2))[0].ItemId, 205);
  for (int i = 0; i < 3; ++i) grid.AddCell(1, 300, 0, 0, 0);
  grid.AddCell(1, 7, 0, 0, 0);
  EXPECT_EQ(grid.RemoveItemByKind(300, 0, 2, 0), 2);  // kind 3 is beyond the tabs: tab 1
  grid.Sort();
  std::vector<uint16_t> ids;
  for (const TDru_GridCell& c : *grid.Tab(1)) ids.push_back(c.Occupied ? c.ItemId : 0);
  EXPECT_EQ(ids, (std::vector<uint16_t>{7, 12, 300, 0, 0}));
  TDru_Grid other;
  other.Setup(1, 1, 0, 4);
  grid.MoveAllTo(0, &other);
  EXPECT_EQ((*other.Tab(3)).size(), 1u);
  EXPECT_EQ((*other.Tab(1)).size(), 2u);
  EXPECT_EQ((*other.Tab(2))[0].ItemId, 205);
  for (const auto& tab : grid.Tabs)
    for (const TDru_GridCell& c : tab) EXPECT_FALSE(c.Occupied);
}

TEST_F(GridDrop, InlayKindsPickTheirItems) {
  TDru_GridData data;
  data.OwnBag = [](int32_t bag) {
    switch (bag) {
      case 1: return std::vector<TGridBagItem>{{1001, 0, 0, 0}, {2001, 0, 0, 0}, {0, 0, 0, 0}};
      case 2: return std::vector<TGridBagItem>{{2002, 0, 0, 0}};
      case 3: return std::vector<TGridBagItem>{{37298, 0, 0, 0}, {37299, 0, 0, 0}};
      default: return std::vector<TGridBagItem>{{61901, 0, 0, 0}, {61922, 0, 0, 0}, {4004, 0, 0, 0}, {5005, 0, 0, 0}};
    }
  };
  data.SpecialItemClass = [](uint16_t id) { return id / 1000; };
  data.QueryItemFlag = [](uint16_t id) { return id == 2002; };
  SetGridData(data);
  auto ids = [&](int32_t tab) {
    std::vector<uint16_t> out;
    for (const TDru_GridCell& c : *bags->Tab(tab)) out.push_back(c.ItemId);
    return out;
  };
  using V = std::vector<uint16_t>;
  ASSERT_TRUE(bags->LoadInlayItems(1));
  EXPECT_EQ(ids(1), V{1001});
  EXPECT_EQ(ids(3), V{});
  EXPECT_EQ(ids(4), V{61901});
  ASSERT_TRUE(bags->LoadInlayItems(2));
  EXPECT_EQ(ids(1), V{2001});
  EXPECT_EQ(ids(2), V{2002});
  EXPECT_EQ(ids(3), V{37298});
  ASSERT_TRUE(bags->LoadInlayItems(3));
  EXPECT_EQ(ids(2), V{2002});
  EXPECT_EQ(ids(4), V{4004});
  ASSERT_TRUE(bags->LoadInlayItems(4));
  EXPECT_EQ(ids(4), (V{4004, 5005}));
  EXPECT_FALSE(bags->LoadInlayItems(5));
}

TEST_F(GridDrop, AnAttachedScrollBarPagesTheRows) {
  TDru_Grid grid(&window);
  grid.SetBounds(0, 200, 272, 168);
  grid.Setup(4, 5, 3, 1);
  grid.AttachScrollBar({0, 0, 27, 168}, {211, 5, 18, 20}, {211, 144, 18, 20}, {206, 28, 24, 20}, 4, 120);
  for (int i = 0; i < 32; ++i) grid.AddCell(1, static_cast<uint16_t>(i + 1), 0, 0, 0);
  ASSERT_NE(grid.ScrollBar, nullptr);
  EXPECT_EQ(grid.ScrollBar->Count, 7);
  EXPECT_EQ(grid.ScrollBar->MaxPosition(), 3);
  EXPECT_EQ(grid.ScrollBar->DownButton->Left, 211);
  EXPECT_EQ(grid.ScrollBar->Thumb->Top, 28);
  grid.ScrollBar->SetPosition(3);
  EXPECT_EQ(grid.ScrollBar->Thumb->Top, 28 + 120);
  EXPECT_EQ(grid.FirstRow(), 3);
  EXPECT_EQ(grid.CellAt(100 + 5, 300 + 5), 15);
  // The bar itself lies over the cells but never takes their presses.
  std::vector<int32_t> clicks;
  grid.OnCellClick = [&](const TDru_GridCell&, int32_t cell) { clicks.push_back(cell); };
  Click(105, 305);
  EXPECT_EQ(clicks, (std::vector<int32_t>{15}));
}

TEST_F(DruWidgets, TheMemoWrapsAtItsLineWidthWithoutSplittingCharacters) {
  auto* memo = new TDru_Memo(&window);
  memo->SetBounds(0, 0, 265, 102);
  memo->SetBytesPerLine(5);
  memo->SetMaxLength(10);
  MenuHandler->SetFocus(memo);
  EXPECT_TRUE(platform::headless().TextInputOn());
  for (const char* c : {"a", "b", "c", "中", "d", "e"}) MenuHandler->KeyPress(c);
  // "abc" + 中 is 5 bytes; "d" starts the second line.
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{"abc中", "de"}));
  uint16_t enter = VK_RETURN;
  MenuHandler->KeyDown(enter, 0);
  MenuHandler->KeyPress("f");
  MenuHandler->KeyPress("g");
  MenuHandler->KeyPress("h");  // 11 bytes with the break: refused
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{"abc中", "de", "fg"}));
  EXPECT_EQ(memo->GetText(), "abc中de\r\nfg");
  EXPECT_EQ(memo->CaretLine, 2);
  EXPECT_EQ(memo->CaretColumn, 2);
  uint16_t up = VK_UP;
  MenuHandler->KeyDown(up, 0);
  EXPECT_EQ(memo->CaretLine, 1);
  MenuHandler->KeyDown(up, 0);
  EXPECT_EQ(memo->CaretColumn, 2);
  uint16_t back = VK_BACK;
  MenuHandler->KeyDown(back, 0);
  EXPECT_EQ(memo->Lines[0], "ac中d");  // the lines wrap again
  memo->SetBytesPerLine(10);
  memo->SetText("ab中cd\nxyz");
  MenuHandler->KeyDown(up, 0);  // column 3 falls inside 中: before it
  EXPECT_EQ(memo->CaretLine, 0);
  EXPECT_EQ(memo->CaretColumn, 2);
  memo->SetBytesPerLine(5);
  memo->SetText("12345678\r\nx");
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{"12345", "678", "x"}));
  memo->Clear();
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{""}));
}

TEST_F(DruWidgets, TheAmountEditorKeepsItsNumber) {
  auto* amount = new TDru_Editor(&window);
  amount->SetBounds(0, 0, 60, 20);
  amount->SetMaxLength(7);
  MenuHandler->SetFocus(amount);
  MenuHandler->KeyPress("4");
  MenuHandler->KeyPress("x");
  MenuHandler->KeyPress("2");
  EXPECT_EQ(amount->Text, "42");
  EXPECT_EQ(amount->Amount, 42);
  uint16_t back = VK_BACK;
  MenuHandler->KeyDown(back, 0);
  MenuHandler->KeyDown(back, 0);
  EXPECT_EQ(amount->Amount, 0);
  amount->SetText("1234567");
  EXPECT_EQ(amount->Amount, 1234567);
  amount->SetText(" ");
  EXPECT_EQ(amount->Amount, 0);
}

TEST_F(DruWidgets, TheLabelsHintBoxShowsAfterTheMouseRests) {
  auto* label = new TDru_Label(&window);
  label->SetBounds(0, 0, 100, 15);
  label->SetHint("one\rtwo lines");
  label->SetHasHint(true);
  MoveTo(110, 105);
  Wait(401);
  Frame();
  // A box of 9 bytes x 8 + 6 by 2 lines x 16 + 6 below the label.
  EXPECT_EQ(Pixel(100, 117), 0xFFE0);
  EXPECT_EQ(Pixel(100 + 77, 117 + 37), 0xFFE0);
  EXPECT_NE(Pixel(100 + 78, 117), 0xFFE0);
  EXPECT_NE(Pixel(100, 117 + 38), 0xFFE0);
}

}  // namespace
