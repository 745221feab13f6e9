// Images with drag and drop, the scroll thumb and bar, the list box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "media/Tqo_CachePicDB.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Image.h"
#include "ui/Tqo_ListBox.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/Tqo_ScrollButton.h"

namespace {

using ui_test::Box;
using ui_test::Window;
using Strings = std::vector<std::string>;

class Controls : public ui_test::UiFixture {
 protected:
  Controls() {
    MenuHandler->AddWindow(&window);
    MenuHandler->SetWindowVisible(&window, true);
  }
  ui_test::MediaScope media{{ui_test::Strip("icon", 36, 36, {0x7777})}};
  Window window{"W", 100, 100, 300, 300, 10};
};

class ImageDrag : public Controls {
 protected:
  ImageDrag() {
    image = new Tqo_Image(&window);
    image->SetBounds(0, 0, 36, 36);
    image->PictureId = image->PictureValue = CachePicDB->FindPicture("icon");
    image->OnDragStart = [this](Tqo_GrBasic*) { events.push_back("start"); };
    image->OnDrop = [this](Tqo_Image* i, Tqo_GrBasic* target) {
      EXPECT_EQ(i, image);
      events.push_back("drop " + Name(target));
    };
    image->OnRelease = [this](Tqo_Image*, Tqo_GrBasic* target) { events.push_back("release " + Name(target)); };
    target = new Box(&window, "B", 100, 0, 40, 40, 5);
  }
  std::string Name(Tqo_GrBasic* w) const { return w == target ? "B" : w == image ? "self" : w ? "?" : "map"; }
  // Presses the image, moves to (x, y) painting a frame, releases there.
  void DragTo(int32_t x, int32_t y) {
    MoveTo(110, 110);
    MenuHandler->MouseDown(0, 0, 110, 110);
    MoveTo(x, y);
    MenuHandler->MouseUp(0, 0, x, y);
  }
  Tqo_Image* image;
  Box* target;
  Strings events;
};

TEST_F(ImageDrag, ReleasedOverAWidget) {
  MoveTo(110, 110);
  MenuHandler->MouseDown(0, 0, 110, 110);
  EXPECT_TRUE(image->Dragging);
  EXPECT_EQ(MenuHandler->DragSource, image);
  EXPECT_TRUE(Cursor->Dragging);  // its icon follows the mouse
  MoveTo(210, 110);
  EXPECT_EQ(Pixel(110, 110), 10);  // the cell stays blank while dragged
  MenuHandler->MouseUp(0, 0, 210, 110);
  EXPECT_EQ(events, (Strings{"start", "drop B", "release B"}));
  EXPECT_FALSE(image->Dragging);
  EXPECT_FALSE(Cursor->Dragging);
  EXPECT_EQ(MenuHandler->DragSource, nullptr);
  Frame();
  EXPECT_EQ(Pixel(110, 110), 0x7777);
}

TEST_F(ImageDrag, ReleasedOverTheMap) {
  DragTo(600, 500);
  EXPECT_EQ(events, (Strings{"start", "drop map", "release map"}));
  EXPECT_TRUE(ui_test::Log.empty());  // the map saw no release
}

TEST_F(ImageDrag, AnEmptyImageNeitherDrawsNorDragsButTakesDrops) {
  image->SetEmpty(true);
  Frame();
  EXPECT_EQ(Pixel(110, 110), 10);
  DragTo(210, 110);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(MenuHandler->DragSource, nullptr);
  // Another image dropped on the empty one names it as the target.
  auto* other = new Tqo_Image(&window);
  other->SetBounds(0, 100, 36, 36);
  Tqo_GrBasic* dropped = nullptr;
  other->OnDrop = [&](Tqo_Image*, Tqo_GrBasic* t) { dropped = t; };
  MoveTo(110, 210);
  MenuHandler->MouseDown(0, 0, 110, 210);
  MoveTo(110, 110);
  MenuHandler->MouseUp(0, 0, 110, 110);
  EXPECT_EQ(dropped, image);
}

TEST_F(ImageDrag, ACursorResetEndsTheDragWithoutADrop) {
  MoveTo(110, 110);
  MenuHandler->MouseDown(0, 0, 110, 110);
  Cursor->Reset();
  MoveTo(210, 110);
  MenuHandler->MouseUp(0, 0, 210, 110);
  EXPECT_EQ(events, (Strings{"start"}));
  EXPECT_FALSE(image->Dragging);
}

TEST_F(ImageDrag, ADoubleClickTellsTheTag) {
  image->Tag = 12;
  int32_t tag = -1;
  image->OnDblClick = [&](int32_t t) { tag = t; };
  MoveTo(110, 110);
  MenuHandler->DblClick();
  EXPECT_EQ(tag, 12);
}

TEST_F(Controls, TheThumbStaysInItsRangeAndTellsRealMovesOnly) {
  auto* thumb = new Tqo_ScrollButton(&window);
  thumb->SetBounds(38, 42, 24, 20);
  thumb->SetMin(38);
  thumb->SetMax(90);
  std::vector<int32_t> moves;
  int releases = 0;
  thumb->OnMove = [&](Tqo_GrBasic*) { moves.push_back(thumb->Left); };
  thumb->OnRelease = [&](Tqo_GrBasic*) { ++releases; };
  MoveTo(145, 145);  // 7 pixels into the thumb
  MenuHandler->MouseDown(0, 0, 145, 145);
  MenuHandler->MouseMove(0, 160, 300);  // left 60 - 7 = 53, the y does not matter
  MenuHandler->MouseMove(0, 400, 145);  // held at 90
  MenuHandler->MouseMove(0, 500, 145);  // still 90: no event
  MenuHandler->MouseMove(0, 0, 145);    // held at 38
  MenuHandler->MouseUp(0, 0, 0, 145);
  EXPECT_EQ(moves, (std::vector<int32_t>{53, 90, 38}));
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(thumb->Top, 42);
  // The range changing under the thumb moves it inside.
  thumb->SetPosition(80);
  thumb->SetMax(60);
  EXPECT_EQ(thumb->Left, 60);
  thumb->SetMin(70);
  EXPECT_EQ(thumb->Left, 70);
  // Vertical thumbs move Top.
  thumb->SetAxis(Tqo_ScrollButton::kVertical);
  thumb->SetMin(0);
  thumb->SetMax(10);
  EXPECT_EQ(thumb->Top, 10);
  EXPECT_EQ(moves.size(), 3u);
}

TEST_F(Controls, TheScrollBarClampsAndTellsRealChangesOnly) {
  auto* bar = new Tqo_ScrollBar(&window);
  bar->SetBounds(0, 0, 16, 132);  // arrows 16, thumb 16, track 84
  std::vector<int32_t> changes;
  bar->OnChange = [&](int32_t p) { changes.push_back(p); };
  EXPECT_FALSE(bar->Enabled);
  bar->SetRange(0, 10, 5);
  EXPECT_TRUE(bar->Enabled);
  bar->SetMax(3);  // under the position
  EXPECT_EQ(bar->Position(), 3);
  bar->SetMax(3);
  bar->SetPosition(3);
  bar->SetPosition(-4);
  bar->SetPosition(99);
  EXPECT_EQ(changes, (std::vector<int32_t>{5, 3, 0, 3}));
  bar->SetRange(4, 2, 0);  // a maximum below the minimum
  EXPECT_EQ(bar->MaxValue, 4);
  EXPECT_EQ(bar->Position(), 4);
  EXPECT_FALSE(bar->Enabled);

  changes.clear();
  bar->SetRange(0, 100, 50);
  bar->PageStep = 10;
  EXPECT_EQ(bar->ThumbOffset(), 16 + 42);
  auto press = [&](int32_t offset) {
    MoveTo(105, 100 + offset);  // the window's client area starts at 100
    MenuHandler->MouseDown(0, 0, 105, 100 + offset);
    MenuHandler->MouseUp(0, 0, 105, 100 + offset);
  };
  press(2);    // up arrow
  press(130);  // down arrow
  press(20);   // track above the thumb
  press(100);  // track below the thumb
  EXPECT_EQ(changes, (std::vector<int32_t>{50, 49, 50, 40, 50}));
  // Dragging the thumb to the bottom of its track.
  const int32_t thumbY = 100 + bar->ThumbOffset() + 3;
  MoveTo(105, thumbY);
  MenuHandler->MouseDown(0, 0, 105, thumbY);
  MenuHandler->MouseMove(0, 105, 500);
  MenuHandler->MouseUp(0, 0, 105, 500);
  EXPECT_EQ(bar->Position(), 100);
  bar->SetRange(0, 0, 0);
  press(130);
  EXPECT_EQ(bar->Position(), 0);
}

TEST_F(Controls, TheListBoxSelectsTheRowUnderTheMouse) {
  auto* list = new Tqo_ListBox(&window);
  list->SetBounds(0, 0, 200, 100);
  list->AddLine("first");
  list->AddLine("second row");
  std::vector<int32_t> chosen;
  list->OnSelect = [&](int32_t row) { chosen.push_back(row); };
  Click(101, 105);  // above the first row
  Click(101, 110);  // row 0
  Click(150, 131);  // row 1 ("second row" is 80 pixels wide)
  Click(190, 131);  // past the text
  Click(101, 151);  // no third row
  EXPECT_EQ(chosen, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(list->Selected, 1);
  list->Clear();
  EXPECT_EQ(list->Selected, -1);
  EXPECT_TRUE(list->Lines.empty());
}

}  // namespace
