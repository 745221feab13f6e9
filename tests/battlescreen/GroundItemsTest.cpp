// The items lying on battle cells: hidden until the server announced
// items, then drawn on their cells; camp items only to their own camp;
// the flag and supply cells of war kinds 5 and 7, the item slots of war
// kind 13 and the bomb field of war kind 15 always. Each item's ground
// picture has its own colour, so the colour at a cell's picture point
// tells which item was drawn there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/SharedPictures.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_PlainPic.h"
#include "support/StyledTextRecorder.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace ground_items_test {

constexpr uint16_t kPaper = 0x0001;
constexpr uint16_t kYellow = 0xFFE0;
constexpr int32_t kIcon = 36;
// The ground pictures of these items are smaller, so a larger one drawn
// first still shows around them.
const std::map<int32_t, int32_t> kSmallIcons = {{28055, 20}};
constexpr uint16_t kToken = 40001;
// Item id -> picture number: the number is the id's last four digits.
int32_t PictureOfItem(int32_t itemId) { return itemId % 10000; }
uint16_t ColourOf(int32_t itemId) { return static_cast<uint16_t>(0x4000 + PictureOfItem(itemId)); }

class GroundItemsTest : public battle_screen_test::BattleScreenWorld {
 protected:
  GroundItemsTest() {
    std::string table = testkit::ItemFileHeader();
    table += testkit::ItemFileRecord(kToken, "令牌");
    table += testkit::ItemFileRecord(28055, "火药");
    dir.Write("Dat\\Item3.dat", table);
    LoadItemTable(0);
    BuildItemIdIndex();

    testkit::MrgWriter icons;
    for (int32_t item : {12345, 58027, 58028, 58029, 58030, 28055, int32_t{kToken}}) {
      char name[16];
      std::snprintf(name, sizeof name, "jg%05d", static_cast<int>(PictureOfItem(item)));
      const auto small = kSmallIcons.find(item);
      const int32_t side = small == kSmallIcons.end() ? kIcon : small->second;
      std::vector<uint16_t> px(static_cast<size_t>(side * side), ColourOf(item));
      px[0] = 0;  // the colour key
      icons.Add(name, testkit::EncodePlainPic(side, side, px));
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

TEST_F(GroundItemsTest, OutsideTheirOwnWarKindsItemsWaitForTheAnnouncement) {
  TVH_Fight& f = Battle(1);
  Lay(3, 4, 100, 100, 12345);
  for (uint8_t kind : {0, 1, 2, 4, 9, 11, 14, 19, 26}) {
    f.warKind = kind;
    f.cellOverlayShown = 0;
    WorkPicture->Fill(kPaper);
    VH->DrawGroundItems();
    EXPECT_EQ(At(110 + 29, 120 - 6), kPaper) << "war kind " << int{kind};
    f.cellOverlayShown = 1;
    VH->DrawGroundItems();
    EXPECT_EQ(At(110 + 29, 120 - 6), ColourOf(12345)) << "war kind " << int{kind};
  }
  // The war kinds with items of their own never show a cell's item this way.
  for (uint8_t kind : {5, 7, 13, 15}) {
    f.warKind = kind;
    f.cellOverlayShown = 1;
    WorkPicture->Fill(kPaper);
    VH->DrawGroundItems();
    EXPECT_EQ(CountOnWork(0, 0, 800, 600, ColourOf(12345)), 0) << "war kind " << int{kind};
  }
}

TEST_F(GroundItemsTest, SupplyCellsShowCampItemsOnlyToTheCampInTheirItemValue) {
  struct TCase {
    uint16_t item, value;
    bool inPlay, onScreen, shown;
  };
  const std::vector<TCase> cases = {
      {58027, 1, true, true, true},    {58030, 1, true, true, true},   {58028, 2, true, true, false},
      {58029, 0, true, true, false},   {12345, 1, true, true, false},  {58029, 1, false, true, false},
      {58029, 1, true, false, false},
  };
  for (uint8_t kind : {5, 7}) {
    TVH_Fight& f = Battle(kind);
    f.supplyCells.clear();
    WorkPicture->Fill(kPaper);
    for (size_t k = 0; k < cases.size(); ++k) {
      const TCase& c = cases[k];
      const int32_t row = 2 + static_cast<int32_t>(k), col = 3;
      TBattleCell& cell = Lay(row, col, 50 + 100 * static_cast<int32_t>(k), 300, c.item, c.value);
      cell.onScreen = c.onScreen ? 1 : 0;
      VH_Fight->TerrainAt(row, col)->inPlay = c.inPlay ? 1 : 0;
      f.supplyCells.push_back({static_cast<uint8_t>(col), static_cast<uint8_t>(row)});
    }
    // A supply cell outside the grid is passed over.
    f.supplyCells.push_back({255, 255});
    VH->DrawGroundItems();
    for (size_t k = 0; k < cases.size(); ++k) {
      const int32_t x = 60 + 100 * static_cast<int32_t>(k) + 29, y = 320;
      EXPECT_EQ(At(x, y), cases[k].shown ? ColourOf(cases[k].item) : kPaper) << "war kind " << int{kind} << ", case "
                                                                             << k;
    }
  }
}

TEST_F(GroundItemsTest, WarKind13PlacesItsItemSlotsAndNamesThemWhileTheControlKeyIsHeld) {
  TVH_Fight& f = Battle(13);
  battle_screen_test::StyledTextRecorder texts;
  TBattleCell& shown = Lay(3, 4, 200, 100, 0);
  shown.screenX = shown.screenY = 0;  // stale: the slot places its cell again
  TBattleCell& off = Lay(5, 6, 400, 100, 0);
  off.onScreen = 0;
  Lay(7, 8, 600, 100, 0);
  f.warItemSlots[0] = {3, 4, kToken};
  f.warItemSlots[1] = {5, 6, kToken};  // its cell is off the screen
  f.warItemSlots[2] = {7, 8, 0};        // an empty slot
  f.warItemSlots[9] = {251, 255, kToken};
  VH->DrawGroundItems();
  EXPECT_EQ(shown.screenX, 210);
  EXPECT_EQ(shown.screenY, 120);
  EXPECT_EQ(At(210 + 29, 120 - 5), ColourOf(kToken));
  EXPECT_EQ(At(410 + 29, 120 - 5), kPaper);
  EXPECT_EQ(CountOnWork(0, 0, 800, 600, ColourOf(kToken)), kIcon * kIcon - 1);
  EXPECT_TRUE(texts.calls.empty());

  f.gmViewFlag = 1;
  VH->DrawGroundItems();
  ASSERT_EQ(texts.calls.size(), 1u);
  const std::string name = "令牌";
  EXPECT_EQ(texts.calls[0].text, name);
  EXPECT_EQ(texts.calls[0].style, 1);
  EXPECT_EQ(texts.calls[0].x, 210 - 4 * static_cast<int32_t>(name.size()) + 48);
  EXPECT_EQ(texts.calls[0].y, 120);
  EXPECT_EQ(texts.calls[0].colour, kYellow);
}

TEST_F(GroundItemsTest, TheBombFieldOfWarKind15ShowsBothCodesOfACell) {
  TVH_Fight& f = Battle(15);
  battle_screen_test::StyledTextRecorder texts;
  Lay(2, 3, 100, 300, 0);
  Lay(4, 5, 300, 300, 0);
  Role->BattleCellMarks[2][3] = {9, 0};  // the plain bomb: item 58027
  Role->BattleCellMarks[4][5] = {4, 1};  // 58028 under 28055
  VH->DrawGroundItems();
  EXPECT_EQ(At(110 + 29, 320 - 5), ColourOf(58027));
  // Both pictures of the second cell: the smaller second one over the first.
  EXPECT_EQ(At(310 + 29, 320 - 5), ColourOf(28055));
  EXPECT_EQ(At(310 + 29 + 25, 320 - 5 + 25), ColourOf(58028));
  EXPECT_TRUE(texts.calls.empty());

  f.gmViewFlag = 1;
  Role->BattleCellMarks[4][5] = {5, 1};  // the special bomb under 28055
  VH->DrawGroundItems();
  EXPECT_EQ(texts.Texts(), (std::vector<std::string>{"普通炸弹", "特制炸弹", "火药"}));
}

TEST_F(GroundItemsTest, TheBombFieldReadsTheRolesMapOnlyWithinItsRows) {
  TVH_Fight& f = Battle(15);
  f.areaSizeMinus1 = 250;
  Lay(200, 200, 100, 300, 0);
  Lay(150, 150, 300, 300, 0);
  Role->BattleCellMarks[150][150] = {9, 0};
  VH->DrawGroundItems();
  EXPECT_EQ(At(310 + 29, 320 - 5), ColourOf(58027));
  EXPECT_EQ(At(110 + 29, 320 - 5), kPaper);
}

TEST_F(GroundItemsTest, OnTheMarkedItemsMapAnActiveMarkShowsItsValueAsAnItem) {
  TVH_Fight& f = Enter(14, 1736603);
  f.areaSizeMinus1 = 20;
  f.viewX = 10;
  f.viewY = 20;
  f.cellOverlayShown = 1;
  Lay(3, 4, 100, 100, 0);
  Lay(5, 6, 300, 100, 0);
  f.SetCellMark(4, 3, false, 12345, 2);
  f.SetCellMark(6, 5, false, 58028, 2);
  f.SetCellMark(6, 5, true, 0, 2);  // taken away again
  VH->DrawGroundItems();
  EXPECT_EQ(At(110 + 29, 120 - 6), ColourOf(12345));
  EXPECT_EQ(At(310 + 29, 120 - 6), kPaper);

  // Another map of the same war kind has no such marks.
  f.battleMapId = 1736604;
  WorkPicture->Fill(kPaper);
  VH->DrawGroundItems();
  EXPECT_EQ(At(110 + 29, 120 - 6), kPaper);
}

}  // namespace ground_items_test
