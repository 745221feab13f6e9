// The battle screen's mouse on the model: the exit strips, the target click
// with its firearm aim, action and move, the button drag, the release, item
// targeting and the reserved item's return.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/WarModeHeroState.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "session/TNoteLog.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace target_click_test {

constexpr uint8_t kLeft = 0, kRight = 1;
constexpr uint16_t kMedicine = 16030, kHiddenWeapon = 16005;

class TargetClickTest : public battle_end_test::BattleEndWorld {
 protected:
  TargetClickTest() : fight(EnterWithItems()) {
    Human& local = fight.sideA[0];
    local.inUse = 1;
    local.fighterId = character_test::kOwnId;
    local.cellY = 10, local.cellX = 10;
    local.arrived = 1;
    local.actionGauge = 35;  // the fighter may act
    local.camp = 1;
    local.curHp = local.maxHp = 100;
    fight.countA = 1;
    // A living enemy: the end judgement finds both camps standing.
    Human& enemy = fight.sideB[0];
    enemy.inUse = 1, enemy.camp = 2, enemy.curHp = enemy.maxHp = 100;
    enemy.cellY = 30, enemy.cellX = 30;
    fight.countB = 1;
    fight.BuildCombinedList();
    fight.areaSizeMinus1 = 40;
    // A battle map whose cells of rows and columns up to 20 lie on the
    // screen, where the pointer finds them.
    fight.mapPixelWidth = 800;
    fight.mapPixelHeight = 100;
    ClearAskedBattleCommands();
    TakeQueued();
  }
  ~TargetClickTest() override { ClearAskedBattleCommands(); }
  TVH_Fight& EnterWithItems() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kMedicine, "金创药", 18);
    file += testkit::ItemFileRecord(kHiddenWeapon, "飞刀", 6);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    return Enter(1);
  }

  TBattleCell& Cell(int32_t row, int32_t col) { return *fight.CellAt(row, col); }
  // The cell under the pointer: the pointer's point (the cell's centre) for
  // the clicks and moves that follow, and the cell the last look-up found.
  void Hover(int32_t row, int32_t col) {
    fight.clickedCellY = static_cast<uint8_t>(row);
    fight.clickedCellX = static_cast<uint8_t>(col);
    const TVH::TPoint p = TVH::CellToScreen(row, col, fight.viewX, fight.viewY, fight.mapPixelWidth, fight.mapPixelHeight);
    hoverX = p.x;
    hoverY = p.y;
  }
  int32_t hoverX = 300, hoverY = 300;
  // A left press with the pointer resting on the hovered cell.
  void ClickHovered() {
    fight.mouseX = hoverX;
    fight.mouseY = hoverY;
    fight.ClickAt(hoverX, hoverY, kLeft);
  }
  void ArmFirearm(uint8_t reloaded) {
    Human& local = fight.sideA[0];
    local.weaponItem = 14905;
    local.reloadTimer.Make();
    local.reloadTimer->countdownDone = reloaded;
    fight.commandUi.pendingCommand = 3;
  }
  int32_t Asked(uint8_t opcode) const {
    const auto& asked = AskedBattleCommands();
    return static_cast<int32_t>(
        std::count_if(asked.begin(), asked.end(), [opcode](const TAskedBattleCommand& c) { return c.opcode == opcode; }));
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
  TVH_Fight& fight;
};

// --- The exit strips ----------------------------------------------------------------

TEST_F(TargetClickTest, AWatchersClickInTheLeaveStripEndsTheBattleAndThenLeaves) {
  fight.viewMode = 6;
  fight.mouseX = 400, fight.mouseY = 10;
  fight.ClickAt(400, 10, kLeft);
  // The judgement reports end code 33 at once (230; the code is then
  // marked reported), and the code now pending, the wider strip leaves too.
  EXPECT_EQ(fight.endCode, 33 + 1000);
  EXPECT_EQ(Asked(230), 1);
  EXPECT_EQ(fight.leaveClicked, 1);
}

