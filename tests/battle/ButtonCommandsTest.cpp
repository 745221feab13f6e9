// The local player's battle commands: preparing the command a button names,
// the entry lists, the commands sent at once (defend, rest, flee, auto,
// weapon moves), the inner-power and mercenary entries, cancelling, the
// light-foot range and the escape and bodyguard items.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TNpcCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/SkillTables.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace button_commands_test {

constexpr int32_t kInnerSkill = 2101;      // an inner power whose entries 1..4 are allowed
constexpr int32_t kLightFootSkill = 1005;  // tier 2 in the test catalogue
constexpr int32_t kAttributeMaskByte = 64;

class ButtonCommandsTest : public battle_end_test::BattleEndWorld {
 protected:
  ButtonCommandsTest() {
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    std::vector<testkit::SkillAttributeSpec> specs(2);
    specs[0].id = kInnerSkill;
    specs[1].id = kLightFootSkill;
    specs[1].factor = 2.2f;
    std::string file = testkit::EncodeSkillAttributes(specs);
    file[2 + kAttributeMaskByte] = 0x0F;  // first record: entries 1..4
    KFManager->LoadAttributeTable(file);
    Role->InnerForce = 100;
    Role->MaxInnerForce = 1000;
    Role->Essence = Role->MaxEssence = Role->Spirit = Role->MaxSpirit = 100;
  }
  ~ButtonCommandsTest() override { ClearAskedBattleCommands(); }

  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.fighterId = character_test::kOwnId;
    local.characterId = character_test::kOwnId;
    local.cellY = 30;
    local.cellX = 40;
    local.actionGauge = 35;
    f.areaSizeMinus1 = 60;
    f.CellAt(30, 40)->attackReachCost = kUnmarked;
    f.commandUi.uiState = 1;
    AiServiceCalls().clear();
    ClearAskedBattleCommands();
    NoteLog->Notices.clear();
    TakeQueued();
    return f;
  }
  static void Press(TVH_Fight& f, uint8_t command, uint8_t fromClick = 1) {
    f.commandUi.hoveredButton = command;
    f.ExecuteButtonCommand(fromClick);
  }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
  // 1 once the attack area around the local fighter was computed: that
  // always writes the fighter's own cell, which the battle leaves unmarked.
  static int AttackAreaMarks(const TVH_Fight& f) {
    return f.CellAt(f.sideA[0].cellY, f.sideA[0].cellX)->attackReachCost != kUnmarked ? 1 : 0;
  }
  static constexpr uint16_t kUnmarked = 7777;
  static bool Asked(uint8_t opcode) {
    return std::any_of(AskedBattleCommands().begin(), AskedBattleCommands().end(),
                       [opcode](const TAskedBattleCommand& c) { return c.opcode == opcode; });
  }
};

TEST_F(ButtonCommandsTest, AButtonWithSeveralEntriesOnlyOpensItsEntryList) {
  for (uint8_t count : {uint8_t{2}, uint8_t{16}}) {
    TVH_Fight& f = Battle(1);
    f.buttons[3].entryCount = count;
    f.commandUi.screenReady = 1;
    // Marks beside the local fighter that any marking would rewrite.
    f.sideA[0].attackRange = f.sideA[0].moveRange = 1;
    f.TerrainAt(f.sideA[0].cellY, f.sideA[0].cellX + 1)->inPlay = 1;
    TBattleCell& beside = *f.CellAt(f.sideA[0].cellY, f.sideA[0].cellX + 1);
    beside.moveMark = beside.aimMark = beside.areaMark = 7;
    Press(f, 3);
    EXPECT_EQ(f.commandUi.uiState, 2) << int{count};
    EXPECT_EQ(f.commandUi.pendingCommand, 3);
    EXPECT_EQ(f.commandUi.screenReady, 1) << "the bar stays until an entry is chosen";
    EXPECT_EQ(beside.moveMark + beside.aimMark + beside.areaMark, 21) << "nothing is marked";
    EXPECT_TRUE(AiServiceCalls().empty());
    EXPECT_EQ(f.sideA[0].moveCode, 0);
    // A hotkey picking another list button while this list shows keeps the
    // list state.
    f.buttons[4].entryCount = count;
    Press(f, 4);
    EXPECT_EQ(f.commandUi.uiState, 2) << int{count};
  }
}

