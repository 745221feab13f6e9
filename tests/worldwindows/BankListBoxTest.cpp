// The bank's stored-items list box: line hits for the three font types,
// paging by 18 lines, the drawing of the lines (hovered line green on red),
// the click gate, the kept selection of a press on no line, the right
// press and the item card after a rest of more than 400 ms.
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
#include "windows/storage/LBW_BankListBox.h"
#include "windows/items/Tqo_ItemInfoForm.h"

namespace bank_list_box_test {

constexpr int32_t kLeft = 100, kTop = 50;

class BankListBox : public window_test::BagWindowWorld {
 protected:
  BankListBox() : pixels_(800 * 600, 0) {
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    // The list sits in a shown window, its lines at (kLeft, kTop) on the
    // screen.
    holder_.SetBounds(kLeft - 40, kTop - 20, 400, 400);
    MenuHandler->AddWindow(&holder_);
    MenuHandler->SetWindowVisible(&holder_, true);
    const TPoint origin = holder_.GetClientOrigin();
    list_.SetBounds(kLeft - origin.X, kTop - origin.Y, 320, 280);
    for (int i = 0; i < 40; ++i) list_.AddLine("line " + std::to_string(i));
  }
  // The screen point of shown line n (the middle of its text row).
  TPoint LinePoint(int32_t n) const { return {kLeft + 30, kTop + n * list_.LineHeight() + list_.LineHeight() / 2}; }
  void PaintAt(TPoint mouse) {
    TPaintContext ctx;
    ctx.Target = {pixels_.data(), 800, 600, 800};
    ctx.MouseX = mouse.X;
    ctx.MouseY = mouse.Y;
    list_.Paint(ctx);
  }
  // The mouse at `mouse` through the window manager, and a frame painted.
  static void RestAt(TPoint mouse) { testing_support::MoveMouseTo(mouse.X, mouse.Y); }
  uint16_t Pixel(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y * 800 + x)]; }

  std::vector<uint16_t> pixels_;
  Tqo_Form holder_;
  LBW_BankListBox& list_ = *new LBW_BankListBox(&holder_);
};

TEST_F(BankListBox, LinesAreHitByTheLineHeightOfTheFontType) {
  const struct {
    uint8_t font;
    int32_t height;
  } cases[] = {{0, 15}, {1, 19}, {2, 24}};
  for (const auto& c : cases) {
    list_.FontType = c.font;
    EXPECT_EQ(list_.LineHeight(), c.height);
    EXPECT_EQ(list_.LineAt(kLeft + 1, kTop), 0);
    EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + c.height - 1), 0);
    EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + c.height), 1);
    EXPECT_EQ(list_.LineAt(kLeft - 1, kTop), -1);
    EXPECT_EQ(list_.LineAt(kLeft + 320, kTop), -1);
  }
  list_.FontType = 0;
  // Only 18 lines are shown, though 280 pixels hold more.
  EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + 17 * 15), 17);
  EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + 18 * 15), -1);
  // Below the last line.
  list_.Lines.resize(3);
  EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + 3 * 15), -1);
}

TEST_F(BankListBox, PagesMoveByEighteenLinesWithinTheList) {
  list_.PageUp();
  EXPECT_EQ(list_.FirstLine, 0);
  list_.PageDown();
  EXPECT_EQ(list_.FirstLine, 18);
  EXPECT_EQ(list_.LineAt(kLeft + 1, kTop), 18);
  list_.PageDown();
  EXPECT_EQ(list_.FirstLine, 36);
  list_.PageDown();
  EXPECT_EQ(list_.FirstLine, 36) << "the last page holds lines 36..39";
  EXPECT_EQ(list_.LineAt(kLeft + 1, kTop + 4 * 15), -1);
  list_.PageUp();
  list_.PageUp();
  EXPECT_EQ(list_.FirstLine, 0);
  list_.Lines.resize(18);
  list_.PageDown();
  EXPECT_EQ(list_.FirstLine, 0) << "a single full page does not move";
  list_.Clear();
  EXPECT_EQ(list_.LineCount(), 0);
  EXPECT_EQ(list_.Selected, -1);
}