TEST_F(TargetClickTest, TheStripsAskForTheirPlaceTheWatcherAndTheHoveredButton) {
  struct Case {
    const char* name;
    uint8_t viewMode;
    int32_t x, y;
    uint16_t endCodeBefore;
    uint8_t hoveredButton, fallen;
    uint16_t endCode;
    uint8_t leaveClicked;
  } cases[] = {
      {"a fighter's click in the leave strip", 0, 400, 10, 0, 0, 0, 0, 0},
      {"a watcher left of the leave strip", 6, 310, 10, 0, 0, 0, 0, 0},
      {"a watcher below the strip", 6, 400, 22, 0, 0, 0, 0, 0},
      {"a watcher with a button hovered", 6, 400, 10, 0, 4, 0, 1033, 0},
      {"a fallen watcher with a button hovered", 6, 400, 10, 0, 4, 1, 1033, 1},
      // An end code already reported: the judgement leaves it as it is.
      {"a pending end code, the wide strip", 0, 301, 6, 1007, 0, 0, 1007, 1},
      {"a pending end code, past the wide strip", 0, 500, 6, 1007, 0, 0, 1007, 0},
      {"a pending end code, a button hovered", 0, 499, 21, 1007, 2, 0, 1007, 0},
      {"a pending end code, a button hovered over a fallen fighter", 0, 499, 21, 1007, 2, 1, 1007, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fight.viewMode = c.viewMode;
    fight.endCode = c.endCodeBefore;
    fight.leaveClicked = 0;
    fight.commandUi.hoveredButton = c.hoveredButton;
    fight.sideA[0].fallen = c.fallen;
    fight.mouseX = c.x, fight.mouseY = c.y;
    fight.ClickExitStrip(c.x, c.y);
    EXPECT_EQ(fight.endCode, c.endCode);
    EXPECT_EQ(fight.leaveClicked, c.leaveClicked);
  }
}

// --- The firearm's aim --------------------------------------------------------------

TEST_F(TargetClickTest, AReloadedFirearmMarksADiagonalNeighbourAndActsOnItInTheSameClick) {
  struct Case {
    int32_t row, col;
    bool acts;
  } cases[] = {{11, 11, true}, {9, 9, true}, {9, 11, true}, {11, 9, true},
               {10, 11, false}, {11, 10, false}, {12, 12, false}, {10, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    ArmFirearm(1);
    fight.sideA[0].actionState = 0;
    fight.sideA[0].actionGauge = 35;
    Cell(c.row, c.col).aimMark = Cell(c.row, c.col).areaMark = 0;
    ClearAskedBattleCommands();
    Hover(c.row, c.col);
    ClickHovered();
    EXPECT_EQ(fight.sideA[0].gunAim, 1);
    EXPECT_EQ(Cell(c.row, c.col).aimMark, c.acts ? 1 : 0);
    EXPECT_EQ(Cell(c.row, c.col).areaMark, c.acts ? 1 : 0);
    EXPECT_EQ(Asked(215), c.acts ? 1 : 0);
    EXPECT_EQ(fight.sideA[0].actionState, c.acts ? 3 : 0);
    if (c.acts) {
      // Command 3 strikes from the fighter's own cell.
      EXPECT_EQ(fight.sideA[0].targetY, 10);
      EXPECT_EQ(fight.sideA[0].target2Y, c.row);
      EXPECT_EQ(fight.sideA[0].target2X, c.col);
    }
  }
}

TEST_F(TargetClickTest, AFirearmStillReloadingOnlyClearsTheAimMarksAndTheFighterStays) {
  ArmFirearm(0);
  fight.sideA[0].gunAim = 1;
  for (int32_t r : {3, 11, 40})
    for (int32_t c : {0, 11, 40}) Cell(r, c).aimMark = Cell(r, c).areaMark = 1;
  Cell(11, 11).moveMark = 1;
  Cell(41, 41).aimMark = 1;  // outside the area: not the click's
  Hover(11, 11);
  ClickHovered();
  for (int32_t r : {3, 11, 40})
    for (int32_t c : {0, 11, 40}) {
      EXPECT_EQ(Cell(r, c).aimMark, 0) << r << "," << c;
      EXPECT_EQ(Cell(r, c).areaMark, 0) << r << "," << c;
    }
  EXPECT_EQ(Cell(41, 41).aimMark, 1);
  EXPECT_EQ(fight.sideA[0].gunAim, 0);
  EXPECT_EQ(Asked(215), 0);
  EXPECT_EQ(Asked(211), 0) << "the click ends before the move";
  EXPECT_EQ(fight.sideA[0].cellY, 10);
  EXPECT_EQ(fight.sideA[0].cellX, 10);
  EXPECT_EQ(fight.commandUi.pendingCommand, 3);
}

// --- Action and move ----------------------------------------------------------------

TEST_F(TargetClickTest, AfterAnActionTheSameClickStillWalksOntoAMoveMarkedCell) {
  fight.commandUi.pendingCommand = 2;
  Cell(12, 10).aimMark = 1;
  Cell(12, 10).moveMark = 1;
  Hover(12, 10);
  ClickHovered();
  EXPECT_EQ(Asked(215), 1);
  EXPECT_EQ(Asked(211), 1);
  EXPECT_EQ(fight.sideA[0].actionPhase, 2);
  EXPECT_EQ(fight.sideA[0].cellY, 12);
  EXPECT_EQ(fight.sideA[0].cellX, 10);
  EXPECT_EQ(fight.commandUi.pendingCommand, 0);
}

TEST_F(TargetClickTest, TheClickWalksOnlyToAnotherMoveMarkedCellAndOnlyWhenItMay) {
  struct Case {
    const char* name;
    int32_t row, col;
    uint8_t moveMark;
    uint8_t held;          // the press is still held (the click's own)
    uint8_t confused;
    int32_t asked211;
  } cases[] = {
      {"a move-marked cell", 13, 10, 1, 1, 0, 1},
      {"an unmarked cell", 13, 10, 0, 1, 0, 0},
      {"the fighter's own cell", 10, 10, 1, 1, 0, 0},
      {"a released press without continuous action", 13, 10, 1, 0, 0, 0},
      {"a confused fighter", 13, 10, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Human& local = fight.sideA[0];
    local.cellY = 10, local.cellX = 10, local.arrived = 1, local.actionState = 0;
    local.status[10] = c.confused;
    fight.commandUi.pendingCommand = 1;
    Cell(c.row, c.col).moveMark = c.moveMark;
    ClearAskedBattleCommands();
    Hover(c.row, c.col);
    fight.mouseHeld = c.held;
    fight.lastMouseButton = kLeft;
    fight.ActOnClickedCell();
    EXPECT_EQ(Asked(211), c.asked211);
    Cell(c.row, c.col).moveMark = 0;
  }
}

// The cells of the war-mode maps and the exits of war kind 26 never take
// the command nor the walk; an exit asks the server to leave instead.
TEST_F(TargetClickTest, SpecialCellsIgnoreTheClickAndTheExitsAskToLeave) {
  struct Case {
    uint8_t warKind;
    uint16_t map;
    int32_t row, col;
    bool exit;   // [49][152] goes out
    bool walks;  // 211 goes out
  } cases[] = {
      {19, 17128, 27, 59, false, false}, {19, 17128, 27, 63, false, false}, {19, 17128, 27, 64, false, true},
      {19, 17129, 88, 54, false, false}, {19, 17129, 88, 53, false, true},  {19, 17339, 98, 20, false, false},
      {19, 17339, 97, 20, false, true},  {26, 17334, 81, 36, true, false},  {26, 17334, 81, 86, true, false},
      {26, 17334, 80, 87, false, false}, {26, 17334, 79, 36, false, false}, {26, 17334, 81, 87, false, true},
      {26, 17336, 20, 38, true, false},  {26, 17336, 20, 69, true, false},  {26, 17336, 22, 71, false, false},
      {26, 17336, 21, 37, false, false}, {26, 17336, 21, 71, false, true},  {26, 17128, 27, 59, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.warKind} << " map " << c.map << " cell " << c.row << "," << c.col);
    fight.warKind = c.warKind;
    Own().MapNo = c.map;
    Human& local = fight.sideA[0];
    local.cellY = 10, local.cellX = 10, local.arrived = 1, local.actionState = 0;
    local.actionGauge = 35;
    fight.commandUi.pendingCommand = 2;
    fight.commandUi.screenReady = 0;
    Cell(c.row, c.col).moveMark = 1;
    Cell(c.row, c.col).aimMark = 1;
    ClearAskedBattleCommands();
    TakeQueued();
    Hover(c.row, c.col);
    ClickHovered();
    const std::vector<std::string> queued = TakeQueued();
    const bool exitSent = std::any_of(queued.begin(), queued.end(),
                                      [](const std::string& b) { return b.rfind("\x31\x98", 0) == 0; });
    EXPECT_EQ(exitSent, c.exit);
    EXPECT_EQ(Asked(211), c.walks ? 1 : 0);
    EXPECT_EQ(Asked(215), c.walks ? 1 : 0) << "a special cell takes no action either";
    Cell(c.row, c.col).moveMark = Cell(c.row, c.col).aimMark = 0;
    local.actionState = 0;
    fight.mouseHeld = 0;
  }
  fight.warKind = 1;
}

TEST_F(TargetClickTest, InTheWarModeTheClickWalksOnlyWhileNoHeroActionIsUnderWay) {
  fight.warKind = 19;
  for (const uint8_t state : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{state});
    WarModeHeroState().Mode = state;
    Human& local = fight.sideA[0];
    local.cellY = 10, local.cellX = 10, local.arrived = 1, local.actionState = 0;
    fight.commandUi.pendingCommand = 1;
    Cell(13, 10).moveMark = 1;
    ClearAskedBattleCommands();
    Hover(13, 10);
    ClickHovered();
    EXPECT_EQ(Asked(211), state == 0 ? 1 : 0);
  }
  WarModeHeroState().Mode = 0;
}

TEST_F(TargetClickTest, TheFirstActionOfAnArmedContinuousActionSavesTheCommandAndCell) {
  fight.continuousArmed = 1;
  fight.commandUi.pendingCommand = 5;
  fight.commandUi.uiState = 1;
  Cell(11, 12).aimMark = 1;
  Hover(11, 12);
  ClickHovered();
  EXPECT_EQ(fight.continuousOn, 1);
  EXPECT_EQ(fight.continuousArmed, 0);
  EXPECT_EQ(fight.continuousCount, 1);
  EXPECT_EQ(fight.continuousSkills[0], 5);
  EXPECT_EQ(fight.continuousCellY, 11);
  EXPECT_EQ(fight.continuousCellX, 12);
  EXPECT_EQ(Notices(), std::vector<std::string>{"连续动作开启"});
  EXPECT_EQ(fight.sideA[0].actionState, 5);
}

TEST_F(TargetClickTest, AnAimedRequestItemGoesOutAsTheItemRequestWithItsTargetCell) {
  fight.BeginItemTargeting(58027, 7, 3);
  EXPECT_EQ(fight.itemTargetId, 58027);
  EXPECT_EQ(fight.commandUi.pendingCommand, 5);
  EXPECT_EQ(fight.sideA[0].moveCode, 800901);
  EXPECT_EQ(fight.itemTargeting, 1);
  Cell(12, 11).aimMark = 1;
  Hover(12, 11);
  ClickHovered();
  const std::string want = std::string("\x97\x2D\xAB\xE2\x07\x00\x03\x0C\x0B", 9);
  const std::vector<std::string> sent = TakeQueued();
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const std::string& m) { return m.find(want) != std::string::npos; }));
  EXPECT_EQ(Asked(215), 0);
  EXPECT_EQ(fight.itemSent, 1);
  EXPECT_EQ(fight.itemTargetId, 0);
  EXPECT_EQ(fight.sideA[0].itemInUse, 0) << "the reserved item is cleared";
  EXPECT_EQ(static_cast<uint16_t>(fight.sideA[0].actionItem), 58027);
}

