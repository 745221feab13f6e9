// The action command 215 as the local fighter and the thinker send it: the
// 28-byte layout, the move adjustments, the repeat pacing, the firearm
// shot, the pills, the send token, and the raw forms of war kinds 15
// and 19.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/ActionCommand.h"
#include "battle/model/ActionPacing.h"
#include "battle/model/BattleClocks.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/WarModeHeroState.h"
#include "core/Timers.h"
#include "net/RequestChecks.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/role/Tqo_Role.h"

namespace action_command_test {

using std::string_literals::operator""s;

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kSeed = 21;
constexpr int32_t kNpcSlot = 4, kNpcKind = 700;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + kNpcKind;
constexpr int32_t kMateId = 6100;
constexpr uint8_t kMateSlot = 2;

class ActionWorld : public battle_end_test::BattleEndWorld {
 protected:
  ActionWorld() { Battle(1); }
  ~ActionWorld() override {
    WarModeHeroState() = TWarModeHeroState{};
    ActionPacing = TActionPacing{};
    ClearAskedBattleCommands();
  }

  // A battle of the war kind: the local fighter is the own character on
  // cell (10, 12); an NPC stands in side-B slot 4.
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    f.warKind = warKind;
    f.battleMapId = map;
    f.battleSeed = kSeed;
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.fighterId = local.characterId = kOwnId;
    local.camp = 1;
    local.cellY = 10, local.cellX = 12;
    Human& npc = f.sideB[kNpcSlot];
    npc.inUse = 1;
    npc.fighterId = kNpcId;
    npc.characterId = kNpcKind;
    npc.camp = 2;
    f.fighterLimit = 10;
    ActionPacing = TActionPacing{};
    Role->BattleFlag = 0;
    MsgSender->SetSequenceNumber(1000);
    character_test::QueueProgramRandom({});
    TakeQueued();
    BattleCommandCounts = {};
    NoteLog->Notices.clear();
    return f;
  }
  TVH_Fight& F() { return *VH_Fight; }
  Human& Local() { return F().sideA[0]; }
  Human& Npc() { return F().sideB[kNpcSlot]; }

