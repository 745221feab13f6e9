#include "battle/model/ActionCommand.h"

#include <cstdint>
#include <string>

#include "battle/model/ActionPacing.h"
#include "battle/model/BattleClocks.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "core/Timers.h"
#include "session/TNoteLog.h"
#include "world/GameRules.h"
#include "world/arts/SkillMoveTiming.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace action_command {

constexpr uint8_t kOpcode = 215;
constexpr uint8_t kLocal = 0, kSideB = 1;
constexpr uint8_t kShotWarKind = 15, kHeroWarKind = 19, kSiegeWarKind = 5, kCountingWarKind = 14;
constexpr uint8_t kRightButton = 1;
constexpr int32_t kFirstNpcId = 100000000;
constexpr int32_t kCompanionKind = 38179;

// Raw heads.
constexpr uint8_t kShotHead = 155, kShotSub = 38;
constexpr uint8_t kHeroHead = 209, kHeroMove = 7, kHeroStrike = 10;

// Moves.
constexpr int32_t kShotMove = 800901;
constexpr int32_t kBareMove = 801201;
constexpr int32_t kItemButtonMove = 801001;
constexpr int32_t kUnsetMove = 1, kUnsetMoveBecomes = 390201;
constexpr int32_t kFirearmAimMove = 398001;

// States.
constexpr uint8_t kStrike = 3, kSweep = 16, kTurnsToStrike = 27;
constexpr uint8_t kPlainAttack = 2, kItemButtonState = 6;
constexpr uint8_t kHeroWindowIdle = 0, kHeroWindowActing = 1;

// Items.
constexpr uint16_t kSelfClearingItem = 28172;
constexpr uint16_t kKillingSpiritPill = 28202, kTrainingPill = 28203, kInnerTrainingPill = 28204;
constexpr uint16_t kNeedleItem = 16020;
constexpr int32_t kShotSeconds = 1200, kTrainingSeconds = 7200;
constexpr uint8_t kItemButtonCommand = 12;
constexpr int32_t kKeptCondition = 17;

// Firearms.
constexpr uint16_t kFirstFirearm = 14901, kLastLoadedFirearm = 14908, kLastFirearm = 14911;
constexpr uint16_t kDoubleBarrel = 14905;
constexpr int32_t kWeaponPlace = 6;
constexpr int32_t kRefreshRangeMode = 3;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The moves that sweep an area go out as state 16.
bool IsSweepMove(int32_t move) {
  switch (move) {
    case 101901: case 111301: case 121201: case 190701: case 212301:
    case 223301: case 230601: case 261501: case 361101:
      return true;
    default:
      return false;
  }
}

// Items that act as the item buttons' move.
bool IsItemButtonItem(uint16_t item) {
  return item == 28267 || item == 28268 || item == 28271 || item == 28272 || item == 28331 || item == 30004;
}

// The skills that throw the needle item 16020 keep it reserved.
bool IsNeedleSkill(int32_t move) {
  const int32_t skill = move / 100;
  return skill == 3607 || skill == 3613 || skill == 3616;
}

// Side-B kinds whose actions the server never hears of.
bool IsSilentKind(int32_t kind) {
  return In(kind, 44003, 44007) || In(kind, 44016, 44018) || In(kind, 41391, 41399);
}

