// The item selection window of the pet trade: choosing bag items by drag
// (the bag slot held and hidden), giving chosen items back by drag (the
// dragged entry's own item), the tabs' scroll positions, the refusals, and
// OK's request of all 24 entries, which needs the trade window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "WindowWorlds.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "support/ScreenInput.h"
#include "support/WindowFrame.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/pets/Tux_ItemSelectForm.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "world/role/Tqo_Role.h"

namespace item_select_test {

using W = Tux_ItemSelectForm;

constexpr uint16_t kCloth = 12020;     // bag 1
constexpr uint16_t kBlade = 18000;     // bag 2
constexpr uint16_t kBound = 12021;     // bag 1, transfer class 4: never handed over
constexpr uint16_t kPriceless = 12022;  // bag 1, a negative price
constexpr uint8_t kKey = 100;
constexpr uint8_t kHeld = 21;

class ItemSelect : public window_test::BagWindowWorld {
 protected:
  ItemSelect() {
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    Item({kBound, 5, 0, 0, 0, 0, 0, 0, 4});
    TItemRecord& priceless = Item({kPriceless, 5});
    const int32_t price = -1;
    std::memcpy(priceless.Bytes + TItemRecord::kPrice, &price, sizeof price);
    CreateGlobalWindow(PetTradeForm, "PetTradeForm", false);
    TakeQueued();
  }

  // The partner presses the trade window's item button, which makes the
  // selection window on first use and shows it.
  void PressItems() {
    if (!PetTradeForm->Visible) PetTradeForm->ShowMode(Tux_PetTradeForm::kModePartner);
    Advance(Tqo_Button::kPressedMs + 1);  // the button's last press has come up
    Frame();
    testing_support::ClickCentreOf(*PetTradeForm->ItemButton);
    Frame();
  }
  W& Open() {
    PressItems();
    EXPECT_NE(ItemSelectForm, nullptr);
    return *ItemSelectForm;
  }
  void Frame() {
    testing_support::WindowsFrame(frame_);
    MenuHandler->ProcessDeferred();
  }
  void MoveTo(int32_t x, int32_t y) {
    MenuHandler->MouseMove(0, x, y);
    Frame();
  }
  // A press on the widget's middle.
  void Press(Tqo_GrBasic& widget) {
    const TPoint at = widget.ScreenPos();
    MoveTo(at.X + widget.Width / 2, at.Y + widget.Height / 2);
    MenuHandler->MouseDown(platform::mbLeft, 0, at.X + widget.Width / 2, at.Y + widget.Height / 2);
  }
  // A drag from the slot, released over the window's empty middle.
  void Drag(Tqo_GrBasic& slot) {
    Press(slot);
    MoveTo(W::kLeft + 200, W::kTop + 60);
    MenuHandler->MouseUp(platform::mbLeft, 0, W::kLeft + 200, W::kTop + 60);
    Frame();
  }
  uint8_t StateOf(int32_t bag, int32_t slot) const { return Role->Bags[bag].Slots[slot].State; }
  std::string LastNotice() const {
    return NoteLog->SystemMessages.empty() ? std::string() : NoteLog->SystemMessages.back().Text;
  }
  static std::string Request(const std::string& notation) {
    testkit::NotationContext context;
    return testkit::EncodeRequest(notation, context);
  }
  // [97 17 01] and the 24 entries, the chosen ones first.
  static std::string ItemsRequest(const std::vector<std::string>& chosen) {
    std::string notation = "[97 17 01]";
    for (const std::string& entry : chosen) notation += " + " + entry + " + uint8 1";
    for (size_t i = chosen.size(); i < W::kEntries; ++i) notation += " + [00 00 00 00 00 01]";
    return Request(notation);
  }

