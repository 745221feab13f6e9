// The items lying on battle cells: hidden until the server announced
// items, then drawn on their cells; camp items only to their own camp;
// the flag cell of war kind 5 and the bomb field of war kind 15 always.
// Each item's ground picture has its own colour, so the colour at a
// cell's picture point tells which item was drawn there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/SharedPictures.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_PlainPic.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/Tqo_Role.h"

namespace ground_items_test {

constexpr uint16_t kPaper = 0x0001;
constexpr int32_t kIcon = 36;
// Item id -> picture number: the number is the id's last four digits.
int32_t PictureOfItem(int32_t itemId) { return itemId % 10000; }
uint16_t ColourOf(int32_t itemId) { return static_cast<uint16_t>(0x4000 + PictureOfItem(itemId)); }

class GroundItemsTest : public battle_screen_test::BattleScreenWorld {
 protected:
  GroundItemsTest() {
    testkit::MrgWriter icons;
    for (int32_t item : {12345, 58027, 58028, 28055}) {
      char name[16];
      std::snprintf(name, sizeof name, "jg%05d", static_cast<int>(PictureOfItem(item)));
      std::vector<uint16_t> px(static_cast<size_t>(kIcon * kIcon), ColourOf(item));
      px[0] = 0;  // the colour key
      icons.Add(name, testkit::EncodePlainPic(kIcon, kIcon, px));
    }
    EXPECT_TRUE(icons.Write(dir.File("pic/items.mrg")));
    SetItemPictureResolver(&PictureOfItem);
    items = std::make_unique<Tqo_DXSurItemDB>(40, 100, false);
    items->OpenArchives("pic\\items.mrg");
    ItemPictureDB = items.get();
    WorkPicture->Fill(kPaper);
  }
  ~GroundItemsTest() override {
    ItemPictureDB = nullptr;
    SetItemPictureResolver(nullptr);
  }
  TVH_Fight& Battle(uint8_t warKind) {
    TVH_Fight& f = Enter(warKind);
    f.areaSizeMinus1 = 20;
    f.viewX = 10;
    f.viewY = 20;
    f.sideA[0].camp = 1;
    return f;
  }
  // Cell (row, col) in play and on the screen, its anchor at (x, y).
  TBattleCell& Lay(int32_t row, int32_t col, int32_t x, int32_t y, uint16_t item, uint16_t value = 0) {
    VH_Fight->TerrainAt(row, col)->inPlay = 1;
    TBattleCell& cell = *VH_Fight->CellAt(row, col);
    cell.anchorX = x;
    cell.anchorY = y;
    cell.screenX = x + VH_Fight->viewX;
    cell.screenY = y + VH_Fight->viewY;
    cell.onScreen = 1;
    cell.itemId = item;
    cell.itemWord = value;
    return cell;
  }
  // The colour one pixel inside the picture's corner at (x, y).
  static uint16_t At(int32_t x, int32_t y) { return WorkPicture->Pixel(x + 1, y + 1); }

  std::unique_ptr<Tqo_DXSurItemDB> items;
};

TEST_F(GroundItemsTest, AnnouncedItemsLieOnTheirCellsAndCampItemsShowOnlyToTheirCamp) {
  TVH_Fight& f = Battle(1);
  Lay(3, 4, 100, 100, 12345);
  Lay(5, 6, 300, 100, 58027, 1);  // the own camp's
  Lay(7, 8, 500, 100, 58028, 2);  // the other camp's
  Lay(9, 9, 700, 300, 0);         // no item
  VH->DrawGroundItems();
  EXPECT_EQ(At(110 + 29, 120 - 6), kPaper) << "hidden before any item was announced";

  f.cellOverlayShown = 1;
  VH->DrawGroundItems();
  EXPECT_EQ(At(110 + 29, 120 - 6), ColourOf(12345));
  EXPECT_EQ(At(310 + 29, 120), ColourOf(58027));
  EXPECT_EQ(At(510 + 29, 120), kPaper);
  EXPECT_EQ(At(510 + 29, 120 - 6), kPaper);
  EXPECT_EQ(At(710 + 29, 320 - 6), kPaper);
}

TEST_F(GroundItemsTest, ACellLeftOffTheScreenOrOutOfPlayShowsNothing) {
  TVH_Fight& f = Battle(1);
  f.cellOverlayShown = 1;
  Lay(3, 4, 100, 100, 12345);
  VH_Fight->TerrainAt(3, 4)->inPlay = 0;
  TBattleCell& far = Lay(5, 5, 950, 100, 12345);  // marked on screen, but placed at x 960
  VH->DrawGroundItems();
  EXPECT_EQ(At(110 + 29, 120 - 6), kPaper);
  EXPECT_EQ(far.onScreen, 0);
  EXPECT_EQ(far.screenX, 960);
}

TEST_F(GroundItemsTest, TheFlagCellOfWarKind5ShowsWithoutAnnouncement) {
  TVH_Fight& f = Battle(5);
  Lay(6, 7, 200, 200, 12345);
  Lay(8, 8, 400, 200, 12345);  // not the flag cell
  f.itemCellA = {6, 7};
  VH->DrawGroundItems();
  EXPECT_EQ(At(210 + 29, 220 - 6), ColourOf(12345));
  EXPECT_EQ(At(410 + 29, 220 - 6), kPaper);
}

TEST_F(GroundItemsTest, TheBombFieldOfWarKind15ShowsBothCodesOfACell) {
  TVH_Fight& f = Battle(15);
  Lay(2, 3, 100, 300, 0);
  Lay(4, 5, 300, 300, 0);
  Role->BattleCellMarks[2][3] = {9, 0};  // the plain bomb: item 58027
  Role->BattleCellMarks[4][5] = {4, 1};  // 58028 under 28055
  (void)f;
  VH->DrawGroundItems();
  EXPECT_EQ(At(110 + 29, 320 - 5), ColourOf(58027));
  EXPECT_EQ(At(310 + 29, 320 - 5), ColourOf(28055));
}

}  // namespace ground_items_test