  // The one message queued by the command, or "" when none was.
  std::string Sent(uint8_t subCode = 0, int32_t value = 0) {
    SendBattleCommand(215, subCode, value);
    const std::vector<std::string> queued = TakeQueued();
    EXPECT_LE(queued.size(), 1u);
    return queued.empty() ? std::string() : queued[0];
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
  // The role's battle flag (the token paces the local commands) and the
  // token.
  void Paced(uint8_t token) {
    Role->BattleFlag = 1;
    Local().sendToken = token;
  }
  static uint8_t At(const std::string& b, size_t i) { return static_cast<uint8_t>(b.at(i)); }
};

// --- The layout ------------------------------------------------------------------------

TEST_F(ActionWorld, TheLocalActionIsTwentyEightBytesAfterTheOpcodeWithStampParameterAndCheck) {
  Human& h = Local();
  h.actionState = 4;
  h.actionPhase = 1;
  h.moveCode = 361301;
  h.actionLevel = 0x1207;  // only the low byte goes
  h.targetY = 30, h.targetX = 31;
  h.target2Y = 90, h.target2X = 91;  // not the local fighter's: the area cell goes
  h.areaY = 32, h.areaX = 33;
  h.facing = 5;
  h.itemInUse = 16020;  // kept: skill 3613 throws it
  h.itemExtra = 0x0A0B;
  h.itemKey = 7;
  h.actionParam = static_cast<int16_t>(0xABCD);
  character_test::QueueProgramRandom({3});
  const std::string b = Sent();
  ASSERT_EQ(b.size(), 29u);
  EXPECT_EQ(At(b, 0), 215);
  EXPECT_EQ(BytesToInt32OrZero(b.substr(1, 4)), kOwnId);
  EXPECT_EQ(At(b, 5), 4);
  EXPECT_EQ(At(b, 6), 1);
  EXPECT_EQ(BytesToInt32OrZero(b.substr(7, 4)), 361301);
  EXPECT_EQ(At(b, 11), 0x07);
  EXPECT_EQ(b.substr(12, 5), "\x1E\x1F\x20\x21\x05"s);
  EXPECT_EQ(b.substr(17, 2), Int16ToBytes(16020));
  EXPECT_EQ(b.substr(19, 2), "\x0B\x0A"s);
  EXPECT_EQ(At(b, 21), 7);
  // The stamp is the sequence counter's next number (a step of 1 + 3).
  EXPECT_EQ(BytesToInt32OrZero(b.substr(22, 4)), 1004);
  EXPECT_EQ(b.substr(26, 2), "\xCD\xAB"s);
  EXPECT_EQ(At(b, 28), BattleCommandCheck(b.substr(0, 28), Session->OwnId, kSeed));
  EXPECT_EQ(h.itemInUse, 16020);
}

TEST_F(ActionWorld, SweepingMovesGoAsStateSixteenWhileTheFighterKeepsItsState) {
  struct Case {
    int32_t move;
    uint8_t state, sent;
  } cases[] = {
      {190701, 2, 16}, {101901, 2, 16}, {361101, 5, 16},  // the sweeping moves
      {190701, 27, 3},                                     // state 27 goes as the strike
      {100101, 27, 3}, {100101, 2, 2},
  };
  for (const Case& c : cases) {
    Battle(1);
    Local().moveCode = c.move;
    Local().actionState = c.state;
    const std::string b = Sent();
    ASSERT_EQ(b.size(), 29u) << c.move;
    EXPECT_EQ(At(b, 5), c.sent) << c.move << " " << int(c.state);
    EXPECT_EQ(Local().actionState, c.state) << c.move;
  }
}

TEST_F(ActionWorld, AMoveWithoutItsStageBecomesTheWeaponsPlainAttackAndMoveOneIsNeverSent) {
  Local().moveCode = 0;
  std::string b = Sent();
  ASSERT_EQ(b.size(), 29u);
  EXPECT_EQ(BytesToInt32OrZero(b.substr(7, 4)), 801201);  // bare-handed
  EXPECT_EQ(Local().moveCode, 801201);

  ActionPacing = TActionPacing{};
  Paced(1);
  Local().moveCode = 1;
  Local().actionState = 2;
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(Local().moveCode, 390201);
  EXPECT_EQ(Local().sendToken, 1);  // kept for the next command
  EXPECT_EQ(Local().actionState, 2);
  EXPECT_EQ(ActionPacing.lastActionAttemptTime, 0);  // stopped before the repeat check
}

// --- The repeat check -------------------------------------------------------------------

TEST_F(ActionWorld, TheSameMoveSoonerThanItsRepeatDelayIsHeldBackAndAnotherMovePassesAtOnce) {
  F().lastEffectMove = 100101;
  Paced(1);
  Local().moveCode = 100101;
  ASSERT_EQ(Sent().size(), 29u);
  const double firstPassed = ActionPacing.lastActionTime;
  EXPECT_NE(firstPassed, 0);
  // 200 ms later the same move waits (its delay is the absent move's 300 ms
  // animation + 500 ms).
  Advance(200);
  Paced(1);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(ActionPacing.actionPacingFlag, 1);
  EXPECT_EQ(ActionPacing.lastActionTime, firstPassed);
  EXPECT_GT(ActionPacing.lastActionAttemptTime, firstPassed);
  EXPECT_EQ(Local().sendToken, 1);
  // Another move has no delay.
  Local().moveCode = 100201;
  EXPECT_EQ(F().ActionRepeatDelay(), 0);
  ASSERT_EQ(Sent().size(), 29u);
  EXPECT_EQ(ActionPacing.actionPacingFlag, 0);
  EXPECT_EQ(Local().sendToken, 0);
  // The repeated move passes once its delay has gone by since that one.
  Advance(799);
  Paced(1);
  Local().moveCode = 100101;
  EXPECT_EQ(Sent(), "") << "1 ms short of its delay";
  Advance(1);
  Paced(1);
  Local().moveCode = 100101;
  ASSERT_EQ(Sent().size(), 29u);
  EXPECT_EQ(ActionPacing.actionPacingFlag, 0);
  EXPECT_EQ(ActionPacing.lastActionTime, BattleWallClock());
}

TEST_F(ActionWorld, TheRepeatDelayIsTheAnimationTimeAndAWaitByTheSpeedClass) {
  struct Case {
    const char* name;
    bool quickHands;
    int32_t move;
    int16_t param;
    int32_t delay;  // after the animation
    int32_t time;   // the animation time
  } cases[] = {
      {"plain", false, 100101, 50, 500, 300},
      {"a move without delay", false, 550001, 50, 500 / 11, 940},
      {"3004, parameter 10", true, 100101, 10, 500 / 1, 300},
      {"3004, parameter 25", true, 100101, 25, 500 / 2, 300},
      {"3004, parameter 50", true, 100101, 50, 500 / 3, 300},
      {"3004, parameter 70", true, 100101, 70, 500 / 5, 300},
      {"3004, parameter 90", true, 100101, 90, 500 / 7, 300},
      {"3004, parameter 200", true, 100101, 200, 500 / 9, 300},
      {"3004, parameter 600", true, 100101, 600, 500 / 11, 300},
      {"3004, parameter 601", true, 100101, 601, 500 / 1, 300},
      {"3004, parameter 200, a timed move", true, 100601, 200, 500 / 9, 10 * (47 + 1) + 9 * (47 + 6)},
      {"a timed move without 3004", false, 100601, 200, 500, 10 * (47 + 5) + 9 * (47 + 30)},
  };
  for (const Case& c : cases) {
    Role->Arts = {};
    if (c.quickHands) Role->Arts[17].SkillId = 3004;
    Local().moveCode = F().lastEffectMove = c.move;
    Local().actionParam = c.param;
    ActionPacing.actionDuration = -1;
    EXPECT_EQ(F().ActionRepeatDelay(), c.time + c.delay) << c.name;
    EXPECT_EQ(ActionPacing.actionDuration, c.time) << c.name;
  }
}

// --- The send token ---------------------------------------------------------------------

TEST_F(ActionWorld, TheTokenPacesTheLocalActionWhileTheRoleBattleFlagIsSet) {
  struct Case {
    uint8_t battleFlag, token;
    bool sent;
  } cases[] = {{0, 0, true}, {0, 1, true}, {1, 1, true}, {1, 0, false}};
  for (const Case& c : cases) {
    Battle(1);
    Role->BattleFlag = c.battleFlag;
    Local().sendToken = c.token;
    Local().gaugeInterval = 1;  // the last 198's
    Local().savedGaugeInterval = 40;
    Local().moveCode = 100101;
    Local().actionState = 2;
    Role->DebugDisplay = 1;
    EXPECT_EQ(Sent().size(), c.sent ? 29u : 0u) << int(c.battleFlag) << int(c.token);
    EXPECT_EQ(Local().sendToken, 0);
    EXPECT_EQ(Local().gaugeInterval, c.battleFlag ? 40 : 1);
    EXPECT_EQ(Local().actionState, 2);
    // Only an action that may go shows the debug notice.
    EXPECT_EQ(Notices().size(), c.sent ? 1u : 0u);
  }
  Role->DebugDisplay = 0;
}

// --- Adjustments before sending ---------------------------------------------------------

TEST_F(ActionWorld, TheDebugDisplayShowsTheMoveAndItsLevel) {
  Role->DebugDisplay = 1;
  Local().moveCode = 100103;
  Local().actionLevel = 8;
  ASSERT_EQ(Sent().size(), 29u);
  EXPECT_EQ(Notices(), std::vector<std::string>{" ID: 100103 Style: 8"});
  Role->DebugDisplay = 0;
}

TEST_F(ActionWorld, TheSiegeRolesStrikeAsAPlainBareHandedAttack) {
  Battle(5);
  Local().warRole = 2;
  Local().actionState = 3;
  Local().moveCode = 100601;
  Local().actionLevel = 1;
  Local().actionParam = 300;
  const std::string b = Sent();
  ASSERT_EQ(b.size(), 29u);
  EXPECT_EQ(At(b, 5), 2);
  EXPECT_EQ(BytesToInt32OrZero(b.substr(7, 4)), 801201);
  EXPECT_EQ(At(b, 11), 0);
  EXPECT_EQ(b.substr(26, 2), "\x00\x00"s);
  EXPECT_EQ(Local().actionState, 3);
  EXPECT_EQ(Local().moveCode, 801201);
}

TEST_F(ActionWorld, TheItemButtonsItemsActAsMove801001InState6) {
  for (int16_t item : {28267, 28268, 28271, 28272, 28331, 30004}) {
    Battle(1);
    Local().itemInUse = item;
    Local().moveCode = 801001;
    Local().actionState = 2;
    F().commandUi.pendingCommand = 4;
    const std::string b = Sent();
    ASSERT_EQ(b.size(), 29u) << item;
    EXPECT_EQ(At(b, 5), 6) << item;
    EXPECT_EQ(F().commandUi.pendingCommand, 12) << item;
    EXPECT_EQ(Local().actionState, 2) << item;
  }
}

TEST_F(ActionWorld, Item28172OnTheOwnCellClearsTheEffectSlotsButSlot17) {
  for (bool ownCell : {false, true}) {
    Battle(1);
    Role->Conditions.fill(9);
    Local().itemInUse = 28172;
    Local().moveCode = 801001;
    Local().targetY = Local().cellY;
    Local().targetX = ownCell ? Local().cellX : Local().cellX + 1;
    ASSERT_EQ(Sent().size(), 29u);
    for (int32_t slot = 0; slot < Tqo_Role::kConditions; ++slot)
      EXPECT_EQ(Role->Conditions[slot], ownCell && slot != 17 ? 0 : 9) << slot;
  }
}

TEST_F(ActionWorld, TheReservedItemsLeaveWithOtherMovesAndStayWithTheirOwn) {
  struct Case {
    uint16_t item;
    int32_t move;
    bool kept;
  } cases[] = {
      {58179, 800901, true}, {58179, 801001, false}, {58031, 801201, false},
      {16020, 360701, true}, {16020, 361601, true}, {16020, 100101, false},
      {16005, 100101, true},  // any other item stays
  };
  for (const Case& c : cases) {
    Battle(1);
    Local().itemInUse = static_cast<int16_t>(c.item);
    Local().itemKey = 3;
    Local().itemPieces = 2;
    Local().moveCode = c.move;
    F().itemTargetId = c.item;
    const std::string b = Sent();
    ASSERT_EQ(b.size(), 29u) << c.item;
    EXPECT_EQ(b.substr(17, 2), c.kept ? Int16ToBytes(c.item) : "\x00\x00"s) << c.item << " " << c.move;
    EXPECT_EQ(Local().itemInUse != 0, c.kept) << c.item << " " << c.move;
    EXPECT_EQ(Local().itemPieces != 0, c.kept) << c.item;
    EXPECT_EQ(F().itemTargetId != 0, c.kept) << c.item;
  }
}

TEST_F(ActionWorld, War14OnTheCountingMapsCountsTheLocalActions) {
  for (int32_t map : {380201, 380399, 380901, 380401}) {
    Battle(14, map);
    Local().moveCode = 100101;
    Sent();
    EXPECT_EQ(Local().actionCount, map / 100 == 3804 ? 0 : 1) << map;
  }
}

// --- Pills ----------------------------------------------------------------------------------

TEST_F(ActionWorld, ThePillsStartTheirTimersAndTheTrainingPillsTheirAutomaticUse) {
  struct Case {
    uint16_t item;
    uint8_t allowed;
    std::vector<std::string> notices;
  } cases[] = {
      {28202, 1, {"「杀气不减丹」药效开始"}},
      {28203, 0, {"「练功丹」药效开始"}},
      {28203, 1, {"「练功丹」药效开始", "开始,自动使用「练功丹」"}},
      {28204, 1, {"「内力练功丹」药效开始", "开始,自动使用「内力练功丹」"}},
  };
  for (const Case& c : cases) {
    Battle(1);
    Role->KillingSpiritPill = Role->TrainingPillTimer = Role->InnerTrainingPillTimer = {};
    Role->TrainingPillAuto = Role->InnerTrainingPillAuto = 0;
    Role->TrainingPillInBattle = Role->InnerTrainingPillInBattle = c.allowed;
    Local().itemInUse = static_cast<int16_t>(c.item);
    Local().moveCode = 801001;
    ASSERT_EQ(Sent().size(), 29u) << c.item;
    EXPECT_EQ(Notices(), c.notices) << c.item;
    const Tqo_Role::TTimedEffect& timer = c.item == 28202   ? Role->KillingSpiritPill
                                          : c.item == 28203 ? Role->TrainingPillTimer
                                                            : Role->InnerTrainingPillTimer;
    EXPECT_TRUE(timer.Armed) << c.item;
    EXPECT_EQ(timer.Seconds, c.item == 28202 ? 1200 : 7200) << c.item;
    EXPECT_EQ(timer.StartMs, NowMs64()) << c.item;
    EXPECT_EQ(Role->TrainingPillAuto, c.item == 28203 && c.allowed) << c.item;
    EXPECT_EQ(Role->InnerTrainingPillAuto, c.item == 28204 && c.allowed) << c.item;
  }
}

TEST_F(ActionWorld, APillStillWorkingIsNotStartedAgain) {
  const int64_t started = NowMs64() - 5000;
  Role->KillingSpiritPill = {true, started, 1200};
  Local().itemInUse = 28202;
  Local().moveCode = 801001;
  ASSERT_EQ(Sent().size(), 29u);
  EXPECT_EQ(Role->KillingSpiritPill.StartMs, started);
  EXPECT_TRUE(Notices().empty());
}

// --- The firearm shot -------------------------------------------------------------------

TEST_F(ActionWorld, AFiredGunReloadsAndOneAboutToRunDryLeavesTheButtons) {
  struct Case {
    uint16_t weapon;
    uint8_t loaded;
    bool dryNotice, refresh;
  } cases[] = {
      {14902, 0, true, true}, {14902, 1, false, true}, {14902, 2, false, false}, {14905, 2, false, true},
      {14905, 3, false, false}, {14910, 0, false, false},
  };
  for (const Case& c : cases) {
    Battle(1);
    Human& h = Local();
    h.weaponItem = c.weapon;
    h.reloadTimer.Make();
    h.reloadTimer->countdownDone = 1;
    h.actionGauge = 35;
    h.moveCode = 397501;
    Role->Equipment[6].Extra = static_cast<uint16_t>(c.loaded << 2 | 1);
    F().commandUi.pendingCommand = 3;
    ActionPacing.shotCounter = 2;
    const int32_t assignments = F().SkillAssignments;
    // A move and an area mark beside the fighter: the refresh clears them.
    const int32_t row = h.cellY, col = h.cellX + 1;
    F().areaSizeMinus1 = std::max<uint8_t>(F().areaSizeMinus1, static_cast<uint8_t>(col));
    h.moveRange = std::max<uint8_t>(h.moveRange, 1);
    F().TerrainAt(row, col)->inPlay = 1;
    F().CellAt(row, col)->moveMark = F().CellAt(row, col)->areaMark = 1;
    ASSERT_EQ(Sent().size(), 29u) << c.weapon;
    EXPECT_EQ(h.reloadTimer->countdownDone, 0) << c.weapon;
    EXPECT_EQ(h.reloadTimer->countdownStart, BattleWallClock()) << c.weapon;
    EXPECT_EQ(h.actionGauge, 0) << c.weapon;  // the command spent the gauge
    EXPECT_EQ(Notices(), c.dryNotice ? std::vector<std::string>{"已无弹药,请装填.."} : std::vector<std::string>{})
        << c.weapon << " " << int(c.loaded);
    EXPECT_EQ(ActionPacing.shotCounter, c.refresh ? 1 : 0) << c.weapon << " " << int(c.loaded);
    EXPECT_EQ(F().SkillAssignments - assignments, c.refresh ? 1 : 0) << c.weapon;
    EXPECT_EQ(F().commandUi.pendingCommand, 0) << c.weapon;  // the command was issued
    const bool cleared = F().CellAt(row, col)->moveMark == 0 && F().CellAt(row, col)->areaMark == 0;
    EXPECT_EQ(cleared, c.refresh) << c.weapon;
  }
}

TEST_F(ActionWorld, TheAimedShotOf14907GoesAtLevel4WithParameter1AndOnlyAReloadedGunFires) {
  Human& h = Local();
  h.weaponItem = 14907;
  h.reloadTimer.Make();
  h.reloadTimer->countdownDone = 1;
  h.moveCode = 398001;
  Role->Equipment[6].Extra = 5 << 2;
  std::string b = Sent();
  ASSERT_EQ(b.size(), 29u);
  EXPECT_EQ(At(b, 11), 4);
  EXPECT_EQ(b.substr(26, 2), "\x01\x00"s);
  // Not reloaded, or not the own character: no shot.
  for (int32_t id : {kOwnId, kOwnId + 1}) {
    Battle(1);
    Human& h = Local();
    h.fighterId = id;
    h.weaponItem = 14907;
    h.reloadTimer.Make();
    h.reloadTimer->countdownDone = id == kOwnId ? 0 : 1;
    h.moveCode = 398001;
    h.actionLevel = 7;
    b = Sent();
    ASSERT_EQ(b.size(), 29u);
    EXPECT_EQ(At(b, 11), 7) << id;
    EXPECT_EQ(h.reloadTimer->countdownDone, id == kOwnId ? 0 : 1) << id;
  }
}

// --- War kind 15 ----------------------------------------------------------------------------

TEST_F(ActionWorld, War15SendsOnlyTheShotAtACellAndNothingFromTheSafeZone) {
  struct Case {
    const char* name;
    uint8_t subCode;
    bool safe;
    int32_t move;
    uint8_t token;
    std::string sent;
    bool notice;
  } cases[] = {
      {"the shot", 0, false, 800901, 1, "\x9B\x26\x1E\x1F"s, false},
      {"the thinker's action counts as the local one", 1, false, 800901, 1, "\x9B\x26\x1E\x1F"s, false},
      {"no token", 0, false, 800901, 0, "", false},
      {"another move", 0, false, 801201, 1, "", false},
      {"from the safe zone", 0, true, 800901, 1, "", true},
      {"the thinker's action from the safe zone", 1, true, 800901, 1, "", true},
  };
  for (const Case& c : cases) {
    Battle(15);
    // Rows above 89 are the safe zone of an ordinary map in war kind 15.
    Local().cellY = c.safe ? 90 : 89;
    Local().moveCode = c.move;
    Local().sendToken = c.token;
    Local().targetY = 30, Local().targetX = 31;
    EXPECT_EQ(Sent(c.subCode, kNpcSlot), c.sent) << c.name;
    EXPECT_EQ(Local().sendToken, !c.sent.empty() ? 0 : c.token) << c.name;
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{"安全区域范围攻击无效"} : std::vector<std::string>{})
        << c.name;
  }
}

