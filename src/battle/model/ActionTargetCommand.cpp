#include "battle/model/ActionTargetCommand.h"

#include <algorithm>
#include <string>

#include "battle/model/ActionPacing.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleZones.h"
#include "battle/model/BattleRanges.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"
#include "core/Timers.h"
#include "net/RequestChecks.h"
#include "session/TGameSession.h"
#include "world/characters/Tqo_ManManager.h"

namespace action_target_command {

constexpr uint8_t kStrike = 216, kHitFrame = 223;
constexpr uint8_t kShootingWarKind = 15, kHeroWarKind = 19;
constexpr uint8_t kTallyWarKind = 5, kFreeForAllWarKind = 26;
constexpr int32_t kCompanionKind = 38179;
constexpr uint8_t kHealingState = 6, kStrongAttackState = 5;
constexpr int16_t kSingleTargetItem = 28055;
constexpr uint16_t kFirstFirearm = 14901, kLastFirearm = 14911, kFriendlyShot = 14907;
constexpr uint8_t kFriendlyShotRange = 2;
// The firearms' reach, 14901..14911.
constexpr std::array<uint8_t, 11> kFirearmReach{2, 5, 8, 11, 5, 12, 2, 12, 11, 11, 11};
constexpr int32_t kFirstPuppetMove = 550001, kLastPuppetMove = 552210;
constexpr int32_t kShotsBeforeUnmark = 3;
// A strike reach of this many cells or more is measured as a grid distance.
constexpr uint8_t kDistanceReachFloor = 3;
constexpr size_t kStrikeReachByte = 2;
constexpr uint8_t kSideARange = 1, kSideBRange = 2;
// The pacing waits 0.75 x (the animation's seconds less 0.3) after the
// last action that reached its repeat check.
constexpr double kPacingShare = 0.75, kPacingLeadSeconds = 0.3, kSecondsPerDay = 86400.0;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool CollectsTargets(uint8_t state) {
  return In(state, 2, 6) || state == 19 || state == 20 || state == 27 || In(state, 171, 176);
}
bool IsFriendlyState(uint8_t state) { return state == kHealingState || In(state, 171, 173); }

bool IsFirearm(uint16_t weapon) { return In(weapon, kFirstFirearm, kLastFirearm); }

// The local fighter is the own map character (no NPC stands in for it) and
// holds a firearm that reloads on a timer.
bool IsOwnCharacter(const Human& h) { return h.fighterId < kFirstNpcFighterId && IsOwnManId(h.fighterId); }
bool ShootsFirearm(const Human& h) { return IsFirearm(h.weaponItem) && h.reloadTimer && IsOwnCharacter(h); }

bool IsCompanion(const Human& h) { return h.combinedSide == 2 && h.characterId == kCompanionKind; }
// A companion stands for its player.
int32_t ListedId(const Human& h) { return IsCompanion(h) ? h.ownerId : h.fighterId; }

// Kinds that no strike reaches; sideBActor selects the thinker's table.
bool IsExcluded(const Human& c, bool friendly, bool sideBActor, uint8_t actorState) {
  if (c.fighterId <= kFirstNpcFighterId) return false;
  const int32_t kind = c.characterId;
  if (In(kind, 41391, 41399)) return true;
  if (friendly) return In(kind, 44001, 44999);
  if (kind == 44001 || kind == 44002) return actorState == kStrongAttackState;
  return In(kind, 44003, 44007) || In(kind, sideBActor ? 44009 : 44014, 44999);
}

bool IsSafeZoneWarKind(uint8_t warKind) { return warKind == 5 || warKind == 11 || warKind == 13 || warKind == 15; }

// The candidate stands in the local fighter's marked action area: a
// one-cell fighter on an attack-marked cell inside the skill's area, a
// larger body by the flag the step refreshes.
bool InLocalActionArea(const TVH_Fight& fight, const Human& local, const Human& c) {
  if (c.sizeCode != 0) return c.inActionArea != 0;
  const TBattleCell* cell = fight.CellAt(c.cellY, c.cellX);
  return cell && cell->aimMark != 0 &&
         IsInSkillRange(c.cellY, c.cellX, local.targetY, local.targetX, local.skillRangeB, local.skillRangeA,
                        local.actionState, kSideARange, 0);
}

void Append(TActionTargetList& list, int32_t id) {
  if (list.count < static_cast<int32_t>(list.ids.size())) list.ids[static_cast<size_t>(list.count++)] = id;
}

int32_t CandidateEnd(const TVH_Fight& fight) { return std::min<int32_t>(fight.fighterLimit, TVH_Fight::kCombinedSlots); }

void CollectLocalHostile(TVH_Fight& fight, Human& local, TActionTargetList& list) {
  const uint8_t war = fight.warKind;
  const int32_t end = CandidateEnd(fight);
  if (end > 0 && ShootsFirearm(local)) local.attackRange = kFirearmReach[local.weaponItem - kFirstFirearm];
  const bool freeForAll = war == kFreeForAllWarKind;
  const bool safeZones = IsSafeZoneWarKind(war);
  for (int32_t i = 1; i < end; ++i) {
    const Human& c = fight.combined[static_cast<size_t>(i)];
    if (!c.inUse || c.fallen || c.placement != 0) continue;
    if (!freeForAll) {
      if (c.characterId == local.fighterId) continue;
      const bool byOrganisation = war == kTallyWarKind && (local.holdsTally || c.holdsTally);
      const bool enemy = byOrganisation ? c.orgId != local.orgId : c.camp != local.camp;
      if (!enemy) continue;
    }
    if (!InLocalActionArea(fight, local, c)) continue;
    if (IsExcluded(c, false, false, local.actionState)) continue;
    if (safeZones && (InSafeZone(c.cellY) || InSafeZone(local.cellY))) continue;
    // In the free-for-all a companion of the own camp is spared.
    if (freeForAll && IsCompanion(c) && c.camp == local.camp) continue;
    Append(list, ListedId(c));
  }
}

void CollectLocalFriendly(TVH_Fight& fight, const Human& local, TActionTargetList& list) {
  const bool single = local.actionItem == kSingleTargetItem;
  const int32_t end = CandidateEnd(fight);
  for (int32_t i = 0; i < end; ++i) {
    const Human& c = fight.combined[static_cast<size_t>(i)];
    if (!c.inUse || c.fallen || c.camp != local.camp || c.placement != 0) continue;
    if (!InLocalActionArea(fight, local, c)) continue;
    if (IsExcluded(c, true, false, local.actionState)) continue;
    if (!single) {
      Append(list, ListedId(c));
      continue;
    }
    // The single-target item reaches only the last fighter found, or the
    // local fighter itself, which ends the search.
    list.count = 0;
    Append(list, ListedId(c));
    if (i == 0) return;
  }
}

void CollectSideB(TVH_Fight& fight, int32_t slot, TActionTargetList& list) {
  const Human& actor = fight.sideB[static_cast<size_t>(slot)];
  if (!actor.inUse || actor.fallen || !In(actor.actionState, 2, kHealingState)) return;
  const bool friendly = actor.actionState == kHealingState;
  const uint8_t reach = actor.aiParams[kStrikeReachByte];
  const bool safeZones = IsSafeZoneWarKind(fight.warKind);
  const auto inSkillRange = [&](const Human& c) {
    return IsInSkillRange(c.cellY, c.cellX, actor.targetY, actor.targetX, actor.skillRangeB, actor.skillRangeA,
                          actor.actionState, kSideBRange, slot);
  };
  const int32_t end = CandidateEnd(fight);
  for (int32_t i = 0; i < end; ++i) {
    const Human& c = fight.combined[static_cast<size_t>(i)];
    if (!c.inUse || c.fallen || c.placement != 0) continue;
    if (friendly) {
      if (c.camp != actor.camp || !inSkillRange(c)) continue;
    } else {
      if (c.fighterId == actor.fighterId || c.camp == actor.camp) continue;
      const bool inReach = reach >= kDistanceReachFloor
                               ? TVH_Fight::GridDistance(c.cellX, c.cellY, actor.cellX, actor.cellY) <= reach
                               : inSkillRange(c);
      if (!inReach) continue;
    }
    if (IsExcluded(c, friendly, true, actor.actionState)) continue;
    if (!friendly && safeZones && (InSafeZone(c.cellY) || InSafeZone(actor.cellY))) continue;
    Append(list, ListedId(c));
  }
}

// The local fighter's action may be reported now: not while the action
// command held the last one back, nor (for the strike) sooner after the
// last attempt than its animation allows.
bool LocalPacingAllows(uint8_t opcode) {
  if (ActionPacing.actionPacingFlag != 0) return false;
  if (opcode != kStrike) return true;
  const double waited = (NowDateTime() - ActionPacing.lastActionAttemptTime) * kSecondsPerDay;
  return waited >= kPacingShare * (ActionPacing.actionDuration / 1000.0 - kPacingLeadSeconds);
}

// A clay-puppet move put in place of the prepared one ends with its strike:
// the prepared move comes back.
void RestorePuppetMove(TVH_Fight& fight, Human& local) {
  if (fight.puppetEffect == 0 || !In(local.moveCode, kFirstPuppetMove, kLastPuppetMove)) return;
  fight.puppetEffect = 0;
  local.moveCode = fight.savedMoveCode;
  local.actionParam = static_cast<int16_t>(fight.savedActionParam);
  local.actionLevel = fight.savedActionLevel;
}

// Every third firearm shot since the buttons were refreshed takes the aim
// marks away.
void CountFirearmShot(TVH_Fight& fight, const Human& local) {
  if (!ShootsFirearm(local) || ActionPacing.shotCounter == 0) return;
  if (++ActionPacing.shotCounter < kShotsBeforeUnmark) return;
  const int32_t last = std::min<int32_t>(fight.areaSizeMinus1, TVH_Fight::kTerrainSide - 1);
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c)
      if (TBattleCell* cell = fight.CellAt(r, c)) cell->aimMark = cell->areaMark = 0;
  ActionPacing.shotCounter = 0;
}

