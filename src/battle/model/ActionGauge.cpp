#include "battle/model/ActionGauge.h"

#include <algorithm>
#include <cstdlib>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/TextUtils.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace action_gauge {

// Status numbers the delay tables read.
constexpr size_t kConfused = 3, kSlowed = 5, kFrozen = 6, kBound = 9, kWeakened = 19, kDrained = 21, kPoisoned = 23;
constexpr size_t kLightSlows[] = {11, 12, 13, 16, 17, 18, 20, 26};
constexpr size_t kCompanionSlows[] = {11, 12, 13, 16, 17, 18, 20};
constexpr int32_t kCompanionKind = 38179;
constexpr uint8_t kGuardingSubState = 9;
constexpr uint8_t kAttacking = 3, kUsingSkill = 4;
constexpr int32_t kLastPlayerId = 99999999;
constexpr uint8_t kHitReport = 223;
constexpr uint8_t kAnimationFrames = 12;  // damaged, healed
constexpr uint8_t kMoveStartFrames = 3;
constexpr size_t kLabelBytes = 30;
constexpr uint8_t kReplayOption = 74;  // option byte: repeat the last battle command
constexpr int kFirstOptionByte = 60;   // option byte of the first switch

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool Busy(const Human& h) { return In(h.actionState, 2, 6); }
int16_t Status(const Human& h, size_t number) { return h.status[number]; }

bool AnyStatus(const Human& h, const size_t* first, const size_t* last) {
  return std::any_of(first, last, [&h](size_t n) { return h.status[n] != 0; });
}

// |status 5 div 10| plus `base` while below `below`, else 200.
int32_t SlowedDelay(int16_t slowed, int32_t base, int32_t below) {
  const int32_t v = std::abs(static_cast<int32_t>(slowed) / 10);
  return v < below ? v + base : 200;
}

bool IsOwnCharacter(const Human& h) {
  const Tqo_Man* own = OwnMan();
  return own && h.characterId == own->Id;
}

// NPC kinds that never report their hits.
bool ReportsNoHit(int32_t kind) {
  return In(kind, 41391, 41399) || In(kind, 44003, 44007) || In(kind, 44009, 44999);
}

// The gauge after `points` more, limited to 255 and held at 34 while busy.
uint8_t Filled(const Human& h, int64_t points) {
  int64_t gauge = static_cast<int64_t>(h.actionGauge) + points;
  if (gauge > kGaugeLimit) gauge = kGaugeLimit;
  if (h.actionState != 0 && gauge > kBusyCap) gauge = kBusyCap;
  return static_cast<uint8_t>(gauge);
}

enum class TFighterRow : uint8_t { Local, SideA, SideB };

void ClearTargets(Human& h) {
  h.targetX = h.targetY = h.target2X = h.target2Y = 0;
  h.areaX = h.areaY = 0;
}

// At most `n` bytes of whole characters: a name the catalogue cut inside a
// double-byte character loses that character's lead byte too.
std::string WholeCharacters(const std::string& text, size_t n) {
  std::string cut = CutTextAt(text, n);
  size_t at = 0;
  while (at < cut.size()) at += IsLeadByte(static_cast<unsigned char>(cut[at])) ? 2 : 1;
  if (at > cut.size()) cut.pop_back();
  return cut;
}

// The skill name over a fighter whose action has just begun.
void ShowSkillLabel(const TVH_Fight& fight, Human& h, TFighterRow row) {
  h.skillLabelFrame = 1;
  h.skillLabelCode = h.moveCode;
  h.skillLabel = KFManager ? WholeCharacters(KFManager->SkillName(h.moveCode), kLabelBytes) : std::string();
  const int32_t skill = h.moveCode / 100;
  if (h.actionState == kUsingSkill && (skill == 3607 || skill == 3616)) h.skillLabel = "生死符";
  if (fight.warKind == 15) h.skillLabel = "丢置炸弹";
  if (row == TFighterRow::SideB && (h.moveCode == 385901 || h.moveCode == 385801)) h.skillLabel.clear();
  const int32_t length = static_cast<int32_t>(h.skillLabel.size());
  switch (row) {
    case TFighterRow::Local: h.skillLabelX = h.drawX + 152 - 7 * length; break;
    case TFighterRow::SideA: h.skillLabelX = h.drawX + 153 - 7 * length; break;
    case TFighterRow::SideB: h.skillLabelX = h.drawX + 153 - (15 * length) / 2; break;
  }
  h.skillLabelY = h.drawY + 32;
}

// The war kinds whose local fighter reports every stroke.
bool ReportsEveryStroke(const TVH_Fight& fight) {
  return fight.warKind == 11 || fight.warKind == 13 || fight.warKind == 15 ||
         (fight.warKind == 12 && In(fight.battleMapId, 9601, 9603));
}

