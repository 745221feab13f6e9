// The gun loading window: when it opens and for which gun, the two grids
// by capacity, loading and unloading by dragging and by right-click (with
// the pause between right-clicks), the refusals without space, the
// requests with the gun's record, the texts and frames it paints, the
// close box, and the command panel's gun list that opens it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GearWorld.h"
#include "core/Lifetime.h"
#include "ui/TDru_Grid.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tmek_GunBulletLoaded.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/role/Tqo_Role.h"

namespace gun_loading_test {

using namespace gear_world;
using G = Tmek_GunBulletLoaded;
using Lines = std::vector<std::string>;

constexpr const char* kNoSpace = "你的枪枝已无法再装填子弹了";
constexpr const char* kNothingToMove = "你身上没有子弹可装填, 这把枪也没有子弹可取出";

class GunLoading : public GearWorld {
 protected:
  ~GunLoading() override { FreeGlobal(&mek_GunBulletLoaded); }

  // A gun record of the panel with `magazine` bullets and `space` places
  // left (capacity 20, so the extra's fired bits are 20 - space); answers
  // its 1-based index.
  static int32_t AddGun(int32_t magazine, int32_t space, uint16_t item = kGun, uint8_t key = 90) {
    Tqo_CommandForm::TGunSlot gun;
    gun.Name = "火绳枪";
    gun.Range = "2";
    gun.ItemId = item;
    gun.First = 20;
    gun.Extra = static_cast<int16_t>((magazine << 2) | ((20 - space) << 10));
    gun.Key = key;
    gun.Second = static_cast<uint8_t>(magazine);
    gun.Third = static_cast<uint8_t>(space);
    CommandForm->GunSlots.push_back(gun);
    return static_cast<int32_t>(CommandForm->GunSlots.size());
  }
  static const Tqo_CommandForm::TGunSlot& GunAt(int32_t index) {
    return CommandForm->GunSlots[static_cast<size_t>(index - 1)];
  }
  G& Open(int32_t index) {
    OpenGunLoadWindow(index);
    Frame();
    EXPECT_NE(mek_GunBulletLoaded, nullptr);
    return *mek_GunBulletLoaded;
  }
  // The filled cells of a grid.
  static int32_t Filled(TDru_Grid* grid) {
    int32_t n = 0;
    for (const TDru_GridCell& c : *grid->Tab(1)) n += c.Occupied ? 1 : 0;
    return n;
  }
  // What the window holds: bullets left in the bag, filled bullet cells,
  // filled magazine places.
  struct THeld {
    int32_t Bag, Bullets, Magazine;
    bool operator==(const THeld&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const THeld& h) {
      return out << "bag " << h.Bag << ", bullet cells " << h.Bullets << ", magazine " << h.Magazine;
    }
  };
  static THeld Held(const G& w) { return {w.BagBullets, Filled(w.BulletGrid), Filled(w.MagazineGrid)}; }
  // Screen points of bullet cell `cell` and magazine row `row`.
  static TPoint BulletCell(int32_t cell) {
    return {G::kLeft + G::kBulletGridX + TDru_Grid::kCellPitch * (cell % 5) + 10,
            G::kTop + G::kBulletGridY + TDru_Grid::kCellPitch * (cell / 5) + 10};
  }
  static TPoint MagazineRow(int32_t row) {
    return {G::kLeft + G::kMagazineX + 10, G::kTop + G::kMagazineY + TDru_Grid::kCellPitch * row + 10};
  }
  void DragTo(TPoint from, TPoint to) { Drag(from.X, from.Y, to.X, to.Y); }
  void RightClick(TPoint p) { RightClickAt(p.X, p.Y); }
  // The gun's bullet request as the notation writes it.
  static std::string BulletRequest(int sub, int32_t index) {
    const Tqo_CommandForm::TGunSlot& g = GunAt(index);
    return Request("[A3 0" + std::to_string(sub) + "] + uint16 " + std::to_string(g.ItemId) + " + uint16 " +
                   std::to_string(static_cast<uint16_t>(g.Extra)) + " + uint8 " + std::to_string(g.Key));
  }
};

// --- Opening ---------------------------------------------------------------------------------

TEST_F(GunLoading, WithNoBulletAnywhereTheWindowDoesNotOpen) {
  const int32_t gun = AddGun(0, 5);
  Carry(3, 11111);  // something else in bag 3
  Carry(1, kBullet);  // a bullet outside bag 3 does not count
  OpenGunLoadWindow(gun);
  EXPECT_EQ(mek_GunBulletLoaded, nullptr);
  EXPECT_EQ(Notices(), Lines{kNothingToMove});
  EXPECT_EQ(CommandForm->SelectedGunSlot, 0);
}

TEST_F(GunLoading, AGunIndexOutsideTheListDoesNothing) {
  CarryBullets(2);
  AddGun(1, 1);
  for (int32_t index : {0, -1, 2, 100}) {
    SCOPED_TRACE(index);
    OpenGunLoadWindow(index);
    EXPECT_EQ(mek_GunBulletLoaded, nullptr);
    EXPECT_TRUE(Notices().empty());
  }
}

TEST_F(GunLoading, EitherBagBulletsOrALoadedGunOpenItForThatGun) {
  AddGun(0, 5);
  const int32_t loaded = AddGun(2, 3, kShortGun, 77);
  G& w = Open(loaded);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(CommandForm->SelectedGunSlot, loaded);
  EXPECT_EQ(w.Capacity, 5);
  EXPECT_EQ(Held(w), (THeld{0, 0, 2}));
  for (const TDru_GridCell& c : *w.MagazineGrid->Tab(1))
    if (c.Occupied) EXPECT_EQ(std::vector<int>({c.ItemId, c.Extra, c.Key}), std::vector<int>({kBullet, 0, 200}));
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_TRUE(w.Visible);
  // Opening again keeps the window it has.
  OpenGunLoadWindow(1);
  EXPECT_EQ(mek_GunBulletLoaded, &w);
  EXPECT_EQ(CommandForm->SelectedGunSlot, loaded);
}

TEST_F(GunLoading, TheBulletGridHoldsEveryBagBulletWithItsOwnExtraAndKey) {
  CarryBullets(2);
  Carry(3, kBullet, 3, 150);
  Carry(3, 11111);
  const int32_t gun = AddGun(0, 4);
  G& w = Open(gun);
  EXPECT_EQ(w.BagBullets, 3);
  std::vector<std::string> cells;
  for (const TDru_GridCell& c : *w.BulletGrid->Tab(1))
    if (c.Occupied) cells.push_back(std::to_string(c.ItemId) + "/" + std::to_string(c.Extra) + "/" + std::to_string(c.Key));
  EXPECT_EQ(cells, Lines({"58214/0/200", "58214/0/200", "58214/3/150"}));
  EXPECT_EQ(w.BulletGrid->Rows, 4);
  EXPECT_EQ(w.BulletGrid->Columns, 5);
  EXPECT_EQ(w.BulletGrid->GridKind, G::kBulletGridKind);
  EXPECT_TRUE(w.BulletGrid->NoSwap);
  ASSERT_NE(w.BulletGrid->ScrollBar, nullptr);
}

TEST_F(GunLoading, TheMagazineHasItsRowsByCapacity) {
  const struct Case {
    int32_t magazine, space;
    int32_t rows;
    bool scrolls;
  } cases[] = {{1, 0, 1, false}, {1, 1, 2, false}, {0, 3, 3, false}, {3, 2, 4, true}, {2, 2, 4, true}, {0, 0, 0, false}};
  CarryBullets(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.magazine) + "+" + std::to_string(c.space));
    CommandForm->GunSlots.clear();
    G& w = Open(AddGun(c.magazine, c.space));
    EXPECT_EQ(w.Capacity, c.magazine + c.space);
    EXPECT_EQ(w.MagazineGrid->Rows, c.rows);
    EXPECT_EQ(w.MagazineGrid->Columns, 1);
    EXPECT_EQ(w.MagazineGrid->GridKind, G::kMagazineGridKind);
    EXPECT_TRUE(w.MagazineGrid->NoSwap);
    EXPECT_EQ(w.MagazineGrid->ScrollBar != nullptr, c.scrolls);
    EXPECT_EQ(Filled(w.MagazineGrid), c.magazine);
    FreeGlobal(&mek_GunBulletLoaded);
  }
}