  Tqo_PlainPic frame_{800, 600};
};

// --- Giving a chosen item back ------------------------------------------------------

struct GiveBackCase {
  int32_t column;
  int32_t row;
};

class ItemSelectGiveBack : public ItemSelect, public ::testing::WithParamInterface<GiveBackCase> {};

TEST_P(ItemSelectGiveBack, TheDraggedEntrysOwnItemGoesBack) {
  // 24 instances of one item, told apart by their extra words 1..24; entry
  // n holds bag slot n.
  for (int16_t extra = 1; extra <= W::kEntries; ++extra) Hold(kCloth, extra, kKey);
  W& w = Open();
  for (int32_t slot = 0; slot < W::kEntries; ++slot) ASSERT_TRUE(w.AddFromBag(1, slot)) << slot;
  const GiveBackCase c = GetParam();
  const int32_t given = c.row * W::kChosenColumns + c.column;
  ASSERT_EQ(w.Entry(c.column, c.row)->Extra, given + 1);

  Drag(*w.ChosenSlots[static_cast<size_t>(given)]);

  EXPECT_TRUE(w.Entry(c.column, c.row)->Free());
  EXPECT_EQ(w.ChosenCount(), W::kEntries - 1);
  for (int32_t slot = 0; slot < W::kEntries; ++slot)
    EXPECT_EQ(StateOf(1, slot), slot == given ? 0 : kHeld) << "bag slot " << slot;
  EXPECT_TRUE(TakeQueued().empty());
}

INSTANTIATE_TEST_SUITE_P(Slots, ItemSelectGiveBack,
                         ::testing::Values(GiveBackCase{3, 5}, GiveBackCase{0, 0}, GiveBackCase{2, 4},
                                           GiveBackCase{0, 5}, GiveBackCase{3, 0}));

// --- Choosing -------------------------------------------------------------------------

TEST_F(ItemSelect, AChosenItemVanishesFromTheBagGridUntilCancel) {
  Hold(kCloth, 7, kKey);
  W& w = Open();
  Frame();
  Tux_PetItemImage& bagSlot = *w.BagSlots[0];
  ASSERT_FALSE(bagSlot.Empty);

  Drag(bagSlot);
  EXPECT_EQ(w.Entry(0, 0)->ItemNumber, kCloth);
  EXPECT_EQ(w.Entry(0, 0)->Extra, 7);
  EXPECT_EQ(StateOf(1, 0), kHeld);
  Frame();
  EXPECT_TRUE(bagSlot.Empty);
  EXPECT_EQ(bagSlot.PictureValue, -1);
  // The empty slot starts no second drag.
  Press(bagSlot);
  EXPECT_FALSE(bagSlot.Dragging);
  EXPECT_EQ(MenuHandler->DragSource, nullptr);
  MenuHandler->MouseUp(platform::mbLeft, 0, 0, 0);
  EXPECT_EQ(w.ChosenCount(), 1);

  w.Cancel();
  Frame();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(StateOf(1, 0), 0);
  PressItems();
  Frame();
  EXPECT_FALSE(bagSlot.Empty);
  EXPECT_EQ(bagSlot.PictureValue, kCloth);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(ItemSelect, ABagDropChoosesTheSlotUnderTheTabsTopRow) {
  for (int16_t extra = 1; extra <= 12; ++extra) Hold(kCloth, extra, kKey);
  W& w = Open();
  w.BagScroll->SetPosition(1);
  ASSERT_EQ(w.TopRow[1], 1);
  // Column 2 of the first shown row is bag slot 5 + 2.
  w.DropHandler(*w.BagSlots[2]);
  EXPECT_EQ(w.Entry(0, 0)->Extra, 8);
  EXPECT_EQ(StateOf(1, 7), kHeld);
}

TEST_F(ItemSelect, ChoicesFillTheFirstFreeEntryRowByRow) {
  for (int16_t extra = 1; extra <= 6; ++extra) Hold(kCloth, extra, kKey);
  W& w = Open();
  for (int32_t slot = 0; slot < 6; ++slot) ASSERT_TRUE(w.AddFromBag(1, slot));
  EXPECT_EQ(w.Entry(3, 0)->Extra, 4);
  EXPECT_EQ(w.Entry(0, 1)->Extra, 5);
  EXPECT_EQ(w.Entry(1, 1)->Extra, 6);
  // A gap is filled first.
  w.DropHandler(*w.ChosenSlots[1]);
  ASSERT_TRUE(w.Entry(1, 0)->Free());
  ASSERT_EQ(StateOf(1, 1), 0);
  ASSERT_TRUE(w.AddFromBag(1, 1));
  EXPECT_EQ(w.Entry(1, 0)->Extra, 2);
}

struct RefusalCase {
  const char* name;
  uint16_t item;
  const char* notice;
};

class ItemSelectRefusal : public ItemSelect, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ItemSelectRefusal, NothingIsChosenOrHeld) {
  const RefusalCase c = GetParam();
  Hold(c.item, 1, kKey);
  W& w = Open();
  const size_t notices = NoteLog->SystemMessages.size();
  EXPECT_FALSE(w.AddFromBag(1, 0));
  EXPECT_EQ(w.ChosenCount(), 0);
  EXPECT_EQ(StateOf(1, 0), 0);
  if (c.notice) {
    ASSERT_EQ(NoteLog->SystemMessages.size(), notices + 1);
    EXPECT_EQ(LastNotice(), c.notice);
  } else {
    EXPECT_EQ(NoteLog->SystemMessages.size(), notices);
  }
}

INSTANTIATE_TEST_SUITE_P(Items, ItemSelectRefusal,
                         ::testing::Values(RefusalCase{"untransferable", kBound, "此物品不可拍卖"},
                                           RefusalCase{"negativePrice", kPriceless, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemSelect, ATwentyFifthChoiceIsRefusedBeforeTheSlotIsHeld) {
  for (int16_t extra = 1; extra <= W::kEntries + 1; ++extra) Hold(kCloth, extra, kKey);
  W& w = Open();
  for (int32_t slot = 0; slot < W::kEntries; ++slot) ASSERT_TRUE(w.AddFromBag(1, slot));
  EXPECT_FALSE(w.AddFromBag(1, W::kEntries));
  EXPECT_EQ(StateOf(1, W::kEntries), 0);
  EXPECT_EQ(w.ChosenCount(), W::kEntries);
}

TEST_F(ItemSelect, AHeldOrEmptySlotCannotBeChosenAgain) {
  Hold(kCloth, 1, kKey);
  W& w = Open();
  ASSERT_TRUE(w.AddFromBag(1, 0));
  EXPECT_FALSE(w.AddFromBag(1, 0));
  EXPECT_FALSE(w.AddFromBag(1, 1));
  EXPECT_FALSE(w.AddFromBag(0, 0));
  EXPECT_FALSE(w.AddFromBag(5, 0));
  EXPECT_FALSE(w.AddFromBag(1, -1));
  EXPECT_FALSE(w.AddFromBag(1, Tqo_Role::kBagSlots));
  EXPECT_EQ(w.ChosenCount(), 1);
}

// --- Tabs and scrolling -----------------------------------------------------------------

struct RangeCase {
  int32_t length;
  int32_t maxRow;
};

class ItemSelectRanges : public ItemSelect, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ItemSelectRanges, TheLargestTopRowFollowsTheBagsLength) {
  const RangeCase c = GetParam();
  Role->Bags[2].Length = c.length;
  W& w = Open();
  w.Tag = 2;
  w.ShowTab();
  EXPECT_EQ(w.MaxRow[2], c.maxRow);
  EXPECT_EQ(w.BagScroll->MaxValue, c.maxRow);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ItemSelectRanges,
                         ::testing::Values(RangeCase{0, 0}, RangeCase{1, 0}, RangeCase{5, 0}, RangeCase{6, 1},
                                           RangeCase{21, 4}, RangeCase{515, 102}, RangeCase{-3, 0},
                                           RangeCase{9000, 102}));

TEST_F(ItemSelect, ChangingTabsKeepsEachTabsScrollPosition) {
  for (int16_t extra = 1; extra <= 30; ++extra) Hold(kCloth, extra, kKey);  // rows 0..5
  for (int16_t extra = 1; extra <= 6; ++extra) Hold(kBlade, extra, kKey);   // rows 0..1
  W& w = Open();
  w.BagScroll->SetPosition(4);
  ASSERT_EQ(w.TopRow[1], 4);

  // The tab buttons are pressed with the mouse.
  Press(*w.Tabs[1]);
  MenuHandler->MouseUp(platform::mbLeft, 0, 0, 0);
  ASSERT_EQ(w.CurrentTab(), 2);
  EXPECT_TRUE(w.Tabs[1]->Selected);
  EXPECT_FALSE(w.Tabs[0]->Selected);
  EXPECT_EQ(w.TopRow[2], 0);
  EXPECT_EQ(w.BagScroll->Position(), 0);
  EXPECT_EQ(w.BagScroll->MaxValue, 1);
  w.BagScroll->SetPosition(1);

  Press(*w.Tabs[0]);
  MenuHandler->MouseUp(platform::mbLeft, 0, 0, 0);
  ASSERT_EQ(w.CurrentTab(), 1);
  EXPECT_EQ(w.TopRow[1], 4);
  EXPECT_EQ(w.TopRow[2], 1);
  EXPECT_EQ(w.BagScroll->Position(), 4);
  EXPECT_EQ(w.BagScroll->MaxValue, 5);
}

// --- OK, cancel and the close box ---------------------------------------------------------

TEST_F(ItemSelect, OkWithNothingChosenSendsTwentyFourEmptyEntriesAndCloses) {
  W& w = Open();
  ASSERT_EQ(MenuHandler->ModalWindow, &w);
  w.Confirm();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{ItemsRequest({})});
  EXPECT_EQ(TakeQueued().size(), 0u);
  Frame();
  EXPECT_FALSE(w.Visible);
  EXPECT_NE(MenuHandler->ModalWindow, &w);
}

TEST_F(ItemSelect, OkSendsTheChosenEntriesFirstAndGivesTheHoldsBack) {
  Hold(kCloth, 0x0102, 0x33);
  Hold(kBlade, 9, kKey);
  W& w = Open();
  ASSERT_TRUE(w.AddFromBag(1, 0));
  ASSERT_TRUE(w.AddFromBag(2, 0));
  w.Confirm();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{ItemsRequest({"uint16 12020 + uint16 258 + uint8 51",
                                                                 "uint16 18000 + uint16 9 + uint8 100"})});
  EXPECT_EQ(StateOf(1, 0), 0);
  EXPECT_EQ(StateOf(2, 0), 0);
  // The choices stay until the next Show.
  EXPECT_EQ(w.ChosenCount(), 2);
  PressItems();
  EXPECT_EQ(w.ChosenCount(), 0);
}

