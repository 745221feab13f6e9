// The home's cabinet and bookcase: their handles and windows made and
// ended with their requests (open, close with the furnishing number), one
// window of each at most, the cabinet's storing rules and its 40-item
// limit, taking out, the cabinet kinds' rows, the manual ids, the
// bookcase's manual list from bag 3 (the first six, a full bag read to its
// end and no further), storing a manual and a taken one filling the freed
// manual place, and the manual cells' places.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BagDialogWorld.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "support/WindowFrame.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/storage/HomeStoragePlaces.h"
#include "windows/storage/ROV_PlayerBookHandle.h"
#include "windows/storage/ROV_PlayerBookItemForm.h"
#include "windows/storage/ROV_PlayerBookItemImage.h"
#include "windows/storage/ROV_PlayerBoxHandle.h"
#include "windows/storage/ROV_PlayerBoxItemForm.h"
#include "windows/storage/ROV_PlayerBoxItemImage.h"
#include "world/role/Tqo_Role.h"

namespace home_storage_test {

using Box = ROV_PlayerBoxItemForm;
using Book = ROV_PlayerBookItemForm;

constexpr int32_t kFurnishing = 7;
constexpr uint16_t kCloth = 12020;     // bag 1
constexpr uint16_t kSundry = 40001;    // bag 3
constexpr uint16_t kManual = 57001, kNotManual = 57000;
constexpr uint8_t kKey = 100;
constexpr uint8_t kSundryKind = 20;  // bag 3

class HomeStorage : public window_test::BagDialogWindowWorld {
 protected:
  HomeStorage() {
    StageStorage = {};
    StageStorage.CurrentFurnishing = kFurnishing;
    Item({.id = kCloth, .kind = 1});
    for (uint16_t id : {kSundry, kManual, kNotManual, uint16_t{48012}, uint16_t{48013}, uint16_t{48015},
                        uint16_t{48014}, uint16_t{40943}})
      Item({.id = id, .kind = kSundryKind});
    for (uint16_t id = 56001; id <= 56010; ++id) Item({.id = id, .kind = kSundryKind});
  }
  ~HomeStorage() override { StageStorage = {}; }

  Box& OpenBox() {
    OpenPlayerBox();
    Frame();
    return *PlayerBoxItemForm;
  }
  Book& OpenBook() {
    OpenPlayerBook();
    Frame();
    return *PlayerBookItemForm;
  }
  // Press on the widget's middle and release somewhere else.
  void Drag(Tqo_GrBasic& cell) { BagDialogWindowWorld::Drag(cell, 400, 20); }
  void Click(Tqo_GrBasic& widget) {
    const TPoint at = widget.ScreenPos();
    BagDialogWindowWorld::Click(at.X + 4, at.Y + 4);
  }
  static Tqo_GrBasic& BagCell(int32_t column, int32_t row) {
    return *PlayerBoxItemForm->Bag.Cells[static_cast<size_t>(row * 5 + column)];
  }
  static Tqo_GrBasic& CabinetCell(int32_t column, int32_t row) {
    return *PlayerBoxItemForm->CabinetCells[static_cast<size_t>(row * 5 + column)];
  }
  static Tqo_GrBasic& ManualCell(int32_t column, int32_t row) {
    return *PlayerBookItemForm->ManualCells[static_cast<size_t>(row * 2 + column)];
  }
  static Tqo_GrBasic& CaseCell(int32_t column, int32_t row) {
    return *PlayerBookItemForm->CaseCells[static_cast<size_t>(row * 5 + column)];
  }
  void Tab(int32_t bag) {
    PlayerBoxItemForm->Tag = bag;
    PlayerBoxItemForm->SelectTab();
    Frame();
  }
  static std::string ItemRequest(int sub, uint16_t item, uint16_t extra, uint8_t key) {
    return Request("[9D 0" + std::to_string(sub) + " 07] + uint16 " + std::to_string(item) + " + uint16 " +
                   std::to_string(extra) + " + uint8 " + std::to_string(key));
  }
  template <typename T>
  static int WindowsOf() {
    const auto& items = MenuHandler->Windows.Items();
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [](Tqo_GrBasic* w) { return dynamic_cast<T*>(w) != nullptr; }));
  }
  // `n` places of the cabinet filled row by row.
  static void FillCabinet(int n) {
    for (int i = 0; i < n; ++i) PlayerBoxHandle->StoreItem(kCloth, static_cast<uint16_t>(i + 1), kKey);
  }
};

