// Action ranges and weapon rules: the move, effect kind, attack range and
// area range of the local fighter and of side-B fighters, the level bands,
// and the weapon classes, groups, plain attacks and weapon-bound skills and
// effect items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/WarModeHeroState.h"
#include "scene/BattleItemRequirements.h"
#include "testkit/MrgWriter.h"
#include "testkit/SkillEffectScripts.h"
#include "world/battle/EventFightRoles.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace action_ranges_test {

// Item numbers of the test's item table by weapon kind (category 1..5) and
// a bare-hands item whose record says kind 1.
constexpr uint16_t kBlade = 1001, kSword = 1002, kStaff = 1003, kSpear = 1004, kWhip = 1005, kPlain = 1006;
constexpr uint16_t kBareHands = 103;

class ActionRangesTest : public battle_end_test::BattleEndWorld {
 protected:
  ActionRangesTest() {
    std::string file = testkit::ItemFileHeader();
    const std::pair<uint16_t, uint8_t> items[] = {{kBlade, 1}, {kSword, 2},    {kStaff, 3},     {kSpear, 4},
                                                  {kWhip, 5},  {kPlain, 7},    {kBareHands, 1}, {14906, 4}};
    for (const auto& [id, kind] : items) file += testkit::ItemFileRecord(id, "item", kind);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    fight = &Enter(1);
    Own().inUse = 1;
    Own().fighterId = character_test::kOwnId;
    WarModeHeroState() = TWarModeHeroState{};
  }
  ~ActionRangesTest() override {
    WarModeHeroState() = TWarModeHeroState{};
  }
  Human& Own() { return fight->sideA[0]; }
  // "dat\KKF.dat" with a script for each move of the script type that gives
  // its effect kind (kind 2 type 3, 3 type 5, 5 type 6, 6 type 7), and the
  // first script "0" of type 8 (kind 0), which any other move plays.
  void EffectKinds(const std::vector<std::pair<int32_t, int32_t>>& moveKinds) {
    const auto typeOf = [](int32_t kind) -> uint8_t {
      switch (kind) {
        case 2: return 3;
        case 3: return 5;
        case 5: return 6;
        case 6: return 7;
        default: return 8;
      }
    };
    testkit::MrgWriter scripts;
    scripts.Add("0", testkit::EncodeEffectScript(testkit::OnePictureScript(8, 1, "1", 8, 8)));
    for (const auto& [move, kind] : moveKinds)
      scripts.Add(std::to_string(move), testkit::EncodeEffectScript(testkit::OnePictureScript(typeOf(kind), 1, "1", 8, 8)));
    dir.Write("dat\\KKF.dat", scripts.Build());
    KFManager->OpenEffectArchives();
  }
  void Local(uint8_t warKind, int32_t move, int16_t level, uint8_t command = 2) {
    fight->warKind = warKind;
    Own().moveCode = move;
    Own().actionParam = level;
    fight->commandUi.pendingCommand = command;
    fight->ComputeActionRanges(false, 0);
  }
  TVH_Fight* fight = nullptr;
};

TEST_F(ActionRangesTest, LevelBandsOfPlayersAndNpcs) {
  struct Case {
    int32_t level;
    bool npc;
    uint8_t band;
  } cases[] = {{2, false, 1},   {3, false, 2},    {4, false, 2},   {8, false, 3},    {16, false, 4},  {32, false, 5},
               {64, false, 6},  {128, false, 7},  {129, false, 8}, {-1, false, 8},   {0, true, 1},    {69, true, 2},
               {70, true, 3},   {129, true, 4},   {159, true, 5},  {169, true, 6},   {179, true, 7},  {180, true, 8},
               {-1, true, 8}};
  for (const Case& c : cases) EXPECT_EQ(TVH_Fight::LevelBand(c.level, c.npc), c.band) << c.level << " " << c.npc;
}

