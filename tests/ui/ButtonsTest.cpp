// Buttons: the press, its 250 ms, the buttons that hide their window, tabs,
// the add button and the drag button; labels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "media/Tqo_CachePicDB.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_DragButton.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

using ui_test::Window;

constexpr uint16_t kNormal = 0x1111, kPressed = 0x2222, kDisabled = 0x3333;

class Buttons : public ui_test::UiFixture {
 protected:
  Buttons() {
    MenuHandler->AddWindow(&window);
    MenuHandler->SetWindowVisible(&window, true);
  }
  // Where the button's first pixel is on the frame.
  uint16_t ButtonPixel(const Tqo_GrBasic& b) const { return Pixel(b.ScreenPos().X, b.ScreenPos().Y); }

  static ui_test::TestPicture Plus() {
    ui_test::TestPicture plus = ui_test::Strip("plus", 15, 15, {kNormal, kPressed, kDisabled});
    for (size_t f = 0; f < 3; ++f) plus.Pixels[f * 15] = 0;  // the top-left of each frame is see-through
    return plus;
  }
  ui_test::MediaScope media{{ui_test::Strip("btn", 20, 10, {kNormal, kPressed, kDisabled}), Plus()}};
  Window window{"W", 100, 100, 200, 200, 10};
};

struct ButtonCase {
  const char* name;
  std::function<Tqo_Button*(Tqo_GrBasic*)> make;
  bool enabled;
  bool pressAgain;       // a second press 100 ms after the first
  int clicksAtOnce;      // clicks fired by the presses
  int clicksAfter;       // clicks after the press has ended
  bool hidesWindow;      // the window is hidden 250 ms after the press
  uint16_t pixelPressed; // the frame drawn 250 ms after the press
};

TEST_F(Buttons, PressTable) {
  const ButtonCase cases[] = {
      {"button", [](Tqo_GrBasic* p) { return new Tqo_Button(p); }, true, false, 1, 1, false, kPressed},
      {"button pressed twice", [](Tqo_GrBasic* p) { return new Tqo_Button(p); }, true, true, 1, 1, false, kPressed},
      {"disabled button", [](Tqo_GrBasic* p) { return new Tqo_Button(p); }, false, false, 0, 0, false, kDisabled},
      {"modal button", [](Tqo_GrBasic* p) { return new Tqo_ModalButton(p); }, true, true, 1, 1, true, kPressed},
      {"disabled modal button", [](Tqo_GrBasic* p) { return new Tqo_ModalButton(p); }, false, false, 0, 0, false,
       kDisabled},
      {"do-close button", [](Tqo_GrBasic* p) { return new Tqo_DoCloseButton(p); }, true, true, 0, 1, true, kPressed},
      {"close button", [](Tqo_GrBasic* p) { return new Tqo_CloseButton(p); }, true, false, 1, 1, true, kPressed},
      {"tab button", [](Tqo_GrBasic* p) { return new Tqo_TabButton(p); }, true, true, 1, 1, false, kPressed},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuHandler->SetWindowVisible(&window, true);
    Tqo_Button* b = c.make(&window);
    b->SetBounds(10, 10, 20, 10);
    b->PictureId = CachePicDB->FindPicture("btn");
    b->SetEnabled(c.enabled);
    int clicks = 0;
    b->OnClick = [&](Tqo_GrBasic* sender) {
      EXPECT_EQ(sender, b);
      ++clicks;
    };
    const TPoint at = b->ScreenPos();
    MoveTo(at.X + 1, at.Y + 1);
    EXPECT_EQ(ButtonPixel(*b), c.enabled ? kNormal : kDisabled);
    MenuHandler->MouseDown(0, 0, at.X + 1, at.Y + 1);
    if (c.pressAgain) {
      Wait(100);
      Frame();
      MenuHandler->MouseDown(0, 0, at.X + 1, at.Y + 1);
      Wait(150);
    } else {
      Wait(250);
    }
    EXPECT_EQ(clicks, c.clicksAtOnce);
    Frame();  // 250 ms after the first press: still pressed
    MenuHandler->ProcessDeferred();
    EXPECT_EQ(ButtonPixel(*b), c.pixelPressed);
    EXPECT_TRUE(window.Visible);
    Wait(1);
    Frame();  // the press ends here
    EXPECT_FALSE(b->Pressed);
    EXPECT_EQ(clicks, c.clicksAfter);
    EXPECT_TRUE(window.Visible);  // hidden at the end of the frame only
    MenuHandler->ProcessDeferred();
    EXPECT_EQ(window.Visible, !c.hidesWindow);
    delete b;
  }
}

TEST_F(Buttons, AClosingWindowKeepsItsCloseBox) {
  auto* close = new Tqo_CloseButton(&window);
  EXPECT_EQ(close->Width, 16);
  EXPECT_EQ(close->Height, 16);
  EXPECT_EQ(close->GetCursorKind(), 9);
  close->HidesOwner = false;  // a window that closes itself
  close->SetLeft(20);
  MoveTo(125, 115);
  MenuHandler->MouseDown(0, 0, 125, 115);
  Wait(300);
  Frame();
  MenuHandler->ProcessDeferred();
  EXPECT_TRUE(window.Visible);
}

