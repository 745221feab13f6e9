// The camp-fire roasting window: its layout and opening on the server's
// answer, the roastable bag entries and the grid they fill, drops onto the
// grill and their refusals, the take-back clicks, the tooltips, the fire's
// frames copied from the world object (and nothing while its slot holds
// another object), and the closing by the button and by the world-object
// table's hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/Tqo_Mem8bit.h"
#include "platform/Input.h"
#include "session/TCommandPanelState.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/travel/TDru_Barbecue.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/role/Tqo_Role.h"
#include "world/objects/WorldObjectHooks.h"

namespace roasting_window_test {

using command_test::kOwnId;
using W = TDru_Barbecue;

// Roastable items (fish and meat) of bag 4, a roasted one of a bag-3 kind,
// a roastable one of another kind, a heavy roasted one and an item that is
// not roastable.
constexpr uint16_t kFish = 44051, kMeat = 44052, kRoastFish = 44053, kBread = 44054, kOx = 44055;
constexpr uint16_t kStone = 44001;
// Roastable, but missing from the item table.
constexpr uint16_t kUnknown = 44060;
constexpr uint8_t kBag3Kind = 20, kBag4Kind = 34;
constexpr uint8_t kOxWeight = 50;

// The places of the grill and the cells on the screen.
constexpr TPoint kPlaces[W::kGrillPlaces] = {{132, 92},  {192, 92},  {237, 136}, {253, 186}, {237, 235},
                                             {192, 280}, {132, 280}, {87, 235},  {70, 186},  {87, 136}};
TPoint PlaceOnScreen(int32_t place) {
  const TPoint p = kPlaces[place - 1];
  return {W::kLeft + p.X + 20, W::kTop + p.Y + 20};
}

class RoastingWindow : public command_test::CommandWorld {
 protected:
  RoastingWindow() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kFish, "鱼", kBag4Kind, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kMeat, "肉", kBag4Kind, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kRoastFish, "烤鱼", kBag3Kind, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kBread, "饼", kBag4Kind, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kOx, "烤牛", kBag3Kind, 0, 0, 0, kOxWeight);
    file += testkit::ItemFileRecord(kStone, "石", kBag4Kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Role->ArmStrength = 10;  // carries 50 + 3 * constitution
    Role->Constitution = 0;
    TDru_ItemNpcManager& table = EnsureItemNpcManager();
    fireSlot_ = table.AddObject(kOwnId, TDru_ItemNpc::kCampFire, 600, 600, 1, 0);
    InstallBarbecueHooks();
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
    TakeNotices();
  }

  // An item in the next slot of own bag `bag`.
  static void Carry(int32_t bag, uint16_t item, int16_t extra = 3, uint8_t key = 200, uint8_t state = 0) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, extra, key, 1, state, 0};
    ++b.ItemCount;
    ++Role->TotalItemCount;
  }
  static std::string Items(const std::vector<uint16_t>& items) {
    std::string out;
    for (uint16_t item : items) out += Int16ToBytes(item);
    return out;
  }
  // The server's answer to the roasting request at the own fire.
  W& Open(const std::vector<uint16_t>& grill = {}) {
    CommandPanelState->RememberedObjectId = kOwnId;
    OpenBarbecueWindow(Items(grill));
    EXPECT_NE(Dru_Barbecue, nullptr);
    Frame();
    return *Dru_Barbecue;
  }
  void ClickAt(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  static TPoint CellMiddle(int32_t cell) {
    return {W::kCellLeft + W::kLeft + W::kCellPitch * (cell % W::kColumns) + 18,
            W::kCellTop + W::kTop + W::kCellPitch * (cell / W::kColumns) + 18};
  }
  // A drag from a cell's middle to the screen point.
  void DragCellTo(int32_t cell, TPoint to) {
    const TPoint from = CellMiddle(cell);
    MoveTo(from.X, from.Y);
    MenuHandler->MouseDown(platform::mbLeft, 0, from.X, from.Y);
    MoveTo(to.X, to.Y);
    MenuHandler->MouseUp(platform::mbLeft, 0, to.X, to.Y);
    Frame();
  }
  static std::string RoastRequest(uint16_t item, int16_t extra = 3, uint8_t key = 200) {
    return Request("[98 14] + uint32 " + std::to_string(kOwnId) + " + uint16 " + std::to_string(item) + " + int16 " +
                   std::to_string(extra) + " + uint8 " + std::to_string(key));
  }
  static std::string TakeBackRequest(uint16_t item) {
    return Request("[98 15] + uint32 " + std::to_string(kOwnId) + " + uint16 " + std::to_string(item));
  }
  static std::vector<bool> EmptyCells(const W& w) {
    std::vector<bool> out;
    for (const TDru_BarbeImage* cell : w.cells) out.push_back(cell->Empty);
    return out;
  }

  uint16_t PixelAt(int32_t x, int32_t y) const { return frame_.Pixel(x, y); }

  int32_t fireSlot_ = -1;
};

