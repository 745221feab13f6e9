// The goods window: the pages each kind lists, the kind-1 material totals
// and donation values, placing and returning (by call and by the mouse),
// the pairing of the poison combination, the right-button quantities with
// their limits, the confirm guard and every request the kinds send.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PointWindowsWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/organisations/TDru_ItemImage.h"
#include "windows/organisations/TDru_PutOnImage.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/GoodsPages.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace goods_window_test {

using W = TDru_ItemForm;

// Kind bytes choosing the bags.
constexpr uint8_t kBag1Kind = 5, kBag2Kind = 12, kBag3Kind = 20, kBag4Kind = 34;

constexpr uint16_t kWood = 44152;      // 30 a piece
constexpr uint16_t kStone = 44001;     // 60 a piece, transfer class 9
constexpr uint16_t kSteel = 44015;     // 200 a piece
constexpr uint16_t kCharcoal = 44168;  // 300 a piece
constexpr uint16_t kBrick = 44500;     // bag 4, no material
constexpr uint16_t kBoundWood = 44151;  // a material of transfer class 4
constexpr uint16_t kBlade = 11002;     // bag 2, poison class 1
constexpr uint16_t kDart = 31002;      // bag 3, poison class 2
constexpr uint16_t kBladePoison = 46002;  // bag 3, poison level 10
constexpr uint16_t kDartPoison = 43005;   // bag 3, poison level 10
constexpr uint16_t kStrongPoison = 46003;  // bag 3, poison level 50
constexpr uint16_t kHerb = 47005;      // bag 3, a medicinal material
constexpr uint16_t kRoot = 47006;      // bag 4, a medicinal material
constexpr uint16_t kCloth = 12020;     // bag 1
constexpr uint16_t kBanner = 28019;    // bag 1, refused by every store
constexpr uint16_t kLamp = 12021;      // bag 1, transfer class 10

struct ItemSpec {
  uint16_t id;
  uint8_t kind;
  uint8_t poisonClass = 0;
  uint16_t poisonLevel = 0;
  uint8_t transferClass = 0;
};

const ItemSpec kItems[] = {
    {kWood, kBag4Kind},          {kStone, kBag4Kind, 0, 0, 9},  {kSteel, kBag4Kind},
    {kCharcoal, kBag4Kind},      {kBrick, kBag4Kind},           {kBoundWood, kBag4Kind, 0, 0, 4},
    {kBlade, kBag2Kind, 1},      {kDart, kBag3Kind, 2},         {kBladePoison, kBag3Kind, 0, 10},
    {kDartPoison, kBag3Kind, 0, 10}, {kStrongPoison, kBag3Kind, 0, 50}, {kHerb, kBag3Kind},
    {kRoot, kBag4Kind},          {kCloth, kBag1Kind},           {kBanner, kBag1Kind},
    {kLamp, kBag1Kind, 0, 0, 10},
};

