// The escort agency's list box: 14 shown lines that alone take clicks, the
// Shift, Ctrl and plain selections with their anchor, the right-click
// deselection moving the anchor, the 240 selection flags, paging by 14,
// the font modes and the one-time item card of the hovered line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/LBW_BodyGaurdListBox.h"

namespace body_gaurd_list_box_test {

constexpr int32_t kLeft = 100, kTop = 50;

class BodyGaurdListBox : public window_test::BagWindowWorld {
 protected:
  BodyGaurdListBox() : pixels_(800 * 600, 0) {
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    // The list sits in a shown window, its lines at (kLeft, kTop) on the
    // screen.
    holder_.SetBounds(kLeft - 40, kTop - 20, 400, 480);
    MenuHandler->AddWindow(&holder_);
    MenuHandler->SetWindowVisible(&holder_, true);
    const TPoint origin = holder_.GetClientOrigin();
    list_.SetBounds(kLeft - origin.X, kTop - origin.Y, 318, 400);
    Fill(20);
    list_.OnSelect = [this](int32_t anchor) { heard_.push_back(anchor); };
  }
  void Fill(int32_t n) {
    list_.Clear();
    for (int i = 0; i < n; ++i) list_.AddLine("line " + std::to_string(i));
  }
  TPoint LinePoint(int32_t shown) const {
    return {kLeft + 30, kTop + shown * list_.LineHeight() + list_.LineHeight() / 2};
  }
  void Click(int32_t shown, uint8_t shift = 0) {
    const TPoint p = LinePoint(shown);
    testing_support::ClickAt(p.X, p.Y, platform::mbLeft, shift);
  }
  void RightClick(int32_t shown) {
    const TPoint p = LinePoint(shown);
    testing_support::ClickAt(p.X, p.Y, platform::mbRight);
  }
  void PaintAt(TPoint mouse) {
    TPaintContext ctx;
    ctx.Target = {pixels_.data(), 800, 600, 800};
    ctx.MouseX = mouse.X;
    ctx.MouseY = mouse.Y;
    list_.Paint(ctx);
  }

  std::vector<uint16_t> pixels_;
  std::vector<int32_t> heard_;
  Tqo_Form holder_;
  LBW_BodyGaurdListBox& list_ = *new LBW_BodyGaurdListBox(&holder_);
};

TEST_F(BodyGaurdListBox, OnlyTheFourteenShownLinesTakeClicks) {
  EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + 13 * 15), 13);
  // Line 14 lies inside the list's rectangle but is never drawn.
  EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + 14 * 15), -1);
  Click(14);
  EXPECT_TRUE(list_.SelectedLines().empty());
  EXPECT_TRUE(heard_.empty());
  const struct {
    uint8_t mode;
    int32_t height;
  } modes[] = {{0, 15}, {1, 19}, {2, 24}};
  for (const auto& m : modes) {
    list_.SetFontMode(m.mode);
    EXPECT_EQ(list_.LineHeight(), m.height);
    EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + m.height), 1);
  }
  list_.SetFontMode(7);
  EXPECT_EQ(list_.FontMode, 2);
}

TEST_F(BodyGaurdListBox, ShiftCtrlAndPlainSelection) {
  Click(8);
  Click(3, platform::ssShift);
  EXPECT_EQ(list_.SelectedLines(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(list_.Anchor, 3);
  Click(11, platform::ssCtrl);
  EXPECT_EQ(list_.SelectedLines(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 11}));
  EXPECT_EQ(list_.Anchor, 11);
  Click(1);
  EXPECT_EQ(list_.SelectedLines(), (std::vector<int32_t>{1}));
  EXPECT_EQ(heard_, (std::vector<int32_t>{8, 3, 11, 1}));
  // Shift without an anchor is a plain click.
  Fill(20);
  Click(5, platform::ssShift);
  EXPECT_EQ(list_.SelectedLines(), (std::vector<int32_t>{5}));
}

TEST_F(BodyGaurdListBox, RightClickDeselectsAndMovesTheAnchor) {
  Click(2);
  Click(9, platform::ssCtrl);
  Click(5, platform::ssCtrl);
  RightClick(9);
  EXPECT_EQ(list_.SelectedLines(), (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(list_.Anchor, 5);
  RightClick(5);
  EXPECT_EQ(list_.Anchor, 2);
  RightClick(2);
  EXPECT_EQ(list_.Anchor, -1);
  EXPECT_TRUE(list_.SelectedLines().empty());
}

TEST_F(BodyGaurdListBox, LinesPast239AreNeverMarked) {
  Fill(300);
  list_.FirstLine = 234;
  Click(0);  // line 234
  Click(10, platform::ssShift);  // line 244: ignored
  EXPECT_EQ(list_.SelectedLines(), (std::vector<int32_t>{234}));
  EXPECT_EQ(list_.Anchor, 234);
  list_.ClickLine(239, platform::ssShift);
  EXPECT_EQ(list_.SelectedLines().size(), 6u);
  RightClick(12);  // line 246
  EXPECT_EQ(list_.Anchor, 239);
}

TEST_F(BodyGaurdListBox, PagesByFourteen) {
  Fill(30);
  list_.PageUp();
  EXPECT_EQ(list_.FirstLine, 0);
  list_.PageDown();
  EXPECT_EQ(list_.FirstLine, 14);
  list_.PageDown();
  EXPECT_EQ(list_.FirstLine, 28);
  list_.PageDown();  // 2 lines from 28 to the end
  EXPECT_EQ(list_.FirstLine, 28);
  list_.PageUp();
  EXPECT_EQ(list_.FirstLine, 14);
  Fill(28);
  list_.PageDown();
  list_.PageDown();  // exactly 14 left: stays
  EXPECT_EQ(list_.FirstLine, 14);
}

TEST_F(BodyGaurdListBox, ClearForgetsSelectionAndAnchor) {
  Click(3);
  list_.Clear();
  EXPECT_EQ(list_.LineCount(), 0);
  EXPECT_EQ(list_.Anchor, -1);
  EXPECT_FALSE(list_.IsSelected(3));
}

TEST_F(BodyGaurdListBox, HoverShowsTheCardOnceWhileMultiSelecting) {
  int32_t asked = 0;
  list_.LineItem = [&](int32_t line) {
    ++asked;
    return LBW_BodyGaurdListBox::TLineItem{static_cast<uint16_t>(12020), static_cast<uint16_t>(line), 5};
  };
  PaintAt(LinePoint(2));
  EXPECT_EQ(asked, 0);  // no card without the multi-select flag
  list_.MultiSelect = true;
  PaintAt(LinePoint(2));
  PaintAt(LinePoint(2));
  EXPECT_EQ(asked, 1);
  PaintAt(LinePoint(3));
  EXPECT_EQ(asked, 2);
  PaintAt({kLeft + 1, kTop + 14 * 15 + 2});  // below the shown lines
  EXPECT_FALSE(list_.TooltipShown);
  EXPECT_EQ(list_.HoverLine, -1);
}

}  // namespace body_gaurd_list_box_test
