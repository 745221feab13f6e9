// The local fighter's part of the automation step: its arrival with the
// war kinds' pickup rules and arrival reports, the standing duties (camera,
// command bar, idle companion, role values and the confusion), war kind
// 15's timed effect and the pills of war kinds 11 and 13.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "scene/BattleRosters.h"
#include "testkit/WorldTableWriters.h"
#include "world/battle/EventFightRoles.h"
#include "world/items/ItemTable.h"

namespace local_fighter_step_test {

// Items of the test's table: a tally, two ordinary items of weight 10 and
// 11 and a seal item.
constexpr uint16_t kTally = 40423, kLight = 1200, kHeavy = 1201, kSeal = 58028;
constexpr int32_t kRow = 5, kCol = 6;
constexpr uint8_t kPickup = 228;

class LocalStepWorld : public battle_end_test::BattleEndWorld {
 protected:
  LocalStepWorld() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kTally, "虎符", 0, 0, 0, 0, 50);
    file += testkit::ItemFileRecord(kLight, "轻物", 0, 0, 0, 0, 10);
    file += testkit::ItemFileRecord(kHeavy, "重物", 0, 0, 0, 0, 11);
    file += testkit::ItemFileRecord(kSeal, "封印", 0, 0, 0, 0, 0);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Role->ArmStrength = 2;  // a load limit of 10
    Role->Constitution = 0;
    ResetTables();
  }
  ~LocalStepWorld() override { ResetTables(); }
  static void ResetTables() {
    WarModeHeroState() = TWarModeHeroState{};
    BattleRosters().Clear();
  }

  // A battle with the local fighter standing on (kRow, kCol), its opening
  // stages done.
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    TVH_Fight& f = Enter(warKind, map);
    f.countA = 1;
    Human& own = f.sideA[0];
    own.inUse = 1;
    own.arrived = 1;
    own.characterId = own.fighterId = character_test::kOwnId;
    own.cellY = kRow;
    own.cellX = kCol;
    own.camp = 1;
    f.arrivalStage = 2;
    ClearAskedBattleCommands();
    AiServiceCalls().clear();
    NoteLog->Notices.clear();
    TakeQueued();
    return f;
  }
  // The local fighter steps onto its cell, where the item lies.
  static void ArriveOn(TVH_Fight& f, uint16_t item) {
    TBattleCell* cell = f.CellAt(kRow, kCol);
    ASSERT_NE(cell, nullptr);
    cell->itemId = item;
    cell->itemTag = 7;
    Human& own = f.sideA[0];
    own.arrived = 0;
    own.drawX = own.screenX = own.waypointX = 200;
    own.drawY = own.screenY = own.waypointY = 100;
    f.UpdateSideA();
    ASSERT_EQ(own.arrived, 1);
  }
  static int32_t Asked(uint8_t opcode) {
    const auto& asked = AskedBattleCommands();
    return static_cast<int32_t>(
        std::count_if(asked.begin(), asked.end(), [&](const TAskedBattleCommand& c) { return c.opcode == opcode; }));
  }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
  // The own character carries `n` items in its first bag.
  static void Carry(int32_t n) {
    Tqo_Role::TBag& bag = Role->Bags[1];
    for (int32_t i = 0; i < n; ++i) {
      bag.Slots[static_cast<size_t>(i)].ItemId = kSeal;  // weightless
      bag.Slots[static_cast<size_t>(i)].Count = 1;
    }
    bag.Length = n;
    bag.ItemCount = n;
  }
};

// --- Pickup ----------------------------------------------------------------------