// --- Layout and opening -----------------------------------------------------------------

TEST_F(RoastingWindow, TheWindowHoldsItsCellsScrollBarCloseButtonAndGrillPlaces) {
  W w;
  EXPECT_EQ((std::vector<int32_t>{w.Left, w.Top, w.Width, w.Height}), (std::vector<int32_t>{110, 50, 599, 422}));
  for (int32_t i = 0; i < W::kCells; ++i) {
    const TDru_BarbeImage* cell = w.cells[static_cast<size_t>(i)];
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ((std::vector<int32_t>{cell->column, cell->row, cell->Left, cell->Top, cell->Width, cell->Height}),
              (std::vector<int32_t>{i % 5, i / 5, 300 + 40 * (i % 5), 130 + 40 * (i / 5), 36, 36}))
        << i;
  }
  ASSERT_NE(w.scrollBar, nullptr);
  EXPECT_EQ((std::vector<int32_t>{w.scrollBar->Left, w.scrollBar->Top, w.scrollBar->Width, w.scrollBar->Height}),
            (std::vector<int32_t>{501, 128, 26, 166}));
  ASSERT_NE(w.closeButton, nullptr);
  EXPECT_EQ((std::vector<int32_t>{w.closeButton->Left, w.closeButton->Top, w.closeButton->Width}),
            (std::vector<int32_t>{555, 28, 16}));
  for (size_t i = 0; i < w.grillPlaces.size(); ++i) {
    EXPECT_EQ(w.grillPlaces[i].X, kPlaces[i].X) << i;
    EXPECT_EQ(w.grillPlaces[i].Y, kPlaces[i].Y) << i;
  }
  EXPECT_TRUE(w.grillItems.empty());
  EXPECT_TRUE(w.grillNames.empty());
  EXPECT_EQ(w.tooltipEntry, -1);
}

TEST_F(RoastingWindow, TheAnswerOpensItModalOnTheRememberedFireWhichIsForgotten) {
  W& w = Open({kFish, kMeat});
  EXPECT_EQ(w.fireId, kOwnId);
  EXPECT_EQ(w.fireSlot, fireSlot_);
  EXPECT_EQ(CommandPanelState->RememberedObjectId, 0);
  EXPECT_EQ(w.grillItems, (std::vector<uint16_t>{kFish, kMeat}));
  EXPECT_EQ(w.grillNames, (std::vector<std::string>{"鱼", "肉"}));
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(MenuHandler->HasWindow(&w));
  EXPECT_TRUE(WorldObjectHooks.RoastingWindowOpen());
  EXPECT_EQ(WorldObjectHooks.RoastingFireSlot(), fireSlot_);
  EXPECT_EQ(WorldObjectHooks.RoastingFireId(), kOwnId);

  // A second answer while open replaces the grill list only.
  OpenBarbecueWindow(Items({kBread}));
  EXPECT_EQ(Dru_Barbecue, &w);
  EXPECT_EQ(w.grillItems, (std::vector<uint16_t>{kBread}));
  EXPECT_EQ(w.grillNames, (std::vector<std::string>{"饼"}));
  EXPECT_EQ(w.fireId, kOwnId);
}