TEST_F(ButtonCommandsTest, ASingleEntryButtonIsPreparedAndItsAttackAreaMarked) {
  TVH_Fight& f = Battle(1);
  f.buttons[5].entryCount = 1;
  f.buttons[5].entries[1].skillId = 2509;
  Press(f, 5);
  EXPECT_EQ(f.commandUi.pendingCommand, 5);
  EXPECT_EQ(f.commandUi.screenReady, 0);
  EXPECT_EQ(f.sideA[0].moveCode / 100, 2509);
  EXPECT_EQ(AttackAreaMarks(f), 1);
}

TEST_F(ButtonCommandsTest, FirearmsRefuseThePlainAttackAndEndTheSectSkillsCharging) {
  {
    TVH_Fight& f = Battle(1);
    f.sideA[0].weaponItem = 14905;
    Press(f, 2);
    EXPECT_EQ(Notices(), std::vector<std::string>{"火枪,无法用于(一般攻击)"});
    EXPECT_EQ(f.commandUi.pendingCommand, 0);
    EXPECT_EQ(f.sideA[0].moveCode, 0) << "no plain attack is prepared";
    EXPECT_TRUE(AiServiceCalls().empty());
  }
  {
    TVH_Fight& f = Battle(1);
    f.sideA[0].weaponItem = 14911;
    f.sideA[0].sectCharging = 1;
    Press(f, 3);
    EXPECT_EQ(f.sideA[0].sectCharging, 0);
    EXPECT_EQ(f.commandUi.pendingCommand, 3) << "the shot is prepared";
    EXPECT_EQ(AttackAreaMarks(f), 1);
  }
  {
    // Without a firearm the charging refuses every command.
    TVH_Fight& f = Battle(1);
    f.sideA[0].weaponItem = 1001;
    f.sideA[0].sectCharging = 1;
    Press(f, 3);
    EXPECT_EQ(Notices(), std::vector<std::string>{"门技集气状态中.."});
    EXPECT_EQ(f.commandUi.pendingCommand, 0);
  }
}

TEST_F(ButtonCommandsTest, WarKindNineteenIgnoresTheSystemButtonsAndWeaponMoves) {
  Role->Equipment[6].ItemId = 15903;
  for (uint8_t c = 12; c <= 33; ++c) {
    TVH_Fight& f = Battle(19);
    Press(f, c);
    EXPECT_TRUE(Notices().empty()) << int{c};
    EXPECT_EQ(f.commandUi.pendingCommand, 0) << int{c};
    EXPECT_EQ(f.commandUi.uiState, 1) << int{c};
    EXPECT_TRUE(AiServiceCalls().empty()) << int{c};
    EXPECT_TRUE(AskedBattleCommands().empty()) << int{c};
    EXPECT_TRUE(TakeQueued().empty()) << int{c};
  }
}

