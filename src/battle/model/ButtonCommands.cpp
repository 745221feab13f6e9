// The local player's battle commands: a command button, a hotkey, the play
// assistant or the war-mode window names a command in hoveredButton and
// ExecuteButtonCommand validates it and prepares the local fighter's move
// (its move code, level and ranges, and the marked cells the next click
// acts on), or sends the commands that need no target at once. The entry
// list of a multi-entry button ends in ExecuteSubChoice. Also: cancelling,
// the light-foot range and the escape and bodyguard items.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFormations.h"
#include "battle/model/BattleMapCells.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/BattleZones.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TNpcCtrl.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/GameRules.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace button_commands {

constexpr uint8_t kHighestCommand = 35;  // 35 is a caption only: no button
constexpr int32_t kHighestEntry = 16;
constexpr uint8_t kStateCommand = 222, kFleeCommand = 249;
constexpr int32_t kFirstFirearm = 14901, kLastFirearm = 14911, kLastLoadedFirearm = 14908;
constexpr int32_t kFirstNpcId = 100000000;
constexpr int32_t kWeaponPlace = 6;
constexpr int32_t kBareMove = 801201;  // the plain strike war kind 19 arms
constexpr int32_t kTamingSkill = 3899;
constexpr uint16_t kFleeItem = 26029;
constexpr uint16_t kEscapeItem = 48007, kBodyguardItem = 48005;
constexpr int32_t kLightFootSlot = 7;  // the equipped-art place of the ticked light-foot skill
constexpr int32_t kFirstNonCatalogueSkill = 9999;
constexpr int32_t kAttributeMaskByte = 64;
constexpr int32_t kInnerPowerFloor = 250;
constexpr size_t kSealed = 6;
constexpr uint8_t kWatching = 6;
constexpr double kSecondsPerDay = 86400.0;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void Notice(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

// A raw request of its own head, outside the battle commands.
void SendRaw(std::initializer_list<uint8_t> bytes) {
  if (Commute) Commute->Send(std::string(bytes.begin(), bytes.end()));
}

bool IsOwnMapCharacter(int32_t id) {
  const Tqo_Man* own = OwnMan();
  return own && own->Id == id;
}

uint16_t OwnWeapon() { return Role ? Role->Equipment[kWeaponPlace].ItemId : 0; }

int32_t OwnSkillLevel(int32_t skill) {
  return Role && In(skill, 0, 0xFFFF) ? Role->SkillLevel(static_cast<uint16_t>(skill)) : 0;
}

int32_t OwnStage(int32_t skill) { return KFManager ? KFManager->OwnSkillStage(skill) : 1; }

bool HasEquipped(uint16_t item) {
  if (!Role) return false;
  for (const TRoleEquipment& e : Role->Equipment)
    if (e.ItemId == item) return true;
  return false;
}

// Whether the own character's essence and spirit are both at least a fifth
// of their maximums; a maximum of 0 counts as too little, nothing divided.
bool RestedEnough() {
  if (!Role || Role->MaxEssence == 0 || Role->MaxSpirit == 0) return false;
  return int32_t{Role->Essence} * 5 >= int32_t{Role->MaxEssence} && int32_t{Role->Spirit} * 5 >= int32_t{Role->MaxSpirit};
}

// The 16-bit word at byte 64 of the skill's attribute record: bit n - 1
// allows inner-power entry n. 0 for skills outside the catalogue.
uint16_t InnerPowerMask(int32_t skill) {
  if (skill <= 0 || skill >= kFirstNonCatalogueSkill || !KFManager) return 0;
  const uint8_t* record = KFManager->AttributeRecord(KFManager->SkillIndexOf(skill));
  if (!record) return 0;
  return static_cast<uint16_t>(record[kAttributeMaskByte] | (record[kAttributeMaskByte + 1] << 8));
}

// The ultimate art's move by its level: a random one of the level band's
// moves; a level of 0 keeps the stage code.
int32_t UltimateMove(int32_t skill, int32_t level, int32_t stageMove) {
  const bool wide = In(skill, 5500, 5505) || skill == 5507 || skill == 5509 || skill == 5510 || In(skill, 5521, 5529);
  if (level <= 0) return stageMove;
  if (wide) {
    if (level < 180) return skill * 100 + 1 + ProgramRandom(5);
    if (level < 200) return skill * 100 + 11 + ProgramRandom(5);
    return skill * 100 + 6 + ProgramRandom(5);
  }
  if (skill == 5508) {
    if (level < 180) return skill * 100 + 1 + ProgramRandom(3);
    if (level < 200) return skill * 100 + 7 + ProgramRandom(3);
    return skill * 100 + 4 + ProgramRandom(3);
  }
  return stageMove;
}

// The commands whose marked area the fighters' range flags follow.
bool MarksAttackArea(uint8_t c) { return In(c, 2, 6) || c == 17 || c == 19 || c == 20 || In(c, 22, 25) || c == 27; }

// The light-foot tier's range by level (levels above 600 reach nothing).
uint8_t LightFootRangeOf(int32_t tier, int32_t level) {
  struct TBand {
    int32_t upTo;
    uint8_t range;
  };
  static const TBand kTier0[] = {{30, 1}, {60, 2}, {600, 3}};
  static const TBand kTier1[] = {{25, 1}, {50, 2}, {75, 3}, {600, 4}};
  static const TBand kTier2[] = {{20, 2}, {50, 3}, {600, 4}};
  static const TBand kTier3[] = {{20, 2}, {50, 3}, {75, 4}, {600, 5}};
  static const TBand kTier4[] = {{20, 2}, {40, 3}, {60, 4}, {600, 5}};
  static const TBand kTier5[] = {{20, 1}, {40, 2}, {60, 3}, {80, 4}, {99, 6}, {600, 8}};
  struct TTier {
    const TBand* bands;
    size_t count;
  };
  static const TTier kTiers[] = {{kTier0, std::size(kTier0)}, {kTier1, std::size(kTier1)}, {kTier2, std::size(kTier2)},
                                 {kTier3, std::size(kTier3)}, {kTier4, std::size(kTier4)}, {kTier5, std::size(kTier5)}};
  if (!In(tier, 0, 5) || level < 1) return 0;
  const TTier& t = kTiers[tier];
  for (size_t i = 0; i < t.count; ++i)
    if (level <= t.bands[i].upTo) return t.bands[i].range;
  return 0;
}

}  // namespace button_commands

