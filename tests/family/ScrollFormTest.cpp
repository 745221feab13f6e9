// The scroll window base: the arrows move the top row one step within the
// hidden rows and place the thumb; the thumb's drag sets the top row and its
// release places it on the row reached; a list that fits keeps the thumb at
// its minimum and its top row; a thumb without travel divides by nothing;
// the close box runs the descendant's close.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Input.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/TDru_ScrollForm.h"

namespace scroll_form_test {

// A descendant as the lists that derive from the base make one: it counts
// its closes instead of freeing itself.
class TRowList : public TDru_ScrollForm {
 public:
  void CloseWindow() override { ++Closes; }
  int Closes = 0;
};

class ScrollForm : public testing::Test {
 protected:
  // A list of `rows` rows, `page` shown, the thumb travelling from `min`
  // to `max`.
  void Setup(int32_t rows, int32_t page, int32_t min, int32_t max) {
    list.RowCount = rows;
    list.PageSize = page;
    list.Thumb->SetBounds(300, min, 15, 20);
    list.Thumb->SetMin(min);
    list.Thumb->SetMax(max);
  }

  // Drags the thumb to `top` with the mouse, as a player does, and lets go
  // when `release`.
  void DragThumbTo(int32_t top, bool release) {
    Tqo_ScrollButton& thumb = *list.Thumb;
    const TPoint at = thumb.ScreenPos();
    thumb.MouseDown(platform::mbLeft, 0, at.X + 2, at.Y + 3);
    thumb.MouseDrag(0, at.X + 2, list.GetClientOrigin().Y + top + 3);
    if (release) thumb.MouseUp(platform::mbLeft, 0, at.X + 2, at.Y + 3);
  }

  TRowList list;
};

TEST_F(ScrollForm, StartsWithNoSelectionBorderSetTwoAndUnplacedControls) {
  EXPECT_EQ(list.BorderWidth, 8);
  EXPECT_EQ(list.BorderSet(), 2);
  EXPECT_EQ(list.SelectedRow, -1);
  EXPECT_EQ(list.TopRow, 0);
  EXPECT_EQ(list.FirstShownRow, 0);
  EXPECT_EQ(list.ShownCount, 0);
  EXPECT_FALSE(list.Visible);
  ASSERT_NE(list.CloseBox, nullptr);
  ASSERT_NE(list.UpButton, nullptr);
  ASSERT_NE(list.DownButton, nullptr);
  ASSERT_NE(list.Thumb, nullptr);
  EXPECT_EQ(list.Thumb->Axis, Tqo_ScrollButton::kVertical);
  // The descendant places the arrows and the thumb.
  EXPECT_TRUE(list.UpButton->ZeroBounds());
  EXPECT_TRUE(list.DownButton->ZeroBounds());
  EXPECT_TRUE(list.Thumb->ZeroBounds());
}

TEST_F(ScrollForm, TheArrowsStepWithinTheHiddenRowsAndPlaceTheThumb) {
  Setup(12, 10, 58, 200);
  struct Step {
    bool down;
    int32_t top;
    int32_t thumb;
  } steps[] = {
      {true, 1, 129}, {true, 2, 200}, {true, 2, 200},  // the third press finds no hidden row below
      {false, 1, 129}, {false, 0, 58}, {false, 0, 58},
  };
  for (const Step& s : steps) {
    if (s.down) list.ScrollDown();
    else list.ScrollUp();
    EXPECT_EQ(list.TopRow, s.top);
    EXPECT_EQ(list.Thumb->Top, s.thumb);
  }
  list.ScrollDown();
  list.ScrollDown();
  list.Thumb->SetTop(100);
  list.PlaceThumb();
  EXPECT_EQ(list.Thumb->Top, 200);
}

TEST_F(ScrollForm, TheArrowButtonsScroll) {
  Setup(12, 10, 58, 200);
  list.DownButton->MouseDown(platform::mbLeft, 0, 0, 0);
  EXPECT_EQ(list.TopRow, 1);
  EXPECT_EQ(list.Thumb->Top, 129);
  list.UpButton->MouseDown(platform::mbLeft, 0, 0, 0);
  EXPECT_EQ(list.TopRow, 0);
  EXPECT_EQ(list.Thumb->Top, 58);
}

TEST_F(ScrollForm, DraggingSetsTheTopRowAndLettingGoPlacesTheThumbOnIt) {
  Setup(12, 10, 58, 200);
  struct Case {
    int32_t dragTo;
    int32_t top;        // 2 * (dragTo - 58) / 142, truncated
    int32_t released;   // the thumb's place for that row
  } cases[] = {{129, 1, 129}, {128, 0, 58}, {200, 2, 200}, {150, 1, 129}, {199, 1, 129}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dragTo);
    DragThumbTo(c.dragTo, false);
    EXPECT_EQ(list.Thumb->Top, c.dragTo);
    EXPECT_EQ(list.TopRow, c.top);
    DragThumbTo(c.dragTo, true);
    EXPECT_EQ(list.Thumb->Top, c.released);
    EXPECT_EQ(list.TopRow, c.top);
  }
}