// --- Mouse moves -------------------------------------------------------------------

TEST_F(TargetClickTest, AMoveRefreshesTheHoveredCellsMarksAndFlagsOnlyWhenTheCellChanged) {
  // What a pointer move refreshed: the cursor cell (the previous one is
  // kept) and the area marks (a stale one beside the fighter goes, as the
  // cursor carries no attack mark); the sentinels are set again.
  struct TRefresh {
    bool cursor = false, area = false;
    bool operator==(const TRefresh&) const = default;
  };
  fight.sideA[0].attackRange = 2;
  fight.TerrainAt(10, 11)->inPlay = 1;
  const auto calls = [&] {
    const TRefresh out{fight.lastHoverCellY != -1, Cell(10, 11).areaMark == 0};
    fight.lastHoverCellY = -1;
    Cell(10, 11).areaMark = 1;
    return out;
  };
  const TRefresh refreshed{true, true}, unchanged{true, false}, none{};
  // A one-cell battle object on (12, 12) tells whether the objects under
  // the cursor were looked up again (war kind 11 has them).
  fight.warKind = 11;
  fight.objectCount = 1;
  TBattleObject& object = fight.objects[0];
  object.inUse = 1, object.subId = 1, object.kind = 45001;
  object.anchorRow = object.anchorCol = 12;
  object.footRows = object.footCols = 1;
  // The cells' anchors where the pointer finds them (the cell's top-left
  // corner in map pixels).
  for (int32_t row = 10; row <= 14; ++row)
    for (int32_t col = 10; col <= 14; ++col) {
      const TVH::TPoint p = TVH::CellToScreen(row, col, 0, 0, fight.mapPixelWidth, fight.mapPixelHeight);
      Cell(row, col).anchorX = p.x - 48;
      Cell(row, col).anchorY = p.y - 16;
    }
  fight.commandUi.pendingCommand = 2;
  Hover(12, 12);
  fight.clickedCellY = fight.clickedCellX = 5;  // the pointer comes from another cell
  calls();
  fight.MouseMoveAt(hoverX, hoverY);
  EXPECT_EQ(calls(), refreshed) << "a new cell";
  EXPECT_EQ(fight.clickedCellY, 12);
  EXPECT_EQ(fight.clickedCellX, 12);
  EXPECT_EQ(object.underCursor, 1) << "a new cell";
  object.underCursor = 0;
  const TBattleCell& cell = Cell(12, 12);
  EXPECT_EQ(fight.labelAnchorX, cell.anchorX + fight.viewX + 48);
  EXPECT_EQ(fight.labelAnchorY, cell.anchorY + fight.viewY + 16);
  fight.MouseMoveAt(fight.labelAnchorX + 30, fight.labelAnchorY);
  EXPECT_EQ(calls(), unchanged) << "the same cell";
  EXPECT_EQ(object.underCursor, 0) << "the same cell";
  fight.MouseMoveAt(fight.labelAnchorX + 15, fight.labelAnchorY - 15);
  EXPECT_EQ(calls(), none) << "near the label anchor the cell is not looked up";
  fight.MouseMoveAt(fight.labelAnchorX + 15, fight.labelAnchorY - 15);
  EXPECT_EQ(calls(), none) << "no move";
  fight.commandUi.pendingCommand = 1;
  Hover(13, 12);
  fight.clickedCellY = fight.clickedCellX = 12;  // still the cell found before
  object.underCursor = 1;
  fight.MouseMoveAt(hoverX, hoverY);
  EXPECT_EQ(calls(), unchanged) << "the move command marks no attack cells";
  EXPECT_EQ(object.underCursor, 0) << "the cursor left the object";
}