class GoodsWindow : public point_windows::PointWindowsWorld {
 protected:
  GoodsWindow() {
    std::string file = testkit::ItemFileHeader();
    for (const ItemSpec& item : kItems)
      file += testkit::ItemFileRecord(item.id, "物" + std::to_string(item.id), item.kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    for (const ItemSpec& item : kItems) {
      TItemRecord& r = ItemTable[ItemIndexOf(item.id)];
      r.Bytes[TItemRecord::kSubKind] = item.poisonClass;
      std::memcpy(r.Bytes + TItemRecord::kRequirementValue, &item.poisonLevel, 2);
      r.Bytes[TItemRecord::kTransferClass] = item.transferClass;
    }
    Role->BasicSkills[Tqo_Role::kPoisonBasicSkill].Level = 20;
  }

  // An item in the next slot of own bag `bag`.
  static void Carry(int32_t bag, uint16_t item, int16_t extra = 3, uint8_t key = 200, uint8_t state = 0) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, extra, key, 1, state, 0};
    ++b.ItemCount;
    ++Role->TotalItemCount;
  }

  W& Open(int32_t kind, const std::string& payload = std::string()) {
    EXPECT_NE(OpenGoodsWindow(kind, payload), nullptr);
    Frame();
    return *Dru_ItemForm;
  }
  // A press and release of the left button on the widget's middle.
  void Click(Tqo_GrBasic& widget) {
    const TPoint at = widget.ScreenPos();
    ClickAt(at.X + widget.Width / 2, at.Y + widget.Height / 2);
  }
  void RightClick(Tqo_GrBasic& widget) {
    const TPoint at = widget.ScreenPos();
    const int32_t x = at.X + widget.Width / 2, y = at.Y + widget.Height / 2;
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbRight, 0, x, y);
    MenuHandler->MouseUp(platform::mbRight, 0, x, y);
    Frame();
  }
  // A drag from one widget's middle to another's.
  void DragTo(Tqo_GrBasic& from, Tqo_GrBasic& to) {
    const TPoint a = from.ScreenPos(), b = to.ScreenPos();
    MoveTo(a.X + 18, a.Y + 18);
    MenuHandler->MouseDown(platform::mbLeft, 0, a.X + 18, a.Y + 18);
    MoveTo(b.X + 18, b.Y + 18);
    MenuHandler->MouseUp(platform::mbLeft, 0, b.X + 18, b.Y + 18);
    Frame();
  }
  void Answer(const std::string& typed) {
    ASSERT_TRUE(TextInputForm->Visible);
    testing_support::AnswerTextInput(*TextInputForm, true, typed);
    Frame();
  }
  static std::string Triple(uint16_t item, int16_t extra = 3, uint8_t key = 200) {
    return " + uint16 " + std::to_string(item) + " + int16 " + std::to_string(extra) + " + uint8 " +
           std::to_string(key);
  }
  static std::vector<std::string> Requests(const std::vector<std::string>& notations) {
    std::vector<std::string> out;
    for (const std::string& n : notations) out.push_back(Request(n));
    return out;
  }
};

// --- Totals ---------------------------------------------------------------------------

struct TotalsCase {
  size_t bytes;
  std::array<int64_t, 4> totals;
};

