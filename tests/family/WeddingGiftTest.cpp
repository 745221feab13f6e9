// The wedding lottery-gift window: the bag pages it copies, placing by a
// click and by a drop, the refused items, giving a gift back, and what OK
// and cancel send in the first choice and in a change of the gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/family/TDru_WedGift.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace wedding_gift_test {

using Lines = std::vector<std::string>;
using testkit::Le16;
using W = TDru_WedGift;

constexpr uint16_t kSword = 11001, kSpear = 15001, kHerb = 20001, kRoot = 20002, kBook = 58264;
constexpr uint16_t kCard = 40386, kCart = 47040, kBarred = 13017, kGlowPiece = 12020, kBound = 20003;
constexpr uint16_t kLantern = 24065;
constexpr const char* kRefused = "此物品不能当奖品";
constexpr const char* kClosingNotice = "收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友";

std::string Entry(uint16_t id, uint16_t count, uint8_t flags) { return Le16(id) + Le16(count) + std::string(1, static_cast<char>(flags)); }

class WeddingGift : public command_test::CommandWorld {
 protected:
  WeddingGift() {
    std::string file = testkit::ItemFileHeader();
    const struct {
      uint16_t id;
      uint8_t kind;
    } items[] = {{kSword, 1},    {kGlowPiece, 5}, {kSpear, 12}, {kBarred, 12},  {kHerb, 20}, {kRoot, 20},
                 {kCard, 20},    {kCart, 20},     {kBound, 20}, {kLantern, 20}, {kBook, 34}};
    for (const auto& item : items) file += testkit::ItemFileRecord(item.id, "item", item.kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    ItemTable[ItemIndexOf(kBound)].Bytes[TItemRecord::kTransferClass] = 4;
    Role->ClearBags();
    TakeRequests();
    TakeNotices();
  }
  ~WeddingGift() override { FreeGlobal(&Dru_WedGift); }

  void Put(int bag, int slot, uint16_t id, int16_t count, uint8_t key, uint8_t state = 0) {
    TBagSlot& s = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)];
    s.ItemId = id;
    s.Extra = count;
    s.Key = key;
    s.Count = 1;
    s.State = state;
    Role->Bags[static_cast<size_t>(bag)].Length = std::max(Role->Bags[static_cast<size_t>(bag)].Length, slot + 1);
  }
  W& Open(int kind, const std::string& payload = {}) {
    CreateGlobalWindow(Dru_WedGift, "Dru_WedGift", false);
    Dru_WedGift->Open(kind, payload);
    return *Dru_WedGift;
  }
  // Screen centre of grid cell (c, r) and of gift slot 0..2.
  static int32_t CellX(int c) { return 210 + 70 + 40 * c + 18; }
  static int32_t CellY(int r) { return 25 + 184 + 40 * r + 18; }
  static int32_t SlotX(int s) { return 210 + (s == 0 ? 94 : s == 1 ? 162 : 230) + 18; }
  static int32_t SlotY() { return 25 + 103 + 18; }
  void Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    testing_support::DragFromTo(fromX, fromY, toX, toY);
    Frame();

  }
  void Click(int32_t x, int32_t y) { Drag(x, y, x, y); }
  static std::string Gifts(const W& w) {
    std::string out;
    for (const auto* slot : w.GiftSlots) out += std::to_string(slot->Gift.ItemId) + " ";
    return out;
  }
};

TEST_F(WeddingGift, OpeningCopiesTheFourBagsWithTheirSelections) {
  Put(1, 0, kSword, 3, 7);
  Put(1, 2, kSword, 1, 9, 128);  // a value in the slot: still offerable
  Put(2, 0, kSpear, 1, 0, 5);    // a busy item: not offerable
  Put(4, 0, kBook, 2, 0);
  W& w = Open(1);
  EXPECT_EQ(w.PageCellCount, (std::array<int16_t, 4>{3, 1, 0, 1}));
  const W::TCell& first = w.Page(1)[0];
  EXPECT_EQ(first.ItemId, kSword);
  EXPECT_EQ(first.Count, 3);
  EXPECT_EQ(first.ExtraFlags, 7);
  EXPECT_EQ(first.Selection, W::kOfferable);
  EXPECT_EQ(w.Page(1)[1].ItemId, 0);
  EXPECT_EQ(w.Page(1)[2].Selection, W::kOfferable);
  EXPECT_EQ(w.Page(2)[0].Selection, W::kNotOfferable);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);  // not modal
  w.SelectPage(2);
  EXPECT_FALSE(w.ShowsCell(0));
  Frame();
  EXPECT_TRUE(w.Grid[0]->Empty);
}