TEST_F(ActionRangesTest, WarKindFifteenMakesEveryLocalActionTheRamOfReachOne) {
  struct Case {
    int32_t move;
    int16_t level;
    uint8_t command;
  } cases[] = {{101901, 100, 3}, {261301, 9, 19}, {190501, 200, 17}, {0, 0, 1}, {397901, 1, 3}};
  for (const Case& c : cases) {
    fight->commandUi.hoveredButton = 3;
    Own().weaponItem = 14906;
    Local(15, c.move, c.level, c.command);
    EXPECT_EQ(Own().moveCode, 800901) << c.move;
    EXPECT_EQ(Own().attackRange, 1) << c.move;
    EXPECT_EQ(Own().areaRange, 0) << c.move;
    EXPECT_EQ(Own().actionLevel, 5) << c.move;
    EXPECT_EQ(Own().actionParam, 300) << c.move;
  }
}

TEST_F(ActionRangesTest, AFirearmOnButtonThreeKeepsItsReachAfterTheSkillRules) {
  struct Case {
    uint16_t weapon;
    uint8_t button, command;
    int32_t move;
    uint8_t range;
  } cases[] = {{14906, 3, 19, 397901, 12}, {14906, 3, 17, 397901, 12}, {14901, 3, 2, 397401, 2},
               {14911, 3, 2, 401501, 11},  {14907, 3, 2, 398001, 2},    {14906, 2, 19, 261401, 3},
               {14912, 3, 2, 261401, 5}};
  for (const Case& c : cases) {
    Own().weaponItem = c.weapon;
    fight->commandUi.hoveredButton = c.button;
    Local(1, 261401, 20, c.command);
    EXPECT_EQ(Own().moveCode, c.move) << c.weapon << " " << int(c.button);
    EXPECT_EQ(Own().attackRange, c.range) << c.weapon << " " << int(c.button);
  }
  // Move 398001 is the flame gun's spray: effect kind 8 and level 10.
  Own().weaponItem = 14907;
  fight->commandUi.hoveredButton = 3;
  Local(1, 0, 0, 2);
  EXPECT_EQ(Own().actionLevel, 8);
  EXPECT_EQ(Own().actionParam, 10);
  // A watcher's map character is not the fighter: no shot.
  Own().fighterId = character_test::kOwnId + 1;
  Own().weaponItem = 14906;
  Local(1, 261301, 20, 2);
  EXPECT_EQ(Own().moveCode, 261301);
}

TEST_F(ActionRangesTest, APuppetEffectReplacesTheMoveWithBandEightAndEffectKindZero) {
  EffectKinds({{261301, 3}, {550801, 6}});
  struct Case {
    int32_t effect;
    int32_t move;
    int16_t level;
  } cases[] = {{58603, 550001, 200}, {58605, 550001, 300}, {58607, 550801, 250},
               {58630, 550201, 200}, {58635, 550901, 300}};
  for (const Case& c : cases) {
    fight->puppetEffect = c.effect;
    Local(1, 261301, 5, 2);
    EXPECT_EQ(Own().moveCode, c.move) << c.effect;
    EXPECT_EQ(Own().actionParam, c.level) << c.effect;
    EXPECT_EQ(Own().actionLevel, 0) << c.effect;
    EXPECT_EQ(Own().attackRange, 8) << c.effect;
    EXPECT_EQ(fight->savedMoveCode, 261301) << c.effect;
    EXPECT_EQ(fight->savedActionParam, 5) << c.effect;
    EXPECT_EQ(fight->savedActionLevel, 3) << c.effect;
  }
  // Another non-zero value replaces nothing but still gives band 8.
  fight->puppetEffect = 58636;
  fight->savedMoveCode = 0;
  Local(1, 261301, 5, 2);
  EXPECT_EQ(Own().moveCode, 261301);
  EXPECT_EQ(Own().attackRange, 8);
  EXPECT_EQ(Own().actionLevel, 0);
  EXPECT_EQ(fight->savedMoveCode, 0);
  fight->puppetEffect = 0;
  Local(1, 261301, 5, 2);
  EXPECT_EQ(Own().actionLevel, 3);
  EXPECT_EQ(Own().attackRange, 3);
}

