// The flat layers under the fighters: war kind 4's backdrop picture and
// the flat cell objects of war kinds 4 and 9. What is drawn is read from
// the recording draw sink: which picture, which frame of it, and where.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/TRect.h"
#include "support/RecordingSink.h"
#include "world/map/TMapDrawSink.h"

namespace battle_ground_layers_test {

using character_test::RecordingSink;
using character_test::TDrawCall;

class BattleGroundLayersTest : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleGroundLayersTest() {
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", {{"B10200", 728, 407, 0x1111, {}},
                                                              {"B11200", 728, 407, 0x2222, {}},
                                                              {"Obj0", 600, 550, 0x3333, {}}}));
    LoadBattlePictures();
  }
  ~BattleGroundLayersTest() override { FreeBattlePictures(); }

  TVH_Fight& Battle(uint8_t warKind) {
    TVH_Fight& f = Enter(warKind);
    f.areaSizeMinus1 = 30;
    f.viewX = 7;
    f.viewY = -11;
    return f;
  }
  // Cell (row, col) in play and marked on screen, its base at (x, y) and a
  // stale screen position (the layer works from the base and the view).
  TBattleCell& Lay(int32_t row, int32_t col, int32_t x, int32_t y, uint8_t kind, uint8_t look) {
    VH_Fight->TerrainAt(row, col)->inPlay = 1;
    TBattleCell& cell = *VH_Fight->CellAt(row, col);
    cell.anchorX = x;
    cell.anchorY = y;
    cell.screenX = cell.screenY = -5000;
    cell.onScreen = 1;
    cell.terrainKind = kind;
    cell.featureValue = look;
    return cell;
  }
  static const void* Sheet(int32_t slot) { return BattlePicture(slot)->picture.get(); }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
};

TEST_F(BattleGroundLayersTest, WarKind4DrawsTheBackdropOfItsVariantAtStage2) {
  struct TCase {
    uint8_t warKind;
    int32_t stage;
    uint8_t variant;
    int32_t slot;  // 0: nothing
    int32_t dx, dy;
  };
  const std::vector<TCase> cases = {
      {4, 2, 0, kSlotB10200, 527, 98}, {4, 2, 1, kSlotB11200, -3, 99}, {4, 2, 2, 0, 0, 0},
      {4, 1, 0, 0, 0, 0},              {4, 3, 1, 0, 0, 0},             {9, 2, 0, 0, 0, 0},
  };
  TVH_Fight& f = Battle(4);
  for (const TCase& c : cases) {
    sink.Clear();
    f.warKind = c.warKind;
    f.backdropStage = c.stage;
    f.backdropVariant = c.variant;
    VH->DrawWarBackdrop();
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    if (c.slot == 0) {
      EXPECT_TRUE(sink.calls.empty()) << int{c.warKind} << "/" << c.stage << "/" << int{c.variant};
      continue;
    }
    ASSERT_EQ(keyed.size(), 1u);
    EXPECT_EQ(keyed[0].Sheet, Sheet(c.slot));
    EXPECT_EQ(keyed[0].Source, (TRect{0, 0, 728, 407}));
    EXPECT_EQ(keyed[0].X, 7 + c.dx);
    EXPECT_EQ(keyed[0].Y, -11 + c.dy);
  }
}

TEST_F(BattleGroundLayersTest, CellObjectsTakeTheirFrameByKindStyleAndLook) {
  struct TCase {
    uint8_t kind;
    int32_t style;
    uint8_t look;
    TRect source;  // empty: nothing drawn
    int32_t dx, dy;
  };
  const std::vector<TCase> cases = {
      {1, 0, 2, {200, 0, 300, 50}, 0, -26},      {1, 3, 0, {0, 0, 100, 50}, 0, -26},
      {3, 0, 1, {100, 250, 200, 350}, -3, -43},  {3, 2, 4, {400, 250, 500, 350}, -3, -43},
      {3, 4, 0, {0, 250, 100, 350}, -3, -43},    {3, 3, 2, {200, 450, 300, 550}, -3, -43},
      {3, 5, 1, {}, 0, 0},                       {3, -1, 1, {}, 0, 0},
      {9, 0, 3, {450, 150, 600, 250}, -25, -38}, {9, 3, 1, {150, 150, 300, 250}, -25, -38},
      {2, 0, 1, {}, 0, 0},                       {0, 0, 1, {}, 0, 0},
      {4, 0, 1, {}, 0, 0},                       {9, 0, 4, {}, 0, 0},  // past the sheet: nothing
  };
  TVH_Fight& f = Battle(4);
  for (const TCase& c : cases) {
    sink.Clear();
    f.objectStyle = c.style;
    Lay(5, 6, 300, 200, c.kind, c.look);
    VH->DrawCellObjects();
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    const std::string what = "kind " + std::to_string(c.kind) + " style " + std::to_string(c.style);
    if (c.source.Right == 0) {
      EXPECT_TRUE(sink.calls.empty()) << what;
      continue;
    }
    ASSERT_EQ(keyed.size(), 1u) << what;
    EXPECT_EQ(keyed[0].Sheet, Sheet(kSlotObj0)) << what;
    EXPECT_EQ(keyed[0].Source, c.source) << what;
    EXPECT_EQ(keyed[0].X, 307 + c.dx) << what;
    EXPECT_EQ(keyed[0].Y, 189 + c.dy) << what;
  }
}

TEST_F(BattleGroundLayersTest, CellObjectsShowOnlyOnInPlayShownCellsOfWarKinds4And9) {
  TVH_Fight& f = Battle(4);
  Lay(1, 1, 100, 100, 1, 0);
  Lay(2, 2, 200, 100, 1, 0).onScreen = 0;
  Lay(3, 3, 300, 100, 1, 0);
  VH_Fight->TerrainAt(3, 3)->inPlay = 0;
  Lay(31, 31, 400, 100, 1, 0);  // past the grid's last row and column
  for (uint8_t kind : {4, 9}) {
    sink.Clear();
    f.warKind = kind;
    VH->DrawCellObjects();
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    ASSERT_EQ(keyed.size(), 1u) << int{kind};
    EXPECT_EQ(keyed[0].X, 107);
  }
  for (uint8_t kind : {0, 5, 8, 10, 13, 19}) {
    sink.Clear();
    f.warKind = kind;
    VH->DrawCellObjects();
    EXPECT_TRUE(sink.calls.empty()) << int{kind};
  }
}

TEST_F(BattleGroundLayersTest, TheGameMastersDetailViewHidesTheCellObjects) {
  TVH_Fight& f = Battle(9);
  Lay(1, 1, 100, 100, 9, 0);
  struct TCase {
    int32_t id;
    uint8_t control;
    bool drawn;
  };
  for (const TCase& c : std::vector<TCase>{{100, 1, false}, {200, 1, false}, {300, 1, false}, {100, 0, true},
                                           {301, 1, true},  {99, 1, true}}) {
    sink.Clear();
    f.sideA[0].fighterId = c.id;
    f.gmViewFlag = c.control;
    VH->DrawCellObjects();
    EXPECT_EQ(sink.Of("keyed").size(), c.drawn ? 1u : 0u) << c.id << "/" << int{c.control};
  }
}

}  // namespace battle_ground_layers_test