// --- Opening and closing -----------------------------------------------------------------

TEST_F(HomeStorage, OpeningSendsTheFurnishingAndASecondOpeningLeavesOneWindow) {
  OpenBox();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[9D 06 07]")});
  ASSERT_NE(PlayerBoxHandle, nullptr);
  EXPECT_TRUE(MenuHandler->HasWindow(PlayerBoxItemForm));
  EXPECT_TRUE(PlayerBoxItemForm->Visible);
  EXPECT_NE(MenuHandler->ModalWindow, PlayerBoxItemForm) << "not modal";
  PlayerBoxHandle->StoreItem(kCloth, 1, kKey);
  TakeQueued();
  OpenBox();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[9D 06 07]")});
  EXPECT_EQ(WindowsOf<Box>(), 1);
  EXPECT_EQ(PlayerBoxHandle->ItemCount, 0) << "a new handle";
  // A window left without its handle goes at the next opening too.
  FreeGlobal(&PlayerBoxHandle);
  OpenBox();
  EXPECT_EQ(WindowsOf<Box>(), 1);

  OpenBook();
  OpenBook();
  EXPECT_EQ(WindowsOf<Book>(), 1);
  TakeQueued();
}

TEST_F(HomeStorage, EitherButtonAndTheCloseBoxCloseWithTheFurnishing) {
  for (int which = 0; which < 3; ++which) {
    Box& box = OpenBox();
    TakeQueued();
    Tqo_GrBasic* control = which == 0 ? static_cast<Tqo_GrBasic*>(box.FirstButton)
                           : which == 1 ? static_cast<Tqo_GrBasic*>(box.SecondButton)
                                        : static_cast<Tqo_GrBasic*>(box.CloseBox);
    Click(*control);
    EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[9D 0E 07]")}) << which;
    EXPECT_EQ(PlayerBoxHandle, nullptr);
    EXPECT_EQ(PlayerBoxItemForm, nullptr);
    EXPECT_EQ(WindowsOf<Box>(), 0);
  }
  Book& book = OpenBook();
  TakeQueued();
  Click(*book.SecondButton);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[9D 0E 07]")});
  EXPECT_EQ(PlayerBookHandle, nullptr);
  EXPECT_EQ(PlayerBookItemForm, nullptr);
}

// --- The cabinet ----------------------------------------------------------------------------

TEST_F(HomeStorage, ACabinetOfThirtyNineTakesOneMoreAndOfFortyRefusesSilently) {
  Hold(kCloth, 77, kKey);
  Hold(kCloth, 78, kKey);
  OpenBox();
  FillCabinet(39);
  TakeQueued();
  Drag(BagCell(0, 0));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{ItemRequest(7, kCloth, 77, kKey)});
  EXPECT_EQ(PlayerBoxHandle->ItemCount, 40);
  EXPECT_EQ(PlayerBoxHandle->Places[4][7].Extra, 77) << "the last place, row by row";
  EXPECT_EQ(SlotOf(1, kCloth), 0) << "the item waits in the bag for the server";
  Drag(BagCell(1, 0));
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(PlayerBoxHandle->ItemCount, 40);
}