TEST_F(ActionRangesTest, TheSkillRulesSetTheArea) {
  EffectKinds({{270101, 2}, {261401, 5}});
  struct Case {
    const char* what;
    uint8_t warKind;
    int32_t move;
    int16_t level;
    uint8_t command, choice;
    uint8_t attack, area;
  } cases[] = {
      {"wide move, band 5 doubled", 1, 101901, 20, 2, 0, 10, 4},
      {"wide move, band 7 doubled above 11", 1, 361101, 100, 2, 0, 10, 4},
      {"wide move, band 3 doubled", 1, 212301, 5, 2, 0, 6, 4},
      {"seal points", 1, 261401, 64, 19, 0, 4, 0},
      {"inner force, choice 1, skill 1000", 1, 100001, 64, 17, 1, 0, 0},
      {"inner force, choice 2, skill 1000", 1, 100001, 64, 17, 2, 4, 0},
      {"inner force, choice 2, skill 3921", 1, 392101, 64, 17, 2, 0, 0},
      {"button 3 with effect kind 2", 1, 270101, 20, 3, 0, 5, 5},
      {"button 27 with effect kind 5", 1, 261401, 20, 27, 0, 5, 1},
      {"command 20", 1, 261401, 20, 20, 0, 5, 0},
      {"command 4", 1, 261401, 20, 4, 0, 5, 0},
      {"level 8", 1, 261401, 8, 2, 0, 3, 0},
      {"skill 1905, not of sect 19", 1, 190501, 100, 2, 0, 0, 0},
      {"skill 1322, level 60", 1, 132201, 60, 2, 0, 0, 0},
      {"skill 1322, level 61", 1, 132201, 61, 2, 0, 6, 1},
      {"skill 2613 above 8", 1, 261301, 20, 2, 0, 8, 1},
      {"skill 3306 at 9", 1, 330601, 9, 2, 0, 8, 1},
      {"skill 3306 at 9, war kind 2", 2, 330601, 9, 2, 0, 8, 1},
      {"skill 3306 at 3", 1, 330601, 3, 2, 0, 2, 0},
  };
  for (const Case& c : cases) {
    fight->commandUi.innerForceChoice = c.choice;
    Local(c.warKind, c.move, c.level, c.command);
    EXPECT_EQ(Own().attackRange, c.attack) << c.what;
    EXPECT_EQ(Own().areaRange, c.area) << c.what;
  }
  // A move made with an item keeps the plain reach.
  Own().itemInUse = 3;
  Local(1, 101901, 20, 2);
  EXPECT_EQ(Own().attackRange, 5);
  EXPECT_EQ(Own().areaRange, 0);
}

TEST_F(ActionRangesTest, SectNineteenOrTheSpecialFlagGivesTheSectSkillsTheirArea) {
  struct Case {
    int16_t level;
    uint8_t area;
  } cases[] = {{9, 0}, {10, 1}, {39, 1}, {40, 2}, {80, 3}, {120, 4}, {600, 4}, {601, 0}};
  Role->SpecialSkillPermit = 1;
  for (const Case& c : cases) {
    Local(1, 190501, c.level, 2);
    EXPECT_EQ(Own().areaRange, c.area) << c.level;
    EXPECT_EQ(Own().attackRange, TVH_Fight::LevelBand(c.level, false)) << c.level;
  }
}

TEST_F(ActionRangesTest, TheRoleWarsReachByClassAndTheEventTableOutsideItsClassesReadsNothing) {
  // Class 3 reaches 5, class 10 4, class 22 7.
  struct Case {
    uint8_t warKind, classIndex;
    int32_t move;
    int32_t level;  // the effect kind
    uint8_t attack, area;
  } cases[] = {
      {11, 5, 261401, 10, 7, 1},   {11, 30, 261401, 0, 5, 1}, {11, 33, 261401, 0, 5, 1},
      {11, 36, 261401, 4, 5, 1},   {11, 28, 261401, 4, 7, 1}, {11, 37, 261401, 4, 7, 1},
      {11, 0, 261401, 4, 7, 1},    {13, 3, 261401, 10, 5, 1}, {13, 10, 261401, 4, 4, 1},
      {13, 24, 261401, 4, 6, 1},   {13, 0, 261401, 4, 6, 1},  {11, 5, 210701, 10, 7, 1},
      {13, 3, 210701, 10, 5, 1}, {13, 22, 261401, 10, 7, 1},
  };
  for (const Case& c : cases) {
    Own().classIndex = c.classIndex;
    Local(c.warKind, c.move, 40, 2);  // band 6; the class sets level 100
    EXPECT_EQ(Own().actionLevel, c.level) << int(c.warKind) << " " << int(c.classIndex);
    EXPECT_EQ(Own().actionParam, 100) << int(c.warKind) << " " << int(c.classIndex);
    EXPECT_EQ(Own().attackRange, c.attack) << int(c.warKind) << " " << int(c.classIndex);
    EXPECT_EQ(Own().areaRange, c.area) << int(c.warKind) << " " << int(c.classIndex);
  }
  // The role wars' area skills reach at most 8, which the widest role (7)
  // stays below.
  Own().classIndex = 22;
  Local(13, 392601, 100, 2);
  EXPECT_EQ(Own().attackRange, 7);
  EXPECT_EQ(Own().areaRange, 1);
}