void TVH_Fight::ExecuteButtonCommand(uint8_t fromClick) {
  namespace b = button_commands;
  Human& local = sideA[0];
  const uint8_t requested = commandUi.hoveredButton;
  if (requested > b::kHighestCommand) {
    WriteErrorLog("battle command " + std::to_string(requested) + " is no command; ignored");
    return;
  }
  // 1. The send token is not back yet: give the processor away, the tick goes on.
  if (IsRoleBattleFlagSet() && !b::In(requested, 12, 15) && local.sendToken == 0) {
    platform::clock().SleepMs(0);
    return;
  }
  // 2-4. The sect skill's charging and the firearms.
  if (local.doorSkillPoints == 50) local.sectCharging = 0;
  bool firearmShot = false;
  if (b::IsOwnMapCharacter(local.fighterId) && b::In(local.weaponItem, b::kFirstFirearm, b::kLastFirearm)) {
    if (requested == 3) {
      local.sectCharging = 0;
      firearmShot = true;
    } else if (requested == 2) {
      b::Notice("火枪,无法用于(一般攻击)");
      return;
    }
  }
  if (local.sectCharging != 0 && !firearmShot) {
    b::Notice("门技集气状态中..");
    return;
  }
  // 5. War kind 19 keeps the system buttons and the weapon moves to its own window.
  if (warKind == 19 && b::In(requested, 12, 33)) return;
  // 6. Validation.
  commandUi.pendingCommand = requested;
  if (!ValidateSkillUse()) {
    CancelContinuous();
    commandUi.pendingCommand = 0;
    commandUi.uiBlocked = 0;
    return;
  }
  const uint8_t c = commandUi.pendingCommand;
  if (c > b::kHighestCommand) {
    WriteErrorLog("battle command " + std::to_string(c) + " after validation is no command; ignored");
    commandUi.pendingCommand = 0;
    return;
  }
  // 7. A multi-entry button opens its entry list first.
  const TableStructure* button = c < kButtons ? &buttons[c] : nullptr;
  const uint8_t entryCount = button ? button->entryCount : 0;
  if (entryCount > b::kHighestEntry) {
    WriteErrorLog("battle button " + std::to_string(c) + " holds " + std::to_string(entryCount) + " entries; ignored");
    return;
  }
  // The list is one step above the bar and never more: a hotkey may pick a
  // second multi-entry button while a list already shows.
  if (entryCount > 1) {
    commandUi.uiState = static_cast<uint8_t>(std::min(commandUi.uiState + 1, 2));
    return;
  }
  const int32_t entrySkill = button ? button->entries[entryCount].skillId : 0;

  // 8. Prepare by kind.
  commandUi.screenReady = 0;
  commandUi.equipmentOpened = 0;
  const int32_t row = local.cellY, col = local.cellX;
  auto prepareSkill = [&](int32_t skill) {
    if (warKind == 19 && local.moveCode == b::kBareMove) {
      local.actionLevel = 8;
      local.areaRange = 1;
      local.actionParam = 200;
      return;
    }
    local.moveCode = skill * 100 + b::OwnStage(skill);
    local.actionParam = static_cast<int16_t>(b::OwnSkillLevel(skill));
  };
  auto markAttackArea = [&] { ComputeAttackReach(row, col, local.camp, local.attackRange, local.actionLevel); };
  auto remarkAttackCells = [] {
    MarkRangeCells(2);
    MarkRangeCells(5);
  };
  auto stateCommand = [&](uint8_t kind) {
    local.actionSubState = kind;
    SendBattleCommand(b::kStateCommand, 0, 0);
    CommandIssued(true);
  };
  switch (c) {
    case 1:
      RemarkMoveRange();
      break;
    case 2:
      local.moveCode = BasicAttackMove(false, b::OwnWeapon());
      ComputeAttackReach(row, col, local.camp, 2, 7);
      local.attackRange = 2;
      local.areaRange = 0;
      remarkAttackCells();
      break;
    case 3:
    case 27: {
      if (warKind == 15) {
        if (InSafeZone(row))
          b::Notice("安全区域范围攻击无效");
        else
          b::SendRaw({155, 35, static_cast<uint8_t>(row), static_cast<uint8_t>(col)});
        ReturnReservedItem();
        return;
      }
      if (b::IsOwnMapCharacter(local.fighterId) && b::In(local.weaponItem, b::kFirstFirearm, b::kLastFirearm) &&
          local.fighterId < b::kFirstNpcId && local.reloadTimer) {
        FTime& reload = *local.reloadTimer;
        if ((BattleWallClock() - reload.countdownStart) * b::kSecondsPerDay <= reload.countdownSeconds) {
          b::Notice("火枪准备中");
          return;
        }
        reload.countdownDone = 1;
        const uint8_t loaded = Role ? static_cast<uint8_t>(Role->Equipment[b::kWeaponPlace].Extra & 0xFF) : 0;
        if (local.weaponItem <= b::kLastLoadedFirearm && loaded / 4 == 0) {
          b::Notice("已无弹药,请装填..");
          return;
        }
        local.gunAim = 0;
      }
      prepareSkill(entrySkill);
      if (c == 27 && !(warKind == 19 && local.moveCode == b::kBareMove))
        local.moveCode = b::UltimateMove(entrySkill, b::OwnSkillLevel(entrySkill), local.moveCode);
      if (warKind == 5 && (local.warRole == 1 || local.warRole == 2)) {
        const bool guard = local.warRole == 1;
        local.moveCode = 100601;
        local.actionLevel = 1;
        local.attackRange = local.areaRange = guard ? 2 : 8;
        local.actionParam = guard ? 10 : 300;
      }
      ApplyFormationSkill(entrySkill);
      ComputeActionRanges(false, 0);
      const int16_t item = local.itemInUse;
      if (item == 28267 || item == 28268 || item == 28271 || item == 28272 || item == 28331) {
        local.moveCode = 801001;
        local.actionLevel = 8;
        local.attackRange = 2;
        local.areaRange = 1;
      } else if (item == 30004) {
        local.moveCode = 801001;
        local.actionLevel = 5;
        local.attackRange = 8;
        local.areaRange = 4;
      }
      if (warKind == 19 && local.moveCode == b::kBareMove) {
        local.actionLevel = 8;
        local.areaRange = 1;
        local.actionParam = 200;
      }
      markAttackArea();
      remarkAttackCells();
      break;
    }
    case 4: {
      if (warKind == 15) {
        b::SendRaw({155, 37});
        ReturnReservedItem();
        return;
      }
      local.itemPieces = 1;
      const bool listedWar = warKind == 11 || warKind == 13 || warKind == 15;
      if (!listedWar && !SelectHiddenWeapon(entrySkill)) {
        CancelContinuous();
        commandUi.pendingCommand = 0;
        commandUi.uiBlocked = 0;
        return;
      }
      prepareSkill(entrySkill);
      ComputeActionRanges(false, 0);
      if ((warKind == 5 || listedWar) && (entrySkill == 3941 || entrySkill == 3942))
        ComputeUnitAttackReach(row, col, local.camp, local.attackRange, local.actionLevel);
      else
        markAttackArea();
      // The cells it may be thrown at, as for every aimed command: the
      // target click acts only on a marked cell.
      remarkAttackCells();
      break;
    }
    case 19:
      if (b::In(local.weaponItem, b::kFirstFirearm, b::kLastLoadedFirearm) && local.fighterId < b::kFirstNpcId) return;
      [[fallthrough]];
    case 5:
    case 6:
      prepareSkill(entrySkill);
      ComputeActionRanges(false, 0);
      markAttackArea();
      remarkAttackCells();
      break;
    case 7:
    case 8:
      stateCommand(c);
      break;
    case 9:
      if (warKind == 12 && viewMode == 3 && battleMapId == 100) break;
      if (SceneCtrl && SceneCtrl->MapNumber == 2807 && fromClick != 0) {
        b::Notice("生死擂台无法休息");
        break;
      }
      if (warKind == 11 || warKind == 13 || warKind == 15 || b::RestedEnough())
        stateCommand(9);
      else
        b::Notice("精或神不足无法休息");
      break;
    case 10: {
      if (HoldsItem51323()) {
        b::Notice("你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!");
        return;
      }
      const bool own = b::IsOwnMapCharacter(local.characterId);
      const bool arenaWar = b::In(warKind, 23, 25) || warKind == 28 || warKind == 29 || warKind == 31;
      if (own && warKind == 13 && battleMapId != 9601) {
        if ((row == 27 && col == 32) || (row == 26 && col == 20))
          b::SendRaw({155, 27});
        else
          b::Notice("此处非逃离点");
      } else if (own && arenaWar) {
        if (IsArenaMarkCell(row, col) || IsExitCell(row, col, warKind, 2))
          SendBattleCommand(b::kFleeCommand, 0, 0);
        else
          b::Notice("此处非逃离点");
      } else {
        const TTerrainCell* cell = TerrainAt(row, col);
        const bool mayFlee = (cell && cell->exitMark == 1) || b::HasEquipped(b::kFleeItem) ||
                             b::OwnSkillLevel(TickedLightFootSkill()) >= 20;
        if (mayFlee)
          SendBattleCommand(b::kFleeCommand, 0, 0);
        else
          b::Notice("此处非逃离点");
      }
      CommandIssued(true);
      local.actionSubState = 0;
      break;
    }
    case 11:
      local.actionSubState = 11;
      autoActive = 1;
      SendBattleCommand(b::kStateCommand, 0, 0);
      CommandIssued(true);
      b::Notice("自动功能开启");
      break;
    case 12:
      if (Role) Role->CompactBags();
      StageHooks.PressSysButton(2, mouseX, mouseY);
      commandUi.equipmentOpened = 1;
      break;
    case 13:
      StageHooks.PressSysButton(0, mouseX, mouseY);
      break;
    case 14:
      StageHooks.PressSysButton(4, mouseX, mouseY);
      break;
    case 15:
      StageHooks.PressSysButton(1, mouseX, mouseY);
      break;
    case 16:
      UseFormationButton();
      break;
    case 18:
      ComputeLightFootRange();
      ComputeReachArea(row, col, local.camp, local.lightFootRange, 1);
      MarkRangeCells(8);
      break;
    case 20:
      local.moveCode = b::kTamingSkill * 100 + b::OwnStage(b::kTamingSkill);
      local.actionParam = 5;
      ComputeActionRanges(false, 0);
      markAttackArea();
      remarkAttackCells();
      break;
    case 22:
    case 23:
    case 24:
    case 25:
      return;
    case 30:
    case 31:
    case 32:
    case 33: {
      local.actionSubState = c;
      const uint16_t w = b::OwnWeapon();
      const uint8_t move = static_cast<uint8_t>(c - 29);
      if (b::In(w, 11180, 11184) || b::In(w, 12181, 12185) || b::In(w, 13105, 13109) || b::In(w, 14095, 14099) ||
          b::In(w, 15119, 15123) || b::In(w, 18120, 18124))
        b::SendRaw({49, 115, move});
      else if (b::In(w, 15901, 15906))
        b::SendRaw({49, 55, move});
      CommandIssued(true);
      break;
    }
    default:  // 0, 17, 21, 26, 28, 29, 34, 35: nothing but the tail
      break;
  }
  // 9. The tail.
  if (b::MarksAttackArea(commandUi.pendingCommand)) UpdateRangeFlags();
  if (commandUi.uiBlocked == 0) UpdateCameraTarget(local.drawX, local.drawY);
}

