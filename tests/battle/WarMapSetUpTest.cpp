// The war map's one-time set-up on the first logic frame after a battle
// entry: the twelve-gates map's 36 animated marks, the figure marks of the
// second twelve map and the camera of the war kinds that start on the own
// fighter.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"

namespace war_map_set_up_test {

class WarMapSetUpTest : public battle_end_test::BattleEndWorld {
 protected:
  ~WarMapSetUpTest() override { SetProgramRandomHook(nullptr); }
};

TEST_F(WarMapSetUpTest, TheTwelveGatesMapAddsItsMarksColumnByColumnAfterThoseListedOnlyOnce) {
  std::vector<int32_t> ranges;
  int32_t next = 0;
  SetProgramRandomHook([&](int32_t range) {
    ranges.push_back(range);
    return next++ % range;
  });
  TVH_Fight& f = Enter(14, 1739900);
  f.SetCellMark(7, 8, false, 99, 1);  // a mark already in the list stays first
  ASSERT_EQ(VH->warMapSetUpPending, 1);
  VH->WarMapSetUp();
  ASSERT_EQ(f.CellMarkCount(1), 37);
  EXPECT_EQ(f.CellMarkAt(1, 0)->picture, 99);
  int32_t entry = 1;
  for (int32_t col = 40; col <= 45; ++col) {
    for (int32_t row = 37; row <= 42; ++row, ++entry) {
      const TCellMark* m = f.CellMarkAt(1, entry);
      EXPECT_EQ(m->inUse, 1);
      EXPECT_EQ(m->col, col) << entry;
      EXPECT_EQ(m->row, row) << entry;
      EXPECT_EQ(m->picture, (entry - 1) % 42) << entry;
    }
  }
  EXPECT_EQ(ranges, std::vector<int32_t>(36, 42));
  // Only the first logic frame after the entry sets the map up.
  VH->WarMapSetUp();
  EXPECT_EQ(f.CellMarkCount(1), 37);
  EXPECT_EQ(f.CellMarkCount(2), 0);
}

TEST_F(WarMapSetUpTest, AFullListKeepsItsMarks) {
  TVH_Fight& f = Enter(14, 1739900);
  for (int32_t i = 0; i < 80; ++i) f.SetCellMark(static_cast<uint8_t>(i % 50), 1, false, 5, 1);
  VH->WarMapSetUp();
  EXPECT_EQ(f.CellMarkCount(1), TVH_Fight::kMarkEntries);
  EXPECT_EQ(f.CellMarkAt(1, 79)->picture, 5);
  EXPECT_EQ(f.CellMarkAt(1, 80)->col, 40);
  EXPECT_EQ(f.CellMarkAt(1, 99)->col, 43);
}

TEST_F(WarMapSetUpTest, TheSecondTwelveMapMarksItsFourFigureCellsInListTwo) {
  TVH_Fight& f = Enter(14, 1739700);
  VH->WarMapSetUp();
  ASSERT_EQ(f.CellMarkCount(2), 4);
  EXPECT_EQ(f.CellMarkCount(1), 0);
  const int32_t cells[4][2] = {{35, 32}, {52, 53}, {51, 37}, {38, 51}};
  for (int32_t i = 0; i < 4; ++i) {
    const TCellMark* m = f.CellMarkAt(2, i);
    EXPECT_EQ(m->inUse, 1);
    EXPECT_EQ(m->picture, 1);
    EXPECT_EQ(m->col, cells[i][0]);
    EXPECT_EQ(m->row, cells[i][1]);
  }
}

TEST_F(WarMapSetUpTest, TheCameraJumpsToTheOwnFighterOnceInTheWarKindsThatStartOnIt) {
  struct Case {
    uint8_t warKind;
    bool jumps;
  };
  for (const Case c : {Case{27, true}, Case{28, true}, Case{29, true}, Case{31, true}, Case{30, false}, Case{14, false}}) {
    TVH_Fight& f = Enter(c.warKind, 500);
    f.mapPixelWidth = 4000;
    f.mapPixelHeight = 3000;
    f.sideA[0].drawX = 1500;
    f.sideA[0].drawY = 900;
    f.cameraShiftX = f.cameraShiftY = 0;
    VH->WarMapSetUp();
    const bool shifted = f.cameraShiftX != 0 || f.cameraShiftY != 0;
    EXPECT_EQ(shifted, c.jumps) << int(c.warKind);
    f.cameraShiftX = f.cameraShiftY = 0;
    VH->WarMapSetUp();
    EXPECT_EQ(f.cameraShiftX, 0) << int(c.warKind);
    EXPECT_EQ(f.cameraShiftY, 0) << int(c.warKind);
    VH->LeaveBattle();
  }
}

}  // namespace war_map_set_up_test