TEST_F(ActionRangesTest, WarKindFiveGuardsAndCatapultsUseTheirOwnMove) {
  struct Case {
    uint8_t role;
    int32_t move;
    uint8_t attack, area;
    int16_t level;
  } cases[] = {{1, 100601, 2, 2, 10}, {2, 100601, 8, 8, 300}, {0, 261401, 5, 1, 20}};
  for (const Case& c : cases) {
    Own().warRole = c.role;
    Local(5, 261401, 20, 2);
    EXPECT_EQ(Own().moveCode, c.move) << int(c.role);
    EXPECT_EQ(Own().attackRange, c.attack) << int(c.role);
    EXPECT_EQ(Own().areaRange, c.area) << int(c.role);
    EXPECT_EQ(Own().actionParam, c.level) << int(c.role);
  }
}

TEST_F(ActionRangesTest, WarKindNineteenTakesTheHeroOfTheWarModeWindow) {
  TWarModeHeroState& war = WarModeHeroState();
  war.HeroKind = 4;
  war.Heroes[4].AttackRange = 9;
  war.SelectedSlot = 1;
  war.Slots[1] = {0, 0, 0, 4105, 3, 6, 2};
  Own().attackRange = 4;
  Local(19, 261401, 20, 2);
  EXPECT_EQ(Own().actionLevel, 8);  // the window is closed: only the war kind's kind
  EXPECT_EQ(Own().attackRange, 4);  // the reach of the last action stays
  war.WindowOpen = war.SelectedHeroIsLocal = true;
  war.Mode = 1;
  Local(19, 261401, 20, 2);
  EXPECT_EQ(Own().attackRange, 9);
  EXPECT_EQ(Own().areaRange, 1);
  war.Mode = 3;
  struct Case {
    uint16_t skill;
    uint8_t type;
    int32_t kind;
    uint8_t area;
  } cases[] = {{4105, 3, 8, 2}, {4105, 2, 1, 2}, {4105, 0, 4, 2}, {4110, 1, 4, 0}, {4126, 3, 8, 0}};
  for (const Case& c : cases) {
    war.Slots[1].SkillId = c.skill;
    war.Slots[1].SkillType = c.type;
    Local(19, 261401, 20, 2);
    EXPECT_EQ(Own().moveCode, c.skill * 100 + 1) << c.skill;
    EXPECT_EQ(Own().actionLevel, c.kind) << c.skill << " " << int(c.type);
    EXPECT_EQ(Own().attackRange, 6) << c.skill;
    EXPECT_EQ(Own().areaRange, c.area) << c.skill;
  }
}