// --- War kind 19 ----------------------------------------------------------------------------

TEST_F(ActionWorld, War19ReportsTheBareHandedStrikeAndOtherMovesRaw) {
  Battle(19);
  Human& h = Local();
  h.target2Y = 0x21, h.target2X = 0x22, h.facing = 3;
  h.targetY = 0x11, h.targetX = 0x12;
  Paced(1);
  h.moveCode = 801201;
  h.actionState = 3;
  EXPECT_EQ(Sent(), "\xD1\x0A"s + Int32ToBytes(kOwnId) + "\x21\x00\x22\x00\x03"s);
  EXPECT_EQ(h.sendToken, 1);  // left for the strike's report
  // Without the token the strike is not reported.
  h.sendToken = 0;
  EXPECT_EQ(Sent(), "");
  // Any other move goes at once, not paced.
  h.moveCode = 361301;
  EXPECT_EQ(Sent(), "\xD1\x07"s + Int32ToBytes(kOwnId) + "\x1D\x0E\x11\x00\x12\x00\x21\x00\x22\x00"s);
}

TEST_F(ActionWorld, War19WithoutAMoveStrikesBareHandedOnlyInContinuousAction) {
  for (uint8_t continuous : {0, 1}) {
    Battle(19);
    Paced(1);
    Human& h = Local();
    h.moveCode = 0;
    h.actionState = 3;
    F().continuousOn = continuous;
    WarModeHeroState().Mode = 2;
    const std::string b = Sent();
    EXPECT_EQ(h.moveCode, 801201) << int(continuous);
    EXPECT_EQ(h.actionLevel, 8) << int(continuous);
    EXPECT_EQ(WarModeHeroState().Mode, continuous) << int(continuous);
    EXPECT_EQ(b.empty(), continuous == 0) << int(continuous);
    if (continuous == 0) {
      EXPECT_EQ(F().lastMouseButton, 1);  // cancelled as a right click
    }
  }
  // The bare-handed attack in a state other than the strike is cancelled.
  Battle(19);
  Local().moveCode = 801201;
  Local().actionState = 2;
  WarModeHeroState().Mode = 1;
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(WarModeHeroState().Mode, 0);
}

