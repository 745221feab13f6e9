// The battle view: scrolling by arrows and mouse edges, the local fighter's
// follow, the camera shift, the bounds of the war kinds, the shake of the
// destruction effect, the hovered cell's refresh, and the camera target's
// war-kind rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"

namespace battle_view_test {

class ViewWorld : public battle_end_test::BattleEndWorld {
 protected:
  ~ViewWorld() override { SetProgramRandomHook(nullptr); }

  // A battle of the war kind on a 1600 x 1200 map, the view at its origin,
  // the mouse in the middle of the screen.
  TVH_Fight& Battle(uint8_t warKind, uint8_t viewMode = 1) {
    TVH_Fight& f = Enter(warKind);
    f.viewMode = viewMode;
    f.mapPixelWidth = 1600;
    f.mapPixelHeight = 1200;
    f.viewX = f.viewY = 0;
    f.mouseX = 400;
    f.mouseY = 300;
    AiServiceCalls().clear();
    return f;
  }
};

struct ScrollCase {
  const char* name;
  uint8_t warKind;
  int32_t width, height;
  int32_t viewX, viewY;
  int32_t mouseX, mouseY;
  uint8_t left, right, up, down;
  uint8_t talkPlaying;
  int32_t moveDX, moveDY, shiftX, shiftY;
  int32_t wantX, wantY;
};

TEST_F(ViewWorld, OneFrameScrollsByTheRulesOfTheCase) {
  const ScrollCase cases[] = {
      // name, war, w, h, vx, vy, mx, my, arrows l r u d, talk, move, shift, want
      {"the right edge at the map's end stays", 1, 1600, 1200, -800, 0, 799, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, -800, 0},
      {"the right edge scrolls 30", 1, 1600, 1200, -500, 0, 797, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, -530, 0},
      {"the left edge scrolls 30", 1, 1600, 1200, -500, 0, 1, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, -470, 0},
      {"the top edge scrolls 30", 1, 1600, 1200, 0, -100, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -70},
      {"the bottom edge scrolls 30", 1, 1600, 1200, 0, -100, 400, 597, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -130},
      {"the bottom bar's rows end the map", 1, 1600, 1200, 0, -635, 400, 599, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -635},
      {"the middle does not scroll", 1, 1600, 1200, -500, -100, 400, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, -500, -100},
      {"war kind 4 goes 200 past the left edge", 4, 1600, 1200, 180, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0},
      {"war kind 9 goes 200 past the left edge", 9, 1600, 1200, 180, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0},
      {"war kind 4 stops at 200", 4, 1600, 1200, 200, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0},
      {"war kind 2 stops at 0", 2, 1600, 1200, 0, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"an arrow wins over the mouse edge", 1, 1600, 1200, -500, 0, 799, 300, 1, 0, 0, 0, 0, 0, 0, 0, 0, -440, 0},
      {"all four arrows", 1, 1600, 1200, -500, -300, 400, 300, 1, 1, 1, 1, 0, 0, 0, 0, 0, -500, -300},
      {"the down arrow scrolls 60", 1, 1600, 1200, 0, -100, 400, 300, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -160},
      {"the talk holds the arrows", 1, 1600, 1200, -500, -100, 400, 300, 1, 0, 1, 0, 1, 0, 0, 0, 0, -500, -100},
      {"the talk holds the mouse edges", 1, 1600, 1200, -500, -100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, -500, -100},
      {"the talk lets the fighter's move through", 1, 1600, 1200, -500, -100, 0, 0, 1, 0, 0, 0, 1, -20, -10, 0, 0,
       -520, -110},
      {"the talk lets the camera shift through", 1, 1600, 1200, -500, -100, 0, 0, 1, 0, 0, 0, 1, 0, 0, 40, -30, -540,
       -70},
      {"the move is followed leftward", 1, 1600, 1200, 0, 0, 400, 300, 0, 0, 0, 0, 0, -12, -8, 0, 0, -12, -8},
      {"a move past the map's right end is not followed", 1, 1600, 1200, -801, 0, 400, 300, 0, 0, 0, 0, 0, -12, 0, 0,
       0, -800, 0},
      {"a positive move at the left edge is held", 1, 1600, 1200, 0, 0, 400, 300, 0, 0, 0, 0, 0, 12, 12, 0, 0, 0, 0},
      {"the camera shift moves the view", 1, 1600, 1200, -500, -300, 400, 300, 0, 0, 0, 0, 0, 0, 0, 100, -50, -600,
       -250},
      {"a shift past the bounds is held", 1, 1600, 1200, -500, -300, 400, 300, 0, 0, 0, 0, 0, 0, 0, -900, 900, 0, -635},
      {"a small map sits at the right and bottom", 1, 600, 500, 0, 0, 400, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 65},
      {"the server's extreme shift stays in range", 1, 1600, 1200, 0, 0, 400, 300, 0, 0, 0, 0, 0, 0, 0,
       std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), -800, 0},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(c.warKind);
    f.mapPixelWidth = c.width;
    f.mapPixelHeight = c.height;
    f.viewX = c.viewX;
    f.viewY = c.viewY;
    f.mouseX = c.mouseX;
    f.mouseY = c.mouseY;
    f.arrowLeftHeld = c.left;
    f.arrowRightHeld = c.right;
    f.arrowUpHeld = c.up;
    f.arrowDownHeld = c.down;
    VH->talkPlaying = c.talkPlaying;
    f.localMoveDX = c.moveDX;
    f.localMoveDY = c.moveDY;
    f.cameraShiftX = c.shiftX;
    f.cameraShiftY = c.shiftY;
    f.ScrollView();
    EXPECT_EQ(f.viewX, c.wantX);
    EXPECT_EQ(f.viewY, c.wantY);
    EXPECT_EQ(f.localMoveDX, 0);
    EXPECT_EQ(f.localMoveDY, 0);
    EXPECT_EQ(f.cameraShiftX, 0);
    EXPECT_EQ(f.cameraShiftY, 0);
    VH->LeaveBattle();
  }
}