// --- Loading and unloading -------------------------------------------------------------------

TEST_F(GunLoading, ABulletDraggedIntoTheMagazineIsLoaded) {
  CarryBullets(2);
  const int32_t gun = AddGun(1, 3);
  G& w = Open(gun);
  DragTo(BulletCell(0), MagazineRow(1));
  EXPECT_EQ(Sent(), Lines{BulletRequest(7, gun)});
  EXPECT_EQ(Held(w), (THeld{1, 1, 2}));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(GunLoading, ABulletDraggedOutOfTheMagazineIsUnloaded) {
  CarryBullets(1);
  const int32_t gun = AddGun(2, 0);
  G& w = Open(gun);
  DragTo(MagazineRow(0), BulletCell(3));
  EXPECT_EQ(Sent(), Lines{BulletRequest(8, gun)});
  EXPECT_EQ(Held(w), (THeld{2, 2, 1}));
}

TEST_F(GunLoading, WithoutSpaceBothADragAndARightClickAreRefused) {
  CarryBullets(2);
  const int32_t gun = AddGun(1, 2);
  G& w = Open(gun);
  // The server's record tells of no space left, the magazine has places.
  CommandForm->GunSlots[static_cast<size_t>(gun - 1)].Third = 0;
  Wait(600);
  DragTo(BulletCell(0), MagazineRow(1));
  EXPECT_EQ(Notices(), Lines{kNoSpace});
  RightClick(BulletCell(0));
  EXPECT_EQ(Notices(), Lines{kNoSpace});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Held(w), (THeld{2, 2, 1}));
}

