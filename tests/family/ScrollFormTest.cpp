// The scroll window base: the arrows move the top row one step within the
// hidden rows and place the thumb; the thumb's drag sets the top row and its
// release places it on the row reached; a list that fits keeps the thumb at
// its minimum and its top row; a thumb without travel divides by nothing;
// the close box runs the descendant's close.
#include <gtest/gtest.h>

#include <cstdint>

#include "commands/CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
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

class ScrollForm : public command_test::CommandWorld {
 protected:
  // A list of `rows` rows, `page` shown, the thumb travelling from `min`
  // to `max`, shown with its arrows and close box placed.
  void Setup(int32_t rows, int32_t page, int32_t min, int32_t max) {
    Show();
    list.RowCount = rows;
    list.PageSize = page;
    list.Thumb->SetBounds(300, min, 15, 20);
    list.Thumb->SetMin(min);
    list.Thumb->SetMax(max);
  }
  // The list shown by the window manager, its arrows and close box placed
  // as a descendant places them.
  void Show() {
    list.SetBounds(200, 40, 340, 260);
    list.UpButton->SetBounds(320, 30, 12, 12);
    list.DownButton->SetBounds(320, 230, 12, 12);
    list.CloseBox->SetBounds(320, 4, 12, 12);
    if (!MenuHandler->HasWindow(&list)) MenuHandler->AddWindow(&list);
    MenuHandler->SetWindowVisible(&list, true);
  }

  // Presses the thumb and moves the mouse so the thumb's top comes to
  // `top`, as a player drags it, the button still down.
  void GrabThumbTo(int32_t top) {
    const TPoint at = list.Thumb->ScreenPos();
    testing_support::PressAt(at.X + 2, at.Y + 3);
    testing_support::MoveMouseTo(at.X + 2, list.GetClientOrigin().Y + top + 3);
  }
  // Lets go of the dragged thumb where the mouse is.
  static void LetGo() { testing_support::ReleaseAt(MenuHandler->MouseX, MenuHandler->MouseY); }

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
  testing_support::ClickCentreOf(*list.DownButton);
  EXPECT_EQ(list.TopRow, 1);
  EXPECT_EQ(list.Thumb->Top, 129);
  testing_support::ClickCentreOf(*list.UpButton);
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
    GrabThumbTo(c.dragTo);
    EXPECT_EQ(list.Thumb->Top, c.dragTo);
    EXPECT_EQ(list.TopRow, c.top);
    LetGo();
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
    GrabThumbTo(170);
    EXPECT_EQ(list.Thumb->Top, 170);
    EXPECT_EQ(list.TopRow, 0);
    LetGo();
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
  Show();
  testing_support::ClickCentreOf(*list.CloseBox);
  EXPECT_EQ(list.Closes, 1);
}

}  // namespace scroll_form_test