TEST_F(TargetClickTest, AMoveOntoANewCellFlagsTheSiegeStructureUnderTheCursor) {
  fight.warKind = 8;
  fight.mapStructureCount = 2;
  TMapStructure& wall = fight.mapStructures[0];
  // Rows 11..12, columns 12..13.
  wall.inUse = 1, wall.cellRow = 12, wall.cellCol = 13, wall.footRows = 2, wall.footCols = 2;
  TMapStructure& tower = fight.mapStructures[1];
  tower.inUse = 1, tower.cellRow = 5, tower.cellCol = 5, tower.footRows = tower.footCols = 1;
  tower.underCursor = 1;
  for (int32_t row = 10; row <= 14; ++row)
    for (int32_t col = 10; col <= 14; ++col) {
      const TVH::TPoint p = TVH::CellToScreen(row, col, 0, 0, fight.mapPixelWidth, fight.mapPixelHeight);
      Cell(row, col).anchorX = p.x - 48;
      Cell(row, col).anchorY = p.y - 16;
    }
  Hover(12, 12);
  fight.clickedCellY = fight.clickedCellX = 5;  // the pointer comes from the tower's cell
  fight.MouseMoveAt(hoverX, hoverY);
  EXPECT_EQ(wall.underCursor, 1);
  EXPECT_EQ(tower.underCursor, 0);
  // Within the label's reach the cell is not looked up again.
  wall.underCursor = 0;
  fight.MouseMoveAt(fight.labelAnchorX + 15, fight.labelAnchorY - 15);
  EXPECT_EQ(wall.underCursor, 0);
  Hover(14, 14);
  fight.clickedCellY = fight.clickedCellX = 12;
  wall.underCursor = 1;
  fight.MouseMoveAt(hoverX, hoverY);
  EXPECT_EQ(wall.underCursor, 0) << "the cursor left the wall";
}