TEST_F(ButtonCommandsTest, FleeOfAnotherCharacterUsesOnlyTheExitMarkTheItemAndTheLightFoot) {
  struct Case {
    const char* what;
    uint8_t exitMark;
    uint16_t item;
    uint16_t lightFootLevel;
    bool flees;
  } cases[] = {{"nothing", 0, 0, 0, false},          {"exit mark", 1, 0, 0, true},
               {"item 26029", 0, 26029, 0, true},    {"light-foot 20", 0, 0, 20, true},
               {"light-foot 19", 0, 0, 19, false}};
  for (const Case& c : cases) {
    // War kind 13 off map 9601 on the war's own flee cell: its raw flee
    // belongs to the own map character only.
    TVH_Fight& f = Battle(13, 500);
    Human& local = f.sideA[0];
    local.characterId = character_test::kOwnId + 1;
    local.cellY = 27;
    local.cellX = 32;
    f.TerrainAt(27, 32)->exitMark = c.exitMark;
    Role->Equipment[3].ItemId = c.item;
    Role->EquippedArts[7] = kLightFootSkill;
    Role->ArtCount = 1;
    Role->Arts[0].SkillId = kLightFootSkill;
    Role->Arts[0].Level = c.lightFootLevel;
    Press(f, 10);
    EXPECT_EQ(Asked(249), c.flees) << c.what;
    EXPECT_EQ(Notices().empty(), c.flees) << c.what;
    if (!c.flees) { EXPECT_EQ(Notices(), std::vector<std::string>{"此处非逃离点"}) << c.what; }
    // The flight request itself, never the raw flee.
    const std::vector<std::string> flight = {std::string(1, static_cast<char>(249))};
    EXPECT_EQ(TakeQueued(), c.flees ? flight : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(f.commandUi.pendingCommand, 0) << c.what;
  }
  // The own map character on that cell flees by the raw request.
  TVH_Fight& f = Battle(13, 500);
  f.sideA[0].cellY = 27;
  f.sideA[0].cellX = 32;
  Press(f, 10);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{std::string{char(155), char(27)}}));
  EXPECT_FALSE(Asked(249));
}

TEST_F(ButtonCommandsTest, FleeOnAnOrdinaryCellIsRefused) {
  TVH_Fight& f = Battle(1);
  Press(f, 10);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此处非逃离点"});
  EXPECT_FALSE(Asked(249));
  f.TerrainAt(30, 40)->exitMark = 1;
  NoteLog->Notices.clear();
  Press(f, 10);
  EXPECT_TRUE(Asked(249));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ButtonCommandsTest, AutoSwitchesOnAndAsksTheStateCommand) {
  TVH_Fight& f = Battle(1);
  Press(f, 11);
  EXPECT_EQ(Notices(), std::vector<std::string>{"自动功能开启"});
  EXPECT_EQ(AskedBattleCommands(), (std::vector<TAskedBattleCommand>{{222, 0, 0}}));
  EXPECT_EQ(f.autoActive, 1);
  EXPECT_EQ(f.sideA[0].actionSubState, 11);
  EXPECT_EQ(f.commandUi.pendingCommand, 0);
  EXPECT_EQ(f.sideA[0].actionGauge, 0) << "the command spent the gauge";
}

TEST_F(ButtonCommandsTest, RestNeedsAFifthOfEssenceAndSpiritAndAZeroMaximumIsTooLittle) {
  struct Case {
    uint16_t essence, maxEssence, spirit, maxSpirit;
    bool rests;
  } cases[] = {{20, 100, 20, 100, true}, {19, 100, 50, 100, false}, {50, 100, 19, 100, false},
               {0, 0, 50, 100, false},   {50, 100, 0, 0, false}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    Role->Essence = c.essence;
    Role->MaxEssence = c.maxEssence;
    Role->Spirit = c.spirit;
    Role->MaxSpirit = c.maxSpirit;
    Press(f, 9);
    EXPECT_EQ(Asked(222), c.rests) << c.essence << "/" << c.maxEssence << " " << c.spirit << "/" << c.maxSpirit;
    if (!c.rests) { EXPECT_EQ(Notices(), std::vector<std::string>{"精或神不足无法休息"}); }
  }
}

TEST_F(ButtonCommandsTest, WeaponMovesSendTheirRawRequestByWeapon) {
  struct Case {
    uint16_t weapon;
    uint8_t command;
    std::vector<std::string> sent;
  } cases[] = {{15903, 31, {std::string{char(49), char(55), char(2)}}},
               {11182, 33, {std::string{char(49), char(115), char(4)}}},
               {1001, 30, {}}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    Role->Equipment[6].ItemId = c.weapon;
    Press(f, c.command);
    EXPECT_EQ(TakeQueued(), c.sent) << c.weapon;
    EXPECT_EQ(f.sideA[0].actionSubState, c.command);
    EXPECT_EQ(f.commandUi.pendingCommand, 0);
  }
}