TEST_F(Buttons, ATabButtonCopiesItsTagBeforeItsClickEvent) {
  auto* tab = new Tqo_TabButton(&window);
  tab->SetBounds(0, 0, 20, 10);
  tab->Tag = 3;
  window.Tag = 0;
  int32_t seen = -1;
  tab->OnClick = [&](Tqo_GrBasic*) { seen = window.Tag; };
  int32_t tagged = -1;
  tab->OnClickTag = [&](int32_t tag) { tagged = tag; };
  Click(101, 101);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(tagged, 3);
  // Selected, it keeps the pressed frame after the press has ended.
  tab->SetSelected(true);
  Wait(300);
  Frame();
  EXPECT_EQ(tab->CurrentFrame(), Tqo_Button::kPressedFrame);
  tab->SetSelected(false);
  EXPECT_EQ(tab->CurrentFrame(), Tqo_Button::kNormalFrame);
}

TEST_F(Buttons, TheCaptionIsCentred) {
  auto* b = new Tqo_Button(&window);
  b->SetBounds(0, 0, 48, 20);
  b->SetCaption("OK");
  EXPECT_EQ(b->CaptionX, (48 - 16) / 2);
  EXPECT_EQ(b->CaptionY, (20 - 15) / 2);
  b->SetWidth(80);
  EXPECT_EQ(b->CaptionX, (80 - 16) / 2);
}

// The add button takes every press, shows its pressed frame for one draw
// and is found under the mouse only over an opaque pixel of its frame.
TEST_F(Buttons, TheAddButton) {
  auto* add = new Tqo_AddButton(&window);
  add->SetBounds(0, 0, 15, 15);
  add->PictureId = CachePicDB->FindPicture("plus");
  add->Tag = 4;
  std::vector<int32_t> adds;
  add->OnAdd = [&](int32_t tag) { adds.push_back(tag); };
  MoveTo(101, 101);
  EXPECT_EQ(MenuHandler->HoveredWidget(), add);
  MenuHandler->MouseDown(0, 0, 101, 101);
  MenuHandler->MouseDown(0, 0, 101, 101);
  EXPECT_EQ(adds, (std::vector<int32_t>{4, 4}));
  Frame();
  EXPECT_EQ(Pixel(101, 101), kPressed);
  Frame();
  EXPECT_EQ(Pixel(101, 101), kNormal);
  // Over the see-through corner the window gets the mouse.
  MoveTo(100, 100);
  EXPECT_EQ(MenuHandler->HoveredWidget(), &window);
  SetAddButtonEnabled(add, false);
  MoveTo(101, 101);
  EXPECT_EQ(Pixel(101, 101), kDisabled);
  MenuHandler->MouseDown(0, 0, 101, 101);
  EXPECT_EQ(adds.size(), 2u);
}

TEST_F(Buttons, ADragButtonMovesOnTheScreenAndTellsWhichItWas) {
  Tqo_DragButton money;
  money.SetBounds(660, 5, 44, 44);
  MenuHandler->AddWindow(&money);
  MenuHandler->SetWindowVisible(&money, true);
  int clicks = 0, drags = 0;
  money.OnClick = [&](Tqo_GrBasic*) { ++clicks; };
  money.OnDragEnd = [&](Tqo_GrBasic*) { ++drags; };
  Click(670, 10);
  EXPECT_EQ(clicks, 1);
  MoveTo(670, 10);
  MenuHandler->MouseDown(0, 0, 670, 10);
  MenuHandler->MouseMove(0, 790, 300);  // held on the screen: 800 - 44
  EXPECT_EQ(money.Left, 756);
  EXPECT_EQ(money.Top, 295);
  MenuHandler->MouseMove(0, 500, 300);
  MenuHandler->MouseUp(0, 0, 500, 300);
  EXPECT_EQ(money.Left, 490);
  EXPECT_EQ(money.Top, 295);
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, LabelsSizeAlignAndBlink) {
  auto* label = new Tqo_Label(&window);
  label->SetCaption("abc");
  EXPECT_EQ(label->Width, 24);
  EXPECT_EQ(label->Height, 15);
  label->SetFontSize(2);
  EXPECT_EQ(label->Width, 36);
  EXPECT_EQ(label->Height, 24);
  label->MoveTo(7, 9);
  EXPECT_EQ(label->Left, 7);
  EXPECT_EQ(label->Top, 9);
  EXPECT_EQ(label->Width, 36);

  // A fixed label draws the same text at its alignment and blinks.
  const uint16_t ink = 0x0841;
  auto* fixed = new Tqo_FixedLabel(&window);
  fixed->SetBounds(0, 50, 100, 15);
  fixed->SetTextColor(ink);
  fixed->SetCaption("ab");
  auto inkColumns = [&](uint16_t colour) {
    int32_t first = -1, last = -1;
    for (int32_t x = 100; x < 200; ++x)
      for (int32_t y = 150; y < 165; ++y)
        if (Pixel(x, y) == colour) {
          if (first < 0) first = x;
          last = x;
        }
    return std::make_pair(first, last);
  };
  Frame();
  const auto left = inkColumns(ink);
  ASSERT_GE(left.first, 100);
  fixed->SetAlignment(2);
  Frame();
  EXPECT_EQ(inkColumns(ink).first, left.first + 100 - 16);
  fixed->SetAlignment(1);
  Frame();
  EXPECT_EQ(inkColumns(ink).first, left.first + (100 - 16) / 2);

  fixed->SetBlink(true);
  Wait(249);
  Frame();
  EXPECT_GE(inkColumns(ink).first, 0);
  Wait(1);
  Frame();
  EXPECT_LT(inkColumns(ink).first, 0);
  EXPECT_GE(inkColumns(BlinkHighlight(ink)).first, 0);
  Wait(250);
  Frame();
  EXPECT_GE(inkColumns(ink).first, 0);
  EXPECT_EQ(BlinkHighlight(0), 0x8410);
  EXPECT_EQ(BlinkHighlight(0xFFFF), 0xFFFF);
}

}  // namespace