TEST_F(WeddingGift, AClickWithoutDraggingFillsTheFirstFreeSlot) {
  Put(1, 0, kSword, 3, 7);
  Put(1, 1, kSword, 1, 2);
  W& w = Open(1);
  Frame();
  ASSERT_FALSE(w.Grid[1]->Empty);
  Click(CellX(1), CellY(0));
  EXPECT_EQ(Gifts(w), std::to_string(kSword) + " 0 0 ");
  EXPECT_EQ(w.GiftSlots[0]->Gift, (TWedGiftEntry{kSword, 1, 2}));
  EXPECT_EQ(w.GiftSlots[0]->SourcePage, 1);
  EXPECT_EQ(w.Page(1)[1].Selection, W::kPlaced);
  EXPECT_TRUE(w.Grid[1]->Empty);  // the icon left the grid
  Click(CellX(0), CellY(0));
  EXPECT_EQ(w.GiftSlots[1]->Gift, (TWedGiftEntry{kSword, 3, 7}));
}

TEST_F(WeddingGift, ADropOnAFreeSlotFillsItAndOnAnOccupiedSlotChangesNothing) {
  Put(1, 0, kSword, 3, 7);
  Put(1, 1, kSword, 1, 2);
  W& w = Open(1);
  Frame();
  Drag(CellX(0), CellY(0), SlotX(2), SlotY());
  EXPECT_EQ(Gifts(w), "0 0 " + std::to_string(kSword) + " ");
  EXPECT_EQ(w.DropTarget, W::kNoDropTarget);
  Drag(CellX(1), CellY(0), SlotX(2), SlotY());
  EXPECT_EQ(w.GiftSlots[2]->Gift, (TWedGiftEntry{kSword, 3, 7}));
  EXPECT_EQ(Gifts(w), "0 0 " + std::to_string(kSword) + " ");
  EXPECT_EQ(w.Page(1)[1].Selection, W::kOfferable);
  EXPECT_EQ(w.DropTarget, W::kNoDropTarget);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(WeddingGift, AGiftSlotClickGivesTheItemBackToItsPage) {
  Put(1, 0, kSword, 3, 7);
  W& w = Open(1);
  Frame();
  Click(CellX(0), CellY(0));
  ASSERT_TRUE(w.GiftSlots[0]->HoldsItem());
  Click(SlotX(0), SlotY());
  EXPECT_FALSE(w.GiftSlots[0]->HoldsItem());
  EXPECT_EQ(w.Page(1)[0].Selection, W::kOfferable);
  EXPECT_FALSE(w.Grid[0]->Empty);
}

TEST_F(WeddingGift, RefusedItemsStayInTheGridWithTheNotice) {
  const struct {
    int bag;
    uint16_t id;
  } cases[] = {{3, kBound}, {3, kCard}, {1, kGlowPiece}, {2, kBarred}, {3, kLantern}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Role->ClearBags();
    Put(c.bag, 0, c.id, 1, 0);
    W& w = Open(1);
    w.PlaceGift(0, c.bag, 0);
    EXPECT_EQ(TakeNotices(), Lines{kRefused});
    EXPECT_FALSE(w.GiftSlots[0]->HoldsItem());
    EXPECT_EQ(w.Page(c.bag)[0].Selection, W::kOfferable);
    FreeGlobal(&Dru_WedGift);
  }
  // The card is refused only from the third page.
  EXPECT_TRUE(W::IsOfferable(kCard, 1));
  EXPECT_TRUE(W::IsOfferable(kHerb, 3));
}

TEST_F(WeddingGift, FestivalItemsOfTheThirdPageNeverShow) {
  Put(3, 0, kCart, 1, 0);
  Put(3, 1, kHerb, 1, 0);
  Put(3, 2, kHerb, 1, 0, 0x90);  // flag byte 16 without bit 7: hidden
  W& w = Open(1);
  w.SelectPage(3);
  Frame();
  EXPECT_TRUE(w.Grid[0]->Empty);
  EXPECT_FALSE(w.Grid[1]->Empty);
  EXPECT_TRUE(w.Grid[2]->Empty);
  EXPECT_EQ(w.Page(3)[2].Selection, W::kNotOfferable);
}

TEST_F(WeddingGift, ScrollMaximaArePerPageAndTheBarFollowsTheTab) {
  for (int i = 0; i < 23; ++i) Put(1, i, kSword, 1, static_cast<uint8_t>(i));
  Put(2, 0, kSpear, 1, 0);
  W& w = Open(1);
  EXPECT_EQ(w.ScrollMaximum, (std::array<int32_t, 4>{4, 0, 0, 0}));
  EXPECT_EQ(w.ScrollBar->MaxValue, 4);
  w.ScrollBar->SetPosition(3);
  w.ScrollBar->OnChange(3);
  EXPECT_EQ(w.ScrollPosition[0], 3);
  EXPECT_EQ(w.Grid[0]->CellIndex(), 15);
  w.SelectPage(2);
  EXPECT_EQ(w.ScrollBar->MaxValue, 0);
  EXPECT_TRUE(w.Tabs[1]->Selected);
  EXPECT_FALSE(w.Tabs[0]->Selected);
  w.SelectPage(1);
  EXPECT_EQ(w.ScrollBar->Position(), 3);
  // Rows past the last cell show nothing.
  Frame();
  EXPECT_FALSE(w.Grid[0]->Empty);
  EXPECT_TRUE(w.Grid[3 * 5 + 3]->Empty);
}

TEST_F(WeddingGift, FirstChoiceOkSendsTheSlotsAndTellsOfTheInvitations) {
  Put(1, 0, kSword, 3, 7);
  W& w = Open(1);
  w.PlaceGift(1, 1, 0);
  w.ConfirmButton();
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 03] + uint16 0 + uint16 0 + uint8 0 + uint16 11001 + uint16 3 + uint8 7 + "
                                          "uint16 0 + uint16 0 + uint8 0")});
  EXPECT_EQ(TakeNotices(), Lines{kClosingNotice});
  EXPECT_EQ(Dru_WedGift, nullptr);
}