TEST_F(ViewWorld, TheMouseAtTheLeftEdgeScrollsWarKind4To200AndWarKind2To0) {
  for (const auto& [warKind, limit] : {std::pair<uint8_t, int32_t>{4, 200}, {2, 0}, {9, 200}}) {
    SCOPED_TRACE(warKind);
    TVH_Fight& f = Battle(warKind);
    f.viewX = -400;
    f.mouseX = 0;
    for (int frame = 0; frame < 40; ++frame) f.ScrollView();
    EXPECT_EQ(f.viewX, limit);
    VH->LeaveBattle();
  }
}

TEST_F(ViewWorld, TheDestructionShakesTheViewPastTheBounds) {
  struct Case {
    int32_t draw, want;
  } cases[] = {{0, -10}, {10, 0}, {19, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    TVH_Fight& f = Battle(1);
    std::vector<int32_t> ranges;
    SetProgramRandomHook([&](int32_t range) {
      ranges.push_back(range);
      return c.draw;
    });
    f.destructionShown = 1;
    f.ScrollView();
    // The view stood at the upper bounds (0, 0).
    EXPECT_EQ(f.viewX, c.want);
    EXPECT_EQ(f.viewY, c.want);
    EXPECT_EQ(ranges, (std::vector<int32_t>{20, 20}));
    SetProgramRandomHook(nullptr);
    VH->LeaveBattle();
  }
  TVH_Fight& f = Battle(1);
  SetProgramRandomHook([](int32_t) -> int32_t {
    ADD_FAILURE() << "no shake without the destruction";
    return 0;
  });
  f.ScrollView();
  EXPECT_EQ(f.viewX, 0);
}

TEST_F(ViewWorld, AChangedHoverCellMovesTheLabelAndRefreshesTheMarks) {
  struct Case {
    const char* name;
    uint8_t pending;
    bool changed;
    bool areaRemarked;
  } cases[] = {
      {"unchanged", 3, false, false},
      {"changed, an attack command", 3, true, true},
      {"changed, the move command", 1, true, false},
      {"changed, command 27", 27, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(1);
    f.viewX = -300;
    f.viewY = -200;
    f.commandUi.pendingCommand = c.pending;
    // The cell found before, and the mouse now over row 30, column 32 (on
    // the screen with this view).
    f.areaSizeMinus1 = 40;
    f.clickedCellX = c.changed ? 31 : 32;
    f.clickedCellY = 30;
    const TVH::TPoint mouse = TVH::CellToScreen(30, 32, f.viewX, f.viewY, f.mapPixelWidth, f.mapPixelHeight);
    f.mouseX = mouse.x;
    f.mouseY = mouse.y;
    f.CellAt(30, 32)->anchorX = 1000;
    f.CellAt(30, 32)->anchorY = 700;
    f.labelAnchorX = f.labelAnchorY = -1;
    // A one-cell battle object under the mouse (war kind 11 has them)
    // tells whether the objects under the cursor were looked up.
    f.warKind = 11;
    f.objectCount = 1;
    TBattleObject& object = f.objects[0];
    object.inUse = 1, object.subId = 1, object.kind = 45001;
    object.anchorRow = 30, object.anchorCol = 32;
    object.footRows = object.footCols = 1;
    // A stale area mark within the local fighter's attack range: the area
    // marks are laid again around the cursor, which has no attack mark.
    Human& local = f.sideA[0];
    local.cellY = local.cellX = 5;
    local.attackRange = 2;
    f.TerrainAt(5, 6)->inPlay = 1;
    f.CellAt(5, 6)->areaMark = 1;
    f.ScrollView();
    EXPECT_EQ(f.CellAt(5, 6)->areaMark, c.areaRemarked ? 0 : 1);
    EXPECT_EQ(object.underCursor, c.changed ? 1 : 0);
    EXPECT_EQ(f.labelAnchorX, c.changed ? 1000 - 300 + 48 : -1);
    EXPECT_EQ(f.labelAnchorY, c.changed ? 700 - 200 + 16 : -1);
    EXPECT_EQ(f.clickedCellX, 32);
    EXPECT_EQ(f.clickedCellY, 30);
    EXPECT_EQ(f.lastHoverCellX, c.changed ? 31 : 32);
    VH->LeaveBattle();
  }
}

// On a siege map the structures' cursor flags follow a changed hover cell.
TEST_F(ViewWorld, AChangedHoverCellFlagsTheSiegeStructureUnderTheCursor) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    TVH_Fight& f = Battle(8);
    f.areaSizeMinus1 = 40;
    f.clickedCellX = changed ? 31 : 32;
    f.clickedCellY = 30;
    const TVH::TPoint mouse = TVH::CellToScreen(30, 32, f.viewX, f.viewY, f.mapPixelWidth, f.mapPixelHeight);
    f.mouseX = mouse.x;
    f.mouseY = mouse.y;
    f.mapStructureCount = 2;
    TMapStructure& gate = f.mapStructures[0];
    gate.inUse = 1, gate.cellRow = 30, gate.cellCol = 33, gate.footRows = 1, gate.footCols = 2;
    TMapStructure& tower = f.mapStructures[1];
    tower.inUse = 1, tower.cellRow = 30, tower.cellCol = 31, tower.footRows = tower.footCols = 1;
    tower.underCursor = 1;
    f.ScrollView();
    ASSERT_EQ(f.clickedCellX, 32);
    EXPECT_EQ(gate.underCursor, changed ? 1 : 0);
    EXPECT_EQ(tower.underCursor, changed ? 0 : 1);
    VH->LeaveBattle();
  }
}