TEST_F(ActionWorld, War19ReportsTheThinkersActionRaw) {
  Battle(19);
  Npc().target2Y = 40, Npc().target2X = 41, Npc().facing = 6;
  Npc().moveCode = 100100;
  EXPECT_EQ(Sent(1, kNpcSlot), "\xD1\x0A"s + Int32ToBytes(kNpcId) + "\x28\x00\x29\x00\x06"s);
  EXPECT_EQ(Npc().moveCode, 100101);
}

// --- The thinker's side-B actions -------------------------------------------------------------

TEST_F(ActionWorld, TheThinkersActionCarriesTheSecondTargetAndCompletesTheMoveCode) {
  Human& n = Npc();
  n.actionState = 3;
  n.actionPhase = 2;
  n.moveCode = 100300;
  n.targetY = 50, n.targetX = 51, n.target2Y = 52, n.target2X = 53;
  n.areaY = 99, n.areaX = 98;
  n.facing = 1;
  const std::string b = Sent(1, kNpcSlot);
  ASSERT_EQ(b.size(), 29u);
  EXPECT_EQ(BytesToInt32OrZero(b.substr(1, 4)), kNpcId);
  EXPECT_EQ(BytesToInt32OrZero(b.substr(7, 4)), 100301);
  EXPECT_EQ(b.substr(12, 5), "\x32\x33\x34\x35\x01"s);
  EXPECT_EQ(At(b, 28), BattleCommandCheck(b.substr(0, 28), Session->OwnId, kSeed));
  // Move 1 (and no move, which first becomes 1) is the item move.
  for (int32_t move : {1, 0}) {
    n.moveCode = move;
    ASSERT_EQ(Sent(1, kNpcSlot).size(), 29u);
    EXPECT_EQ(n.moveCode, 390201) << move;
  }
  // Kind 10014408 always strikes.
  n.characterId = 10014408;
  n.actionState = 5;
  EXPECT_EQ(At(Sent(1, kNpcSlot), 5), 3);
}