struct GrillListCase {
  const char* what;
  std::string payload;
  std::vector<uint16_t> items;
};

class GrillLists : public RoastingWindow, public ::testing::WithParamInterface<GrillListCase> {};

TEST_P(GrillLists, TheGrillListTakesWholeNumbersAndAtMostTen) {
  W& w = Open();
  w.SetGrillList(GetParam().payload);
  EXPECT_EQ(w.grillItems, GetParam().items) << GetParam().what;
  EXPECT_EQ(w.grillNames.size(), w.grillItems.size()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, GrillLists,
    ::testing::Values(GrillListCase{"empty", "", {}},
                      GrillListCase{"an odd last byte", Int16ToBytes(kFish) + std::string(1, '\x05'), {kFish}},
                      GrillListCase{"one byte", std::string(1, '\x05'), {}},
                      GrillListCase{"twelve items",
                                    [] {
                                      std::string s;
                                      for (uint16_t i = 0; i < 12; ++i) s += Int16ToBytes(44051 + i);
                                      return s;
                                    }(),
                                    {44051, 44052, 44053, 44054, 44055, 44056, 44057, 44058, 44059, 44060}}));

TEST_F(RoastingWindow, RemovingTakesTheFirstOccurrenceAndItsNameAndAMissingItemChangesNothing) {
  W& w = Open({kFish, kMeat, kFish});
  w.RemoveGrillItem(kFish);
  EXPECT_EQ(w.grillItems, (std::vector<uint16_t>{kMeat, kFish}));
  EXPECT_EQ(w.grillNames, (std::vector<std::string>{"肉", "鱼"}));
  w.RemoveGrillItem(kBread);
  EXPECT_EQ(w.grillItems, (std::vector<uint16_t>{kMeat, kFish}));
  EXPECT_EQ(w.grillNames.size(), 2u);
}

// --- Bag entries and the grid --------------------------------------------------------------

TEST_F(RoastingWindow, AnEmptyBagGivesNoEntriesRowZeroAndEmptyCells) {
  Carry(4, kStone);  // not roastable
  W& w = Open();
  EXPECT_EQ(w.entryCount, 0);
  EXPECT_EQ(w.maxRow, 0);
  EXPECT_EQ(EmptyCells(w), std::vector<bool>(20, true));
}

TEST_F(RoastingWindow, SixRoastablesFillTwoRowsInBagOrder) {
  for (int i = 0; i < 3; ++i) Carry(4, kFish, static_cast<int16_t>(i));
  Carry(4, kStone);
  Carry(3, kRoastFish);
  Carry(4, kMeat);
  Carry(4, kBread);
  W& w = Open();
  ASSERT_EQ(w.entryCount, 6);
  EXPECT_EQ(w.maxRow, 1);
  EXPECT_EQ(w.scrollBar->MaxValue, 1);
  std::vector<uint16_t> items;
  for (int i = 0; i < w.entryCount; ++i) items.push_back(w.entries[static_cast<size_t>(i)].item);
  // Bag 3 comes before bag 4.
  EXPECT_EQ(items, (std::vector<uint16_t>{kRoastFish, kFish, kFish, kFish, kMeat, kBread}));
  std::vector<bool> expected(20, true);
  for (int i = 0; i < 6; ++i) expected[static_cast<size_t>(i)] = false;
  EXPECT_EQ(EmptyCells(w), expected);
  EXPECT_EQ(w.cells[0]->Tag, kRoastFish);

  // The scroll bar's change shows the second row first.
  w.scrollBar->SetPosition(1);
  EXPECT_EQ(w.scrollRow, 1);
  Frame();
  expected.assign(20, true);
  expected[0] = false;
  EXPECT_EQ(EmptyCells(w), expected);
  EXPECT_EQ(w.cells[0]->Tag, kBread);
}

struct StateCase {
  uint8_t state;
  uint8_t show;
  bool cellShown;
};

class SlotStates : public RoastingWindow, public ::testing::WithParamInterface<StateCase> {};

TEST_P(SlotStates, TheSlotStateChoosesTheShowFlagAndAnUnshownEntryIsCountedButNotDrawn) {
  Carry(4, kFish, 3, 200, GetParam().state);
  W& w = Open();
  ASSERT_EQ(w.entryCount, 1) << int{GetParam().state};
  EXPECT_EQ(w.entries[0].show, GetParam().show) << int{GetParam().state};
  EXPECT_EQ(w.entries[0].state, GetParam().state);
  EXPECT_EQ(!w.cells[0]->Empty, GetParam().cellShown) << int{GetParam().state};
}

INSTANTIATE_TEST_SUITE_P(States, SlotStates,
                         ::testing::Values(StateCase{0, W::kShown, true}, StateCase{128, W::kShown, true},
                                           StateCase{3, W::kNotShown, false}, StateCase{20, W::kNotShown, false},
                                           StateCase{130, W::kNotShown, false}));

TEST_F(RoastingWindow, AtMost310EntriesAreCollected) {
  for (int i = 0; i < 200; ++i) Carry(4, kFish, static_cast<int16_t>(i));
  for (int i = 0; i < 115; ++i) Carry(3, kRoastFish, static_cast<int16_t>(i));
  W& w = Open();
  EXPECT_EQ(w.entryCount, 310);
  EXPECT_EQ(w.maxRow, 61);
  // Bag 3 first: its 115, then 195 of the 200 fish.
  EXPECT_EQ(w.entries[114].item, kRoastFish);
  EXPECT_EQ(w.entries[309].item, kFish);
  EXPECT_EQ(w.entries[309].extra, 194);
}

// --- Drops --------------------------------------------------------------------------------

TEST_F(RoastingWindow, ADropOnAGrillPlaceAsksToRoastAndTheCellEmptiesUntilTheEntriesAreCollectedAgain) {
  Carry(4, kFish, 7, 150);
  Carry(4, kMeat);
  W& w = Open();
  TakeRequests();
  DragCellTo(0, PlaceOnScreen(3));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{RoastRequest(kFish, 7, 150)});
  EXPECT_EQ(w.entries[0].show, W::kOnGrill);
  EXPECT_TRUE(w.cells[0]->Empty);
  EXPECT_FALSE(w.cells[1]->Empty);
  // The drop is not a grill item: only the server's list counts.
  EXPECT_TRUE(w.grillItems.empty());

  // The server's add collects the entries again.
  w.AddGrillItem(kMeat);
  Frame();
  EXPECT_EQ(w.entries[0].show, W::kShown);
  EXPECT_FALSE(w.cells[0]->Empty);
  EXPECT_EQ(w.grillItems, std::vector<uint16_t>{kMeat});

  // Dropped again, the entry comes back when the window is opened anew.
  DragCellTo(0, PlaceOnScreen(3));
  EXPECT_TRUE(Dru_Barbecue->cells[0]->Empty);
  Dru_Barbecue->Close();
  Frame();
  W& again = Open();
  EXPECT_EQ(again.entries[0].show, W::kShown);
  EXPECT_FALSE(again.cells[0]->Empty);
}