TEST_F(ButtonCommandsTest, InnerPowerEntriesFollowTheSkillsMaskTheMaximumAndTheSealedAcupoints) {
  struct Case {
    uint8_t entry;
    int32_t maxInner;
    int16_t sealed;
    const char* notice;  // nullptr: prepared
  } cases[] = {{4, 249, 0, "最大内力须大于250"}, {4, 250, 0, nullptr},
               {3, 1000, 1, "封穴状态下无法使用"}, {2, 1000, 1, nullptr},
               {5, 1000, 0, ""}};  // entry 5 is not in the mask: nothing at all
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    f.buttons[17].entryCount = 7;
    f.buttons[17].entries[1].skillId = kInnerSkill;
    f.commandUi.pendingCommand = 17;
    f.commandUi.uiState = 2;
    f.commandUi.screenReady = 1;
    f.commandUi.hoveredRow = c.entry;
    Role->MaxInnerForce = c.maxInner;
    f.sideA[0].status[6] = c.sealed;
    f.ExecuteSubChoice();
    const bool prepared = c.notice == nullptr;
    EXPECT_EQ(f.commandUi.innerForceChoice, c.entry);
    EXPECT_EQ(f.commandUi.screenReady, prepared ? 0 : 1) << int{c.entry};
    EXPECT_EQ(AttackAreaMarks(f), prepared ? 1 : 0) << int{c.entry};
    if (prepared) {
      EXPECT_EQ(f.sideA[0].moveCode / 100, kInnerSkill);
    } else if (*c.notice) {
      EXPECT_EQ(Notices(), std::vector<std::string>{c.notice}) << int{c.entry};
    } else {
      EXPECT_TRUE(Notices().empty()) << int{c.entry};
    }
  }
}

TEST_F(ButtonCommandsTest, AChosenEntryMarksTheCellsItCanBeAimedAt) {
  TVH_Fight& f = Battle(1);
  Human& local = f.sideA[0];
  local.arrived = 1;
  for (int32_t r = 29; r <= 31; ++r)
    for (int32_t c = 39; c <= 41; ++c) f.TerrainAt(r, c)->inPlay = 1;
  f.buttons[17].entryCount = 7;
  f.buttons[17].entries[1].skillId = kInnerSkill;
  f.commandUi.pendingCommand = 17;
  f.commandUi.uiState = 2;
  f.commandUi.screenReady = 1;
  f.commandUi.hoveredRow = 3;
  Role->MaxInnerForce = 1000;
  f.ExecuteSubChoice();
  ASSERT_EQ(f.commandUi.screenReady, 0) << "prepared";
  ASSERT_GE(local.attackRange, 1);
  EXPECT_EQ(f.CellAt(30, 40)->aimMark, 1);
  EXPECT_EQ(f.CellAt(30, 41)->aimMark, 1);
  EXPECT_EQ(f.CellAt(31, 40)->aimMark, 1);
  EXPECT_EQ(f.attackMarksPresent[0], 1);
}

TEST_F(ButtonCommandsTest, ASingleEntryAimedCommandMarksTheCellsItCanBeAimedAt) {
  for (uint8_t command : {uint8_t{6}, uint8_t{20}}) {
    TVH_Fight& f = Battle(1);
    Human& local = f.sideA[0];
    local.arrived = 1;
    for (int32_t r = 29; r <= 31; ++r)
      for (int32_t c = 39; c <= 41; ++c) f.TerrainAt(r, c)->inPlay = 1;
    f.buttons[command].entryCount = 1;
    f.buttons[command].entries[1].skillId = kInnerSkill;
    Press(f, command);
    ASSERT_EQ(f.commandUi.pendingCommand, command) << "prepared";
    ASSERT_GE(local.attackRange, 1) << int{command};
    EXPECT_EQ(f.CellAt(30, 41)->aimMark, 1) << int{command};
    EXPECT_EQ(f.CellAt(29, 40)->aimMark, 1) << int{command};
    EXPECT_EQ(f.attackMarksPresent[0], 1) << int{command};
  }
}

