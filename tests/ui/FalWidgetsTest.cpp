// The mall's widget set: the row scroll bars (bounds of the maximum and the
// position, the arrows, the thumb's travel, the paging track), the scroll
// list box (selection and first-row bounds, presses, colour markup), the
// placed text list, the hint box and the tab button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "media/Tqo_PlainPic.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TFal_AddButton.h"
#include "ui/TFal_Scroll.h"
#include "ui/TFal_Scroll2.h"
#include "ui/TFal_ShowHint.h"
#include "ui/TFal_StrList.h"
#include "ui/TFal_TabButton.h"
#include "ui/TScrollListBox.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"

namespace fal_widgets_test {

using FalWidgets = ui_test::WindowFixture;

// The window lies at (100, 100); the parts are placed in its coordinates.
constexpr int32_t kWindowX = 100, kWindowY = 100;

TFal_Scroll* MakeScroll(Tqo_GrBasic* window) {
  auto* bar = new TFal_Scroll(window);
  bar->SetUpButton(470, 10, "up");
  bar->SetDownButton(470, 200, "down");
  bar->SetThumb(468, 30, 178, "thumb");
  return bar;
}

TEST_F(FalWidgets, ScrollMaximumAndPositionStayInBounds) {
  TFal_Scroll* bar = MakeScroll(&window);
  const struct Case {
    int32_t max, position;
    int32_t heldMax, heldPosition;
  } cases[] = {{0, 0, 0, 0},    {0, 5, 0, 0},     {-3, 2, 0, 0},     {4, -1, 4, 0},
               {4, 2, 4, 2},    {4, 4, 4, 4},     {4, 9, 4, 4},      {1000, 999, 1000, 999},
               {5, 2147483647, 5, 5}, {5, -2147483647 - 1, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.max << " " << c.position);
    bar->SetMax(c.max);
    bar->SetPosition(c.position);
    EXPECT_EQ(bar->Max, c.heldMax);
    EXPECT_EQ(bar->Position, c.heldPosition);
    const int32_t thumbTop = bar->Thumb->Position();
    EXPECT_GE(thumbTop, 30);
    EXPECT_LE(thumbTop, 178);
  }
  // Every new maximum tells (the owner redraws its rows); a maximum that
  // shrinks under the position pulls it in; a position that does not move
  // says nothing.
  std::vector<int32_t> changes;
  bar->OnChange = [&](int32_t p) { changes.push_back(p); };
  bar->SetMax(10);
  bar->SetPosition(8);
  bar->SetPosition(8);
  bar->SetMax(3);
  EXPECT_EQ(bar->Position, 3);
  EXPECT_EQ(changes, (std::vector<int32_t>{0, 8, 3}));
}

TEST_F(FalWidgets, ScrollArrowsStepAndStopAtTheEndsAndTheThumbTravelsTheWholeWay) {
  TFal_Scroll* bar = MakeScroll(&window);
  bar->SetMax(2);
  EXPECT_EQ(bar->Thumb->Position(), 30);
  Click(kWindowX + 475, kWindowY + 205);  // down
  EXPECT_EQ(bar->Position, 1);
  EXPECT_EQ(bar->Thumb->Position(), 30 + 148 / 2);
  Click(kWindowX + 475, kWindowY + 205);
  Click(kWindowX + 475, kWindowY + 205);
  EXPECT_EQ(bar->Position, 2) << "held at the maximum";
  EXPECT_EQ(bar->Thumb->Position(), 178);
  for (int i = 0; i < 4; ++i) Click(kWindowX + 475, kWindowY + 15);  // up
  EXPECT_EQ(bar->Position, 0);
  EXPECT_EQ(bar->Thumb->Position(), 30);
  // Without rows to scroll the arrows change nothing.
  bar->SetMax(0);
  int changes = 0;
  bar->OnChange = [&](int32_t) { ++changes; };
  Click(kWindowX + 475, kWindowY + 205);
  EXPECT_EQ(bar->Position, 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(FalWidgets, TheDraggedThumbPicksTheNearestRowAndSnapsThereAtTheRelease) {
  TFal_Scroll* bar = MakeScroll(&window);
  bar->SetMax(4);  // travel 30 .. 178: 37 pixels a row
  std::vector<int32_t> changes;
  bar->OnChange = [&](int32_t p) { changes.push_back(p); };
  const struct {
    int32_t dragBy;  // from the thumb's top at row 0
    int32_t row, snappedTop;
  } cases[] = {{0, 0, 30}, {18, 0, 30}, {19, 1, 67}, {74, 2, 104}, {148, 4, 178}, {400, 4, 178}, {-50, 0, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dragBy);
    bar->SetPosition(0);
    changes.clear();
    const int32_t x = kWindowX + 470, y = kWindowY + 35;
    MoveTo(x, y);
    MenuHandler->MouseDown(0, 0, x, y);
    MenuHandler->MouseMove(0, x, y + c.dragBy);
    Frame();
    EXPECT_EQ(bar->Position, c.row);
    MenuHandler->MouseUp(0, 0, x, y + c.dragBy);
    EXPECT_EQ(bar->Thumb->Position(), c.snappedTop);
    EXPECT_EQ(changes, c.row == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.row});
  }
}

TEST_F(FalWidgets, Scroll2RangeStaysInBounds) {
  auto* bar = new TFal_Scroll2(&window);
  bar->SetUpButton(470, 10, "up");
  bar->SetDownButton(470, 200, "down");
  bar->SetThumb(468, 30, 178, "thumb");
  const struct Case {
    int32_t rows, visible;
    int32_t max, heldVisible;
  } cases[] = {{0, 5, 0, 5}, {5, 5, 0, 5}, {6, 5, 1, 5}, {23, 5, 18, 5}, {3, 0, 2, 1}, {3, -7, 2, 1}, {-4, 5, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " " << c.visible);
    bar->SetRange(c.rows, c.visible);
    EXPECT_EQ(bar->Max, c.max);
    EXPECT_EQ(bar->VisibleRows, c.heldVisible);
  }
}

// A list of `rows` rows "row N" at (10, 10), 200 x 115: five rows of 23.
TScrollListBox* MakeList(Tqo_GrBasic* window, int rows) {
  auto* list = new TScrollListBox(window);
  list->SetBounds(10, 10, 200, 115);
  for (int i = 0; i < rows; ++i) list->AddRow("row " + std::to_string(i));
  return list;
}

TEST_F(FalWidgets, ListSelectionAndFirstRowStayInsideTheList) {
  TScrollListBox* list = MakeList(&window, 8);
  ASSERT_EQ(list->VisibleRows(), 5);
  EXPECT_EQ(list->MaxTopRow(), 3);
  EXPECT_TRUE(list->ScrollBar->Visible);
  const struct {
    int32_t asked, held;
  } selections[] = {{-1, -1}, {0, 0}, {7, 7}, {8, -1}, {-2, -1}, {2147483647, -1}};
  for (const auto& c : selections) {
    list->SetSelected(c.asked);
    EXPECT_EQ(list->Selected, c.held) << c.asked;
  }
  const struct {
    int32_t asked, held;
  } tops[] = {{-5, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {100, 3}};
  for (const auto& c : tops) {
    list->SetTopRow(c.asked);
    EXPECT_EQ(list->TopRow, c.held) << c.asked;
  }
  // Emptied and refilled with rows that all fit: no bar, first row 0, the
  // earlier selection gone.
  list->SetTopRow(3);
  list->SetSelected(7);
  list->Clear();
  EXPECT_EQ(list->Selected, -1);
  for (int i = 0; i < 5; ++i) list->AddRow("row");
  EXPECT_FALSE(list->ScrollBar->Visible);
  EXPECT_EQ(list->MaxTopRow(), 0);
  EXPECT_EQ(list->TopRow, 0);
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->TopRow, 0);
  EXPECT_EQ(list->RowText(0), "");
  list->SetRowHeight(0);
  EXPECT_EQ(list->RowHeight, 1) << "a row is at least one pixel high";
}

TEST_F(FalWidgets, APressSelectsTheRowUnderItAndNothingBelowTheRowsOrOnTheBar) {
  TScrollListBox* list = MakeList(&window, 8);
  std::vector<int32_t> picked;
  list->OnSelect = [&](int32_t row) { picked.push_back(row); };
  list->SetTopRow(2);
  Click(kWindowX + 20, kWindowY + 10 + 23 * 2 + 5);  // third visible row
  EXPECT_EQ(list->Selected, 4);
  Click(kWindowX + 200, kWindowY + 15);  // on the scroll bar
  EXPECT_EQ(list->Selected, 4);
  Click(kWindowX + 20, kWindowY + 15, 1);  // right button
  EXPECT_EQ(list->Selected, 4);
  EXPECT_EQ(picked, std::vector<int32_t>{4});
  // Three rows in five places: a press under the last row changes nothing.
  TScrollListBox* shortList = MakeList(&window, 3);
  shortList->SetBounds(250, 10, 200, 115);
  shortList->SetSelected(1);
  Click(kWindowX + 260, kWindowY + 10 + 23 * 4 + 2);
  EXPECT_EQ(shortList->Selected, 1);
  EXPECT_EQ(shortList->RowAt(kWindowX + 260, kWindowY + 10 + 23 * 2 + 2), 2);
  EXPECT_EQ(shortList->RowAt(kWindowX + 260, kWindowY + 10 + 23 * 3 + 2), -1);
  EXPECT_EQ(shortList->RowAt(kWindowX + 249, kWindowY + 12), -1);
}

TEST(ScrollListBoxRows, ColourMarkupOfEveryNameAndMalformedMarkup) {
  const struct {
    const char* text;
    bool coloured;
    uint16_t colour;
    const char* shown;
  } cases[] = {
      {"[[[fontcolor=Gold]]]a", true, 0xFEA0, "a"},    {"[[[fontcolor=RED]]]a", true, 0xF800, "a"},
      {"[[[fontcolor=yellow]]]", true, 0xFFE0, ""},    {"[[[fontcolor=Green]]]a", true, 0x07E0, "a"},
      {"[[[fontcolor=Cyan]]]a", true, 0x07FF, "a"},    {"[[[fontcolor=Blue]]]a", true, 0x001F, "a"},
      {"[[[fontcolor=White]]]a", true, 0xFFFF, "a"},   {"[[[fontcolor=Gray]]]a", true, 0x8410, "a"},
      {"[[[fontcolor=Orange]]]a", true, 0xFD20, "a"},  {"[[[fontcolor=Purple]]]a]]]", true, 0xF81F, "a]]]"},
      {"[[[fontcolor=Pink]]]a", false, 0, "[[[fontcolor=Pink]]]a"},
      {"[[[fontcolor=]]]a", false, 0, "[[[fontcolor=]]]a"},
      {"[[[fontcolor=Red", false, 0, "[[[fontcolor=Red"},
      {"[[[fontcolor=Red]]", false, 0, "[[[fontcolor=Red]]"},
      {"x[[[fontcolor=Red]]]a", false, 0, "x[[[fontcolor=Red]]]a"},
      {"[[[fontcolor=Redd]]]a", false, 0, "[[[fontcolor=Redd]]]a"},
      {"", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TScrollListBox::TRowStyle style = TScrollListBox::ParseRow(c.text);
    EXPECT_EQ(style.HasColour, c.coloured);
    if (c.coloured) EXPECT_EQ(style.Colour, c.colour);
    EXPECT_EQ(style.Text, c.shown);
  }
}

struct FalWidgetPixels : ui_test::WindowFixture {
  std::vector<uint16_t> Shown(int32_t x, int32_t y, int32_t w, int32_t h) {
    MoveTo(0, 0);
    Frame();
    std::vector<uint16_t> px;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) px.push_back(Pixel(i, j));
    return px;
  }
  ui_test::MediaScope media;
};

TEST_F(FalWidgetPixels, AColouredRowIsDrawnWithoutItsMarkup) {
  auto* list = new TScrollListBox(&window);
  list->SetBounds(0, 0, 200, 23);
  list->AddRow("AB");
  list->TextColor = 0xF800;
  const std::vector<uint16_t> plainRed = Shown(kWindowX, kWindowY, 200, 23);
  list->TextColor = 0x07E0;
  list->SetRowText(0, "[[[fontcolor=red]]]AB");
  EXPECT_EQ(Shown(kWindowX, kWindowY, 200, 23), plainRed);
  list->TextColor = 0xF800;
  list->SetRowText(0, "[[[fontcolor=rot]]]AB");
  EXPECT_NE(Shown(kWindowX, kWindowY, 200, 23), plainRed) << "an unknown name is drawn as text";
  // The selected row lies on the selection colour.
  list->SetRowText(0, "AB");
  list->SetSelected(0);
  const std::vector<uint16_t> selected = Shown(kWindowX, kWindowY, 200, 23);
  EXPECT_EQ(selected.back(), list->SelectColour);
}

TEST_F(FalWidgetPixels, PlacedTextRowsAreDrawnAtTheirPlaces) {
  TFal_StrList rows;
  const size_t a = rows.AddText("AB", 10, 20, 0xF800);
  EXPECT_EQ(a, 0u);
  TFal_StrRow wide;
  wide.Text = "AB";
  wide.X = 52;
  wide.Y = 60;
  wide.Width = 100;
  wide.Colour = 0xF800;
  EXPECT_EQ(rows.Add(wide), 1u);
  Tqo_PlainPic surface(300, 100);
  rows.Draw(surface.View(), 5, 0);
  // Both rows show the same glyphs, the second 42 pixels further right.
  int32_t firstRed = -1, secondRed = -1, count1 = 0, count2 = 0;
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 300; ++x)
      if (surface.Pixel(x, y) == 0xF800) {
        if (firstRed < 0 || x < firstRed) firstRed = x;
        ++count1;
      }
  for (int32_t y = 40; y < 100; ++y)
    for (int32_t x = 0; x < 300; ++x)
      if (surface.Pixel(x, y) == 0xF800) {
        if (secondRed < 0 || x < secondRed) secondRed = x;
        ++count2;
      }
  ASSERT_GE(firstRed, 15);
  EXPECT_GT(count1, 0);
  EXPECT_EQ(count1, count2);
  EXPECT_EQ(secondRed - firstRed, 42);
}

TEST(FalStrList, RowsOutOfRange) {
  TFal_StrList rows;
  EXPECT_EQ(rows.Row(0), nullptr);
  EXPECT_EQ(rows.Text(3), "");
  rows.SetText(0, "x");  // nothing to set
  EXPECT_EQ(rows.Count(), 0u);
  rows.AddText("a", 0, 0, 0);
  rows.AddText("b", 0, 0, 0);
  rows.SetText(1, "zz");
  rows.SetText(2, "nothing");
  EXPECT_EQ(rows.Text(1), "zz");
  EXPECT_EQ(rows.Count(), 2u);
  rows.Clear();
  EXPECT_EQ(rows.Count(), 0u);
}

TEST_F(FalWidgets, TheHintSizesItselfToItsLinesAndLetsPressesThrough) {
  auto* under = new ui_test::Box(&window, "under", 0, 0, 300, 200, 20);
  auto* hint = new TFal_ShowHint(&window);
  EXPECT_FALSE(hint->Visible);
  const struct {
    std::vector<std::string> lines;
    int32_t width, height;
    bool shown;
  } cases[] = {{{"abc", "abcdefgh"}, 8 * 8 + 12, 2 * 18 + 12, true},
               {{"x"}, 8 + 12, 18 + 12, true},
               {{""}, 12, 18 + 12, true},
               {{}, 12, 12, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.size());
    hint->ShowLines(c.lines, 40, 50);
    EXPECT_EQ(hint->Visible, c.shown);
    EXPECT_EQ(hint->Left, 40);
    EXPECT_EQ(hint->Top, 50);
    EXPECT_EQ(hint->Width, c.width);
    EXPECT_EQ(hint->Height, c.height);
  }
  // A very long line gives no box wider than the bound.
  hint->ShowLines({std::string(100000, 'a')}, 0, 0);
  EXPECT_EQ(hint->Width, 4096);
  hint->ShowLines({"abcdefghijklmnop"}, 40, 50);
  EXPECT_EQ(hint->Width, 16 * 8 + 12);
  // The shown hint takes no press.
  ui_test::Log.clear();
  Click(kWindowX + 45, kWindowY + 55);
  EXPECT_EQ(ui_test::Log, (std::vector<std::string>{"under down 145,155", "under up"}));
  hint->HideHint();
  EXPECT_FALSE(hint->Visible);
  EXPECT_TRUE(hint->Lines.empty());
  (void)under;
}

TEST_F(FalWidgets, ATabTellsItsTagAndShowsSelectedOnlyWhenTheOwnerSelectsIt) {
  auto* tab = new TFal_TabButton(&window);
  tab->SetBounds(10, 10, 90, 30);
  tab->Tag = 3;
  std::vector<int32_t> tags;
  tab->OnClickTag = [&](int32_t tag) { tags.push_back(tag); };
  Click(kWindowX + 20, kWindowY + 20);
  EXPECT_EQ(tags, std::vector<int32_t>{3});
  EXPECT_FALSE(tab->Selected) << "the owner selects";
  EXPECT_EQ(tab->CurrentFrame(), Tqo_Button::kNormalFrame);
  tab->SetSelected(true);
  EXPECT_EQ(tab->CurrentFrame(), Tqo_Button::kPressedFrame);
  Click(kWindowX + 20, kWindowY + 20, 1);  // right button
  tab->Enabled = false;
  Click(kWindowX + 20, kWindowY + 20);
  EXPECT_EQ(tags, std::vector<int32_t>{3});
  tab->Enabled = true;
  tab->SetVisible(false);
  Click(kWindowX + 20, kWindowY + 20);
  EXPECT_EQ(tags, std::vector<int32_t>{3});
}

}  // namespace fal_widgets_test
