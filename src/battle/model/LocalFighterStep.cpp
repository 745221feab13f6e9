// The side-A part of the automation step: the local fighter walks, arrives
// (the war kinds' arrival reports and the pickup of what lies on its cell)
// and, while it stands, keeps the camera, its values and its statuses in
// step with the own character, asks for the command bar, nudges an idle
// companion and repeats the remembered or continuous command. Then the
// other side-A fighters walk, war kind 15's timed effect runs out and the
// pills of war kinds 11 and 13 end.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/BattleStep.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/BattleRosters.h"
#include "session/TNoteLog.h"
#include "world/battle/EventFightRoles.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace local_fighter_step {

constexpr uint8_t kPickup = 228;  // take the item on the own cell
constexpr uint8_t kCamp = 214, kStanding = 222, kCompanionNudge = 226;
constexpr uint8_t kRawHead = 209, kRawArrival = 12, kRawHeroPickup = 4;
constexpr uint8_t kWatching = 6;
constexpr uint8_t kConfusedCamp = 3;
constexpr uint8_t kAutoSubState = 11;
constexpr size_t kConfusion = 10;
constexpr int32_t kCompanionKind = 38179;
constexpr int32_t kCarryLimit = 300;
constexpr uint32_t kSpectatorCameraMs = 3000;
constexpr int32_t kTimedEffectKind = 8, kTimedEffectSeconds = 90;
constexpr uint8_t kTimedEffectMoveRange = 4;
constexpr int32_t kMouseCentreX = 400, kMouseCentreY = 300;
constexpr uint8_t kLastCommand = 35;
constexpr uint8_t kLastEntry = 16;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool IsSealItem(int32_t code) { return In(code, 58027, 58030); }
bool IsSiegeMap(int32_t map) { return In(map, 9601, 9603); }

void Log(const std::string& what) { WriteErrorLog("local fighter step: " + what); }

void SendRaw(const std::string& message) {
  if (MsgSender) MsgSender->SendRaw(message);
}

std::string RawHead(uint8_t sub) { return std::string{static_cast<char>(kRawHead), static_cast<char>(sub)}; }

void Take() { SendBattleCommand(kPickup, 0, 0); }

// War kind 19: the item goes into the local player's row of the hero table
// when one of its six places is empty.
void HeroPickup(const Human& own, uint16_t code, const TBattleCell& cell) {
  const TWarModeHeroState& war = WarModeHeroState();
  for (const TWarModeHeroState::THeroRow& row : war.HeroRows) {
    if (row.PlayerId == 0 || row.PlayerId != own.characterId) continue;
    const bool room = std::any_of(row.Items.begin(), row.Items.end(),
                                  [](const TWarModeHeroState::THeroRow::TItemPlace& p) { return p.ItemId == 0; });
    if (!room) return;
    SendRaw(RawHead(kRawHeroPickup) + Int16ToBytes(code) + Int16ToBytes(own.cellY) + Int16ToBytes(own.cellX) +
            std::string(1, static_cast<char>(cell.itemTag)));
    return;
  }
}

// The pickup rules for the item on the local fighter's cell.
void Pickup(TVH_Fight& f, const Human& own, const TBattleCell& cell) {
  const uint16_t code = cell.itemId;
  const uint8_t k = f.warKind;
  if (k == 23 || k == 28 || k == 31) {
    Take();
    return;
  }
  if (k == 11 || k == 13 || k == 15) {
    if (IsTallyItem(code)) Take();
    return;
  }
  if (k == 19) {
    HeroPickup(own, code, cell);
    return;
  }
  if (k == 5 && IsTallyItem(code)) {
    if (f.outcomeDecided) Notice("胜败已定,无法捡拾虎符");
    else if (Role && Role->ItemCount(false) >= kCarryLimit) Notice("空间不足");
    else Take();
    return;
  }
  if (IsSealItem(code)) {
    // Never picked up by stepping on it; the siege maps say why.
    if (k == 12 && IsSiegeMap(f.battleMapId)) Notice("负重不足,无法捡拾");
    return;
  }
  if (!Role) return;
  const uint64_t load = uint64_t{Role->CurrentLoad()} + ItemRecord(code).Weight();
  if (load <= Role->MaxLoad()) Take();
  else Notice("负重不足,无法捡拾");
}

void Arrive(TVH_Fight& f, Human& own) {
  own.arrived = 1;
  if (f.warKind == 19) SendRaw(RawHead(kRawArrival) + Int16ToBytes(own.cellY) + Int16ToBytes(own.cellX));
  if (const TBattleCell* cell = f.CellAt(own.cellY, own.cellX); cell && cell->itemId != 0) Pickup(f, own, *cell);
  own.runKind = 0;
  if (own.actionState == 1) own.actionState = 0;
  battle_step::SnapToCell(f, own, false);
  own.walkRemaining = 0;
  TriggerTrapsAt(own.cellY, own.cellX, own.camp);
  UpdateObjectReach();
  f.sideAMoved = 1;
  const uint8_t k = f.warKind;
  if (k != 5 && k != 11 && k != 13 && k != 15 && k != 19) f.endJudgeDue = 1;
}