TEST_F(ScrollForm, AListThatFitsKeepsTheThumbAtItsMinimumAndItsTopRow) {
  for (const int32_t rows : {0, 8, 10}) {
    SCOPED_TRACE(rows);
    Setup(rows, 10, 58, 200);
    list.TopRow = 0;
    list.Thumb->SetTop(150);
    list.PlaceThumb();
    EXPECT_EQ(list.Thumb->Top, 58);
    DragThumbTo(170, false);
    EXPECT_EQ(list.Thumb->Top, 170);
    EXPECT_EQ(list.TopRow, 0);
    DragThumbTo(170, true);
    EXPECT_EQ(list.Thumb->Top, 58);
    list.ScrollDown();
    EXPECT_EQ(list.TopRow, 0);
  }
}

TEST_F(ScrollForm, AThumbWithoutTravelScrollsNothingAndDividesByNothing) {
  Setup(12, 10, 80, 80);
  list.TopRow = 1;
  list.ThumbDragged();
  EXPECT_EQ(list.TopRow, 1);
  list.PlaceThumb();
  EXPECT_EQ(list.Thumb->Top, 80);
  list.ScrollDown();
  EXPECT_EQ(list.TopRow, 2);
  EXPECT_EQ(list.Thumb->Top, 80);
}

// The rule's arithmetic as the windows with lists of their own call it.
TEST(ScrollRule, TheTopRowFromTheThumbAndTheThumbFromTheTopRow) {
  struct Case {
    const char* name;
    int32_t rows, page, min, max;
    int32_t thumb, current, top;  // ScrollTopRowAt
    int32_t row, place;           // ScrollThumbTopFor
  } cases[] = {
      {"12 rows of 10 over 58..200", 12, 10, 58, 200, 129, 0, 1, 1, 129},
      {"truncated", 12, 10, 58, 200, 199, 0, 1, 2, 200},
      {"8 shown of 65 over 177..307", 65, 8, 177, 307, 307, 0, 57, 57, 307},
      {"the middle of 65", 65, 8, 177, 307, 242, 0, 28, 28, 240},
      {"every row fits: the top stays, the thumb at its minimum", 8, 8, 177, 307, 250, 3, 3, 3, 177},
      {"fewer rows than shown", 2, 8, 177, 307, 250, 0, 0, 0, 177},
      {"no travel: the top stays", 12, 10, 80, 80, 80, 1, 1, 1, 80},
      {"extreme travel, 64-bit products", 100000, 8, 0, 2000000000, 2000000000, 0, 99992, 99992, 2000000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScrollTopRowAt(c.thumb, c.min, c.max, c.rows, c.page, c.current), c.top);
    EXPECT_EQ(ScrollThumbTopFor(c.row, c.min, c.max, c.rows, c.page), c.place);
  }
}

TEST_F(ScrollForm, TheCloseBoxRunsTheDescendantsClose) {
  list.CloseBox->MouseDown(platform::mbLeft, 0, 0, 0);
  EXPECT_EQ(list.Closes, 1);
}

}  // namespace scroll_form_test