TEST_F(WeddingGift, CancelInTheFirstChoiceWithAGiftClosesWithoutSending) {
  Put(1, 0, kSword, 3, 7);
  W& w = Open(1);
  w.PlaceGift(0, 1, 0);
  w.CancelButton();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), Lines{kClosingNotice});
  EXPECT_EQ(Dru_WedGift, nullptr);
}

TEST_F(WeddingGift, NoGiftsAsksFirstAndNoKeepsTheWindowModal) {
  W& w = Open(1);
  w.CancelButton();
  EXPECT_EQ(OKCancelForm->Prompt, "确定结婚当天不送任何礼品给来宾？");
  OKCancelForm->Cancel();
  ASSERT_NE(Dru_WedGift, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_WedGift);
  EXPECT_TRUE(TakeRequests().empty());
  Dru_WedGift->ConfirmButton();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 03] + [00 00 00 00 00 00 00 00 00 00 00 00 00 00 00]")});
  EXPECT_EQ(Dru_WedGift, nullptr);
}

TEST_F(WeddingGift, AChangePlacesTheOldGiftsAndSendsOnlyWhenTheyDiffer) {
  Put(1, 0, kSword, 1, 0);
  Put(3, 0, kHerb, 4, 0);
  const std::string old = Entry(kSword, 2, 1) + Entry(kHerb, 5, 0) + Entry(kBook, 1, 0);
  W& w = Open(2, old);
  EXPECT_EQ(w.PageCellCount, (std::array<int16_t, 4>{2, 0, 2, 1}));
  EXPECT_EQ(w.GiftSlots[0]->Gift, (TWedGiftEntry{kSword, 2, 1}));
  EXPECT_EQ(w.GiftSlots[1]->Gift, (TWedGiftEntry{kHerb, 5, 0}));
  EXPECT_EQ(w.GiftSlots[2]->Gift, (TWedGiftEntry{kBook, 1, 0}));
  EXPECT_EQ(w.Page(1)[1].Selection, W::kPlaced);
  // The same three in another order: nothing goes.
  const TWedGiftEntry a = w.GiftSlots[0]->Gift, c = w.GiftSlots[2]->Gift;
  w.GiftSlots[0]->Gift = c;
  w.GiftSlots[2]->Gift = a;
  w.ConfirmButton();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_WedGift, nullptr);
  EXPECT_TRUE(TakeNotices().empty());  // no invitation notice in a change
  // One gift replaced: the change with all three slots.
  W& again = Open(2, old);
  again.ReturnGift(again.GiftSlots[1]->Gift, again.GiftSlots[1]->SourcePage);
  again.GiftSlots[1]->Gift = {};
  again.PlaceGift(1, 1, 0);
  again.ConfirmButton();
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 08] + uint16 11001 + uint16 2 + uint8 1 + uint16 11001 + uint16 1 + uint8 0 + "
                                          "uint16 58264 + uint16 1 + uint8 0")});
}