// --- Camera target ----------------------------------------------------------------

TEST_F(ViewWorld, ATargetWhoseCellPointIsTheScreenCentreGivesNoShift) {
  for (const auto& [viewX, viewY] : {std::pair<int32_t, int32_t>{0, 0}, {-300, -250}, {150, 0}}) {
    TVH_Fight& f = Battle(1);
    f.viewX = viewX;
    f.viewY = viewY;
    // The sprite position whose cell point (81 right, 91 down) is on the
    // screen at (400, 300).
    f.UpdateCameraTarget(400 - 81 - viewX, 300 - 91 - viewY);
    EXPECT_EQ(f.cameraShiftX, 0);
    EXPECT_EQ(f.cameraShiftY, 0);
    f.UpdateCameraTarget(400 - 81 - viewX + 50, 300 - 91 - viewY - 20);
    EXPECT_EQ(f.cameraShiftX, 50);
    EXPECT_EQ(f.cameraShiftY, -20);
    VH->LeaveBattle();
  }
}

TEST_F(ViewWorld, TheNextScrollBringsTheTargetToTheCentre) {
  TVH_Fight& f = Battle(1);
  f.viewX = -100;
  f.viewY = -100;
  // A target whose cell point lies at map pixel (900, 700).
  f.UpdateCameraTarget(900 - 81, 700 - 91);
  f.ScrollView();
  EXPECT_EQ(900 + f.viewX, 400);
  EXPECT_EQ(700 + f.viewY, 300);
}