TEST_F(LocalStepWorld, ThePickupRulesOfTheWarKinds) {
  struct Case {
    const char* name;
    uint8_t warKind;
    int32_t map;
    uint16_t item;
    uint8_t outcomeDecided;
    int32_t carried;
    bool taken;
    const char* notice;  // nullptr: none
  } cases[] = {
      {"war kind 5: a tally once the outcome is decided", 5, 0, kTally, 1, 0, false, "胜败已定,无法捡拾虎符"},
      {"war kind 5: a tally with 300 carried items", 5, 0, kTally, 0, 300, false, "空间不足"},
      {"war kind 5: a tally with 299 carried items", 5, 0, kTally, 0, 299, true, nullptr},
      {"war kind 5: a tally needs no load", 5, 0, kTally, 0, 0, true, nullptr},
      {"war kind 5: an ordinary item within the load", 5, 0, kLight, 0, 0, true, nullptr},
      {"war kind 5: an ordinary item over the load", 5, 0, kHeavy, 0, 0, false, "负重不足,无法捡拾"},
      {"war kind 3: the load reached exactly", 3, 0, kLight, 0, 0, true, nullptr},
      {"war kind 3: over the load", 3, 0, kHeavy, 0, 0, false, "负重不足,无法捡拾"},
      {"war kind 23: any item, no load test", 23, 0, kHeavy, 0, 0, true, nullptr},
      {"war kind 28: any item", 28, 0, kHeavy, 0, 0, true, nullptr},
      {"war kind 13: a tally", 13, 0, kTally, 0, 0, true, nullptr},
      {"war kind 13: another item stays", 13, 0, kLight, 0, 0, false, nullptr},
      {"war kind 12 on map 9602: a seal item is never taken", 12, 9602, kSeal, 0, 0, false, "负重不足,无法捡拾"},
      {"war kind 3: a seal item stays silently", 3, 0, kSeal, 0, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    Carry(c.carried);
    TVH_Fight& f = Battle(c.warKind, c.map);
    f.outcomeDecided = c.outcomeDecided;
    ArriveOn(f, c.item);
    EXPECT_EQ(Asked(kPickup), c.taken ? 1 : 0) << c.name;
    const std::vector<std::string> notices = Notices();
    if (c.notice) EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << c.name;
    else EXPECT_TRUE(notices.empty()) << c.name;
    if (!c.taken) { EXPECT_TRUE(TakeQueued().empty()) << c.name; }
    EXPECT_EQ(f.CellAt(kRow, kCol)->itemId, c.item) << c.name;  // the server clears it
    VH->LeaveBattle();
    Carry(0);
  }
}

TEST_F(LocalStepWorld, AnArrivalWithoutAnItemTakesNothingAndJudgesTheEndOutsideTheQuietWarKinds) {
  struct Case {
    uint8_t warKind;
    bool judged;
  } cases[] = {{3, true}, {12, true}, {5, false}, {11, false}, {13, false}, {15, false}, {19, false}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    TBattleCell* cell = f.CellAt(kRow, kCol);
    cell->itemId = 0;
    // A gate over the arrival cell: its reach flag, which a siege map's
    // objects have in every war kind, shows the reach was worked out again.
    f.battleMapId = 9602;
    f.objectCount = 1;
    TBattleObject& gate = f.objects[0];
    gate.inUse = 1, gate.subId = 1, gate.kind = 45001;
    gate.anchorRow = kRow, gate.anchorCol = kCol;
    gate.footRows = gate.footCols = 1;
    Human& own = f.sideA[0];
    own.arrived = 0;
    own.runKind = 1;
    own.walkRemaining = 40;
    own.drawX = own.screenX = own.waypointX = 200;
    f.UpdateSideA();
    EXPECT_EQ(Asked(kPickup), 0) << int{c.warKind};
    EXPECT_EQ(f.endJudgeDue, c.judged ? 1 : 0) << int{c.warKind};
    EXPECT_EQ(f.sideAMoved, 1) << int{c.warKind};
    EXPECT_EQ(own.runKind, 0) << int{c.warKind};
    EXPECT_EQ(own.walkRemaining, 0) << int{c.warKind};
    EXPECT_EQ(gate.reach, 1) << int{c.warKind};
    VH->LeaveBattle();
  }
}

TEST_F(LocalStepWorld, WarKind19ReportsTheArrivalAndOffersTheItemToTheHeroRow) {
  for (bool room : {true, false}) {
    TWarModeHeroState& war = WarModeHeroState();
    war = TWarModeHeroState{};
    war.HeroRows[3].PlayerId = character_test::kOwnId;
    for (auto& place : war.HeroRows[3].Items) place.ItemId = 999;
    if (room) war.HeroRows[3].Items[5].ItemId = 0;
    TVH_Fight& f = Battle(19);
    ArriveOn(f, kLight);
    std::vector<std::string> expected = {std::string("\xD1\x0C\x05\x00\x06\x00", 6)};
    if (room) expected.push_back(std::string("\xD1\x04\xB0\x04\x05\x00\x06\x00\x07", 9));
    EXPECT_EQ(TakeQueued(), expected) << room;
    EXPECT_EQ(Asked(kPickup), 0) << room;
    VH->LeaveBattle();
  }
}

// --- Standing duties -------------------------------------------------------------------

TEST_F(LocalStepWorld, TheOpeningStagesSetTheCameraThenTheReach) {
  TVH_Fight& f = Battle(3);
  f.arrivalStage = 0;
  f.sideA[0].moveRange = 4;
  f.mouseX = f.mouseY = 7;
  // The cursor refresh keeps the cursor cell as the previous one.
  f.clickedCellY = 3;
  f.clickedCellX = 4;
  f.lastHoverCellY = f.lastHoverCellX = -1;
  f.UpdateSideA();
  EXPECT_EQ(f.arrivalStage, 1);
  EXPECT_EQ(f.mouseX, 400);
  EXPECT_EQ(f.mouseY, 300);
  EXPECT_EQ(f.lastHoverCellY, -1);
  const Human& own = f.sideA[0];
  f.areaSizeMinus1 = 250;
  f.CellAt(own.cellY, own.cellX)->reachCost = 7;
  f.UpdateSideA();
  EXPECT_EQ(f.arrivalStage, 2);
  EXPECT_EQ(f.lastHoverCellY, 3);
  EXPECT_EQ(f.lastHoverCellX, 4);
  EXPECT_EQ(f.CellAt(own.cellY, own.cellX)->reachCost, 99);  // the reach area around the fighter
  f.CellAt(own.cellY, own.cellX)->reachCost = 7;
  f.lastHoverCellY = f.lastHoverCellX = -1;
  f.UpdateSideA();
  EXPECT_EQ(f.lastHoverCellY, -1);
  EXPECT_EQ(f.CellAt(own.cellY, own.cellX)->reachCost, 7);  // only once
}

TEST_F(LocalStepWorld, AWatcherOfTheArenasHasTheCameraFollowOnlyInTheFirstThreeSeconds) {
  struct Case {
    const char* name;
    uint8_t warKind;
    int32_t map;
    uint8_t viewMode;
    bool follows;
  } cases[] = {{"war kind 11 watching", 11, 0, 6, true},
               {"war kind 12 on map 9602 watching", 12, 9602, 6, true},
               {"war kind 11 fighting", 11, 0, 0, false},
               {"war kind 3 watching", 3, 0, 6, false}};
  constexpr int32_t kUntouched = 123456;
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    f.viewMode = c.viewMode;
    f.battleClock->Restart();
    int64_t at = 0;
    for (int64_t next : {1500, 2999, 3000}) {
      f.cameraShiftX = f.cameraShiftY = kUntouched;
      f.UpdateSideA();
      EXPECT_EQ(f.cameraShiftX != kUntouched, c.follows) << c.name << " at " << at;
      Advance(next - at);
      at = next;
    }
    for (int32_t i = 0; i < 3; ++i) {  // from 3000 ms on
      f.cameraShiftX = f.cameraShiftY = kUntouched;
      f.UpdateSideA();
      EXPECT_EQ(f.cameraShiftX, kUntouched) << c.name;
    }
    EXPECT_EQ(f.spectatorCameraDone, c.follows ? 1 : 0) << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(LocalStepWorld, TheCommandBarIsAskedForWhenTheGaugeIsFullAndNothingWaits) {
  struct Case {
    const char* name;
    uint8_t gauge, screenReady, pending, viewMode, talk;
    bool asked;
  } cases[] = {{"a full gauge", 35, 0, 0, 0, 0, true},  {"the gauge not full", 34, 0, 0, 0, 0, false},
               {"the bar is up", 35, 1, 0, 0, 0, false}, {"a command waits", 35, 0, 1, 0, 0, false},
               {"watching", 35, 0, 0, 6, 0, false},      {"the talk is shown", 35, 0, 0, 0, 1, false}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(3);
    f.sideA[0].actionGauge = c.gauge;
    f.commandUi.screenReady = c.screenReady;
    f.commandUi.pendingCommand = c.pending;
    f.viewMode = c.viewMode;
    VH->talkPlaying = c.talk;
    f.UpdateSideA();
    EXPECT_EQ(f.openMenuRequest, c.asked ? 1 : 0) << c.name;
    VH->talkPlaying = 0;
    VH->LeaveBattle();
  }
}

TEST_F(LocalStepWorld, AnIdleCompanionIsNudgedAndKeepsTheBarDown) {
  struct Case {
    const char* name;
    int32_t kind;
    uint8_t companionState, autoActive;
    int32_t nudges;
    uint8_t menu;
  } cases[] = {{"an idle companion", 38179, 0, 0, 2, 0},
               {"a busy companion", 38179, 3, 0, 0, 0},
               {"automatic fighting", 38179, 0, 1, 0, 0},
               {"another follower", 700, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(3);
    f.countB = 3;
    f.sideB[2].inUse = 1;
    f.sideB[2].characterId = c.kind;
    f.sideB[2].actionState = c.companionState;
    f.sideA[0].companionSlot = 2;
    f.sideA[0].actionGauge = 35;
    f.autoActive = c.autoActive;
    f.UpdateSideA();
    f.UpdateSideA();
    EXPECT_EQ(Asked(226), c.nudges) << c.name;
    EXPECT_EQ(f.openMenuRequest, c.menu) << c.name;
    VH->LeaveBattle();
  }
  TVH_Fight& f = Battle(3);
  f.sideA[0].companionSlot = 250;  // outside side B: logged, nothing read
  f.UpdateSideA();
  EXPECT_EQ(Asked(226), 0);
}

TEST_F(LocalStepWorld, TheRoleValuesComeOverWhenTheyChanged) {
  struct Case {
    const char* name;
    uint8_t warKind;
    int32_t roleHp, roleForce;
    uint8_t healed;
    int32_t hp, energy;
    uint8_t healedAfter;
  } cases[] = {{"a fall of inner power at once", 3, 80, 30, 5, 80, 30, 5},
               {"a rise with no animation", 3, 100, 70, 0, 100, 70, 1},
               {"a rise during the animation waits", 3, 100, 70, 4, 100, 50, 4},
               {"war kind 11 keeps its own", 11, 80, 30, 0, 100, 50, 0},
               {"war kind 19 keeps its own", 19, 80, 30, 0, 100, 50, 0}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    Human& own = f.sideA[0];
    own.curHp = 100;
    own.energy = 50;
    own.healed = c.healed;
    Role->Qi = c.roleHp;
    Role->InnerForce = c.roleForce;
    Role->Conditions[4] = 9;
    f.roleChanged = 1;
    f.UpdateSideA();
    EXPECT_EQ(f.roleChanged, 0) << c.name;
    EXPECT_EQ(own.curHp, c.hp) << c.name;
    EXPECT_EQ(own.energy, c.energy) << c.name;
    EXPECT_EQ(own.healed, c.healedAfter) << c.name;
    EXPECT_EQ(own.status[4], 9) << c.name;  // the statuses in every war kind
    Role->Conditions[4] = 0;
    VH->LeaveBattle();
  }
}

TEST_F(LocalStepWorld, AConfusionWaitsForAFullGaugeThenSwitchesToCampThreeOnce) {
  TVH_Fight& f = Battle(3);
  Human& own = f.sideA[0];
  own.actionGauge = 10;
  Role->Conditions[10] = 5;
  f.roleChanged = 1;
  for (int32_t i = 0; i < 3; ++i) {
    f.UpdateSideA();
    EXPECT_EQ(own.status[10], 5);
    EXPECT_EQ(own.camp, 1);
    EXPECT_EQ(f.autoActive, 0);
    EXPECT_EQ(f.roleChanged, 1);  // tried again next step
  }
  EXPECT_TRUE(AskedBattleCommands().empty());
  own.actionGauge = 35;
  f.UpdateSideA();
  EXPECT_EQ(own.camp, 3);
  EXPECT_EQ(own.previousCamp, 1);
  EXPECT_EQ(own.actionSubState, 11);
  EXPECT_EQ(f.autoActive, 1);
  EXPECT_EQ(f.roleChanged, 0);
  EXPECT_EQ(AskedBattleCommands(), (std::vector<TAskedBattleCommand>{{214, 0, 0}, {222, 0, 0}}));
  own.actionGauge = 35;
  f.roleChanged = 1;
  f.UpdateSideA();
  EXPECT_EQ(Asked(214), 1);
  EXPECT_EQ(Asked(222), 1);
  Role->Conditions[10] = 0;
}

TEST_F(LocalStepWorld, ABadReplayOrContinuousActionIsDroppedWithoutActing) {
  TVH_Fight& f = Battle(3);
  f.sideA[0].actionGauge = 35;
  f.commandUi.screenReady = 1;
  f.commandUi.uiBlocked = 1;
  f.replayUiState = 1;
  f.replayCommand = 200;
  f.continuousOn = 1;
  f.continuousCount = 4;
  f.lastHoverCellY = -1;
  f.UpdateSideA();
  EXPECT_EQ(f.commandUi.uiBlocked, 0);
  EXPECT_EQ(f.continuousOn, 0);
  EXPECT_EQ(f.commandUi.hoveredButton, 0);
  EXPECT_LE(f.commandUi.uiState, 2);
  EXPECT_EQ(f.lastHoverCellY, -1) << "the cursor is not refreshed";
  EXPECT_TRUE(AiServiceCalls().empty());
}

TEST_F(LocalStepWorld, AReplayAtTheButtonLevelRequestsTheRememberedCommand) {
  TVH_Fight& f = Battle(3);
  f.sideA[0].actionGauge = 35;
  f.commandUi.screenReady = 1;
  f.commandUi.uiBlocked = 1;
  f.replayUiState = 1;
  f.replayCommand = 7;
  f.clickedCellY = 3;
  f.clickedCellX = 4;
  f.lastHoverCellY = f.lastHoverCellX = -1;
  f.UpdateSideA();
  EXPECT_EQ(f.commandUi.hoveredButton, 7);
  // The cursor cell was refreshed after the command.
  EXPECT_EQ(f.lastHoverCellY, 3);
  EXPECT_EQ(f.lastHoverCellX, 4);
}

// --- Timed effects -------------------------------------------------------------------------

TEST_F(LocalStepWorld, WarKind15sTimedEffectRunsOutAfterNinetySeconds) {
  TVH_Fight& f = Battle(15);
  f.sideA[0].moveRange = 1;
  Role->BattleTimedEffect = {8, Now()};
  Advance(89999);
  f.UpdateSideA();
  EXPECT_EQ(f.sideA[0].moveRange, 1);
  Advance(1);
  f.UpdateSideA();
  EXPECT_EQ(f.sideA[0].moveRange, 4);
  EXPECT_EQ(Role->BattleTimedEffect.Kind, 0);
  EXPECT_EQ(Role->BattleTimedEffect.StartMs, 0u);
  VH->LeaveBattle();
  // Another kind, or another war kind, runs nothing out.
  for (auto [warKind, kind] : {std::pair<uint8_t, uint8_t>{15, 7}, {3, 8}}) {
    TVH_Fight& g = Battle(warKind);
    g.sideA[0].moveRange = 1;
    Role->BattleTimedEffect = {kind, Now()};
    Advance(100000);
    g.UpdateSideA();
    EXPECT_EQ(g.sideA[0].moveRange, 1) << int{warKind};
    EXPECT_EQ(Role->BattleTimedEffect.Kind, kind) << int{warKind};
    VH->LeaveBattle();
  }
  Role->BattleTimedEffect = {};
}

TEST_F(LocalStepWorld, ThePillsEndAtTheirLimitsWithTheirNotices) {
  struct Case {
    const char* name;
    uint8_t warKind;
    int32_t map;
    int64_t firstTwoMs, shoesMs;
  } cases[] = {{"war kind 13 on map 9601", 13, 9601, 30000, 30000},
               {"war kind 13 on map 3000", 13, 3000, 60000, 120000},
               {"war kind 11", 11, 0, 30000, 30000}};
  const std::string names[] = {"狂暴丹", "铁甲丸", "不平衡慢跑鞋"};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    for (size_t p = 0; p < 3; ++p) {
      f.pillTimers[p] = std::make_unique<TGTime>();
      f.pillTimers[p]->label = "甲";
    }
    // Just before each limit nothing more has ended; at it the pills of
    // that limit end.
    const size_t endedFirst = c.firstTwoMs == c.shoesMs ? 3 : 2;
    Advance(c.firstTwoMs - 1);
    f.UpdateSideA();
    EXPECT_TRUE(Notices().empty()) << c.name;
    Advance(1);
    f.UpdateSideA();
    EXPECT_EQ(Notices().size(), endedFirst) << c.name;
    EXPECT_EQ(f.pillTimers[2] == nullptr, endedFirst == 3) << c.name;
    if (endedFirst == 2) {
      Advance(c.shoesMs - c.firstTwoMs - 1);
      f.UpdateSideA();
      EXPECT_EQ(Notices().size(), 2u) << c.name;
      Advance(1);
      f.UpdateSideA();
    }
    for (size_t p = 0; p < 3; ++p) EXPECT_EQ(f.pillTimers[p], nullptr) << c.name << " " << p;
    std::vector<std::string> expected;
    for (const std::string& name : names) expected.push_back("甲使用" + name + "结束");
    EXPECT_EQ(Notices(), expected) << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(LocalStepWorld, OnMap3000TheShoesEndAfterTwoMinutesAndGiveTheClassMoveRangeBack) {
  BattleRosters().Event[4] = {character_test::kOwnId, 11, 0, 0};  // class 11 moves 3
  TVH_Fight& f = Battle(13, 3000);
  f.sideA[0].moveRange = 9;
  f.pillTimers[2] = std::make_unique<TGTime>();
  Advance(119999);
  f.UpdateSideA();
  EXPECT_NE(f.pillTimers[2], nullptr);
  EXPECT_EQ(f.sideA[0].moveRange, 9);
  Advance(1);
  f.UpdateSideA();
  EXPECT_EQ(f.pillTimers[2], nullptr);
  EXPECT_EQ(f.sideA[0].moveRange, 3);
  VH->LeaveBattle();
  // A class outside 1..23 leaves the range as it is.
  BattleRosters().Event[4].ClassIndex = 30;
  TVH_Fight& g = Battle(13, 3000);
  g.sideA[0].moveRange = 9;
  g.pillTimers[2] = std::make_unique<TGTime>();
  Advance(120000);
  g.UpdateSideA();
  EXPECT_EQ(g.pillTimers[2], nullptr);
  EXPECT_EQ(g.sideA[0].moveRange, 9);
}

}  // namespace local_fighter_step_test