bool IsSpectatorWarKind(const TVH_Fight& f) {
  const uint8_t k = f.warKind;
  return k == 5 || k == 11 || k == 13 || k == 15 || (k == 12 && IsSiegeMap(f.battleMapId));
}

// The remembered command comes back once the fighter may act again.
void Replay(TVH_Fight& f) {
  TCommandUi& ui = f.commandUi;
  if (f.replayUiState > 2 || f.replayCommand > kLastCommand || f.replayEntry > kLastEntry) {
    Log("replay of command " + std::to_string(f.replayCommand) + " entry " + std::to_string(f.replayEntry) +
        " at level " + std::to_string(f.replayUiState) + " lies outside the commands; dropped");
    ui.uiBlocked = 0;
    return;
  }
  ui.uiState = f.replayUiState;
  if (f.replayUiState == 1) {
    ui.hoveredButton = f.replayCommand;
    f.ExecuteButtonCommand(1);
  } else {
    ui.pendingCommand = f.replayCommand;
    ui.hoveredRow = f.replayEntry;
    f.ExecuteSubChoice();
  }
  MarkRangeCells(0);
}

// The continuous action acts again on the cell it was armed on.
void Continue(TVH_Fight& f) {
  TCommandUi& ui = f.commandUi;
  const uint8_t levels = f.continuousCount;
  const uint8_t command = f.continuousSkills[0], entry = f.continuousSkills[1];
  if (levels < 1 || levels > 2 || command > kLastCommand || (levels == 2 && entry > kLastEntry)) {
    Log("continuous action of " + std::to_string(levels) + " levels (command " + std::to_string(command) +
        ", entry " + std::to_string(entry) + ") lies outside the commands; stopped");
    f.continuousOn = 0;
    return;
  }
  ui.uiState = levels;
  f.clickedCellX = f.continuousCellX;
  f.clickedCellY = f.continuousCellY;
  if (levels == 1) {
    ui.hoveredButton = command;
    f.ExecuteButtonCommand(1);
  } else {
    ui.pendingCommand = command;
    ui.hoveredRow = entry;
    f.ExecuteSubChoice();
  }
  MarkRangeCells(3);
  f.ActOnClickedCell();
}

void StandingDuties(TVH_Fight& f, Human& own) {
  if (f.arrivalStage == 1) {
    MarkRangeCells(0);
    ComputeReachArea(own.cellY, own.cellX, own.camp, own.moveRange, 0);
    f.arrivalStage = 2;
  }
  if (f.arrivalStage == 0) {
    if (f.viewMode != kWatching) {
      f.mouseX = kMouseCentreX;
      f.mouseY = kMouseCentreY;
    }
    f.UpdateCameraTarget(own.drawX, own.drawY);
    f.arrivalStage = 1;
  }
  if (IsSpectatorWarKind(f) && f.viewMode == kWatching && f.spectatorCameraDone == 0) {
    if (f.battleClock && f.battleClock->ElapsedMs() >= kSpectatorCameraMs) f.spectatorCameraDone = 1;
    else f.UpdateCameraTarget(own.drawX, own.drawY);
  }
  if (f.roleChanged) {
    f.roleChanged = 0;
    f.SyncFromRole();
    f.SyncStatusesFromRole();
  }
  TCommandUi& ui = f.commandUi;
  const bool talkShown = VH && VH->talkPlaying != 0;
  if (f.CanAct() && ui.screenReady == 0 && ui.pendingCommand == 0 && f.viewMode != kWatching && !talkShown)
    f.openMenuRequest = 1;
  if (In(own.companionSlot, 0, TVH_Fight::kSideSlots - 1)) {
    const Human& companion = f.sideB[static_cast<size_t>(own.companionSlot)];
    if (companion.characterId == kCompanionKind) {
      f.openMenuRequest = 0;
      if (f.autoActive == 0 && companion.actionState == 0) SendBattleCommand(kCompanionNudge, 0, 0);
    }
  } else if (own.companionSlot != -1) {
    Log("companion slot " + std::to_string(own.companionSlot) + " lies outside side B");
  }
  if (f.CanAct() && ui.screenReady != 0) {
    if (ui.uiBlocked) Replay(f);
    if (f.continuousOn) Continue(f);
  }
}