TEST_F(TargetClickTest, TheBarsHoveredButtonFollowsTheMouseOnlyWhileTheBarIsUp) {
  fight.buttons[7].shown = 1;
  fight.buttons[7].x = 300, fight.buttons[7].y = 400;
  fight.commandUi.uiState = 1;
  fight.MouseMoveAt(324, 424);
  EXPECT_EQ(fight.commandUi.hoveredButton, 7);
  fight.MouseMoveAt(100, 100);
  EXPECT_EQ(fight.commandUi.hoveredButton, 0);
  fight.commandUi.uiState = 2;
  fight.commandUi.hoveredButton = 9;
  fight.MouseMoveAt(324, 424);
  EXPECT_EQ(fight.commandUi.hoveredButton, 9) << "the entry list keeps the chosen command";
}

// --- Drag and release ---------------------------------------------------------------

TEST_F(TargetClickTest, ADraggedButtonFollowsTheMouseOnlyAboveTheBar) {
  fight.draggedButton = 5;
  fight.tooltipsOff = 1;
  fight.buttons[5].x = 100, fight.buttons[5].y = 100;
  fight.MouseMoveAt(300, 500);
  EXPECT_EQ(fight.buttons[5].x, 100);
  EXPECT_EQ(fight.buttons[5].y, 100);
  fight.MouseMoveAt(300, 560);
  EXPECT_EQ(fight.buttons[5].x, 100);
  fight.MouseMoveAt(300, 499);
  EXPECT_EQ(fight.buttons[5].x, 276);
  EXPECT_EQ(fight.buttons[5].y, 475);
}