class GoodsTotals : public GoodsWindow, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(GoodsTotals, TheTotalsThePayloadHoldsAreSetTheRestAreZero) {
  // wood 1000, stone 2000, steel -3 (a signed field), charcoal 70000.
  std::string payload = std::string("\xE8\x03\x00\x00", 4) + std::string("\xD0\x07\x00\x00", 4) +
                        std::string("\xFD\xFF\xFF\xFF", 4) + std::string("\x70\x11\x01\x00", 4);
  const TotalsCase c = GetParam();
  W& w = Open(1, payload.substr(0, c.bytes));
  EXPECT_EQ(w.Totals, c.totals);
  EXPECT_EQ(w.Donations, (std::array<int64_t, 4>{}));
  // A later refresh carries its own totals only.
  w.SetTotals(payload.substr(0, 4));
  EXPECT_EQ(w.Totals, (std::array<int64_t, 4>{1000, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Payloads, GoodsTotals,
                         ::testing::Values(TotalsCase{8, {1000, 2000, 0, 0}}, TotalsCase{16, {1000, 2000, -3, 70000}},
                                           TotalsCase{0, {0, 0, 0, 0}}, TotalsCase{7, {1000, 0, 0, 0}}));

// --- Kind 1: donations ------------------------------------------------------------------

TEST_F(GoodsWindow, ThreeWoodPiecesReadNinetyAndReturningOneSixty) {
  for (int i = 0; i < 3; ++i) Carry(4, kWood);
  W& w = Open(1, std::string(16, '\0'));
  ASSERT_EQ(w.Page, 4);
  ASSERT_EQ(w.PageOf(4).Count, 3);
  for (int i = 0; i < 3; ++i) Click(*w.Cells[static_cast<size_t>(i)]);
  EXPECT_EQ(w.Donations[0], 90);
  EXPECT_EQ(w.FilledSlots(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.PageOf(4).Entries[static_cast<size_t>(i)].State, GoodsPageEntry::kPlaced);
  // The placed pieces leave the grid.
  EXPECT_EQ(w.CellEntry(*w.Cells[0]), nullptr);
  Frame();
  EXPECT_TRUE(TextShown(w.Left + W::kTotalsDonationRight - 16, w.Top + W::kTotalsTop, "90", 0xFFFF, 16, 4096));

  Click(*w.Slots[1]);
  EXPECT_EQ(w.Donations[0], 60);
  EXPECT_FALSE(w.Slots[1]->Filled());
  EXPECT_EQ(w.PageOf(4).Entries[0].State, GoodsPageEntry::kAvailable);
  Frame();
  EXPECT_TRUE(TextShown(w.Left + W::kTotalsDonationRight - 16, w.Top + W::kTotalsTop, "60", 0xFFFF, 16, 4096));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GoodsWindow, EachMaterialGrowsItsOwnDonationTotal) {
  for (uint16_t item : {kWood, kStone, kSteel, kCharcoal}) Carry(4, item);
  W& w = Open(1);
  for (int i = 0; i < 4; ++i) w.PlaceEntry(4, i, -1);
  // Stone (class 9) is refused for a slot.
  EXPECT_EQ(w.Donations, (std::array<int64_t, 4>{30, 0, 200, 300}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不能捐"});
}

TEST_F(GoodsWindow, AStoneOfClassNineIsDonatedByQuantityButNotPlaced) {
  Carry(4, kStone, 7, 9);
  Carry(4, kStone, 7, 9);
  W& w = Open(1);
  Click(*w.Cells[0]);
  EXPECT_EQ(w.FilledSlots(), 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不能捐"});
  EXPECT_EQ(w.Donations[1], 0);

  RightClick(*w.Cells[0]);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要捐「物44001」的数量");
  Answer("5");
  // Only the two available pieces are marked; the count sent is the number marked.
  EXPECT_EQ(TakeRequests(), Requests({"[93 0E]" + Triple(kStone, 7, 9) + " + uint8 2"}));
  EXPECT_EQ(w.Donations[1], 120);
  EXPECT_EQ(w.PageOf(4).Entries[1].State, GoodsPageEntry::kHandedOver);
  EXPECT_EQ(w.CellEntry(*w.Cells[0]), nullptr);
}

struct RefusalCase {
  const char* name;
  uint16_t item;
};

class GoodsDonationRefusal : public GoodsWindow, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GoodsDonationRefusal, IsRefusedForTheSlotAndTheQuantity) {
  Carry(4, GetParam().item);
  W& w = Open(1);
  Click(*w.Cells[0]);
  RightClick(*w.Cells[0]);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"此物品不能捐", "此物品不能捐"}));
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_EQ(w.FilledSlots(), 0);
}

INSTANTIATE_TEST_SUITE_P(Items, GoodsDonationRefusal,
                         ::testing::Values(RefusalCase{"NoMaterial", kBrick}, RefusalCase{"BoundMaterial", kBoundWood}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
  const char* typed;
  const char* notice;  // nullptr: none
};

class GoodsDonationCount : public GoodsWindow, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GoodsDonationCount, MarksAndSendsNothing) {
  Carry(4, kWood);
  W& w = Open(1);
  RightClick(*w.Cells[0]);
  Answer(GetParam().typed);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(w.PageOf(4).Entries[0].State, GoodsPageEntry::kAvailable);
  EXPECT_EQ(w.Donations[0], 0);
  const std::vector<std::string> notices = TakeNotices();
  if (GetParam().notice) EXPECT_EQ(notices, std::vector<std::string>{GetParam().notice});
  else EXPECT_TRUE(notices.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, GoodsDonationCount,
                         ::testing::Values(CountCase{"256", "数量过多"}, CountCase{"0", nullptr}, CountCase{"", nullptr}));

TEST_F(GoodsWindow, ConfirmSendsTheSlotsInRowOrderAndASecondConfirmWithinASecondNothing) {
  Carry(4, kWood, 1);
  Carry(4, kSteel, 2);
  Carry(4, kWood, 3);
  W& w = Open(1);
  // The steel goes to slot 5 by a drag, the wood pieces to slots 0 and 1.
  DragTo(*w.Cells[1], *w.Slots[5]);
  Click(*w.Cells[0]);
  Click(*w.Cells[2]);
  ASSERT_TRUE(w.Slots[5]->Filled());
  EXPECT_EQ(w.Slots[5]->ItemId, kSteel);

  // Within 999 ms of the creation the confirm does nothing.
  Wait(999 - static_cast<int64_t>(GameClockMs() - w.LastSendTime));
  Click(*w.ConfirmButton);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(w.FilledSlots(), 3);

  Wait(1000);
  w.ConfirmButton->ClearPressed();
  Click(*w.ConfirmButton);
  EXPECT_EQ(TakeRequests(), Requests({"[93 02]" + Triple(kWood, 1) + Triple(kWood, 3) + Triple(kSteel, 2)}));
  EXPECT_EQ(w.FilledSlots(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.PageOf(4).Entries[static_cast<size_t>(i)].State, GoodsPageEntry::kHandedOver);
  EXPECT_EQ(w.Donations, (std::array<int64_t, 4>{60, 0, 200, 0}));

  Carry(4, kWood, 4);
  w.PageOf(4).Entries[3] = {kWood, 4, 200, 0, GoodsPageEntry::kAvailable};
  w.PageOf(4).Count = 4;
  ASSERT_TRUE(w.PlaceEntry(4, 3, -1));
  Wait(999);
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  Wait(1);
  w.Confirm();
  EXPECT_EQ(TakeRequests(), Requests({"[93 02]" + Triple(kWood, 4)}));
}

TEST_F(GoodsWindow, ADropOnAFilledSlotGivesItsItemBackFirst) {
  Carry(4, kWood, 1);
  Carry(4, kCharcoal, 2);
  W& w = Open(1);
  Click(*w.Cells[0]);
  ASSERT_TRUE(w.Slots[0]->Filled());
  // The placed wood leaves its cell empty; the charcoal is dropped on its slot.
  DragTo(*w.Cells[1], *w.Slots[0]);
  EXPECT_EQ(w.Slots[0]->ItemId, kCharcoal);
  EXPECT_EQ(w.PageOf(4).Entries[0].State, GoodsPageEntry::kAvailable);
  EXPECT_EQ(w.Donations, (std::array<int64_t, 4>{0, 0, 0, 300}));
  // A drag released outside the slots and the cell places nothing.
  DragTo(*w.Cells[0], *w.CancelButton);
  EXPECT_EQ(w.FilledSlots(), 1);
  w.CancelButton->ClearPressed();
  // Cancel gives every slot back.
  Click(*w.CancelButton);
  EXPECT_EQ(w.FilledSlots(), 0);
  EXPECT_EQ(w.Donations, (std::array<int64_t, 4>{}));
}

TEST_F(GoodsWindow, AFullSetOfSlotsTakesNoMore) {
  for (int i = 0; i < 25; ++i) Carry(4, kWood, static_cast<int16_t>(i));
  W& w = Open(1);
  for (int i = 0; i < 24; ++i) ASSERT_TRUE(w.PlaceEntry(4, i, -1)) << i;
  EXPECT_FALSE(w.PlaceEntry(4, 24, -1));
  // Pages and entries outside the window's take nothing either.
  w.ReturnSlot(0);
  for (const auto& [page, entry] : {std::pair{0, 0}, std::pair{5, 0}, std::pair{-1, 0}, std::pair{4, 310}, std::pair{4, -1}})
    EXPECT_FALSE(w.PlaceEntry(page, entry, 0)) << page << " " << entry;
  EXPECT_FALSE(w.Slots[0]->Filled());
  EXPECT_EQ(w.PageOf(4).Entries[24].State, GoodsPageEntry::kAvailable);
  EXPECT_EQ(w.Donations[0], 23 * 30);
}

// --- Pages ----------------------------------------------------------------------------

struct RowsCase {
  int32_t entries;
  int32_t shown;
  int32_t scrollMax;
};

class GoodsPageRowsCase : public GoodsWindow, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(GoodsPageRowsCase, RowsFollowTheEntriesAndAPageHoldsAtMost310) {
  const RowsCase c = GetParam();
  for (int32_t i = 0; i < c.entries; ++i) Carry(1, kCloth, static_cast<int16_t>(i));
  W& w = Open(4);
  EXPECT_EQ(w.PageOf(1).Count, c.shown);
  EXPECT_EQ(w.PageOf(1).ScrollMax, c.scrollMax);
  EXPECT_EQ(w.ScrollBar->MaxValue, c.scrollMax);
  // The last row scrolled in shows the last entry, nothing beyond.
  w.ScrollBar->SetPosition(c.scrollMax);
  Frame();
  int32_t shown = 0;
  for (TDru_ItemImage* cell : w.Cells) shown += w.CellEntry(*cell) != nullptr;
  EXPECT_EQ(shown, c.shown == 0 ? 0 : std::min(c.shown - (c.scrollMax) * 5, 20));
}

INSTANTIATE_TEST_SUITE_P(Counts, GoodsPageRowsCase,
                         ::testing::Values(RowsCase{26, 26, 5}, RowsCase{0, 0, 0}, RowsCase{5, 5, 0}, RowsCase{6, 6, 1},
                                           RowsCase{515, 310, 61}));

TEST_F(GoodsWindow, EachKindListsItsOwnEntries) {
  Carry(1, kCloth);
  Carry(2, kBlade);
  Carry(3, kDart);
  Carry(3, kBladePoison);
  Carry(3, kStrongPoison);  // above the poison level
  Carry(3, kDartPoison);
  Carry(3, kHerb);
  Carry(4, kRoot);
  Carry(4, kWood);
  auto ids = [](const TGoodsPage& p) {
    std::vector<uint16_t> out;
    for (int32_t i = 0; i < p.Count; ++i) out.push_back(p.Entries[static_cast<size_t>(i)].ItemId);
    return out;
  };
  TGoodsPages pages;
  FillGoodsPages(2, *Role, pages);
  EXPECT_EQ(ids(pages[1]), std::vector<uint16_t>{kBlade});
  EXPECT_EQ(ids(pages[2]), std::vector<uint16_t>{kBladePoison});
  EXPECT_EQ(ids(pages[3]), std::vector<uint16_t>{kDart});
  EXPECT_EQ(ids(pages[4]), std::vector<uint16_t>{kDartPoison});
  FillGoodsPages(3, *Role, pages);
  EXPECT_EQ(ids(pages[4]), (std::vector<uint16_t>{kHerb, kRoot}));
  EXPECT_EQ(pages[1].Count + pages[2].Count + pages[3].Count, 0);
  FillGoodsPages(1, *Role, pages);
  EXPECT_EQ(ids(pages[4]), (std::vector<uint16_t>{kRoot, kWood}));
  FillGoodsPages(4, *Role, pages);
  EXPECT_EQ(ids(pages[1]), std::vector<uint16_t>{kCloth});
  EXPECT_EQ(ids(pages[3]), (std::vector<uint16_t>{kDart, kBladePoison, kStrongPoison, kDartPoison, kHerb}));
  // With a higher poison level the strong poison is listed too.
  Role->BasicSkills[Tqo_Role::kPoisonBasicSkill].Level = 50;
  FillGoodsPages(2, *Role, pages);
  EXPECT_EQ(ids(pages[2]), (std::vector<uint16_t>{kBladePoison, kStrongPoison}));
}

TEST_F(GoodsWindow, LockedEntriesAreListedButNotShown) {
  Carry(4, kWood, 1, 200, 0);
  Carry(4, kWood, 2, 200, 128);  // a value flag only: available
  Carry(4, kWood, 3, 200, 5);    // locked
  W& w = Open(1);
  EXPECT_EQ(w.PageOf(4).Entries[1].State, GoodsPageEntry::kAvailable);
  EXPECT_EQ(w.PageOf(4).Entries[2].State, GoodsPageEntry::kLocked);
  EXPECT_NE(w.CellEntry(*w.Cells[1]), nullptr);
  EXPECT_EQ(w.CellEntry(*w.Cells[2]), nullptr);
  Click(*w.Cells[2]);
  EXPECT_EQ(w.FilledSlots(), 0);
}

TEST_F(GoodsWindow, TabsKeepTheirPagesScrollPositions) {
  for (int i = 0; i < 30; ++i) Carry(1, kCloth, static_cast<int16_t>(i));
  Carry(2, kBlade);
  W& w = Open(4);
  ASSERT_EQ(w.Page, 1);
  w.ScrollBar->SetPosition(2);
  EXPECT_EQ(w.PageOf(1).ScrollPosition, 2);
  Click(*w.Tabs[1]);
  EXPECT_EQ(w.Page, 2);
  EXPECT_EQ(w.ScrollBar->Position(), 0);
  EXPECT_EQ(w.ScrollBar->MaxValue, 0);
  w.Tabs[0]->ClearPressed();
  Click(*w.Tabs[0]);
  EXPECT_EQ(w.Page, 1);
  EXPECT_EQ(w.ScrollBar->Position(), 2);
  ASSERT_NE(w.CellEntry(*w.Cells[0]), nullptr);
  EXPECT_EQ(w.CellEntry(*w.Cells[0])->Value, 10);
}

// --- Kind 2: poison combination ----------------------------------------------------------

TEST_F(GoodsWindow, AWeaponPairsWithAWeaponPoisonOnly) {
  Carry(2, kBlade, 4, 200);
  Carry(3, kBladePoison, 5, 200);
  Carry(3, kDartPoison, 6, 200);
  W& w = Open(2);
  ASSERT_EQ(w.Slots.size(), 2u);
  Click(*w.Cells[0]);
  EXPECT_EQ(w.Slots[0]->ItemId, kBlade);
  // Page 4's poison does not pair with page 1's weapon.
  w.SelectPage(4);
  Click(*w.Cells[0]);
  EXPECT_FALSE(w.Slots[1]->Filled());
  EXPECT_EQ(w.PageOf(4).Entries[0].State, GoodsPageEntry::kAvailable);
  // Page 2's does, but slot 1 takes no drop from page 2.
  w.SelectPage(2);
  DragTo(*w.Cells[0], *w.Slots[0]);
  EXPECT_FALSE(w.Slots[1]->Filled());
  EXPECT_EQ(w.Slots[0]->ItemId, kBlade);
  Click(*w.Cells[0]);
  EXPECT_EQ(w.Slots[1]->ItemId, kBladePoison);

  Wait(1000);
  Click(*w.ConfirmButton);
  EXPECT_EQ(TakeRequests(), Requests({"[98 02]" + Triple(kBlade, 4) + Triple(kBladePoison, 5)}));
  Frame();
  EXPECT_EQ(Dru_ItemForm, nullptr);
}

TEST_F(GoodsWindow, TheCombinationNeedsBothSlots) {
  Carry(3, kDart);
  W& w = Open(2);
  w.SelectPage(3);
  Click(*w.Cells[0]);
  ASSERT_TRUE(w.Slots[0]->Filled());
  Wait(1000);
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_NE(Dru_ItemForm, nullptr);
}

TEST_F(GoodsWindow, AFilledSlotTakesNoSecondItemOfItsSide) {
  Carry(2, kBlade, 1);
  Carry(2, kBlade, 2);
  W& w = Open(2);
  Click(*w.Cells[0]);
  Click(*w.Cells[1]);
  EXPECT_EQ(w.Slots[0]->Value, 1);
  EXPECT_FALSE(w.Slots[1]->Filled());
  EXPECT_EQ(w.PageOf(1).Entries[1].State, GoodsPageEntry::kAvailable);
}

// --- Kind 3: medicine box ---------------------------------------------------------------

TEST_F(GoodsWindow, TheMedicineBoxListIsAskedUntilItCame) {
  Carry(3, kHerb, 1);
  Carry(3, kHerb, 1);
  Carry(4, kRoot, 1);
  Carry(4, kWood, 1);  // no medicinal material: not listed
  W& w = Open(3);
  ASSERT_EQ(w.PageOf(4).Count, 3);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.PlaceEntry(4, i, -1)) << i;
  ASSERT_EQ(w.FilledSlots(), 3);
  Wait(1000);
  Click(*w.ConfirmButton);
  EXPECT_EQ(TakeRequests(), Requests({"[98 97]", "[98 98] + uint16 47005 + uint16 2 + uint16 47006 + uint16 1"}));
  EXPECT_EQ(w.FilledSlots(), 0);

  // The server takes the stored pieces later; the window opened again lists
  // what the bags hold then.
  Carry(3, kHerb, 1);
  w.Close();
  Frame();
  Role->MedicineBoxListed = 1;
  W& again = Open(3);
  RightClick(*again.Cells[0]);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要存放「物47005」的数量(1..3)");
  Answer("2");
  EXPECT_EQ(TakeRequests(), Requests({"[98 98] + uint16 47005 + uint8 2"}));
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_ItemForm);
}

TEST_F(GoodsWindow, TheMedicineQuantityRefusesTooManyAndZero) {
  Carry(3, kHerb, 1);
  W& w = Open(3);
  RightClick(*w.Cells[0]);
  Answer("300");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"数量过多"});
  RightClick(*w.Cells[0]);
  Answer("0");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(w.PageOf(4).Entries[0].State, GoodsPageEntry::kAvailable);
}

// --- Kind 4: sect store -----------------------------------------------------------------

TEST_F(GoodsWindow, TheSectStorePlacesNothingAndTakesQuantities) {
  for (int i = 0; i < 7; ++i) Carry(1, kCloth, 9, 100);
  Carry(1, kCloth, 8, 100);  // another piece: not equal
  W& w = Open(4);
  EXPECT_TRUE(w.Slots.empty());
  EXPECT_EQ(w.ConfirmButton, nullptr);
  Click(*w.Cells[0]);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"按右键可输入数量"});
  EXPECT_TRUE(TextShown(w.Left + 65, w.Top + 379, "按右键可输入数量", 0xFE04, 16, 4096));

  RightClick(*w.Cells[0]);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要存放「物12020」的数量(1..7)");
  Answer("50");
  EXPECT_EQ(TakeRequests(), Requests({"[A1 11]" + Triple(kCloth, 9, 100) + " + uint16 7"}));
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_ItemForm);
  EXPECT_EQ(w.CellEntry(*w.Cells[0]), nullptr);
  ASSERT_NE(w.CellEntry(*w.Cells[7]), nullptr);
  EXPECT_EQ(w.CellEntry(*w.Cells[7])->Value, 8);
}