TEST_F(ActionWorld, TheSilentKindsSendNothingButTheirMoveIsAlreadyAdjusted) {
  for (int32_t kind : {44003, 44005, 44007, 44016, 44018, 41391, 41399}) {
    Battle(1);
    Npc().characterId = kind;
    Npc().moveCode = 200500;
    EXPECT_EQ(Sent(1, kNpcSlot), "") << kind;
    EXPECT_EQ(Npc().moveCode, 200501) << kind;
  }
  for (int32_t kind : {44002, 44008, 44015, 44019, 41390, 41400}) {
    Battle(1);
    Npc().characterId = kind;
    EXPECT_EQ(Sent(1, kNpcSlot).size(), 29u) << kind;
  }
}

TEST_F(ActionWorld, ACompanionActsUnderItsOwnersIdAndOnlyWithTheLocalToken) {
  struct Case {
    const char* name;
    uint8_t battleFlag, token;
    int32_t ownerId;
    bool sent;
  } cases[] = {
      {"flag, token, the local owner", 1, 1, kOwnId, true},
      {"no role battle flag", 0, 1, kOwnId, false},
      {"no role battle flag, no token", 0, 0, kOwnId, false},
      {"no token", 1, 0, kOwnId, false},
      {"another player's companion", 1, 1, kMateId, false},
  };
  for (const Case& c : cases) {
    Battle(1);
    Human& owner = F().sideA[kMateSlot];
    owner.inUse = 1;
    owner.fighterId = c.ownerId;
    Npc().characterId = 38179;
    Npc().ownerSlot = kMateSlot;
    Role->BattleFlag = c.battleFlag;
    Local().sendToken = c.token;
    const std::string b = Sent(1, kNpcSlot);
    EXPECT_EQ(b.size(), c.sent ? 29u : 0u) << c.name;
    if (c.sent) {
      EXPECT_EQ(BytesToInt32OrZero(b.substr(1, 4)), c.ownerId) << c.name;
    }
    EXPECT_EQ(Local().sendToken, c.sent ? 0 : c.token) << c.name;
  }
}

TEST_F(ActionWorld, ASideBSlotOutsideTheSideOrEmptyIsRefused) {
  for (int32_t slot : {250, 7}) {
    EXPECT_EQ(Sent(1, slot), "") << slot;
  }
  EXPECT_EQ(BattleCommandCounts.Refused, 2);
  EXPECT_EQ(Sent(2, 0), "");
  EXPECT_EQ(BattleCommandCounts.Refused, 3);
}

}  // namespace action_command_test