TEST_F(TargetClickTest, ARightPressOnAHoveredButtonStartsItsDragAndTheReleaseEndsIt) {
  fight.commandUi.screenReady = 1;
  fight.commandUi.uiState = 1;
  fight.buttons[4].shown = 1;
  fight.buttons[4].x = 200, fight.buttons[4].y = 200;
  fight.MouseMoveAt(224, 224);
  ASSERT_EQ(fight.commandUi.hoveredButton, 4);
  fight.ClickAt(224, 224, kRight);
  EXPECT_EQ(fight.draggedButton, 4);
  EXPECT_EQ(fight.tooltipsOff, 1);
  fight.MouseMoveAt(250, 260);
  EXPECT_EQ(fight.buttons[4].x, 226);
  EXPECT_EQ(fight.buttons[4].y, 236);
  fight.MouseUpAt();
  EXPECT_EQ(fight.tooltipsOff, 0);
  EXPECT_EQ(fight.draggedButton, 0);
  EXPECT_EQ(fight.mouseHeld, 0);
  fight.MouseMoveAt(300, 300);
  EXPECT_EQ(fight.buttons[4].x, 226) << "no drag after the release";
}

TEST_F(TargetClickTest, TheReleaseAsksForTheEndJudgementOutsideTheAreaWarKinds) {
  for (uint8_t kind = 0; kind <= 32; ++kind) {
    fight.warKind = kind;
    fight.endJudgeDue = 0;
    fight.MouseUpAt();
    const bool area = kind == 5 || kind == 7 || kind == 11 || kind == 13 || kind == 15;
    EXPECT_EQ(fight.endJudgeDue, area ? 0 : 1) << int{kind};
  }
}