// One fighter's frames: the phase step every eight frames, the sprite
// frame and the two hit animations. `slot` is the side-B slot (side B only).
void AdvanceFighter(TVH_Fight& fight, Human& h, TFighterRow row, int32_t frames, int32_t slot) {
  const int64_t counter = static_cast<int64_t>(h.effectFrameCounter) + frames;
  h.effectFrameCounter = counter > INT32_MAX ? INT32_MAX : static_cast<int32_t>(counter);
  if (h.effectFrameCounter >= kFramesPerPhase) {
    h.effectFrameCounter = 0;
    const uint8_t phase = h.actionPhase;
    if (phase == 1 && h.skillLabelFrame == 0) ShowSkillLabel(fight, h, row);
    if (phase == 1 || phase == 3) {
      ++h.actionPhase;
      const bool impact = h.actionPhase == 2 && h.actionState == kAttacking;
      if (row == TFighterRow::Local) {
        const bool report = ReportsEveryStroke(fight) ? Busy(h) && fight.hitReported == 0 : impact;
        if (report) SendBattleCommand(kHitReport, 0, 0);
      } else if (row == TFighterRow::SideB && impact && fight.isThinker && !ReportsNoHit(h.characterId)) {
        SendBattleCommand(kHitReport, 1, slot);
      }
    } else if (phase == 4) {
      // A phase 4 reached by this step lasts its eight frames; the action
      // ends at the next step.
      h.actionPhase = 0;
      h.actionState = 0;
      ClearTargets(h);
      h.moveCode = 0;
      if (row != TFighterRow::SideA) h.actionParam = 0;
      if (row == TFighterRow::Local) {
        MarkRangeCells(3);
        h.attackRange = h.areaRange = 0;
      }
    }
  }
  h.drawFrame = static_cast<uint8_t>(h.effectFrameCounter & 0xFF);
  for (uint8_t* counterByte : {&h.damaged, &h.healed})
    if (*counterByte != 0 && ++*counterByte > kAnimationFrames) *counterByte = 0;
}

// --- Delay tables ---------------------------------------------------------------

int32_t LocalDelay(const TVH_Fight& fight, const Human& local) {
  int32_t d = 0;
  const int16_t drained = Status(local, kDrained);
  if (fight.warKind == 11 || fight.warKind == 13 || fight.warKind == 15) {
    d = local.warSlowValue != 0 ? 40 : 0;
  } else if (fight.warKind == 19) {
    d = 0;
  } else if (Status(local, kFrozen) != 0) {
    d = 1400;
  } else if (Status(local, kBound) != 0) {
    d = 800;
  } else if (drained >= 51) {
    d = drained <= 100 ? 210 : drained <= 150 ? 300 : 450;
  } else if (Status(local, kConfused) != 0 || Status(local, kWeakened) != 0) {
    d = 200;
  } else if (Status(local, kSlowed) != 0) {
    d = SlowedDelay(Status(local, kSlowed), 100, 101);
  } else if (Status(local, kPoisoned) > 150) {
    d = 150;
  } else if (In(drained, 1, 25)) {
    d = 90;
  } else if (In(drained, 26, 50)) {
    d = 150;
  } else if (AnyStatus(local, std::begin(kLightSlows), std::end(kLightSlows))) {
    d = 90;
  } else if (local.actionSubState == kGuardingSubState) {
    d = 40;
  } else if (Busy(local)) {
    d = 20;
  }
  if (Role && Role->GaugeBoost != 0 && IsOwnCharacter(local)) d = 1;
  return d;
}

int32_t SideBDelay(const TVH_Fight& fight, const Human& h) {
  if (h.characterId == kCompanionKind && h.placement == 0) {
    // A companion without an owner slot on side A has no owner statuses.
    const Human* owner = In(h.ownerSlot, 0, TVH_Fight::kSideSlots - 1)
                             ? &fight.sideA[static_cast<size_t>(h.ownerSlot)]
                             : nullptr;
    if (owner && Status(*owner, kFrozen) != 0) return 1400;
    if (owner && Status(*owner, kBound) != 0) return 800;
    if (owner && Status(*owner, kConfused) != 0) return 200;
    if (owner && Status(*owner, kSlowed) != 0) return SlowedDelay(Status(*owner, kSlowed), 100, 101);
    if (AnyStatus(h, std::begin(kCompanionSlows), std::end(kCompanionSlows))) return 90;
    if (owner && owner->actionSubState == kGuardingSubState) return 40;
    return Busy(h) ? 20 : 0;
  }
  if (Status(h, kFrozen) != 0) return 1000;
  if (Status(h, kBound) != 0) return 400;
  if (Status(h, kConfused) != 0) return 600;
  if (Status(h, kSlowed) != 0) return SlowedDelay(Status(h, kSlowed), 90, 111);
  if (h.actionSubState == kGuardingSubState) return 40;
  return Busy(h) ? 20 : 0;
}

// --- Gauges -----------------------------------------------------------------------