TEST_F(ButtonCommandsTest, AnEntryBeyondTheListCancelsTheCommand) {
  for (uint8_t command : {uint8_t{17}, uint8_t{21}}) {
    TVH_Fight& f = Battle(1);
    f.buttons[command].entryCount = 3;
    f.commandUi.pendingCommand = command;
    f.commandUi.uiState = 2;
    f.commandUi.hoveredRow = 3;
    f.ExecuteSubChoice();
    EXPECT_EQ(f.commandUi.pendingCommand, 0) << int{command};
    EXPECT_EQ(f.commandUi.uiState, 0) << int{command};
    EXPECT_EQ(f.openMenuRequest, 1) << int{command};
    EXPECT_EQ(AttackAreaMarks(f), 0) << int{command};
  }
}

TEST_F(ButtonCommandsTest, AMercenaryOrderSetsTheModeOfTheCarriedMercenaryAndOfItsFighter) {
  TVH_Fight& f = Battle(1);
  Role->CurrentMercenary = 2;
  f.countB = 5;
  Human& merc = f.sideB[4];
  merc.inUse = 1;
  merc.ownerId = character_test::kOwnId;
  f.aiBlocks[4][0] = 77;   // rewritten by the mercenary's AI refresh
  f.aiBlocks[4][20] = 78;  // kept: the refresh fills only bytes 0..12
  f.buttons[21].entryCount = 10;
  f.commandUi.pendingCommand = 21;
  f.commandUi.uiState = 2;
  f.commandUi.hoveredRow = 5;
  f.ExecuteSubChoice();
  EXPECT_EQ(Role->Mercenaries[2].State, 4);
  EXPECT_EQ(merc.followMode, 4);
  EXPECT_EQ(f.aiBlocks[4][0], 20) << "a plain fighter's sight range";
  EXPECT_EQ(f.aiBlocks[4][20], 78);
  EXPECT_EQ(merc.aiParams, f.aiBlocks[4]) << "the fighter copies its refreshed block";
  EXPECT_EQ(f.commandUi.pendingCommand, 0) << "the order is issued";
}

TEST_F(ButtonCommandsTest, TheLastMercenaryOrderChangesNoModeAndTellsTheAiObjectWhichFighter) {
  TVH_Fight& f = Battle(1);
  Role->CurrentMercenary = 2;
  Role->SetCurrentMercenaryByte(3);
  f.countB = 7;
  Human& merc = f.sideB[6];
  merc.inUse = 1;
  merc.ownerId = character_test::kOwnId;
  merc.followMode = 3;
  f.buttons[21].entryCount = 10;
  f.commandUi.pendingCommand = 21;
  f.commandUi.uiState = 2;
  f.commandUi.hoveredRow = 9;
  f.ExecuteSubChoice();
  EXPECT_EQ(merc.followMode, 3);
  EXPECT_EQ(Role->Mercenaries[2].State, 3);
  ASSERT_NE(f.npcCtrl, nullptr);
  EXPECT_EQ(f.npcCtrl->flag, 1);
  EXPECT_EQ(f.npcCtrl->sideBSlot, 6);
  EXPECT_EQ(f.commandUi.pendingCommand, 0) << "the order is issued";
}

TEST_F(ButtonCommandsTest, OutOfRangeCommandsAndRowsAreLoggedAndChangeNothing) {
  TVH_Fight& f = Battle(1);
  Press(f, 36);
  Press(f, 255);
  EXPECT_EQ(f.commandUi.pendingCommand, 0);
  f.commandUi.pendingCommand = 3;
  f.commandUi.hoveredRow = 17;
  f.ExecuteSubChoice();
  EXPECT_EQ(f.commandUi.innerForceChoice, 0);
  f.commandUi.pendingCommand = 35;  // a caption only: no button and no list
  f.commandUi.hoveredRow = 1;
  f.ExecuteSubChoice();
  EXPECT_TRUE(AiServiceCalls().empty());
  // Command 35 itself has no button: nothing but the tail.
  Press(f, 35);
  EXPECT_TRUE(AiServiceCalls().empty());
}