TEST_F(ItemSelect, OkWithoutATradeWindowSendsNothingAndStaysOpen) {
  Hold(kCloth, 1, kKey);
  W& w = Open();
  ASSERT_TRUE(w.AddFromBag(1, 0));
  FreeGlobal(&PetTradeForm);
  w.Confirm();
  EXPECT_TRUE(TakeQueued().empty());
  Frame();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(StateOf(1, 0), kHeld);
  EXPECT_EQ(w.ChosenCount(), 1);
}

struct ReleaseCase {
  const char* name;
  void (*act)(W&);
  bool hides;
};

class ItemSelectRelease : public ItemSelect, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ItemSelectRelease, EveryHoldGoesBackWithoutARequest) {
  Hold(kCloth, 1, kKey);
  Hold(kCloth, 2, kKey);
  Hold(kBlade, 3, kKey);
  W& w = Open();
  ASSERT_TRUE(w.AddFromBag(1, 1));
  ASSERT_TRUE(w.AddFromBag(2, 0));
  GetParam().act(w);
  EXPECT_EQ(w.ChosenCount(), 0);
  EXPECT_EQ(StateOf(1, 0), 0);
  EXPECT_EQ(StateOf(1, 1), 0);
  EXPECT_EQ(StateOf(2, 0), 0);
  EXPECT_TRUE(TakeQueued().empty());
  Frame();
  EXPECT_EQ(w.Visible, !GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(Ways, ItemSelectRelease,
                         ::testing::Values(ReleaseCase{"cancel", [](W& w) { w.Cancel(); }, true},
                                           ReleaseCase{"releaseAll", [](W& w) { w.ReleaseAll(); }, false},
                                           ReleaseCase{"closeBoxHandler", [](W& w) { w.CloseBoxPressed(); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemSelect, TheCloseBoxGivesTheHoldsBackAndHidesTheWindow) {
  Hold(kCloth, 1, kKey);
  W& w = Open();
  ASSERT_TRUE(w.AddFromBag(1, 0));
  Press(*w.CloseBox);
  MenuHandler->MouseUp(platform::mbLeft, 0, 0, 0);
  EXPECT_EQ(StateOf(1, 0), 0);
  EXPECT_EQ(w.ChosenCount(), 0);
  for (int i = 0; i < 20 && w.Visible; ++i) {
    Advance(50);
    Frame();
  }
  EXPECT_FALSE(w.Visible);
  EXPECT_TRUE(TakeQueued().empty());
}

}  // namespace item_select_test