TEST_F(TargetClickTest, ARightPressCancelsReturnsTheReservedMedicineAndReopensTheBar) {
  fight.commandUi.pendingCommand = 6;
  fight.commandUi.uiBlocked = 1;
  fight.itemTargeting = 1;
  Human& local = fight.sideA[0];
  local.itemInUse = kMedicine;
  local.itemClass = 18;
  local.itemPieces = 2;
  const bool before = Role->CheckItemCount(kMedicine, 0, 1);
  fight.ClickAt(300, 300, kRight);
  EXPECT_EQ(fight.commandUi.pendingCommand, 0);
  EXPECT_EQ(fight.openMenuRequest, 1);
  EXPECT_EQ(fight.itemTargeting, 0);
  EXPECT_EQ(fight.commandUi.uiBlocked, 0);
  EXPECT_EQ(local.itemInUse, 0);
  EXPECT_FALSE(before);
  EXPECT_TRUE(Role->CheckItemCount(kMedicine, 0, 2)) << "both pieces are back in the bags";
}

TEST_F(TargetClickTest, InTheKillArenaTheReservedMedicineGoesToTheFirstFreeShortcutOfThePages) {
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  SceneCtrl->MapNumber = 1750;
  // The page shown (1) is full; page 2 is the first with a free slot.
  for (size_t slot = 0; slot < Tqo_Role::kShortcuts; ++slot) {
    GameSet->ShortcutSlots[slot * TShortcut::kBytes] = 7;
    Role->Shortcuts[slot].ItemId = 7;
  }
  Human& local = fight.sideA[0];
  local.itemInUse = kMedicine;
  local.itemExtra = 3;
  local.itemKey = 2;
  local.itemClass = 18;
  local.itemPieces = 2;
  fight.ClickAt(300, 300, kRight);
  EXPECT_EQ(local.itemInUse, 0);
  const uint8_t* entry = GameSet->ShortcutSlots.data() + Tqo_Role::kShortcuts * TShortcut::kBytes;
  EXPECT_EQ(entry[0] | entry[1] << 8, kMedicine) << "one entry, whatever the pieces";
  EXPECT_EQ(entry[2] | entry[3] << 8, 3);
  EXPECT_EQ(entry[4], 2);
  EXPECT_EQ(entry[TShortcut::kBytes], 0) << "the next slot stays free";
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 7) << "the page shown is unchanged";
  EXPECT_FALSE(Role->CheckItemCount(kMedicine, 0, 1)) << "nothing goes back into the bags";
}

TEST_F(TargetClickTest, ItemTargetingPreparesTheCommandOfTheItemsClass) {
  struct Case {
    uint16_t item;
    uint8_t command;
    int32_t moveCode;
    uint8_t leastRange;
  } cases[] = {{kHiddenWeapon, 4, 801401, 3}, {kMedicine, 6, 801001, 2}, {58179, 5, 800901, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    fight.commandUi.pendingCommand = 0;
    fight.commandUi.screenReady = 1;
    fight.continuousArmed = 1;
    Cell(3, 3).aimMark = 1;
    fight.BeginItemTargeting(c.item, 9, 2);
    const Human& local = fight.sideA[0];
    EXPECT_EQ(static_cast<uint16_t>(local.itemInUse), c.item);
    EXPECT_EQ(local.itemExtra, 9);
    EXPECT_EQ(local.itemKey, 2);
    EXPECT_EQ(local.itemPieces, 1);
    EXPECT_EQ(fight.commandUi.pendingCommand, c.command);
    EXPECT_EQ(fight.commandUi.screenReady, 0);
    EXPECT_EQ(local.moveCode, c.moveCode);
    EXPECT_GE(local.attackRange, c.leastRange);
    EXPECT_EQ(fight.continuousArmed, 0);
    EXPECT_EQ(Cell(3, 3).aimMark, 0) << "the old aim is cleared";
    EXPECT_EQ(fight.itemTargeting, 1);
  }
}

TEST_F(TargetClickTest, ItemTargetingWaitsForAFullGauge) {
  fight.sideA[0].actionGauge = 34;
  fight.BeginItemTargeting(kMedicine, 0, 0);
  EXPECT_EQ(fight.sideA[0].itemInUse, 0);
  EXPECT_EQ(fight.itemTargeting, 0);
}

}  // namespace target_click_test