int32_t Masked(int32_t id, uint32_t mask) { return static_cast<int32_t>(static_cast<uint32_t>(id) ^ mask); }

void Send(TBattleCommandBuild& build, int32_t actorId, const TActionTargetList& list) {
  const TBattleMasks masks = BattleMasks(Session ? Session->OwnId : 0, build.Fight.battleSeed);
  build.StartCommand();
  build.FighterId(Masked(actorId, masks.IdMask));
  build.Byte(static_cast<uint8_t>(list.count) ^ masks.CountMask, "target count");
  for (int32_t i = 0; i < list.count; ++i) build.FighterId(Masked(list.ids[static_cast<size_t>(i)], masks.IdMask));
  build.Stamp();
  build.Check();
}

void BuildLocal(TBattleCommandBuild& build) {
  TVH_Fight& fight = build.Fight;
  Human& local = fight.sideA[0];
  if (!LocalPacingAllows(build.Opcode)) return;
  // This firearm's shot helps the own camp.
  if (local.weaponItem == kFriendlyShot && ShootsFirearm(local)) {
    local.attackRange = kFriendlyShotRange;
    local.actionState = kHealingState;
  }
  TActionTargetList list;
  CollectActionTargets(fight, -1, list);
  if (build.Opcode == kStrike) RestorePuppetMove(fight, local);
  CountFirearmShot(fight, local);
  if (local.actionState == kHealingState && local.actionItem == kSingleTargetItem) local.actionItem = 0;
  Send(build, local.fighterId, list);
}