TEST_F(GoodsWindow, TheSectStoreRefusesWhatNoStoreTakes) {
  Carry(1, kBanner);
  Carry(1, kLamp);
  W& w = Open(4);
  RightClick(*w.Cells[0]);
  RightClick(*w.Cells[1]);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"此物品不可储存", "此物品不可储存"}));
  EXPECT_FALSE(TextInputForm->Visible);
}

TEST_F(GoodsWindow, TheSectStoreSkipsAnActivatedItem) {
  constexpr uint16_t kActivatedSword = 11178;  // extra 0, key 0: activated
  ASSERT_EQ(ItemIndexOf(kActivatedSword), 0);
  Carry(1, kActivatedSword, 0, 0);
  W& w = Open(4);
  RightClick(*w.Cells[0]);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该物品已启用，无法执行此动作"});
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Lifetime ---------------------------------------------------------------------------

TEST_F(GoodsWindow, TheCloseBoxFreesTheWindowAndAnOpenWindowIsKept) {
  W& w = Open(1);
  EXPECT_EQ(OpenGoodsWindow(4), nullptr);
  EXPECT_EQ(Dru_ItemForm->Kind, 1);
  EXPECT_NE(MenuHandler->ModalWindow, &w);
  Click(*w.CloseBox);
  Frame();
  EXPECT_EQ(Dru_ItemForm, nullptr);
}

TEST_F(GoodsWindow, AQuantityAnsweredAfterTheWindowClosedDoesNothing) {
  Carry(4, kWood);
  W& w = Open(1);
  RightClick(*w.Cells[0]);
  w.Close();
  Frame();
  ASSERT_EQ(Dru_ItemForm, nullptr);
  Answer("1");
  EXPECT_TRUE(TakeRequests().empty());
}


// --- Item card --------------------------------------------------------------------------

TEST_F(GoodsWindow, TheItemCardOpensAfter400MsOnACellAndASlotAndClosesWhenLeft) {
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  Carry(4, kWood);
  Carry(4, kSteel);
  W& w = Open(1);
  ASSERT_TRUE(w.PlaceEntry(4, 1, -1));
  for (Tqo_GrBasic* widget : {static_cast<Tqo_GrBasic*>(w.Cells[0]), static_cast<Tqo_GrBasic*>(w.Slots[0])}) {
    const TPoint at = widget->ScreenPos();
    MoveTo(at.X + 10, at.Y + 10);
    Frame();  // the hover found by the move reaches the widget here
    Wait(400);
    Frame();
    EXPECT_NE(MenuHandler->Popup, ItemInfoForm);
    Wait(1);
    Frame();  // the card shown here opens with the next frame
    Frame();
    EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
    MoveTo(5, 5);
    Frame();
    EXPECT_EQ(MenuHandler->Popup, nullptr);
  }
}

}  // namespace goods_window_test
