// The tournament prize order: the candidate rows as the window places them
// (without and with received numbers, numbers placed twice or past the
// third place, rows outside the table), the exchange of two slots by a
// drag, the confirm guard and its request, Cancel, and the item card of a
// prize slot and of an ordered slot.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SocialWorld.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/items/Tqo_OrderImage.h"
#include "windows/contests/Tqo_PrizeForm.h"
#include "windows/contests/Tqo_PrizeImage.h"

namespace prize_form_test {

using namespace social_test;

using W = Tqo_PrizeForm;

class PrizeOrder : public SocialWorld {
 protected:
  W& Show(int32_t row, const std::vector<uint16_t>& items) {
    EXPECT_TRUE(ShowPrizeOrder(row, items));
    Frame();
    return *PrizeForm;
  }
  static std::vector<uint16_t> Items(const std::array<Tqo_PrizeImage*, 3>& slots) {
    std::vector<uint16_t> out;
    for (const Tqo_PrizeImage* s : slots) out.push_back(s->Item);
    return out;
  }
  // The items of grid row r, columns 0..5.
  static std::vector<uint16_t> GridRow(const W& w, int32_t r) {
    std::vector<uint16_t> out;
    for (int32_t c = 0; c < W::kColumns; ++c) out.push_back(w.Candidates[static_cast<size_t>(r * W::kColumns + c)]->Item);
    return out;
  }
  // A drag from one widget's middle to another's.
  void DragTo(Tqo_GrBasic& from, Tqo_GrBasic& to) {
    const TPoint a = from.ScreenPos(), b = to.ScreenPos();
    testing_support::DragFromTo(a.X + 18, a.Y + 18, b.X + 18, b.Y + 18);
    Frame();
  }
};

TEST_F(PrizeOrder, RowTwoWithoutNumbersFillsThePlacesAndTheFirstTwoGridRows) {
  W& w = Show(2, {});
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(Items(w.Places), (std::vector<uint16_t>{12170, 11173, 12172}));
  EXPECT_EQ(GridRow(w, 0), (std::vector<uint16_t>{14090, 15114, 12174, 11175, 12176, 27172}));
  EXPECT_EQ(GridRow(w, 1), (std::vector<uint16_t>{18111, 13100, 11195, 11196, 18134, 18135}));
  EXPECT_EQ(GridRow(w, 2), (std::vector<uint16_t>(6, 0)));
  for (const Tqo_PrizeImage* s : w.Candidates) EXPECT_EQ(s->Empty, s->Item == 0);
  for (const Tqo_PrizeImage* s : w.Places) EXPECT_FALSE(s->Empty);
  EXPECT_NE(MenuHandler->ModalWindow, &w) << "the prize window is not modal";
}

struct ReceivedCase {
  const char* name;
  int32_t row;
  std::vector<uint16_t> received;
  std::vector<uint16_t> places;
  std::vector<uint16_t> grid;  // 18 cells, row by row
};

class PrizeOrderReceived : public PrizeOrder, public ::testing::WithParamInterface<ReceivedCase> {};

TEST_P(PrizeOrderReceived, PlacesTheReceivedCandidatesAndFillsTheGridWithTheFreeOnes) {
  const ReceivedCase& c = GetParam();
  W& w = Show(c.row, c.received);
  EXPECT_EQ(Items(w.Places), c.places);
  std::vector<uint16_t> grid;
  for (const Tqo_PrizeImage* s : w.Candidates) grid.push_back(s->Item);
  EXPECT_EQ(grid, c.grid);
  for (const Tqo_PrizeImage* s : w.Places) EXPECT_EQ(s->Empty, s->Item == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrizeOrderReceived,
    ::testing::Values(
        ReceivedCase{"TwoOfRowOne", 1, {18137, 12020}, {18137, 12020, 0},
                     {11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 0, 0,
                      0, 0, 0}},
        ReceivedCase{"ANumberTwiceIsPlacedOnce", 1, {12020, 12020, 11025}, {12020, 11025, 0},
                     {12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137, 0, 0,
                      0, 0, 0}},
        ReceivedCase{"AFourthMatchStaysInTheGrid", 3, {12169, 11172, 12171, 14089, 7}, {12169, 11172, 12171},
                     {14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133, 0, 0, 0, 0,
                      0, 0}},
        ReceivedCase{"NoCandidateAtAll", 2, {1, 0, 65535}, {0, 0, 0},
                     {12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134,
                      18135, 0, 0, 0}},
        ReceivedCase{"ANumberOfAnotherRow", 2, {12020, 18135}, {18135, 0, 0},
                     {12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134,
                      0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<ReceivedCase>& info) { return std::string(info.param.name); });

TEST_F(PrizeOrder, ARowOutsideTheTableShowsNothing) {
  for (int32_t row : {0, 4, 255}) {
    EXPECT_FALSE(ShowPrizeOrder(row, std::vector<uint16_t>{12020}));
    EXPECT_EQ(PrizeForm, nullptr) << row;
  }
  W& w = Show(1, {});
  w.SetVisible(false);
  EXPECT_FALSE(ShowPrizeOrder(9, std::vector<uint16_t>{}));
  EXPECT_FALSE(w.Visible);
  EXPECT_FALSE(w.ShowPrizes(0, {}, 9));
  for (const Tqo_PrizeImage* s : w.Places) EXPECT_TRUE(s->Empty);
}

TEST_F(PrizeOrder, ALaterMessageClearsAndRefillsTheSameWindow) {
  W& first = Show(1, {18137, 12020});
  first.SetVisible(false);
  W& second = Show(3, {});
  EXPECT_EQ(&first, &second);
  EXPECT_TRUE(second.Visible);
  EXPECT_EQ(Items(second.Places), (std::vector<uint16_t>{12169, 11172, 12171}));
}

TEST_F(PrizeOrder, DraggingACandidateOntoAFilledPlaceExchangesTheTwo) {
  W& w = Show(2, {});
  DragTo(*w.Candidates[0], *w.Places[1]);
  EXPECT_EQ(w.Places[1]->Item, 14090);
  EXPECT_EQ(w.Candidates[0]->Item, 11173);
  // Onto an empty grid cell: the candidate moves and its cell is empty.
  DragTo(*w.Places[0], *w.Candidates[17]);
  EXPECT_EQ(w.Candidates[17]->Item, 12170);
  EXPECT_FALSE(w.Candidates[17]->Empty);
  EXPECT_EQ(w.Places[0]->Item, 0);
  EXPECT_TRUE(w.Places[0]->Empty);
  // Dropped off the slots nothing changes.
  DragTo(*w.Places[2], *w.OkButton);
  EXPECT_EQ(w.Places[2]->Item, 12172);
  // An empty slot starts no drag.
  DragTo(*w.Places[0], *w.Places[2]);
  EXPECT_EQ(w.Places[2]->Item, 12172);
  EXPECT_EQ(w.Places[0]->Item, 0);
}

TEST_F(PrizeOrder, ConfirmWithAnEmptyPlaceIsRefusedAndAFullOrderIsSent) {
  W& w = Show(1, {18137, 12020});
  TakeNotices();
  Press(w.OkButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请设定前三顺位奖品"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(w.Visible);
  DragTo(*w.Candidates[5], *w.Places[2]);
  ASSERT_EQ(w.Places[2]->Item, 11024);
  Press(w.OkButton);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Request("[9B 06] + uint16 18137 + uint16 12020 + uint16 11024")});
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(w.Visible) << "hidden at the end of the frame";
  EXPECT_EQ(PrizeForm, &w) << "kept for the next message";
}

TEST_F(PrizeOrder, CancelHidesAndTheDummyControlsDoNothing) {
  W& w = Show(2, {});
  Press(w.UpButton);
  Press(w.DownButton);
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Items(w.Places), (std::vector<uint16_t>{12170, 11173, 12172}));
  Press(w.CancelButton);
  EXPECT_FALSE(w.Visible);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PrizeOrder, TheItemCardOpensOnceAfter400MsAndClosesWhenLeft) {
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  W& w = Show(2, {});
  for (Tqo_PrizeImage* slot : {w.Candidates[0], w.Places[2]}) {
    const TPoint at = slot->ScreenPos();
    MoveTo(at.X + 10, at.Y + 10);
    Frame();
    Wait(400);
    Frame();
    EXPECT_NE(MenuHandler->Popup, ItemInfoForm);
    Wait(1);
    Frame();
    Frame();
    EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
    EXPECT_FALSE(slot->Hovering) << "the card shows once";
    MoveTo(5, 5);
    Frame();
    EXPECT_EQ(MenuHandler->Popup, nullptr);
  }
  // An empty slot shows no card.
  const TPoint at = w.Candidates[17]->ScreenPos();
  MoveTo(at.X + 10, at.Y + 10);
  Frame();
  Wait(1000);
  Frame();
  Frame();
  EXPECT_NE(MenuHandler->Popup, ItemInfoForm);
}

TEST_F(PrizeOrder, AnOrderedSlotFollowsItsItemAndShowsNoCardWhileDragged) {
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  W& w = Show(2, {});
  auto* slot = new Tqo_OrderImage(&w);
  slot->SetBounds(400, 275, 36, 36);
  slot->SetVisible(true);
  slot->Item = 12020;
  Frame();
  EXPECT_FALSE(slot->Empty);
  slot->Item = 0;
  Frame();
  EXPECT_TRUE(slot->Empty);
  slot->Item = 12020;
  Frame();
  const TPoint at = slot->ScreenPos();
  testing_support::PressAt(at.X + 10, at.Y + 10);
  ASSERT_TRUE(slot->Dragging);
  EXPECT_FALSE(slot->Hovering) << "the press ends the hover";
  // Off the slot and back: hovered again while its icon follows the mouse.
  const TPoint aside = testing_support::ScreenPointIn(*slot, -30, 10);
  testing_support::MoveMouseTo(aside.X, aside.Y);
  ASSERT_NE(MenuHandler->HoveredWidget(), slot);
  Frame();
  testing_support::MoveMouseTo(at.X + 10, at.Y + 10);
  ASSERT_EQ(MenuHandler->HoveredWidget(), slot);
  Frame();
  ASSERT_TRUE(slot->Hovering);
  Wait(500);
  Frame();
  Frame();
  EXPECT_TRUE(slot->Dragging);
  EXPECT_NE(MenuHandler->Popup, ItemInfoForm);
  testing_support::ReleaseAt(at.X + 10, at.Y + 10);

  Frame();
  Frame();
  EXPECT_FALSE(slot->Dragging);
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
}

}  // namespace prize_form_test