TEST_F(ButtonCommandsTest, CancellingBringsTheBarBackExceptWhileWatching) {
  for (uint8_t view : {uint8_t{0}, uint8_t{6}}) {
    TVH_Fight& f = Battle(1);
    f.viewMode = view;
    f.commandUi.pendingCommand = 4;
    f.commandUi.uiState = 2;
    f.itemTargetId = 58027;
    Role->PendingItem = 28001;
    // The marks around the local fighter and the range marking's flags.
    Human& local = f.sideA[0];
    local.cellY = local.cellX = 4;
    local.attackRange = 1;
    f.areaSizeMinus1 = 10;
    f.TerrainAt(4, 5)->inPlay = 1;
    TBattleCell& beside = *f.CellAt(4, 5);
    beside.moveMark = beside.aimMark = beside.areaMark = 1;
    f.attackMarksPresent = f.moveMarksPresent = f.targetFlags = {1, 1, 1};
    f.CancelCommand();
    EXPECT_EQ(f.openMenuRequest, view == 6 ? 0 : 1);
    EXPECT_EQ(f.commandUi.pendingCommand + f.commandUi.uiState, 0);
    EXPECT_EQ(f.itemTargetId, 0);
    EXPECT_EQ(Role->PendingItem, 0);
    EXPECT_EQ(beside.moveMark + beside.aimMark + beside.areaMark, 0);
    const std::array<uint8_t, 3> cleared{};
    EXPECT_EQ(f.attackMarksPresent, cleared);
    EXPECT_EQ(f.moveMarksPresent, cleared);
    EXPECT_EQ(f.targetFlags, cleared);
  }
}

TEST_F(ButtonCommandsTest, LightFootRangeByTierAndLevelHalvedWhileSlowed) {
  struct Case {
    int32_t skill;
    uint16_t level;
    uint8_t slowed;
    uint8_t range;
  } cases[] = {{kLightFootSkill, 1, 0, 2},  {kLightFootSkill, 20, 0, 2}, {kLightFootSkill, 21, 0, 3},
               {kLightFootSkill, 51, 0, 4}, {kLightFootSkill, 600, 0, 4}, {kLightFootSkill, 601, 0, 0},
               {kLightFootSkill, 0, 0, 0},  {kLightFootSkill, 51, 1, 2}, {kLightFootSkill, 21, 1, 1},
               {10001, 76, 0, 4},           {10001, 26, 1, 1},            {0, 50, 0, 0}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    Role->EquippedArts[7] = static_cast<int16_t>(c.skill);
    Role->ArtCount = 1;
    Role->Arts[0].SkillId = static_cast<uint16_t>(c.skill);
    Role->Arts[0].Level = c.level;
    Session->SlowEffectOn = c.slowed;
    f.ComputeLightFootRange();
    EXPECT_EQ(f.sideA[0].lightFootRange, c.range) << c.skill << " " << c.level << " " << int{c.slowed};
  }
  Session->SlowEffectOn = 0;
}

TEST_F(ButtonCommandsTest, EscapeItemStartsTheCountdownAndTheBodyguardComesOnce) {
  TVH_Fight& f = Battle(1);
  f.MarkBodyguardSummoned(30800);
  EXPECT_EQ(f.bodyguardSummoned1 + f.bodyguardSummoned2, 0);
  f.MarkBodyguardSummoned(48007);
  EXPECT_EQ(f.bodyguardSummoned1, 1);
  f.bodyguardSummoned1 = 5;
  f.MarkBodyguardSummoned(48007);
  EXPECT_EQ(f.bodyguardSummoned1, 5) << "a running countdown goes on";
  f.MarkBodyguardSummoned(48005);
  EXPECT_EQ(f.bodyguardSummoned2, 1);
  EXPECT_TRUE(Notices().empty());
  f.MarkBodyguardSummoned(48005);
  EXPECT_EQ(Notices(), std::vector<std::string>{"贴身护卫己经被召唤"});
}

}  // namespace button_commands_test