TEST_F(BankListBox, TheHoveredLineIsGreenOnRedOverTheFilledList) {
  PaintAt(LinePoint(2));
  EXPECT_EQ(Pixel(kLeft + 5, kTop + 200), LBW_BankListBox::kFillColour);
  EXPECT_EQ(Pixel(kLeft + 319, kTop + 279), LBW_BankListBox::kFillColour);
  EXPECT_EQ(Pixel(kLeft + 320, kTop + 279), 0) << "nothing outside the list";
  // The hovered line's text cells are filled red; the other lines keep the list's colour.
  EXPECT_EQ(Pixel(kLeft + LBW_BankListBox::kTextLeft, kTop + 2 * 15), LBW_BankListBox::kHoverBack);
  EXPECT_EQ(Pixel(kLeft + LBW_BankListBox::kTextLeft, kTop + 15), LBW_BankListBox::kFillColour);
  EXPECT_EQ(list_.HoverLine, 2);
}

TEST_F(BankListBox, APressSelectsTheLineOrKeepsTheSelectionAndTheGateCanRefuse) {
  std::vector<int32_t> clicks;
  bool open = true;
  list_.ClickGate = [&] { return open; };
  list_.OnClick = [&](int32_t line) { clicks.push_back(line); };
  const TPoint below{kLeft + 30, kTop + 270};
  testing_support::ClickAt(below.X, below.Y);
  testing_support::ClickAt(LinePoint(4).X, LinePoint(4).Y);
  testing_support::ClickAt(below.X, below.Y);
  list_.PageDown();
  testing_support::ClickAt(LinePoint(1).X, LinePoint(1).Y);
  open = false;
  testing_support::ClickAt(LinePoint(2).X, LinePoint(2).Y);
  EXPECT_EQ(clicks, (std::vector<int32_t>{-1, 4, 4, 19}));
  EXPECT_EQ(list_.Selected, 19);
  std::vector<int32_t> rights;
  list_.OnRightClick = [&](int32_t line) { rights.push_back(line); };
  testing_support::ClickAt(LinePoint(3).X, LinePoint(3).Y, platform::mbRight);
  testing_support::ClickAt(below.X, below.Y, platform::mbRight);
  EXPECT_EQ(rights, (std::vector<int32_t>{21, -1}));
  EXPECT_EQ(list_.Selected, 19) << "a right press selects nothing";
}

TEST_F(BankListBox, TheItemCardOfALineComesOnceAfterARestOfMoreThanFourHundredMilliseconds) {
  CreateGlobal(StageLifetime(), ItemInfoForm, "ItemInfoForm");
  list_.LineItem = [](int32_t line) {
    return LBW_BankListBox::TLineItem{static_cast<uint16_t>(line == 5 ? 0 : 1000 + line), 7, -1, 9};
  };
  RestAt(LinePoint(3));
  Advance(400);
  RestAt(LinePoint(3));
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "400 ms is not yet enough";
  Advance(1);
  RestAt(LinePoint(3));
  EXPECT_EQ(ItemInfoForm->ItemNumber, 1003);
  ItemInfoForm->ItemNumber = 0;
  Advance(600);
  RestAt(LinePoint(3));
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "once per rest";
  // Another line starts a new rest; a line without an item shows nothing.
  RestAt(LinePoint(5));
  Advance(500);
  RestAt(LinePoint(5));
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0);
  RestAt(LinePoint(6));
  list_.TooltipEnabled = false;
  Advance(500);
  RestAt(LinePoint(6));
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "no card while the tooltip is off";
  list_.TooltipEnabled = true;
  RestAt(LinePoint(6));
  EXPECT_EQ(ItemInfoForm->ItemNumber, 1006);
  // Off the list, over no window: the next frame tells the list.
  RestAt({kLeft - 50, kTop});
  ASSERT_EQ(MenuHandler->HoveredWidget(), nullptr);
  RestAt({kLeft - 50, kTop});
  EXPECT_EQ(list_.HoverLine, -1);
}

}  // namespace bank_list_box_test