TEST_F(GunLoading, AGunOfCapacityZeroRefusesEveryLoad) {
  CarryBullets(2);
  const int32_t gun = AddGun(0, 0);
  G& w = Open(gun);
  ASSERT_EQ(w.Capacity, 0);
  // Even when the server's record later shows space, the window's
  // magazine has no place: the drag finds no cell, the right-click is
  // refused.
  CommandForm->GunSlots[static_cast<size_t>(gun - 1)].Third = 4;
  Wait(600);
  DragTo(BulletCell(0), MagazineRow(0));
  EXPECT_TRUE(Notices().empty());
  RightClick(BulletCell(1));
  EXPECT_EQ(Notices(), Lines{kNoSpace});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Filled(w.MagazineGrid), 0);
  EXPECT_EQ(Filled(w.BulletGrid), 2);
}

TEST_F(GunLoading, AFullMagazineTakesNoMoreBeforeTheServerAnswers) {
  CarryBullets(3);
  const int32_t gun = AddGun(0, 2);
  G& w = Open(gun);
  DragTo(BulletCell(0), MagazineRow(0));
  DragTo(BulletCell(1), MagazineRow(1));
  EXPECT_EQ(Sent().size(), 2u);
  // The record still tells of space; the magazine's two places are taken.
  Wait(600);
  RightClick(BulletCell(2));
  EXPECT_EQ(Notices(), Lines{kNoSpace});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Filled(w.MagazineGrid), 2);
  EXPECT_EQ(w.BagBullets, 1);
}

TEST_F(GunLoading, RightClicksMoveOneBulletAndWaitHalfASecondBetweenMoves) {
  CarryBullets(3);
  const int32_t gun = AddGun(0, 5);
  G& w = Open(gun);
  RightClick(BulletCell(0));  // within 500 ms of the opening
  EXPECT_TRUE(Sent().empty());
  Wait(500);
  RightClick(BulletCell(0));
  EXPECT_EQ(Sent(), Lines{BulletRequest(7, gun)});
  Wait(300);
  RightClick(BulletCell(1));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Held(w), (THeld{2, 2, 1}));
  Wait(200);
  RightClick(MagazineRow(0));
  EXPECT_EQ(Sent(), Lines{BulletRequest(8, gun)});
  EXPECT_EQ(Held(w), (THeld{3, 3, 0}));
  // A right-click on an empty place moves nothing.
  Wait(600);
  RightClick(MagazineRow(2));
  RightClick(BulletCell(12));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GunLoading, TheRightClickMovesTheClickedBulletsOwnValues) {
  Carry(3, kBullet, 9, 120);
  const int32_t gun = AddGun(0, 5);
  G& w = Open(gun);
  Wait(500);
  RightClick(BulletCell(0));
  const TDru_GridCell& moved = (*w.MagazineGrid->Tab(1))[0];
  EXPECT_TRUE(moved.Occupied);
  EXPECT_EQ(moved.Extra, 9);
  EXPECT_EQ(moved.Key, 120);
}

TEST_F(GunLoading, DropsOntoOccupiedCellsDoNothing) {
  CarryBullets(3);
  const int32_t gun = AddGun(2, 3);
  G& w = Open(gun);
  DragTo(BulletCell(0), MagazineRow(0));  // a filled magazine place
  DragTo(MagazineRow(1), BulletCell(2));  // a filled bullet cell
  DragTo(BulletCell(0), BulletCell(1));   // within the bullet grid
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Held(w), (THeld{3, 3, 2}));
}

// --- Drawing and closing ---------------------------------------------------------------------