void FillGauges(TVH_Fight& fight) {
  if (!Commute || !Commute->Connected || (VH && VH->talkPlaying != 0)) return;

  Human& local = fight.sideA[0];
  if (local.inUse && local.gaugeTimer) {
    if (fight.warKind == 11 || fight.warKind == 13 || fight.warKind == 15) local.status[kSlowed] = static_cast<int16_t>(local.warSlowValue);
    const int64_t d = LocalDelay(fight, local);
    const int64_t m = static_cast<int64_t>(local.gaugeTimer->ElapsedMs()) + local.gaugeRemainder;
    const int64_t cost = d + local.gaugeInterval;
    if (m > cost) {
      // A negative interval from the server fills nothing, like 0.
      if (!local.fallen && local.gaugeInterval > 0) {
        local.actionGauge = Filled(local, m / cost);
        local.gaugeRemainder = static_cast<int32_t>(m % local.gaugeInterval);
      }
      local.gaugeTimer->Restart();
    }
  }

  const int32_t n = std::min<int32_t>(fight.countB, TVH_Fight::kSideSlots);
  for (int32_t slot = 0; slot < n; ++slot) {
    Human& h = fight.sideB[static_cast<size_t>(slot)];
    if (!h.inUse || !h.gaugeTimer) continue;
    const int64_t cost = static_cast<int64_t>(SideBDelay(fight, h)) + h.gaugeInterval;
    const int64_t m = h.gaugeTimer->ElapsedMs();
    if (m <= cost) continue;
    if (!h.fallen && h.gaugeInterval > 0) h.actionGauge = Filled(h, m / cost);
    h.gaugeTimer->Restart();
  }
}

// --- Action frames ------------------------------------------------------------------

void AdvanceActionFrames(TVH_Fight& fight, bool forced) {
  if (!fight.frameTimer) return;
  const uint32_t elapsed = fight.frameTimer->ElapsedMs();
  if (!forced && elapsed <= kFrameMs) return;
  const int32_t frames = static_cast<int32_t>(elapsed / kFrameMs);
  fight.frameSkipPeak = static_cast<uint8_t>(std::max<int32_t>(fight.frameSkipPeak, std::min<int32_t>(frames, 255)));

  if (fight.sideA[0].inUse) AdvanceFighter(fight, fight.sideA[0], TFighterRow::Local, frames, 0);
  const int32_t a = std::min<int32_t>(fight.countA, TVH_Fight::kSideSlots);
  for (int32_t slot = 1; slot < a; ++slot)
    if (fight.sideA[static_cast<size_t>(slot)].inUse)
      AdvanceFighter(fight, fight.sideA[static_cast<size_t>(slot)], TFighterRow::SideA, frames, slot);
  for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot)
    if (fight.sideB[static_cast<size_t>(slot)].inUse)
      AdvanceFighter(fight, fight.sideB[static_cast<size_t>(slot)], TFighterRow::SideB, frames, slot);

  fight.animCounter = static_cast<int32_t>(static_cast<uint32_t>(fight.animCounter) + static_cast<uint32_t>(frames));
  if (fight.moveStarted != 0 && ++fight.moveStarted > kMoveStartFrames) fight.moveStarted = 0;
  fight.frameTimer->Restart();
}

// --- Command bookkeeping ------------------------------------------------------------

void CommandIssued(TVH_Fight& fight, bool spend) {
  Human& local = fight.sideA[0];
  // A firearm attack while the gun reloads stays pending with a full gauge.
  if (IsOwnCharacter(local) && In(local.weaponItem, kFirstFirearm, kLastFirearm) && local.fighterId <= kLastPlayerId &&
      local.reloadTimer && local.reloadTimer->running != 0 && fight.commandUi.pendingCommand == kAttacking)
    return;
  if (spend) {
    const uint8_t c = fight.commandUi.pendingCommand;
    const bool replayable = In(c, 1, 6) || In(c, 17, 20) || In(c, 22, 25) || c == 27;
    if (replayable && GameSet && GameSet->OptionSwitches[kReplayOption - kFirstOptionByte] != 0) {
      fight.replayUiState = fight.commandUi.uiState;
      fight.replayCommand = c;
      fight.replayEntry = fight.commandUi.uiState == 1 ? c : fight.commandUi.uiState == 2 ? fight.commandUi.innerForceChoice : 0;
      if (fight.replayBlocked == 0) fight.commandUi.uiBlocked = 1;
    }
    local.actionGauge = 0;
  }
  fight.commandUi.pendingCommand = 0;
}

void CancelContinuous(TVH_Fight& fight) {
  if (fight.continuousOn == 0) return;
  fight.continuousOn = 0;
  fight.continuousArmed = 0;
  if (NoteLog) NoteLog->AddSystemMessage("取消连续动作", 0);
}

}  // namespace action_gauge

int32_t LocalGaugeDelay(const TVH_Fight& fight, const Human& local) { return action_gauge::LocalDelay(fight, local); }
int32_t SideBGaugeDelay(const TVH_Fight& fight, const Human& fighter) { return action_gauge::SideBDelay(fight, fighter); }

void TVH_Fight::FillGauges() { action_gauge::FillGauges(*this); }
void TVH_Fight::AdvanceActionFrames(bool forced) { action_gauge::AdvanceActionFrames(*this, forced); }
bool TVH_Fight::CanAct() const { return sideA[0].actionGauge >= action_gauge::kMayAct; }
void TVH_Fight::CommandIssued(bool spend) { action_gauge::CommandIssued(*this, spend); }
void TVH_Fight::CancelContinuous() { action_gauge::CancelContinuous(*this); }