void TVH_Fight::ExecuteSubChoice() {
  namespace b = button_commands;
  Human& local = sideA[0];
  const uint8_t entry = commandUi.hoveredRow;
  if (entry > b::kHighestEntry) {
    WriteErrorLog("battle menu row " + std::to_string(entry) + " is no entry; ignored");
    return;
  }
  commandUi.innerForceChoice = entry;
  if (!ValidateSkillUse()) {
    CancelContinuous();
    commandUi.uiState = 0;
    if (viewMode != b::kWatching) openMenuRequest = 1;
    commandUi.pendingCommand = 0;
    commandUi.uiBlocked = 0;
    return;
  }
  const uint8_t c = commandUi.pendingCommand;
  if (c >= kButtons) {
    WriteErrorLog("battle menu of command " + std::to_string(c) + ", which has no button; ignored");
    return;
  }
  const TableStructure& button = buttons[c];
  if (button.entryCount > b::kHighestEntry) {
    WriteErrorLog("battle button " + std::to_string(c) + " holds " + std::to_string(button.entryCount) + " entries; ignored");
    return;
  }
  auto cancel = [&] {
    UpdateCameraTarget(local.drawX, local.drawY);
    CancelCommand();
  };
  if (c == 21) {
    if (entry + 1 > button.entryCount) return cancel();
    if (b::In(entry, 1, 8)) {
      const uint8_t mode = static_cast<uint8_t>(entry - 1);
      if (Role && b::In(Role->CurrentMercenary, 1, 4)) Role->SetCurrentMercenaryByte(mode);
      if (VH) VH->SetCompanionFollowMode(mode);
    } else if (entry == 9 && npcCtrl) {
      // The last order changes no mode; the AI object keeps which fighter
      // was ordered.
      const int32_t slot = OwnCompanionSlot();
      npcCtrl->flag = 1;
      npcCtrl->sideBSlot = static_cast<uint8_t>(slot < 0 ? 0 : slot);
    }
    CommandIssued(true);
  } else if (c == 17) {
    if (entry + 1 > button.entryCount) return cancel();
    if (entry == 0) return;
    if (entry <= 8 && ((b::InnerPowerMask(button.entries[1].skillId) >> (entry - 1)) & 1u) == 0) return;
    if (entry == 4 && (!Role || Role->MaxInnerForce < b::kInnerPowerFloor)) {
      b::Notice("最大内力须大于250");
      return;
    }
    if (local.status[b::kSealed] != 0 && (entry == 1 || b::In(entry, 3, 6))) {
      b::Notice("封穴状态下无法使用");
      return;
    }
  }
  commandUi.screenReady = 0;
  const int32_t skill = c == 17 ? button.entries[1].skillId : button.entries[entry].skillId;
  local.moveCode = skill * 100 + b::OwnStage(skill);
  local.actionParam = static_cast<int16_t>(b::OwnSkillLevel(skill));
  ComputeActionRanges(false, 0);
  ComputeAttackReach(local.cellY, local.cellX, local.camp, local.attackRange, local.actionLevel);
  // The attack cells first: the area marks follow only cells aimed at.
  MarkRangeCells(2);
  MarkRangeCells(5);
  UpdateCameraTarget(local.drawX, local.drawY);
  UpdateRangeFlags();
}