TEST_F(HomeStorage, TheCabinetTakesOnlyWhatItsRulesAllow) {
  Item({.id = 18000, .kind = 10, .transferClass = 4});  // bag 2, not handed over
  Item({.id = 11178, .kind = 1});                         // an activatable item
  const struct Case {
    uint16_t item;
    int16_t extra;
    uint8_t key;
    bool sent;
    const char* notice;
  } cases[] = {
      {18000, 1, kKey, false, "此物品不可存放"},
      {48012, 1, kKey, false, "此物品不可存放"},
      {48013, 1, kKey, false, "此物品不可存放"},
      {48015, 1, kKey, false, "此物品不可存放"},
      {48014, 1, kKey, true, nullptr},
      {kManual, 1, kKey, false, "秘笈手札只能存放于书柜"},
      {kNotManual, 1, kKey, true, nullptr},
      {11178, 0, 5, false, "该物品已启用，无法执行此动作"},
      {11178, 3, 232, true, nullptr},  // value 1000: not activated
      {40943, 1, kKey, true, nullptr},
  };
  for (const Case& c : cases) {
    R().ClearBags();
    Hold(c.item, c.extra, c.key);
    const int32_t bag = Tqo_Role::BagOfItem(c.item);
    OpenBox();
    Tab(bag);
    TakeQueued();
    Notices();
    Drag(BagCell(0, 0));
    EXPECT_EQ(TakeQueued().size(), c.sent ? 1u : 0u) << c.item;
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.item;
  }
  // The belt bag holding something is refused.
  R().ClearBags();
  Hold(40943);
  R().Storage[1].ItemId = kSundry;
  OpenBox();
  Tab(3);
  TakeQueued();
  Drag(BagCell(0, 0));
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"请先卸下霹雳腰包上的东西"});
  R().Storage[1].ItemId = 0;
}

TEST_F(HomeStorage, TakingSendsThePlaceAndFreesItWhileTheCountWaitsForTheServer) {
  OpenBox();
  PlayerBoxHandle->StoreItem(kCloth, 5, kKey);
  PlayerBoxHandle->StoreItem(kSundry, 6, 9);
  TakeQueued();
  Frame();
  Drag(CabinetCell(1, 0));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{ItemRequest(8, kSundry, 6, 9)});
  EXPECT_EQ(PlayerBoxHandle->Places[1][0].ItemId, 0);
  EXPECT_EQ(PlayerBoxHandle->ItemCount, 2);
  // With the count at 0 nothing is taken.
  PlayerBoxHandle->ItemCount = 0;
  Drag(CabinetCell(0, 0));
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(PlayerBoxHandle->Places[0][0].ItemId, kCloth);
}

TEST_F(HomeStorage, TheCabinetKindChoosesTheRowsItShows) {
  Box& box = OpenBox();
  FillCabinet(40);
  box.SetCabinetKind(2);
  EXPECT_EQ(box.CabinetBar->MaxValue, 4);
  box.CabinetBar->SetPosition(4);
  box.OnCabinetScroll();
  EXPECT_EQ(box.CabinetFirstRow, 4);
  Frame();
  TakeQueued();
  Drag(CabinetCell(0, 0));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{ItemRequest(8, kCloth, 21, kKey)}) << "place [0][4]";
  box.SetCabinetKind(1);
  EXPECT_EQ(box.CabinetFirstRow, 0);
  EXPECT_EQ(box.CabinetBar->MaxValue, 0);
  box.CabinetBar->SetPosition(3);
  box.OnCabinetScroll();
  EXPECT_EQ(box.CabinetFirstRow, 0) << "a small cabinet never shows rows 4-7";
  box.SetCabinetKind(9);
  EXPECT_EQ(box.CabinetBar->MaxValue, 0);
}

TEST(HomeStorageManuals, TheManualIdsAreTheirRanges) {
  const struct {
    uint16_t id;
    bool manual;
  } cases[] = {{33552, false}, {33553, true},  {33557, true},  {33558, false}, {33623, false}, {33624, true},
               {33635, true},  {33636, false}, {56000, false}, {56001, true},  {56999, true},  {57000, false},
               {57001, true},  {57699, true},  {57700, false}, {57701, true},  {57999, true},  {58000, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Box::IsManual(c.id), c.manual) << c.id;
    EXPECT_EQ(ROV_PlayerBookHandle::IsManual(c.id), c.manual) << c.id;
  }
}