TEST_F(ActionRangesTest, SideBFightersReachByKindStateAndLevel) {
  EffectKinds({{300101, 2}});
  struct Case {
    const char* what;
    int32_t kind;
    int32_t move;
    int16_t level;
    uint8_t state;
    int16_t item;
    int32_t ownerSlot;
    uint8_t attack, area;
  } cases[] = {
      {"plain, level 69", 700, 300101, 69, 0, 0, -1, 2, 1},
      {"plain, level 59", 700, 300101, 59, 0, 0, -1, 2, 0},
      {"tower 44005", 44005, 300101, 0, 0, 0, -1, 17, 0},
      {"structure 41391", 41391, 300101, 0, 0, 0, -1, 17, 0},
      {"state 4", 700, 300101, 0, 4, 0, -1, 1, 1},
      {"state 3 with kind 2", 700, 300101, 130, 3, 0, -1, 5, 5},
      {"an item stops the area", 700, 300101, 130, 4, 9, -1, 5, 0},
      {"companion with an owner", 38179, 300101, 0, 0, 0, 2, 1, 1},
      {"companion without one", 38179, 300101, 0, 0, 0, -1, 1, 0},
      {"38520 takes the players' band", 38520, 300101, 40, 0, 0, -1, 6, 0},
  };
  for (const Case& c : cases) {
    Human& h = fight->sideB[7];
    h.characterId = c.kind, h.moveCode = c.move, h.actionParam = c.level, h.actionState = c.state;
    h.itemInUse = c.item, h.ownerSlot = c.ownerSlot;
    fight->ComputeActionRanges(true, 7);
    EXPECT_EQ(h.attackRange, c.attack) << c.what;
    EXPECT_EQ(h.areaRange, c.area) << c.what;
    EXPECT_EQ(h.actionLevel, 2) << c.what;
  }
  EXPECT_EQ(fight->aiBlocks[7][2], 6);
  Human& bomb = fight->sideB[8];
  bomb.characterId = 44008;
  bomb.name = "bomb";
  bomb.cellY = 4, bomb.cellX = 5;
  fight->CellAt(4, 5)->flashing = 1;
  fight->ComputeActionRanges(true, 8);
  EXPECT_EQ(bomb.moveCode, 380601);
  EXPECT_EQ(bomb.actionParam, 1);
  EXPECT_TRUE(bomb.name.empty());
  EXPECT_EQ(fight->CellAt(4, 5)->flashing, 0);
  EXPECT_EQ(bomb.attackRange, 2);
  fight->ComputeActionRanges(true, 250);  // no such slot: nothing
}

TEST_F(ActionRangesTest, TheMoveRangeIsMarkedAgainOnlyForWalkAndJump) {
  // The local fighter on (10, 10) of a field whose steps cost 5: walking
  // reaches the next cell at 5, the light-foot jump at 1; both mark it.
  struct Case {
    uint8_t command;
    uint8_t besideMark;   // the move mark beside the fighter (7: left alone)
    uint16_t besideCost;  // the reach cost written beside the fighter (77: none written)
  } cases[] = {{1, 1, 5}, {18, 1, 1}, {2, 7, 77}};
  fight->areaSizeMinus1 = 20;
  for (int32_t r = 0; r <= 20; ++r)
    for (int32_t c = 0; c <= 20; ++c) {
      fight->TerrainAt(r, c)->inPlay = 1;
      fight->TerrainAt(r, c)->obstacle = 5;
    }
  Own().cellY = Own().cellX = 10;
  Own().lightFootRange = 3;
  Own().moveRange = 5;
  Own().arrived = 1;
  for (const Case& c : cases) {
    fight->CellAt(10, 11)->reachCost = 77;
    fight->CellAt(10, 10)->reachCost = 77;
    fight->CellAt(10, 11)->moveMark = 7;
    fight->commandUi.pendingCommand = c.command;
    fight->RemarkMoveRange();
    EXPECT_EQ(fight->CellAt(10, 11)->moveMark, c.besideMark) << int(c.command);
    EXPECT_EQ(fight->CellAt(10, 11)->reachCost, c.besideCost) << int(c.command);
    EXPECT_EQ(fight->CellAt(10, 10)->reachCost, c.besideCost == 77 ? 77 : 99) << int(c.command);
  }
}