void Notice(const std::string& text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

uint16_t ItemOf(const Human& h) { return static_cast<uint16_t>(h.itemInUse); }

// --- War kind 15: the shot at a cell --------------------------------------------------

void BuildShot(TBattleCommandBuild& build) {
  Human& local = build.Fight.sideA[0];
  if (InSafeZone(local.cellY)) return Notice("安全区域范围攻击无效");
  if (local.moveCode != kShotMove || local.sendToken != 1) return;
  build.StartRaw(kShotHead, kShotSub);
  build.Byte(local.targetY, "target row");
  build.Byte(local.targetX, "target column");
  local.sendToken = 0;
}

// --- War kind 19: the hero reports -----------------------------------------------------

void HeroStrike(TBattleCommandBuild& build, const Human& h) {
  build.StartRaw(kHeroHead, kHeroStrike);
  build.FighterId(h.fighterId);
  build.Int16(h.target2Y, "second target row");
  build.Int16(h.target2X, "second target column");
  build.Byte(h.facing, "facing");
}

// A right click's cancel, and the war-mode window back to its idle state.
void CancelHeroAction(TVH_Fight& f) {
  f.ClickAt(0, 0, kRightButton);
  WarModeHeroState().Mode = kHeroWindowIdle;
}

void BuildLocalHeroAction(TBattleCommandBuild& build) {
  TVH_Fight& f = build.Fight;
  Human& local = f.sideA[0];
  if (local.moveCode == 0) {
    local.moveCode = kBareMove;
    local.actionLevel = 8;
    if (f.continuousOn == 0) return CancelHeroAction(f);
    WarModeHeroState().Mode = kHeroWindowActing;
  }
  if (local.moveCode == kBareMove && local.actionState == kStrike) {
    // Paced by the token, which it leaves for the strike's report.
    if (IsRoleBattleFlagSet() && local.sendToken != 0) HeroStrike(build, local);
    return;
  }
  if (local.moveCode == kBareMove || local.moveCode == 0) return CancelHeroAction(f);
  build.StartRaw(kHeroHead, kHeroMove);
  build.FighterId(local.fighterId);
  build.Int16(local.moveCode / 100, "skill");
  build.Int16(local.targetY, "target row");
  build.Int16(local.targetX, "target column");
  build.Int16(local.target2Y, "second target row");
  build.Int16(local.target2X, "second target column");
}

// --- The command's bytes ---------------------------------------------------------------

void WriteAction(TBattleCommandBuild& build, int32_t actorId, const Human& h, uint8_t areaRow, uint8_t areaCol) {
  build.StartCommand();
  build.FighterId(actorId);
  build.Byte(h.actionState, "state");
  build.Byte(h.actionPhase, "phase");
  build.Int32(h.moveCode, "move code");
  build.Byte(h.actionLevel & 0xFF, "level");
  build.Byte(h.targetY, "target row");
  build.Byte(h.targetX, "target column");
  build.Byte(areaRow, "area row");
  build.Byte(areaCol, "area column");
  build.Byte(h.facing, "facing");
  build.Int16(static_cast<uint16_t>(h.itemInUse), "item");
  build.Int16(h.itemExtra, "item extra");
  build.Byte(h.itemKey, "item key");
  build.Stamp();
  build.Int16(static_cast<uint16_t>(h.actionParam), "action parameter");
  build.Check();
}

// --- The local fighter -----------------------------------------------------------------

uint16_t OwnWeapon() { return Role ? Role->Equipment[kWeaponPlace].ItemId : 0; }

bool IsOwnCharacter(const Human& h) { return h.fighterId < kFirstNpcId && h.fighterId == OwnManId(); }

// The own character's firearm fired: its reload starts over, and a gun
// about to run dry takes its skill off the buttons.
void FireShot(TVH_Fight& f, Human& local) {
  const uint16_t weapon = local.weaponItem;
  if (!In(weapon, kFirstFirearm, kLastFirearm)) return;
  FTime& reload = *local.reloadTimer;
  f.CommandIssued(true);
  const uint16_t word = Role ? Role->Equipment[kWeaponPlace].Extra : 0;
  // Bits 2..7 of the weapon's extra word count the loaded shots.
  const int32_t loaded = (word >> 2) & 0x3F;
  if (weapon <= kLastLoadedFirearm && loaded == 0) Notice("已无弹药,请装填..");
  reload.countdownDone = 0;
  reload.countdownStart = BattleWallClock();
  ActionPacing.shotCounter = 0;
  if (weapon <= kLastLoadedFirearm && ((weapon == kDoubleBarrel && loaded == 2) || loaded <= 1)) {
    f.commandUi.pendingCommand = 0;
    f.AssignSkillsToButtons();
    MarkRangeCells(kRefreshRangeMode);
    ActionPacing.shotCounter = 1;
  }
  if (local.moveCode == kFirearmAimMove) {
    local.actionLevel = 4;
    local.actionParam = 1;
  }
}

// The repeat check: false holds the action back.
bool PassesRepeatCheck(TVH_Fight& f) {
  TActionPacing& p = ActionPacing;
  const double now = BattleWallClock();
  p.lastActionAttemptTime = now;
  const int32_t delay = f.ActionRepeatDelay();
  if (p.lastActionTime == 0) {
    p.lastActionTime = now;
  } else if (DayCountDiffMs(p.lastActionTime, now) < delay) {
    p.actionPacingFlag = 1;
    return false;
  } else {
    p.lastActionTime = now;
  }
  p.actionPacingFlag = 0;
  return true;
}

// The pills the action uses start working (a pill still working is left).
void StartPill(uint16_t item) {
  if (!Role) return;
  Tqo_Role::TTimedEffect* timer = nullptr;
  int32_t seconds = kTrainingSeconds;
  const char* started = nullptr;
  const char* autoOn = nullptr;
  uint8_t* autoAllowed = nullptr;
  uint8_t* autoUse = nullptr;
  if (item == kKillingSpiritPill) {
    timer = &Role->KillingSpiritPill;
    seconds = kShotSeconds;
    started = "「杀气不减丹」药效开始";
  } else if (item == kTrainingPill) {
    timer = &Role->TrainingPillTimer;
    started = "「练功丹」药效开始";
    autoOn = "开始,自动使用「练功丹」";
    autoAllowed = &Role->TrainingPillInBattle;
    autoUse = &Role->TrainingPillAuto;
  } else if (item == kInnerTrainingPill) {
    timer = &Role->InnerTrainingPillTimer;
    started = "「内力练功丹」药效开始";
    autoOn = "开始,自动使用「内力练功丹」";
    autoAllowed = &Role->InnerTrainingPillInBattle;
    autoUse = &Role->InnerTrainingPillAuto;
  }
  if (!timer || timer->Armed) return;
  *timer = Tqo_Role::TTimedEffect{true, NowMs64(), seconds};
  Notice(started);
  if (autoAllowed && *autoAllowed != 0) {
    *autoUse = 1;
    Notice(autoOn);
  }
}

// The adjustments made only when the command may go.
void AdjustBeforeSending(TVH_Fight& f, Human& local) {
  const uint16_t item = ItemOf(local);
  if (item == kSelfClearingItem && local.targetY == local.cellY && local.targetX == local.cellX && Role)
    for (int32_t slot = 0; slot < Tqo_Role::kConditions; ++slot)
      if (slot != kKeptCondition) Role->Conditions[static_cast<size_t>(slot)] = 0;
  if (f.warKind == kSiegeWarKind && (local.warRole == 1 || local.warRole == 2) && local.actionState == kStrike) {
    local.actionState = kPlainAttack;
    local.moveCode = kBareMove;
    local.actionLevel = 0;
    local.actionParam = 0;
  }
  if (IsItemButtonItem(item)) {
    local.moveCode = kItemButtonMove;
    local.actionState = kItemButtonState;
    f.commandUi.pendingCommand = kItemButtonCommand;
  }
  if (Role && Role->DebugDisplay != 0)
    Notice(" ID: " + std::to_string(local.moveCode) + " Style: " + std::to_string(local.actionLevel));
}

void BuildLocalAction(TBattleCommandBuild& build) {
  TVH_Fight& f = build.Fight;
  Human& local = f.sideA[0];
  const uint8_t remembered = local.actionState;
  if (IsSweepMove(local.moveCode)) local.actionState = kSweep;
  if (remembered == kTurnsToStrike) local.actionState = kStrike;
  if (local.moveCode % 100 == 0) local.moveCode = TVH_Fight::BasicAttackMove(false, OwnWeapon());
  // An action held back keeps the send token; the fighter keeps its own
  // state (the adjusted one is for the wire only).
  if (local.moveCode == kUnsetMove) {
    local.moveCode = kUnsetMoveBecomes;
    local.actionState = remembered;
    return;
  }
  if (IsOwnCharacter(local) && local.reloadTimer && local.reloadTimer->countdownDone == 1) FireShot(f, local);
  if (!PassesRepeatCheck(f)) {
    local.actionState = remembered;
    return;
  }
  const uint16_t item = ItemOf(local);
  // The reserved item leaves with a move that does not use it.
  const bool unusedSpecial = (item == 58179 || item == 58031) && local.moveCode != kShotMove;
  if (unusedSpecial || (item == kNeedleItem && !IsNeedleSkill(local.moveCode))) {
    ClearReservedItem(local);
    f.itemTargetId = 0;
  }
  StartPill(ItemOf(local));
  if (CountsFighterActions(f)) ++local.actionCount;
  if (!IsRoleBattleFlagSet() || local.sendToken != 0) {
    AdjustBeforeSending(f, local);
    WriteAction(build, local.fighterId, local, local.areaY, local.areaX);
    // SendBattleCommand spends the token (and gives the gauge interval back).
    build.MarkTokenPaced();
  } else {
    SpendSendToken(local);
  }
  local.actionState = remembered;
}

// --- A side-B fighter (the thinker) ----------------------------------------------------

void BuildSideBAction(TBattleCommandBuild& build) {
  TVH_Fight& f = build.Fight;
  Human* fighter = build.ActingFighter();
  if (!fighter) return;
  Human& h = *fighter;
  if (!h.inUse) return build.Refuse("side-B slot " + std::to_string(build.Value) + " holds no fighter");
  Human& local = f.sideA[0];
  int32_t actorId = h.fighterId;
  bool mayGo = true;
  const bool companion = h.characterId == kCompanionKind;
  if (companion) {
    const bool ownerKnown = In(h.ownerSlot, 0, TVH_Fight::kSideSlots - 1);
    actorId = ownerKnown ? f.sideA[static_cast<size_t>(h.ownerSlot)].fighterId : 0;
    mayGo = ownerKnown && IsRoleBattleFlagSet() && local.sendToken != 0 && actorId == local.characterId;
  }
  if (h.moveCode % 100 == 0) h.moveCode += 1;
  if (h.moveCode == kUnsetMove) h.moveCode = kUnsetMoveBecomes;
  if (h.characterId == 10014408) h.actionState = kStrike;
  if (IsSilentKind(h.characterId)) return;
  if (f.warKind == kHeroWarKind) return HeroStrike(build, h);
  if (!mayGo) return;
  WriteAction(build, actorId, h, h.target2Y, h.target2X);
  if (companion && !build.Refused()) local.sendToken = 0;
}

}  // namespace action_command