void TVH_Fight::CancelCommand() {
  if (viewMode != button_commands::kWatching) openMenuRequest = 1;
  commandUi.pendingCommand = 0;
  commandUi.uiState = 0;
  attackMarksPresent = moveMarksPresent = targetFlags = {};
  MarkRangeCells(3);
  itemTargetId = 0;
  if (Role) Role->PendingItem = 0;
}

int32_t TVH_Fight::TickedLightFootSkill() {
  return Role ? Role->EquippedArts[button_commands::kLightFootSlot] : 0;
}

void TVH_Fight::ComputeLightFootRange() {
  namespace b = button_commands;
  Human& local = sideA[0];
  const int32_t skill = TickedLightFootSkill();
  int32_t tier = -1;
  if (skill >= b::kFirstNonCatalogueSkill)
    tier = 1;
  else if (skill > 0 && KFManager)
    tier = KFManager->LightnessClass(skill);
  uint8_t range = b::LightFootRangeOf(tier, b::OwnSkillLevel(skill));
  if (Session && Session->SlowEffectOn != 0 && range > 1)
    range = static_cast<uint8_t>(range / 2);
  local.lightFootRange = range;
}

void TVH_Fight::MarkBodyguardSummoned(uint16_t item) {
  namespace b = button_commands;
  if (item == b::kEscapeItem) {
    if (bodyguardSummoned1 == 0) bodyguardSummoned1 = 1;
  } else if (item == b::kBodyguardItem) {
    if (bodyguardSummoned2 == 0)
      bodyguardSummoned2 = 1;
    else
      b::Notice("贴身护卫己经被召唤");
  }
}