void WalkLocal(TVH_Fight& f) {
  Human& own = f.sideA[0];
  if (!own.inUse || own.fallen) return;
  const int32_t x = own.drawX, y = own.drawY;
  if (!own.arrived) {
    AdvanceAlongPath(1, 0);
    battle_step::SpriteStep(own);
    battle_step::UpdateRunArc(own);
    const int64_t dx = static_cast<int64_t>(own.drawX) - own.screenX, dy = static_cast<int64_t>(own.drawY) - own.screenY;
    if (dx >= -battle_step::kArrivalReach && dx <= battle_step::kArrivalReach && dy >= -battle_step::kArrivalReach &&
        dy <= battle_step::kArrivalReach)
      Arrive(f, own);
  }
  if (own.arrived) StandingDuties(f, own);
  f.localMoveDX = static_cast<int32_t>(static_cast<int64_t>(x) - own.drawX);
  f.localMoveDY = static_cast<int32_t>(static_cast<int64_t>(y) - own.drawY);
}

// War kind 15: a timed effect of kind 8 runs out 90 s after its start and
// gives the fighter its move range of 4 back.
void TimedEffectTick(TVH_Fight& f) {
  if (f.warKind != 15 || !Role) return;
  Tqo_Role::TBattleTimedEffect& effect = Role->BattleTimedEffect;
  if (effect.Kind != kTimedEffectKind) return;
  const int32_t passedMs = static_cast<int32_t>(GameClockMs() - effect.StartMs);
  if (passedMs / 1000 < kTimedEffectSeconds) return;
  f.sideA[0].moveRange = kTimedEffectMoveRange;
  effect = {};
}

void PillTick(TVH_Fight& f) {
  if (f.warKind != 11 && f.warKind != 13) return;
  static const char* const kPillNames[] = {"狂暴丹", "铁甲丸", "不平衡慢跑鞋"};
  const bool short30 = f.warKind == 11 || IsSiegeMap(f.battleMapId);
  for (size_t pill = 0; pill < 3; ++pill) {
    std::unique_ptr<TGTime>& timer = f.pillTimers[pill];
    if (!timer) continue;
    const uint32_t limit = short30 ? 30000 : pill < 2 ? 60000 : 120000;
    if (timer->ElapsedMs() < limit) continue;
    Notice(timer->label + "使用" + kPillNames[pill] + "结束");
    timer.reset();
    if (pill != 2 || f.warKind != 13) continue;
    // The shoes are off: the class's own move range again.
    Human& own = f.sideA[0];
    const TBattleRosters::TClassEntry* entry = BattleRosters().EventEntryOf(own.characterId);
    int32_t maxHp = 0;
    uint8_t range = 0;
    if (entry && EventFightRoles().StartValuesOf(entry->ClassIndex, maxHp, range)) own.moveRange = range;
    else if (entry) Log("class " + std::to_string(entry->ClassIndex) + " of the event fight lies outside 1..23");
  }
}

}  // namespace local_fighter_step

void TVH_Fight::UpdateSideA() {
  if (countA != 0) {
    local_fighter_step::WalkLocal(*this);
    const int32_t a = std::min<int32_t>(countA, kSideSlots);
    for (int32_t slot = 1; slot < a; ++slot) battle_step::Walk(*this, 1, slot, true);
  }
  local_fighter_step::TimedEffectTick(*this);
  local_fighter_step::PillTick(*this);
}

void TVH_Fight::SyncFromRole() {
  if (warKind == 11 || warKind == 13 || warKind == 15 || warKind == 19 || !Role) return;
  Human& own = sideA[0];
  if (own.curHp != Role->Qi) own.curHp = Role->Qi;
  // A fall is taken at once; a rise only when no gain animation runs.
  if (Role->InnerForce < own.energy) {
    own.energy = Role->InnerForce;
  } else if (own.healed == 0 && Role->InnerForce > own.energy) {
    own.healed = 1;
    own.energy = Role->InnerForce;
  }
}

void TVH_Fight::SyncStatusesFromRole() {
  if (!Role) return;
  Human& own = sideA[0];
  for (int j = 1; j <= 27; ++j) {
    const int16_t value = Role->Condition(j);
    int16_t& status = own.status[static_cast<size_t>(j)];
    if (status != value) status = value;
    if (j != static_cast<int>(local_fighter_step::kConfusion) || status == 0 || autoActive != 0) continue;
    // Confusion: the fighter fights by itself in a camp of its own. Until
    // its gauge is full the next standing step tries again.
    if (!CanAct()) {
      roleChanged = 1;
      continue;
    }
    own.previousCamp = own.camp;
    own.camp = local_fighter_step::kConfusedCamp;
    SendBattleCommand(local_fighter_step::kCamp, 0, 0);
    own.actionSubState = local_fighter_step::kAutoSubState;
    autoActive = 1;
    SendBattleCommand(local_fighter_step::kStanding, 0, 0);
    if (commandUi.pendingCommand != 0) CancelCommand();
    CommandIssued(true);
  }
}