void RegisterActionCommand(TBattleCommandTable& table) {
  table.Add(action_command::kOpcode, BuildActionCommand, "Action");
}

void BuildActionCommand(TBattleCommandBuild& build) {
  namespace a = action_command;
  if (build.Fight.warKind == a::kShotWarKind) return a::BuildShot(build);
  if (build.SubCode == a::kLocal) {
    if (build.Fight.warKind == a::kHeroWarKind) return a::BuildLocalHeroAction(build);
    return a::BuildLocalAction(build);
  }
  if (build.SubCode == a::kSideB) return a::BuildSideBAction(build);
  build.Refuse("sub-code " + std::to_string(build.SubCode) + " is neither the local fighter's nor a side-B slot's");
}

void ClearReservedItem(Human& fighter) {
  fighter.itemInUse = 0;
  fighter.itemClass = 0;
  fighter.itemIndex = 0;
  fighter.itemExtra = 0;
  fighter.itemKey = 0;
  fighter.itemPieces = 0;
}

bool CountsFighterActions(const TVH_Fight& fight) {
  const int32_t map = fight.battleMapId / 100;
  return fight.warKind == action_command::kCountingWarKind && (map == 3802 || map == 3803 || map == 3809);
}

int32_t TVH_Fight::ActionRepeatDelay() {
  const Human& local = sideA[0];
  if (local.moveCode != lastEffectMove) return 0;
  const TShownAttackTiming timing = ShownAttackTiming(local.moveCode, local.actionParam);
  ActionPacing.actionDuration = timing.animTime;
  return timing.wait;
}