TEST_F(WeddingGift, EmptyingEveryOldGiftAsksTheNoGiftsQuestion) {
  W& w = Open(2, Entry(kSword, 2, 1));
  ASSERT_TRUE(w.GiftSlots[0]->HoldsItem());
  Frame();
  Click(SlotX(0), SlotY());
  ASSERT_TRUE(w.AllSlotsEmpty());
  EXPECT_FALSE(w.Grid[0]->Empty);  // the given-back gift now shows
  w.ConfirmButton();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 03] + [00 00 00 00 00 00 00 00 00 00 00 00 00 00 00]")});
}

TEST_F(WeddingGift, OldGiftsAreReadWholeAtMostThreeAndNeverPastAFullPage) {
  // A fourth entry and a cut fifth are ignored; a refused old gift stays out
  // of sight.
  W& w = Open(2, Entry(kSword, 1, 0) + Entry(kCard, 1, 0) + Entry(kHerb, 1, 0) + Entry(kSpear, 1, 0) + "\x01\x02");
  EXPECT_EQ(TakeNotices(), Lines{kRefused});
  EXPECT_EQ(w.GiftSlots[0]->Gift.ItemId, kSword);
  EXPECT_FALSE(w.GiftSlots[1]->HoldsItem());
  EXPECT_EQ(w.GiftSlots[2]->Gift.ItemId, kHerb);
  EXPECT_EQ(w.PageCellCount[1], 0);  // the fourth entry's page counted nothing
  w.SelectPage(3);
  Frame();
  EXPECT_TRUE(w.Grid[0]->Empty);  // the refused card
  FreeGlobal(&Dru_WedGift);
  // A page whose 310 cells are taken keeps the old gift out.
  Role->Bags[1].Length = 320;
  for (int i = 0; i < 320; ++i) Put(1, i, kSword, 1, 0);
  W& full = Open(2, Entry(kSword, 9, 9));
  EXPECT_EQ(full.PageCellCount[0], 310);
  EXPECT_FALSE(full.GiftSlots[0]->HoldsItem());
  EXPECT_EQ(full.ScrollMaximum[0], 61);
}

TEST_F(WeddingGift, TheItemCardOpensOnceAfterFourHundredMillisecondsOverACellOrASlot) {
  CreateGlobal(StageLifetime(), ItemInfoForm, "ItemInfoForm");
  Put(1, 0, kSword, 3, 7);
  W& w = Open(1);
  Frame();
  TDru_WedImage& cell = *w.Grid[0];
  const TPoint onCell = testing_support::CentreOf(cell);
  testing_support::MoveMouseTo(onCell.X, onCell.Y);
  ASSERT_EQ(MenuHandler->HoveredWidget(), &cell);
  Frame();  // the cell hears it is hovered
  Wait(400);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0);
  Wait(1);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, kSword);
  EXPECT_EQ(ItemInfoForm->ValueWord, 3);
  EXPECT_EQ(ItemInfoForm->ConditionByte, 7);
  ItemInfoForm->ItemNumber = 0;
  Wait(1000);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0);  // once per hover
  // Left of the window, over no window.
  testing_support::MoveMouseTo(100, 300);
  ASSERT_EQ(MenuHandler->HoveredWidget(), nullptr);
  Frame();
  w.PlaceGift(2, 1, 0);
  TDru_WedGiftImage& slot = *w.GiftSlots[2];
  const TPoint at = testing_support::CentreOf(slot);
  testing_support::MoveMouseTo(at.X, at.Y);
  ASSERT_EQ(MenuHandler->HoveredWidget(), &slot);
  Frame();
  Wait(401);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, kSword);
  // A press ends the hover: no card after it.
  ItemInfoForm->ItemNumber = 0;
  // Off the slot and back: a new hover, ended by the press.
  testing_support::MoveMouseTo(100, 300);
  Frame();
  testing_support::MoveMouseTo(at.X, at.Y);
  Frame();
  testing_support::PressAt(at.X, at.Y);
  MenuHandler->CancelDrag();

  Wait(500);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0);
}

}  // namespace wedding_gift_test