TEST(HomeStorageManuals, ManualCellsMapToTheirPlaces) {
  const struct {
    int32_t index;
    bool valid;
    int32_t column, row;
  } cases[] = {{0, true, 0, 0},  {1, true, 1, 0},  {5, true, 0, 1},  {6, true, 1, 1}, {10, true, 0, 2},
               {11, true, 1, 2}, {2, false, 0, 0}, {15, false, 0, 0}, {-1, false, 0, 0}};
  for (const auto& c : cases) {
    int32_t column = -1, row = -1;
    EXPECT_EQ(Book::ManualCellPlace(c.index, column, row), c.valid) << c.index;
    if (c.valid) EXPECT_EQ(std::make_pair(column, row), std::make_pair(c.column, c.row)) << c.index;
  }
}

// --- The bookcase -------------------------------------------------------------------------

TEST_F(HomeStorage, SevenManualsListTheFirstSixAndATakenOneFillsTheFreedPlace) {
  Hold(kSundry);
  for (uint16_t id = 56001; id <= 56007; ++id) Hold(id, static_cast<int16_t>(id - 56000), kKey);
  OpenBook();
  const ROV_PlayerBookHandle& h = *PlayerBookHandle;
  const uint16_t expected[2][3] = {{56001, 56003, 56005}, {56002, 56004, 56006}};
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 3; ++r) EXPECT_EQ(h.Manuals[c][r].ItemId, expected[c][r]) << c << r;
  TakeQueued();
  Drag(ManualCell(1, 0));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{ItemRequest(7, 56002, 2, kKey)});
  EXPECT_EQ(h.Manuals[1][0].ItemId, 0);
  EXPECT_EQ(h.Places[0][0].ItemId, 56002);
  EXPECT_EQ(h.ItemCount, 1);
  // Taken back out: the take request, then the server's answer lists it.
  Frame();
  Drag(CaseCell(0, 0));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{ItemRequest(8, 56002, 2, kKey)});
  PlayerBookHandle->AddManual(56007, 7, 0, kKey);
  EXPECT_EQ(h.Manuals[1][0].ItemId, 56007);
  PlayerBookHandle->AddManual(56008, 8, 0, kKey);
  EXPECT_EQ(h.Manuals[1][0].ItemId, 56007) << "all six taken: nothing";
}

TEST_F(HomeStorage, AFullBookcaseRefusesSilently) {
  for (uint16_t id = 56001; id <= 56002; ++id) Hold(id, 1, kKey);
  OpenBook();
  for (int i = 0; i < 40; ++i) PlayerBookHandle->StoreManual(56009, static_cast<uint16_t>(i), kKey);
  TakeQueued();
  Drag(ManualCell(0, 0));
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(PlayerBookHandle->Manuals[0][0].ItemId, 56001);
  PlayerBookHandle->ItemCount = 39;
  Drag(ManualCell(0, 0));
  EXPECT_TRUE(TakeQueued().empty()) << "every place taken: nothing stored";
}

TEST_F(HomeStorage, AFullThirdBagIsReadToItsEndAndNoFurther) {
  Tqo_Role::TBag& bag = R().Bags[3];
  for (int32_t i = 0; i < Tqo_Role::kBagSlots; ++i) bag.Slots[static_cast<size_t>(i)] = {kSundry, 1, kKey, 1, 0, 0};
  for (int32_t i = 0; i < 6; ++i) bag.Slots[static_cast<size_t>(509 + i)].ItemId = static_cast<uint16_t>(56001 + i);
  bag.Length = Tqo_Role::kBagSlots;
  OpenBook();
  EXPECT_EQ(PlayerBookHandle->Manuals[1][2].ItemId, 56006) << "slot 514 read";
  // A counter beyond the bag's slots reads the same 515 slots.
  bag.Length = 4000;
  PlayerBookHandle->Clear();
  EXPECT_EQ(PlayerBookHandle->Manuals[1][2].ItemId, 56006);
  EXPECT_EQ(PlayerBookHandle->ItemCount, 0);
  bag.Length = Tqo_Role::kBagSlots;
}

}  // namespace home_storage_test