TEST_F(GunLoading, TheTextsFollowTheGunRecordAndTheWindowsOwnCount) {
  CarryBullets(4);
  const int32_t gun = AddGun(1, 1);
  G& w = Open(gun);
  Frame();
  const int32_t x = G::kLeft, y = G::kTop;
  EXPECT_TRUE(TextShown(x + 44, y + 25, "枪枝名称: 火绳枪", G::kTextColour, 20, 210));
  EXPECT_TRUE(TextShown(x + 271, y + 258, "攻击范围: 2", G::kTextColour, 20, 210));
  EXPECT_TRUE(TextShown(x + 271, y + 288, "目前弹量: 1", G::kTextColour, 20, 210));
  EXPECT_TRUE(TextShown(x + 271, y + 318, "剩余空间: 1", G::kTextColour, 20, 210));
  EXPECT_TRUE(TextShown(x + 44, y + 178, "剩余弹量: 4", G::kTextColour, 20, 210));
  // Two frames for capacity 2, no third and no scroll frame.
  EXPECT_EQ(PixelAt(x + 385 + 40, y + 200 + 2), kCellFrameColour);
  EXPECT_EQ(PixelAt(x + 385 + 40, y + 241 + 2), kCellFrameColour);
  EXPECT_EQ(PixelAt(x + 385 + 40, y + 283 + 2), kGunBackColour);
  EXPECT_EQ(PixelAt(x + 429 + 8, y + 200 + 100), kGunBackColour);
  // The server's answer changes the record; the window's count is its own.
  CommandForm->GunSlots[static_cast<size_t>(gun - 1)].Second = 2;
  CommandForm->GunSlots[static_cast<size_t>(gun - 1)].Third = 0;
  w.BagBullets = 3;
  Frame();
  EXPECT_TRUE(TextShown(x + 271, y + 288, "目前弹量: 2", G::kTextColour, 20, 210));
  EXPECT_TRUE(TextShown(x + 271, y + 318, "剩余空间: 0", G::kTextColour, 20, 210));
  EXPECT_TRUE(TextShown(x + 44, y + 178, "剩余弹量: 3", G::kTextColour, 20, 210));
}

TEST_F(GunLoading, ALargeMagazineShowsFourFramesAndItsScrollFrame) {
  CarryBullets(1);
  Open(AddGun(3, 2));
  Frame();
  const int32_t x = G::kLeft, y = G::kTop;
  for (int32_t top : {200, 242, 283, 325}) EXPECT_EQ(PixelAt(x + 385 + 40, y + top + 2), kCellFrameColour) << top;
  EXPECT_EQ(PixelAt(x + 429 + 8, y + 200 + 100), kScrollFrameColour);
}

TEST_F(GunLoading, TheCloseBoxFreesTheWindowAndItsModalState) {
  CarryBullets(1);
  Open(AddGun(0, 5));
  ClickAt(G::kLeft + 525 + 5, G::kTop + 25 + 5);
  Frame();
  EXPECT_EQ(mek_GunBulletLoaded, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(Sent().empty());
}

// --- The panel's gun list --------------------------------------------------------------------

TEST_F(GunLoading, TheGunListNamesTheCarriedGunsAndOpensTheChosenOne) {
  // 14901 with 3 bullets and 5 fired (capacity 20); a short gun unloaded;
  // a gun that takes no bullets (14909) and a bullet are not listed.
  Carry(1, kGun, (3 << 2) | (5 << 10), 80);
  Carry(1, 14909, 0, 80);
  Carry(2, kShortGun, 0, 70);
  CarryBullets(1);
  CommandForm->ShowGunList();
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, Lines({"火绳枪", "短火枪"}));
  ASSERT_EQ(CommandForm->GunSlots.size(), 2u);
  const Tqo_CommandForm::TGunSlot& first = CommandForm->GunSlots[0];
  EXPECT_EQ(first.ItemId, kGun);
  EXPECT_EQ(static_cast<uint16_t>(first.Extra), (3 << 2) | (5 << 10));
  EXPECT_EQ(first.Key, 80);
  EXPECT_EQ(first.Range, "2");
  EXPECT_EQ(first.First, 20);
  EXPECT_EQ(first.Second, 3);
  EXPECT_EQ(first.Third, 15);
  EXPECT_EQ(CommandForm->GunSlots[1].Range, "5");
  EXPECT_EQ(CommandForm->GunSlots[1].Third, 6);
  ASSERT_TRUE(Dru_Form->OnLineClick);
  Dru_Form->OnLineClick(2);
  ASSERT_NE(mek_GunBulletLoaded, nullptr);
  EXPECT_EQ(CommandForm->SelectedGunSlot, 2);
  EXPECT_EQ(mek_GunBulletLoaded->Capacity, 6);
}

TEST_F(GunLoading, AGunThatFiredMoreThanItsCapacityHasNoSpaceLeft) {
  Carry(1, kShortGun, 9 << 10, 70);  // 9 fired of 6
  CommandForm->ShowGunList();
  ASSERT_EQ(CommandForm->GunSlots.size(), 1u);
  EXPECT_EQ(CommandForm->GunSlots[0].Third, 0);
}

TEST_F(GunLoading, WithoutGunsTheListDoesNotOpen) {
  CarryBullets(2);
  CommandForm->ShowGunList();
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_TRUE(CommandForm->GunSlots.empty());
}

}  // namespace gun_loading_test