struct TargetCase {
  const char* name;
  uint8_t warKind, viewMode;
  int32_t wantShiftX, wantShiftY, wantMouseX, wantMouseY;
};

TEST_F(ViewWorld, TheWarKindAndViewModeChooseTheCameraTarget) {
  // The arena centre's cell (row 90, column 60) at screen (1500, 1000); the
  // watched fighter (battle value 4711) in side-A slot 2 on the cell of
  // row 10, column 20 at (700, 500), drawn at (600, 420); the view at
  // (-100, -50); the target asked for is (300, 200).
  const TargetCase cases[] = {
      {"war kind 11 watching: the arena centre", 11, 6, 1500 - 400, 1000 - 300, 400, 300},
      {"war kind 5 watching: the arena centre", 5, 6, 1500 - 400, 1000 - 300, 400, 300},
      {"war kind 13 watching: the arena centre", 13, 6, 1500 - 400, 1000 - 300, 400, 300},
      {"war kind 15 watching: the arena centre", 15, 6, 1500 - 400, 1000 - 300, 400, 300},
      {"war kind 11 playing: the target", 11, 1, 300 + 81 - 400 - 100, 200 + 91 - 300 - 50, 1, 2},
      {"war kind 1 watching: the watched fighter", 1, 6, 700 - 400, 500 - 300, 600, 420},
      {"war kind 1 playing: the target", 1, 1, 300 + 81 - 400 - 100, 200 + 91 - 300 - 50, 1, 2},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(c.warKind, c.viewMode);
    f.viewX = -100;
    f.viewY = -50;
    f.mouseX = 1;
    f.mouseY = 2;
    f.CellAt(90, 60)->screenX = 1500;
    f.CellAt(90, 60)->screenY = 1000;
    f.CellAt(10, 20)->screenX = 700;
    f.CellAt(10, 20)->screenY = 500;
    f.battleValue = 4711;
    f.countA = 3;
    Human& watched = f.sideA[2];
    watched.inUse = 1;
    watched.fighterId = 4711;
    watched.cellY = 10;
    watched.cellX = 20;
    watched.drawX = 600;
    watched.drawY = 420;
    f.UpdateCameraTarget(300, 200);
    EXPECT_EQ(f.cameraShiftX, c.wantShiftX);
    EXPECT_EQ(f.cameraShiftY, c.wantShiftY);
    EXPECT_EQ(f.mouseX, c.wantMouseX);
    EXPECT_EQ(f.mouseY, c.wantMouseY);
    VH->LeaveBattle();
  }
}

TEST_F(ViewWorld, WarKind11WatchingAimsEveryCameraAtTheArenaCentre) {
  TVH_Fight& f = Battle(11, 6);
  f.CellAt(90, 60)->screenX = 1234;
  f.CellAt(90, 60)->screenY = 876;
  for (const auto& [x, y] : {std::pair<int32_t, int32_t>{0, 0}, {5000, -300}, {-77, 12}}) {
    f.mouseX = 3;
    f.mouseY = 4;
    f.UpdateCameraTarget(x, y);
    EXPECT_EQ(f.cameraShiftX, 1234 - 400);
    EXPECT_EQ(f.cameraShiftY, 876 - 300);
    EXPECT_EQ(f.mouseX, 400);
    EXPECT_EQ(f.mouseY, 300);
  }
}

TEST_F(ViewWorld, TheCompanionTakesTheCameraOutsideTheArenas) {
  struct Case {
    const char* name;
    uint8_t warKind;
    int32_t kind, owner;
    bool follows;
  } cases[] = {
      {"the own companion", 1, 38179, 555, true},
      {"another player's companion", 1, 38179, 556, false},
      {"another kind", 1, 38178, 555, false},
      {"the arenas keep the target", 11, 38179, 555, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(c.warKind);
    f.sideA[0].fighterId = 555;
    f.countB = 4;
    Human& pet = f.sideB[3];
    pet.inUse = 1;
    pet.characterId = c.kind;
    pet.ownerId = c.owner;
    pet.drawX = 1000;
    pet.drawY = 800;
    f.UpdateCameraTarget(100, 100);
    const int32_t x = c.follows ? 1000 : 100, y = c.follows ? 800 : 100;
    EXPECT_EQ(f.cameraShiftX, x + 81 - 400);
    EXPECT_EQ(f.cameraShiftY, y + 91 - 300);
    VH->LeaveBattle();
  }
}

}  // namespace battle_view_test