TEST_F(ActionRangesTest, WeaponClassesGroupsAndPlainAttacks) {
  struct Case {
    uint16_t item;
    uint8_t weaponClass, group;
    int32_t attack;
  } cases[] = {{kBlade, 11, 0, 800101}, {kSword, 12, 2, 800301}, {kStaff, 13, 4, 800501}, {kSpear, 14, 1, 800201},
               {kWhip, 15, 3, 800401},  {kPlain, 0, 11, 801201}, {kBareHands, 0, 11, 801201}, {0, 0, 11, 801201},
               {60000, 0, 11, 801201},  {15901, 0, 11, 801201},  {15904, 0, 2, 801201},     {15906, 0, 4, 801201}};
  for (const Case& c : cases) {
    EXPECT_EQ(TVH_Fight::WeaponClassOfItem(c.item), c.weaponClass) << c.item;
    EXPECT_EQ(TVH_Fight::WeaponGroupOfItem(c.item), c.group) << c.item;
    EXPECT_EQ(TVH_Fight::BasicAttackMove(false, c.item), c.attack) << c.item;
  }
  struct ClassCase {
    int32_t value;
    int32_t attack;
  } classes[] = {{0, 801201}, {1, 800101}, {2, 800301}, {3, 800501}, {4, 800201},
                 {5, 800401}, {6, 800701}, {7, 801201}, {-10, 801201}};
  for (const ClassCase& c : classes) EXPECT_EQ(TVH_Fight::BasicAttackMove(true, c.value), c.attack) << c.value;
}

TEST_F(ActionRangesTest, WeaponBoundSkillsAndEffectItemsNeedTheirWeaponClass) {
  struct Case {
    uint16_t weapon;
    uint16_t skill;
    bool allowed;
  } cases[] = {{kSword, 5501, true},  {kBlade, 5501, false}, {15904, 5526, true}, {kSword, 5506, false},
               {kBlade, 5507, true},  {15902, 5517, true},   {kWhip, 5528, true}, {15905, 5509, true},
               {kStaff, 5521, true},  {15906, 5510, true},   {kSpear, 5522, true}, {15903, 5522, true},
               {0, 5500, true},       {kSword, 5500, false}, {15901, 5529, true}, {kBlade, 1000, true},
               {0, 0, false}};
  for (const Case& c : cases) {
    Role->Equipment[6].ItemId = c.weapon;
    Role->Arts[4].SkillId = c.skill;
    const TVH_Fight::TSkillVerdict v = TVH_Fight::SkillAllowedByWeapon(4);
    EXPECT_EQ(v.skill, c.skill);
    EXPECT_EQ(v.allowed, c.allowed) << c.weapon << " " << c.skill;
    // The sect hot keys' skill follows the same rule.
    Role->SectHotkeys[7] = c.skill;
    EXPECT_EQ(TVH_Fight::SectHotkeySkill(7), c.allowed ? c.skill : 0) << c.weapon << " " << c.skill;
  }
  EXPECT_FALSE(TVH_Fight::SkillAllowedByWeapon(50).allowed);
  Role->Equipment[6].ItemId = 0;
  Role->SectHotkeys.fill(1000);
  EXPECT_EQ(TVH_Fight::SectHotkeySkill(49), 1000);
  for (int32_t index : {-1, 50, 1000}) EXPECT_EQ(TVH_Fight::SectHotkeySkill(index), 0) << index;

  struct ItemCase {
    uint16_t weapon;
    uint16_t item;
    bool allowed;
  } items[] = {{0, 58603, true},       {kSword, 58611, false}, {kPlain, 58630, true}, {kSword, 58612, true},
               {kBlade, 58620, false}, {kBlade, 58621, true},  {kStaff, 58629, true}, {kWhip, 58633, true},
               {15905, 58635, true},   {kWhip, 58636, false},  {0, 58602, false}};
  for (const ItemCase& c : items) {
    Role->Equipment[6].ItemId = c.weapon;
    EXPECT_EQ(TVH_Fight::EffectItemAllowedByWeapon(c.item), c.allowed) << c.weapon << " " << c.item;
  }
}

TEST_F(ActionRangesTest, APuppetItemIsRefusedWhenTheWeaponInHandDoesNotFit) {
  Own().energy = 400;
  Role->KillingSpirit = 20000;
  struct Case {
    uint16_t weapon, item;
    const char* text;
  } cases[] = {{kSword, 58621, "手上武器不符"}, {kBlade, 58621, ""}, {kSword, 58603, "手上武器不符"}, {0, 58603, ""}};
  for (const Case& c : cases) {
    Role->Equipment[6].ItemId = c.weapon;
    EXPECT_EQ(SkillItemRequirementText(c.item), c.text) << c.weapon << " " << c.item;
  }
}

}  // namespace action_ranges_test