struct DropCase {
  const char* where;
  TPoint at;
  bool sends;
};

class DropPoints : public RoastingWindow, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropPoints, OnlyAGrillPlaceOrTheRingsMiddleTakesADrop) {
  Carry(4, kFish);
  Open();
  TakeRequests();
  DragCellTo(0, GetParam().at);
  EXPECT_EQ(TakeRequests().size(), GetParam().sends ? 1u : 0u) << GetParam().where;
}

INSTANTIATE_TEST_SUITE_P(Points, DropPoints,
                         ::testing::Values(DropCase{"place 1", {242, 142}, true},
                                           DropCase{"place 10's far corner", {197 + 43, 186 + 43}, true},
                                           DropCase{"the ring's middle", {300, 250}, true},
                                           DropCase{"the middle's last pixel", {346, 328}, true},
                                           DropCase{"just below the middle", {300, 329}, false},
                                           DropCase{"another cell", {450, 180 + 18}, false},
                                           DropCase{"outside the window", {20, 20}, false}));

TEST_F(RoastingWindow, ADropWhileTenItemsAreOnTheGrillSendsNothing) {
  Carry(4, kFish);
  W& w = Open({kMeat, kMeat, kMeat, kMeat, kMeat, kMeat, kMeat, kMeat, kMeat, kMeat});
  TakeRequests();
  DragCellTo(0, PlaceOnScreen(1));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(w.entries[0].show, W::kShown);
  // Nine on the grill: the drop goes.
  w.RemoveGrillItem(kMeat);
  DragCellTo(0, PlaceOnScreen(1));
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(RoastingWindow, ThePressAndReleaseOnACellIsNoDrop) {
  Carry(4, kFish);
  Open();
  TakeRequests();
  const TPoint at = CellMiddle(0);
  ClickAt(at.X, at.Y);
  EXPECT_TRUE(TakeRequests().empty());
}

// --- The watched fire ------------------------------------------------------------------------

TEST_F(RoastingWindow, WhileTheSlotHoldsAnotherObjectNothingIsSentOrDrawnAndTheRequestNamesTheFire) {
  Carry(4, kFish);
  W& w = Open();
  TakeRequests();
  // The fire goes and another player's fire takes its slot.
  Dru_ItemNpcManager->RemoveObject(kOwnId, TDru_ItemNpc::kCampFire);
  ASSERT_EQ(Dru_ItemNpcManager->AddObject(kOwnId + 1, TDru_ItemNpc::kCampFire, 600, 600, 1, 0), fireSlot_);
  EXPECT_EQ(w.WatchedFire(), nullptr);
  w.PutOnGrill(0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(w.entries[0].show, W::kShown);
  // An emptied slot is the same.
  Dru_ItemNpcManager->RemoveObject(kOwnId + 1, TDru_ItemNpc::kCampFire);
  w.PutOnGrill(0);
  EXPECT_TRUE(TakeRequests().empty());
  // A bad entry sends nothing either.
  ASSERT_EQ(Dru_ItemNpcManager->AddObject(kOwnId, TDru_ItemNpc::kCampFire, 600, 600, 1, 0), fireSlot_);
  for (int32_t entry : {-1, 1, 400}) w.PutOnGrill(entry);
  EXPECT_TRUE(TakeRequests().empty());
  w.PutOnGrill(0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{RoastRequest(kFish)});
}

TEST_F(RoastingWindow, TheFireAndGrillFramesAreCopiedFromTheObjectWithZeroPixelsSkipped) {
  TDru_ItemNpcManager& table = *Dru_ItemNpcManager;
  TDru_ItemNpc& fire = *table.ObjectAt(fireSlot_);
  // A fire of two 4 x 4 frames: frame 1 is colour 0x1234 with a 0 pixel
  // at its (1, 1); the grill one 30 x 40 frame of 0 but its top-left pixel.
  std::vector<uint16_t> firePixels(8 * 4, 0x0F0F);
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) firePixels[static_cast<size_t>(y * 8 + x)] = 0x1234;
  firePixels[1 * 8 + 5] = 0;
  std::vector<uint16_t> grillPixels(30 * 40, 0);
  grillPixels[0] = 0x4321;
  for (auto [pixels, width, height, slot] :
       {std::tuple{&firePixels, 8, 4, &table.firePictures[0]}, std::tuple{&grillPixels, 30, 40, &table.grillPictures[0]}}) {
    const std::string encoded = testkit::EncodeMem8bit(width, height, 0, 0, *pixels);
    auto picture = std::make_unique<Tqo_Mem8bit>();
    size_t used = 0;
    ASSERT_TRUE(picture->Decode(reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size(), used));
    *slot = std::move(picture);
  }
  fire.state = 0;    // the big fire
  fire.variety = 1;  // an empty grill
  fire.frameRectA = {4, 0, 8, 4};
  fire.frameRectB = {0, 0, 30, 40};
  Open();
  EXPECT_EQ(PixelAt(250, 210), 0x1234);
  EXPECT_EQ(PixelAt(253, 213), 0x1234);
  EXPECT_EQ(PixelAt(254, 214), 0) << "one past the frame";
  EXPECT_EQ(PixelAt(230, 180), 0x4321);
  EXPECT_EQ(PixelAt(251, 211), 0) << "the fire's 0 pixel";
  EXPECT_EQ(PixelAt(252, 211), 0x1234) << "the grill's 0 pixels leave the fire";

  // A smaller fire stands lower; no grill draws none.
  fire.state = 1;
  table.firePictures[1] = std::move(table.firePictures[0]);
  fire.variety = TDru_ItemNpc::kNoGrill;
  Frame();
  EXPECT_EQ(PixelAt(250, 258), 0x1234);
  EXPECT_EQ(PixelAt(250, 210), 0);
  EXPECT_EQ(PixelAt(230, 180), 0);

  // Another object in the slot: nothing.
  table.RemoveObject(kOwnId, TDru_ItemNpc::kCampFire);
  table.AddObject(kOwnId + 1, TDru_ItemNpc::kCampFire, 600, 600, 1, 1);
  table.ObjectAt(fireSlot_)->frameRectA = {4, 0, 8, 4};
  Frame();
  EXPECT_EQ(PixelAt(250, 258), 0);
}

// --- Take-back clicks ---------------------------------------------------------------------------

struct TakeBackCase {
  const char* what;
  uint16_t item;
  uint8_t carried;  // arm strength points taken off the capacity of 50
  bool sends;
  bool refusal;
};

class TakeBacks : public RoastingWindow, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(TakeBacks, AClickOnAGrillItemAsksForItBackWhenItCanBeCarried) {
  const TakeBackCase& c = GetParam();
  // The capacity: 5 per arm strength point.
  Role->ArmStrength = static_cast<uint8_t>(10 - c.carried);
  W& w = Open({kMeat, c.item});
  TakeRequests();
  TakeNotices();
  const TPoint at = PlaceOnScreen(2);
  ClickAt(at.X, at.Y);
  EXPECT_EQ(w.clickedEntry, 1) << c.what;
  EXPECT_EQ(TakeRequests(), c.sends ? std::vector<std::string>{TakeBackRequest(c.item)} : std::vector<std::string>{})
      << c.what;
  EXPECT_EQ(TakeNotices(), c.refusal ? std::vector<std::string>{"负重不足"} : std::vector<std::string>{}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Items, TakeBacks,
                         ::testing::Values(TakeBackCase{"a bag-3 item", kRoastFish, 0, true, false},
                                           TakeBackCase{"another kind", kFish, 0, false, false},
                                           TakeBackCase{"exactly the capacity", kOx, 0, true, false},
                                           TakeBackCase{"over the capacity", kOx, 1, false, true},
                                           TakeBackCase{"missing from the item table", kUnknown, 0, false, false}));

TEST_F(RoastingWindow, AClickBesideTheGrillItemsChoosesNone) {
  W& w = Open({kRoastFish});
  TakeRequests();
  for (int32_t place : {2, 10}) {
    const TPoint at = PlaceOnScreen(place);
    ClickAt(at.X, at.Y);
    EXPECT_EQ(w.clickedEntry, -1) << place;
  }
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Tooltips ------------------------------------------------------------------------------------

TEST_F(RoastingWindow, ACellShowsItsTooltipOnlyAfterMoreThan400MsAndOncePerHover) {
  Carry(4, kFish);
  W& w = Open();
  const TPoint at = CellMiddle(0);
  MoveTo(at.X, at.Y);
  Frame();
  EXPECT_EQ(w.cells[0]->hovered, 1);
  Wait(400);
  Frame();
  Frame();
  EXPECT_NE(MenuHandler->Popup, ItemInfoForm);
  Wait(1);
  Frame();
  Frame();
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kFish);
  EXPECT_EQ(w.cells[0]->hovered, 0);
  // Once per hover: closed, it does not come back while the mouse stays.
  MenuHandler->SetPopup(nullptr);
  Wait(1000);
  Frame();
  Frame();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  // Leaving and coming back starts a new hover.
  MoveTo(20, 20);
  MoveTo(at.X, at.Y);
  Frame();
  Wait(401);
  Frame();
  Frame();
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
}

TEST_F(RoastingWindow, AGrillItemShowsItsTooltipOnceAndLeavingTheGrillAndGridClosesIt) {
  W& w = Open({kMeat, kRoastFish});
  const TPoint at = PlaceOnScreen(2);
  MoveTo(at.X, at.Y);
  Frame();
  EXPECT_EQ(w.tooltipEntry, 1);
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kRoastFish);
  // The place holds no item: no tooltip, the open one closes.
  const TPoint empty = PlaceOnScreen(5);
  MoveTo(empty.X, empty.Y);
  Frame();
  EXPECT_EQ(w.tooltipEntry, -1);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  // Back on it, the tooltip shows again.
  MoveTo(at.X, at.Y);
  Frame();
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
}

// --- Closing ---------------------------------------------------------------------------------------

TEST_F(RoastingWindow, TheCloseButtonSendsTheCloseOnceForgetsTheUsedItemNumberAndFreesTheWindow) {
  W& w = Open({kMeat});
  CommandPanelState->UsedItemNumber = kRoastFish;
  TakeRequests();
  ASSERT_NE(w.closeButton, nullptr);
  const TPoint at = w.closeButton->ScreenPos();
  ClickAt(at.X + 8, at.Y + 8);
  EXPECT_EQ(Dru_Barbecue, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 13]")});
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 0);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(WorldObjectHooks.RoastingWindowOpen());
  EXPECT_EQ(WorldObjectHooks.RoastingFireSlot(), -1);
  EXPECT_EQ(WorldObjectHooks.RoastingFireId(), 0);
  Wait(300);
  Frame();
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RoastingWindow, TheTablesCloseStepClosesTheWindowWithTheCloseRequestAndItsItemCard) {
  Open({kMeat});
  const TPoint at = PlaceOnScreen(1);
  MoveTo(at.X, at.Y);
  Frame();
  ASSERT_EQ(MenuHandler->Popup, ItemInfoForm);
  TakeRequests();
  WorldObjectHooks.CloseRoastingWindow();
  EXPECT_EQ(Dru_Barbecue, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 13]")});
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  // Nothing open: nothing sent.
  WorldObjectHooks.CloseRoastingWindow();
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RoastingWindow, AWindowOpenedWithoutTheFireInTheTableWatchesSlotMinusOne) {
  CommandPanelState->RememberedObjectId = kOwnId + 7;
  OpenBarbecueWindow(std::string());
  ASSERT_NE(Dru_Barbecue, nullptr);
  EXPECT_EQ(Dru_Barbecue->fireSlot, -1);
  EXPECT_EQ(WorldObjectHooks.RoastingFireSlot(), -1);
  EXPECT_EQ(Dru_Barbecue->WatchedFire(), nullptr);
  Frame();
}

}  // namespace roasting_window_test