void BuildSideB(TBattleCommandBuild& build) {
  TVH_Fight& fight = build.Fight;
  const Human* actor = build.ActingFighter();
  if (!actor) return;
  const int32_t slot = build.Value;
  int32_t actorId = actor->fighterId;
  if (actor->characterId == kCompanionKind) {
    // A companion acts for its player; without a linked slot the owner's id
    // it carries stands in.
    const Human* owner = In(actor->ownerSlot, 0, TVH_Fight::kSideSlots - 1)
                             ? &fight.sideA[static_cast<size_t>(actor->ownerSlot)]
                             : nullptr;
    actorId = owner ? owner->fighterId : actor->ownerId;
  }
  TActionTargetList list;
  CollectActionTargets(fight, slot, list);
  if (list.count == 0) return;
  Send(build, actorId, list);
}

}  // namespace action_target_command

void RegisterActionTargetCommand(TBattleCommandTable& table) {
  namespace a = action_target_command;
  table.Add(a::kStrike, BuildActionTargetCommand, "ActionTargets");
  table.Add(a::kHitFrame, BuildActionTargetCommand, "ActionTargetsHitFrame");
}

void BuildActionTargetCommand(TBattleCommandBuild& build) {
  namespace a = action_target_command;
  const uint8_t war = build.Fight.warKind;
  if (war == a::kShootingWarKind || war == a::kHeroWarKind) return;
  if (build.SubCode == 0) return a::BuildLocal(build);
  if (build.SubCode == 1) return a::BuildSideB(build);
  build.Refuse("sub-code " + std::to_string(build.SubCode) + " names no actor");
}

void CollectActionTargets(TVH_Fight& fight, int32_t sideBSlot, TActionTargetList& list) {
  namespace a = action_target_command;
  list.count = 0;
  if (sideBSlot >= TVH_Fight::kSideSlots) return;
  if (sideBSlot >= 0) return a::CollectSideB(fight, sideBSlot, list);
  Human& local = fight.sideA[0];
  if (!local.inUse || local.fallen || !a::CollectsTargets(local.actionState)) return;
  if (a::IsFriendlyState(local.actionState))
    a::CollectLocalFriendly(fight, local, list);
  else
    a::CollectLocalHostile(fight, local, list);
}
