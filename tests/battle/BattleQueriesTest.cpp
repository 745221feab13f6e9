// The battle model's small questions and commands: the buttons and menu
// rows under the mouse, cells on the screen, the range flags of side B,
// objects on a cell, the special command buttons, the war-kind-19 hero
// rules and reports, the fight-setting caption and the companion's follow
// mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/WarModeHeroState.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/role/Tqo_Role.h"

namespace battle_queries_test {

class BattleQueriesTest : public battle_end_test::BattleEndWorld {
 protected:
  BattleQueriesTest() : fight(Enter(1)) {
    fight.sideA[0].inUse = 1;
    fight.sideA[0].fighterId = character_test::kOwnId;
    WarModeHeroState() = TWarModeHeroState{};
  }
  ~BattleQueriesTest() override {
    WarModeHeroState() = TWarModeHeroState{};
    SetProgramRandomHook(nullptr);
  }
  Human& PutSideB(int32_t slot, uint8_t row, uint8_t col, uint8_t camp, uint8_t footRows = 0, uint8_t footCols = 0) {
    Human& h = fight.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.cellY = row, h.cellX = col, h.camp = camp;
    h.footRows = footRows, h.footCols = footCols;
    h.ownerSlot = -1;
    if (fight.countB <= slot) fight.countB = static_cast<uint8_t>(slot + 1);
    return h;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
  TVH_Fight& fight;
};

TEST_F(BattleQueriesTest, TheMouseIsOnADiscBelowItsRadiusAndInsideTheBarStrictly) {
  fight.buttons[5].x = 100, fight.buttons[5].y = 200;  // disc centre (124, 224)
  fight.buttons[26].x = 10, fight.buttons[26].y = 500;
  struct Case {
    int32_t button, mx, my;
    bool on;
  } cases[] = {
      {5, 124, 224, true},  {5, 124, 200, false},  // distance exactly 24: the edge is off
      {5, 124, 201, true},  {5, 148, 224, false}, {5, 147, 224, true},
      {5, 141, 241, false},                        // 17² + 17² = 578
      {5, 140, 240, true},                         // 16² + 16² = 512
      {26, 10, 510, false}, {26, 11, 510, true},  {26, 311, 510, true}, {26, 312, 510, false},
      {26, 100, 500, false}, {26, 100, 525, true}, {26, 100, 526, false},
      {-1, 0, 0, false},    {35, 0, 0, false},
  };
  for (const Case& c : cases) {
    fight.mouseX = c.mx, fight.mouseY = c.my;
    EXPECT_EQ(fight.IsPointOnButton(c.button), c.on) << c.button << " " << c.mx << "," << c.my;
  }
}

TEST_F(BattleQueriesTest, TheFirstShownButtonUnderTheMouseIsFound) {
  for (int i : {3, 5}) {
    fight.buttons[static_cast<size_t>(i)].x = 100;
    fight.buttons[static_cast<size_t>(i)].y = 100;
  }
  fight.mouseX = fight.mouseY = 124;
  EXPECT_EQ(fight.ButtonUnderMouse(), 0);  // nothing shown
  fight.buttons[5].shown = 1;
  EXPECT_EQ(fight.ButtonUnderMouse(), 5);
  fight.buttons[3].shown = 1;
  EXPECT_EQ(fight.ButtonUnderMouse(), 3);
  fight.buttons[0].shown = 1;  // button 0 is never asked
  fight.buttons[0].x = fight.buttons[0].y = 100;
  fight.buttons[3].shown = fight.buttons[5].shown = 0;
  EXPECT_EQ(fight.ButtonUnderMouse(), 0);
}

TEST_F(BattleQueriesTest, AMenuReportsOnlyItsEntriesAndTheRowsBounds) {
  TableStructure& b = fight.buttons[7];
  b.x = 100, b.y = 300, b.entryCount = 3;
  fight.commandUi.pendingCommand = 7;
  fight.commandUi.menuOffsetX = -150, fight.commandUi.menuOffsetY = -200;
  // x0 = -50, y0 = 100: row i spans 115 + 20(i - 1) < y < 135 + 20(i - 1).
  struct Case {
    int32_t mx, my;
    uint8_t row;
  } cases[] = {{0, 120, 1}, {0, 115, 0}, {0, 135, 0}, {0, 136, 2}, {0, 170, 3}, {0, 190, 0}, {0, 260, 0},
               {-35, 120, 0}, {-34, 120, 1}, {99, 120, 1}, {100, 120, 0}};
  for (const Case& c : cases) {
    fight.mouseX = c.mx, fight.mouseY = c.my;
    EXPECT_EQ(fight.MenuRowUnderMouse(), c.row) << c.mx << "," << c.my;
  }
  // A menu of 3 entries never reports rows 4..16, wherever the mouse is.
  for (int32_t y = 0; y < 600; ++y) {
    fight.mouseX = 0, fight.mouseY = y;
    ASSERT_LE(fight.MenuRowUnderMouse(), 3) << y;
  }
  b.entryCount = 200;  // a count above 16 reads 16 rows
  fight.mouseY = 100 + 20 * 16 + 10;
  EXPECT_EQ(fight.MenuRowUnderMouse(), 16);
  fight.mouseY += 20;
  EXPECT_EQ(fight.MenuRowUnderMouse(), 0);
  fight.commandUi.pendingCommand = 200;
  EXPECT_EQ(fight.MenuRowUnderMouse(), 0);
}

TEST_F(BattleQueriesTest, ACellIsOnTheScreenInsideItsBoundsAndItsFlagFollows) {
  struct Case {
    int32_t x, y;
    bool on;
  } cases[] = {{900, 100, false}, {899, 100, true}, {-96, 100, true}, {-97, 100, false},
               {100, -33, false}, {100, -32, true}, {100, 699, true},  {100, 700, false}};
  for (const Case& c : cases) {
    TBattleCell* cell = fight.CellAt(10, 20);
    cell->screenX = c.x, cell->screenY = c.y;
    cell->onScreen = c.on ? 0 : 1;
    EXPECT_EQ(fight.CellOnScreen(10, 20), c.on) << c.x << "," << c.y;
    EXPECT_EQ(cell->onScreen, c.on ? 1 : 0);
  }
  EXPECT_FALSE(fight.CellOnScreen(251, 0));
  EXPECT_FALSE(fight.CellOnScreen(0, -2));
  EXPECT_TRUE(TVH_Fight::IsNearScreen(-200, 799));
  EXPECT_FALSE(TVH_Fight::IsNearScreen(1000, 0));
  EXPECT_FALSE(TVH_Fight::IsNearScreen(0, -201));
}

TEST_F(BattleQueriesTest, OnlyCommandSixAndTheFirstThreeInnerForceChoicesAimAtAllies) {
  struct Case {
    uint8_t command, choice;
    bool allies;
  } cases[] = {{6, 0, true}, {17, 1, true}, {17, 3, true}, {17, 4, false}, {17, 0, false}, {2, 1, false}};
  for (const Case& c : cases) {
    fight.commandUi.pendingCommand = c.command;
    fight.commandUi.innerForceChoice = c.choice;
    EXPECT_EQ(fight.PendingCommandTargetsAllies(), c.allies) << int(c.command) << " " << int(c.choice);
  }
}

TEST_F(BattleQueriesTest, RangeFlagsMarkTheFighterUnderTheCursorAndInTheArea) {
  fight.areaSizeMinus1 = 250;
  fight.sideA[0].camp = 1;
  Human& enemy = PutSideB(0, 20, 30, 2, 1, 1);  // covers rows 19..20, columns 29..30
  Human& ally = PutSideB(1, 40, 40, 1);
  PutSideB(2, 50, 50, 2).fallen = 1;
  fight.CellAt(19, 29)->areaMark = 1;
  fight.CellAt(40, 40)->areaMark = 1;
  fight.CellAt(50, 50)->areaMark = 1;
  fight.clickedCellY = 19, fight.clickedCellX = 29;
  fight.commandUi.pendingCommand = 2;
  fight.UpdateRangeFlags();
  EXPECT_EQ(enemy.underCursor, 1);
  EXPECT_EQ(enemy.inActionArea, 1);
  EXPECT_EQ(ally.inActionArea, 0);  // an ally does not fit an attack
  EXPECT_EQ(fight.sideB[2].inActionArea, 0);
  fight.commandUi.pendingCommand = 6;
  fight.clickedCellY = 21;
  fight.UpdateRangeFlags();
  EXPECT_EQ(enemy.underCursor, 0);
  EXPECT_EQ(enemy.inActionArea, 0);
  EXPECT_EQ(ally.inActionArea, 1);
}

// A kind-50002 structure's long body reaches down and right of its cell, in
// side-B slots 0 and 3 only; its other body test never holds, so the
// cursor finds it there alone.
TEST_F(BattleQueriesTest, ALongStructureIsUnderTheCursorOnItsLongBodyInSlotsZeroAndThree) {
  fight.areaSizeMinus1 = 250;
  fight.sideA[0].camp = 1;
  struct Case {
    int32_t slot, row, col;
    uint8_t under;
  } cases[] = {{0, 30, 30, 1}, {0, 33, 34, 1}, {0, 34, 30, 0}, {0, 29, 30, 0}, {3, 31, 32, 1}, {1, 31, 32, 0}};
  for (const Case& c : cases) {
    Human& ram = PutSideB(c.slot, 30, 30, 2, 3, 4);  // long body: rows 30..33, columns 30..34
    ram.characterId = 50002;
    fight.clickedCellY = static_cast<uint8_t>(c.row), fight.clickedCellX = static_cast<uint8_t>(c.col);
    fight.UpdateRangeFlags();
    EXPECT_EQ(ram.underCursor, c.under) << c.slot << ": " << c.row << "," << c.col;
    ram.inUse = 0;
  }
}

TEST_F(BattleQueriesTest, TheActionAreaReachesAFootprintAboveAndBelowItsCell) {
  fight.areaSizeMinus1 = 100;
  fight.sideA[0].camp = 1;
  PutSideB(0, 20, 30, 2, 1, 1);
  struct Case {
    int32_t row, col;
    bool reached;
  } cases[] = {{20, 30, true}, {19, 29, true}, {18, 30, false}, {21, 31, true}, {22, 30, false}, {20, 32, false}};
  for (const Case& c : cases) {
    for (auto& cell : fight.cells) cell.areaMark = 0;
    fight.CellAt(c.row, c.col)->areaMark = 1;
    EXPECT_EQ(fight.FootprintInActionArea(0), c.reached) << c.row << "," << c.col;
  }
  // The lower cells count only inside the area's size.
  for (auto& cell : fight.cells) cell.areaMark = 0;
  fight.CellAt(21, 31)->areaMark = 1;
  fight.areaSizeMinus1 = 30;
  EXPECT_FALSE(fight.FootprintInActionArea(0));
  fight.areaSizeMinus1 = 31;
  EXPECT_TRUE(fight.FootprintInActionArea(0));
  EXPECT_FALSE(fight.FootprintInActionArea(-1));
  EXPECT_FALSE(fight.FootprintInActionArea(250));
}

TEST_F(BattleQueriesTest, TheAimRuleFindsAFittingFighterOnAnAimMarkAndAsksForTheObjectsReach) {
  fight.warKind = 5;
  fight.sideA[0].camp = 1;
  fight.commandUi.pendingCommand = 3;
  PutSideB(0, 10, 10, 2);
  // A gate standing over the local fighter: its reach flag shows whether
  // the objects' reach was worked out again.
  fight.sideA[0].cellY = fight.sideA[0].cellX = 40;
  fight.objectCount = 1;
  TBattleObject& gate = fight.objects[0];
  gate.inUse = 1, gate.subId = 1, gate.kind = 45001;
  gate.anchorRow = gate.anchorCol = 40;
  gate.footRows = gate.footCols = 1;
  fight.UpdateRangeFlags();
  EXPECT_EQ(fight.aimTargetPresent, 0);
  EXPECT_EQ(gate.reach, 0);
  fight.CellAt(10, 10)->aimMark = 1;
  fight.UpdateRangeFlags();
  EXPECT_EQ(fight.aimTargetPresent, 1);
  EXPECT_EQ(gate.reach, 1);
  gate.reach = 0;
  fight.UpdateRangeFlags();  // unchanged: not asked again
  EXPECT_EQ(gate.reach, 0);
  // Outside the aim rule's war kinds and maps nothing is aimed at.
  fight.warKind = 1;
  fight.UpdateRangeFlags();
  EXPECT_EQ(fight.aimTargetPresent, 0);
  fight.battleMapId = 9602;
  fight.UpdateRangeFlags();
  EXPECT_EQ(fight.aimTargetPresent, 1);
}

TEST_F(BattleQueriesTest, AStructureFighterIsInTheAreaWhileItsObjectIsTargetable) {
  fight.warKind = 11;
  fight.sideA[0].camp = 1;
  Human& tower = PutSideB(0, 100, 100, 2);
  tower.ownerSlot = 4;
  fight.objects[4].kind = 44005;
  fight.objects[4].targetable = 1;
  fight.UpdateRangeFlags();
  EXPECT_EQ(tower.inActionArea, 1);
  fight.objects[4].targetable = 0;
  fight.UpdateRangeFlags();
  EXPECT_EQ(tower.inActionArea, 0);
  fight.objects[4].kind = 44008;
  fight.objects[4].targetable = 1;
  fight.UpdateRangeFlags();
  EXPECT_EQ(tower.inActionArea, 0);
  tower.ownerSlot = 5000;  // no such object
  fight.UpdateRangeFlags();
  EXPECT_EQ(tower.inActionArea, 0);
}

TEST_F(BattleQueriesTest, NextToTheLocalFighterMeansOneStepInEachDirection) {
  fight.sideA[0].cellY = 10, fight.sideA[0].cellX = 0;
  struct Case {
    uint8_t row, col;
    bool next;
  } cases[] = {{10, 0, true}, {9, 1, true}, {11, 1, true}, {12, 0, false}, {10, 2, false}, {255, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(fight.IsNextToLocalFighter(c.row, c.col), c.next) << int(c.row) << "," << int(c.col);
}

TEST_F(BattleQueriesTest, FindObjectAtIgnoresSubIdZeroAndTakesTheLowestObject) {
  fight.objectCount = 4;
  const auto put = [&](int i, uint16_t sub, uint16_t row, uint16_t col, int32_t rows, int32_t cols) {
    TBattleObject& o = fight.objects[static_cast<size_t>(i)];
    o.subId = sub, o.anchorRow = row, o.anchorCol = col, o.footRows = rows, o.footCols = cols;
  };
  put(0, 0, 10, 10, 3, 3);
  put(1, 7, 11, 11, 2, 2);
  put(2, 8, 10, 10, 3, 3);
  put(3, 9, 300, 300, 400, 400);  // anchored off the grid
  EXPECT_TRUE(fight.FindObjectAt(10, 10));
  EXPECT_EQ(fight.sideA[0].targetY, 11);
  EXPECT_EQ(fight.sideA[0].targetX, 11);
  EXPECT_TRUE(fight.FindObjectAt(8, 8));
  EXPECT_EQ(fight.sideA[0].targetY, 10);
  fight.sideA[0].targetY = fight.sideA[0].targetX = 77;
  EXPECT_FALSE(fight.FindObjectAt(7, 8));
  EXPECT_FALSE(fight.FindObjectAt(200, 200));
  EXPECT_EQ(fight.sideA[0].targetY, 77);
  EXPECT_EQ(fight.sideA[0].targetX, 77);
  fight.objectCount = 100000;  // a count above the list reads the list
  EXPECT_TRUE(fight.FindObjectAt(10, 10));
}

TEST_F(BattleQueriesTest, TheUltimateNeedsASkill5500To5529AndNoWarRole) {
  EXPECT_FALSE(TVH_Fight::DoorSkillsAvailable());
  EXPECT_FALSE(fight.UltimateAvailable());
  Role->Arts[49].SkillId = 5530;
  EXPECT_FALSE(fight.UltimateAvailable());
  Role->Arts[49].SkillId = 5529;
  EXPECT_TRUE(fight.UltimateAvailable());
  fight.sideA[0].warRole = 2;
  EXPECT_FALSE(fight.UltimateAvailable());
}

TEST_F(BattleQueriesTest, SpecialCommandsFollowTheEquippedAttributeWeaponsRecords) {
  struct Case {
    const char* what;
    uint16_t weapon, instance;
    int table, record;  // 1 named, 2 ancient
    uint8_t kind1, kind2;
    uint8_t number;
    bool available;
  } cases[] = {
      {"named, record 1, first byte", 15903, 12, 1, 1, 2, 0, 2, true},
      {"named, record 2, second byte", 15903, 12, 1, 2, 0, 4, 4, true},
      {"named, record 3 only", 15903, 12, 1, 3, 2, 2, 2, false},
      {"named, another instance", 15903, 13, 1, 1, 2, 2, 2, false},
      {"named, another number", 15903, 12, 1, 1, 2, 3, 1, false},
      {"number 5", 15903, 12, 1, 1, 5, 5, 5, false},
      {"ancient, record 20", 12183, 40, 2, 20, 1, 0, 1, true},
      {"ancient, record 21", 12183, 40, 2, 21, 1, 1, 1, false},
      {"ancient table for a named weapon", 15903, 40, 2, 1, 1, 1, 1, false},
      {"no attribute weapon", 12000, 40, 2, 1, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    Session->RaisedWeapons = {};
    Session->AncientWeapons = {};
    Role->Equipment[6].ItemId = c.weapon;
    Role->Equipment[6].Extra = c.instance;
    if (c.table == 1) {
      auto& r = Session->RaisedWeapons[static_cast<size_t>(c.record)];
      r.Serial = 12, r.Attribute1Kind = c.kind1, r.Attribute2Kind = c.kind2;
    } else {
      auto& r = Session->AncientWeapons[static_cast<size_t>(c.record)];
      r.ItemId = c.weapon, r.Serial = 40, r.Attribute1Kind = c.kind1, r.Attribute2Kind = c.kind2;
    }
    EXPECT_EQ(fight.SpecialCommandAvailable(c.number), c.available) << c.what;
  }
  Session->RaisedWeapons = {};
  Session->RaisedWeapons[1].Serial = 12;
  Session->RaisedWeapons[1].Attribute1Kind = 1;
  Role->Equipment[6] = {15901, 12, 0, 0};
  EXPECT_TRUE(fight.SpecialCommandAvailable(1));
  fight.sideA[0].specialCommandUsed[0] = 1;  // used in this battle
  EXPECT_FALSE(fight.SpecialCommandAvailable(1));
  fight.sideA[0].specialCommandUsed[0] = 0;
  fight.warKind = 5;
  fight.sideA[0].warRole = 1;
  EXPECT_FALSE(fight.SpecialCommandAvailable(1));
  EXPECT_FALSE(fight.SpecialCommandAvailable(0));
}

TEST_F(BattleQueriesTest, TheEscortTokenCountsOnlyWhileWatchedAndInAUsedBagRecord) {
  Role->Bags[3].Length = 2;
  Role->Bags[3].Slots[5].ItemId = 51323;  // past the used records
  fight.itemWatchFlag = 1;
  EXPECT_FALSE(fight.HoldsItem51323());
  Role->Bags[3].Slots[1].ItemId = 51323;
  EXPECT_TRUE(fight.HoldsItem51323());
  fight.itemWatchFlag = 0;
  EXPECT_FALSE(fight.HoldsItem51323());
}

TEST_F(BattleQueriesTest, HeroSkillsRespectTheCoolDownAndTheOwnCellByTargetingType) {
  fight.warKind = 19;
  fight.sideA[0].cellY = 5, fight.sideA[0].cellX = 6;
  TWarModeHeroState& war = WarModeHeroState();
  war.SelectedSlot = 2;
  war.HeroKind = 3;
  struct Case {
    uint8_t type;
    int32_t move;
    int32_t row, col;
    bool allowed;
    const char* notice;
  } cases[] = {
      {1, 0, 5, 6, false, "不能对自己施展"}, {1, 0, 5, 7, true, nullptr},
      {3, 408901, 5, 6, false, "请点选「小地图」"}, {3, 409101, 5, 6, true, nullptr},
      {4, 409101, 5, 6, false, "请点选「小地图」"}, {13, 413301, 5, 6, false, nullptr},
      {13, 413301, 6, 6, true, nullptr}, {14, 413601, 5, 6, false, nullptr},
      {15, 413901, 5, 6, false, nullptr}, {15, 413801, 5, 6, true, nullptr},
      {2, 413901, 5, 6, true, nullptr},
  };
  for (const Case& c : cases) {
    NoteLog->Notices.clear();
    war.Heroes[3].TargetingType = c.type;
    fight.sideA[0].moveCode = c.move;
    EXPECT_EQ(fight.HeroSkillTargetAllowed(c.row, c.col), c.allowed) << int(c.type) << " " << c.move;
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << int(c.type);
  }
  war.Heroes[3].TargetingType = 2;
  war.Slots[2].State = 2;
  war.Slots[2].CooldownSeconds = 3;
  war.Slots[2].LastUseMs = GameTickMs();
  Advance(2999);
  EXPECT_FALSE(fight.HeroSkillTargetAllowed(1, 1));
  EXPECT_TRUE(Notices().empty());
  Advance(1);
  EXPECT_TRUE(fight.HeroSkillTargetAllowed(1, 1));
}

TEST_F(BattleQueriesTest, HeroSkillReportsGoOutRawWithTheRegionOfTheSmallMap) {
  fight.warKind = 19;
  Human& own = fight.sideA[0];
  own.fighterId = 0x01020304;
  own.cellY = 7, own.cellX = 9;
  TWarModeHeroState& war = WarModeHeroState();
  war.HeroKind = 2;
  war.Heroes[2].Commands[3] = 0x0506;
  war.PendingCommand = 3;
  SetProgramRandomHook([](int32_t range) { return range - 1; });  // r = 3
  TakeQueued();
  fight.SendHeroSkillReports(31, 150, 4110);
  const std::string own32 = {static_cast<char>(character_test::kOwnId & 0xFF), static_cast<char>((character_test::kOwnId >> 8) & 0xFF), 0, 0};
  const std::vector<std::string> expected = {
      std::string("\xD1\x06\x03\x06\x05", 5) + own32,
      std::string("\xD1\x07\x04\x03\x02\x01\x0E\x10\x07\x00\x09\x00\x07\x00\x09\x00", 16),
      std::string("\xD1\x0E\x05", 3),  // band 1, right half: region 2; 4 x 2 - 3
  };
  EXPECT_EQ(TakeQueued(), expected);
  EXPECT_EQ(war.PendingCommand, 0);

  struct Case {
    int32_t dx, dy;
    uint8_t region;
  } cases[] = {{0, 0, 23}, {30, 1, 23}, {31, 13, 24}, {0, 14, 21}, {60, 50, 18}, {0, 51, 15}, {0, 137, 3}, {0, 138, 1}};
  SetProgramRandomHook([](int32_t) { return 0; });
  for (const Case& c : cases) {
    fight.SendHeroSkillReports(c.dx, c.dy, 1);
    const auto sent = TakeQueued();
    ASSERT_EQ(sent.size(), 2u) << c.dy;  // no command pending: cast and region
    EXPECT_EQ(static_cast<uint8_t>(sent[1][2]), 4 * c.region) << c.dx << "," << c.dy;
  }
  fight.warKind = 1;
  fight.SendHeroSkillReports(0, 20, 1);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(BattleQueriesTest, TheFightSettingCaptionFollowsThePanel) {
  fight.buttons[34].name = "old";
  fight.UpdateFightSettingCaption();  // no command panel
  EXPECT_EQ(fight.buttons[34].name, "old");
  CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  struct Case {
    uint8_t setting;
    const char* caption;
  } cases[] = {{1, "服务(L)"}, {3, "服务(L)"}, {0, "和平(L)"}, {2, "全体(L)"}};
  for (const Case& c : cases) {
    CommandPanelState->FightSetting = c.setting;
    fight.UpdateFightSettingCaption();
    EXPECT_EQ(fight.buttons[34].name, c.caption) << int(c.setting);
  }
}

TEST_F(BattleQueriesTest, TheFollowModeChangesOnlyTheFirstOwnCompanion) {
  const int32_t own = fight.sideA[0].fighterId;
  PutSideB(0, 1, 1, 1).ownerId = own + 1;
  PutSideB(1, 1, 1, 1).ownerId = own;
  PutSideB(2, 1, 1, 1).ownerId = own;
  fight.sideB[1].inUse = 0;
  for (auto& block : fight.aiBlocks) block.fill(42);
  VH->SetCompanionFollowMode(6);
  EXPECT_EQ(fight.sideB[0].followMode, 0);
  EXPECT_EQ(fight.sideB[1].followMode, 0);
  EXPECT_EQ(fight.sideB[2].followMode, 6);
  // Only the companion's block is refreshed (bytes 0..12; a plain fighter's
  // sight range 20) and copied into the fighter.
  EXPECT_EQ(fight.aiBlocks[2][0], 20);
  EXPECT_EQ(fight.aiBlocks[2][20], 42);
  EXPECT_EQ(fight.sideB[2].aiParams, fight.aiBlocks[2]);
  for (size_t s : {0u, 1u, 3u}) EXPECT_EQ(fight.aiBlocks[s][0], 42) << s;
  PutSideB(3, 1, 1, 1).ownerId = own;
  VH->SetCompanionFollowMode(4);
  EXPECT_EQ(fight.sideB[2].followMode, 4);
  EXPECT_EQ(fight.sideB[3].followMode, 0);
  VH->LeaveBattle();
  VH->SetCompanionFollowMode(1);  // no battle: nothing happens
}

}  // namespace battle_queries_test
