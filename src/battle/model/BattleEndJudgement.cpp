// The end of a battle as this client judges it: the camp counts, the
// living fighters, the end rules with their grace time and the report of
// the end code (229 alone in the camp, 230 otherwise); a fighter whose hit
// points ran out falls, and an enemy hit withdraws a pending code.
//
// Step 5.6's wipe test (and the annihilation test) reads the living
// counts, which the war kinds 5, 7, 11, 13 and 15 do not keep: there they
// are not made, or every such battle would find a defeat after 5 s.
//
// No battle trace file is written: what the judgement decides shows in the
// end code and the commands sent.
#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFormations.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "requests/Tqo_MsgSender.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_end {

constexpr uint16_t kReported = 1000;
constexpr uint32_t kStartDelayMs = 5000, kGraceMs = 15000, kLeaveGraceMs = 1000;
constexpr int32_t kFamily9BSub = 17;
constexpr int32_t kCompanionKind = 38179;
constexpr int64_t kRememberedFallExperience = 500;
constexpr uint8_t kCellPresenceAlways = 1;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool CountsNothing(uint8_t k) { return k == 5 || k == 7 || k == 11 || k == 13 || k == 15; }
bool AnnihilationKind(uint8_t k) {
  return !(k == 5 || k == 7 || In(k, 19, 21) || In(k, 23, 29) || k == 31) && !CountsNothing(k);
}
bool BlockRulesKind(uint8_t k) { return !CountsNothing(k) && k != 28 && k != 29; }
bool WipeKind(uint8_t k) { return !CountsNothing(k) && k != 28 && k != 29; }
bool RuleModeOneKind(uint8_t k) { return !CountsNothing(k) && k != 19 && !In(k, 22, 26) && k != 31; }
bool ReportsAlone(uint8_t k) { return !CountsNothing(k) && !In(k, 20, 29) && k != 31; }
bool OneOf(uint16_t c, std::initializer_list<uint16_t> set) {
  for (uint16_t v : set)
    if (c == v) return true;
  return false;
}
// The war-kind-19 maps on which the end is never reported.
bool HoldsReports(int32_t map) {
  return map == 17128 || map == 17129 || In(map, 17164, 17172) || map == 17174 || map == 17175 ||
         In(map, 17316, 17333) || In(map, 17339, 17341);
}

}  // namespace battle_end

void TVH_Fight::CountCamps() {
  if (warKind == 5 || warKind == 11 || warKind == 13 || warKind == 15) return;
  int32_t one = 0, two = 0, high = 0;
  for (const Human& h : sideA) {
    if (!h.inUse) continue;
    if (h.camp == 1) ++one;
    else if (h.camp == 2) ++two;
    else if (h.camp >= 3) ++high;
  }
  campCount1 = static_cast<uint8_t>(one);
  campCount2 = static_cast<uint8_t>(two);
  campCountHigh = static_cast<uint8_t>(high);
}

bool TVH_Fight::IsAloneInCamp() const {
  const uint8_t camp = sideA[0].camp;
  if (camp == 1) return campCount1 == 1 && campCount2 == 0 && campCountHigh == 0;
  if (camp == 2) return campCount1 == 0 && campCount2 == 1 && campCountHigh == 0;
  if (camp >= 3) return campCount1 == 0 && campCount2 == 0 && campCountHigh == 1;
  return false;
}

TVH_Fight::TLiving TVH_Fight::CountLiving() const {
  TLiving n;
  if (battle_end::CountsNothing(warKind)) return n;
  const bool byHitPoints = endRules[0].ruleMode == 1;
  const uint8_t ownCamp = sideA[0].camp;
  int32_t total = static_cast<int32_t>(countA) + countB;
  if (total > kCombinedSlots) total = kCombinedSlots;
  for (int32_t i = 0; i < total; ++i) {
    const Human& h = combined[static_cast<size_t>(i)];
    if (!h.inUse || (h.placement != 0 && h.placement != 2)) continue;
    if (byHitPoints ? h.curHp <= 1 : h.fallen != 0) continue;
    if (h.camp == 1) ++n.camp1;
    else if (h.camp == 2) ++n.camp2;
    else if (h.camp >= 3 && h.camp == ownCamp) ++n.ownHigh;
    else if (h.camp >= 3) ++n.otherHigh;
  }
  return n;
}

void TVH_Fight::JudgeBattleEnd() {
  using namespace battle_end;
  if (endCode >= kReported) return;
  if (!endJudgeForced && (!battleClock || battleClock->ElapsedMs() <= kStartDelayMs)) return;
  endJudgeForced = 0;
  TLiving n = CountLiving();
  endCodeSeen = static_cast<uint8_t>(endCode & 0xFF);
  const Human& own = sideA[0];
  const uint8_t camp = own.camp;
  const TEndRuleRecord& defeat = endRules[0];
  const TEndRuleRecord& victory = endRules[1];
  const uint32_t clockMs = battleClock ? battleClock->ElapsedMs() : 0;

  if (!CountsNothing(warKind) && viewMode == 6 && n.otherHigh == 0 && (n.camp1 == 0 || n.camp2 == 0)) endCode = 3;

  auto annihilation = [&](bool ruleOn) {
    if (!ruleOn || !AnnihilationKind(warKind)) return;
    if ((n.otherHigh == 0 && n.camp1 == 0 && camp == 2) || (n.otherHigh == 0 && n.camp2 == 0 && camp == 1) ||
        (n.camp1 == 0 && n.camp2 == 0 && n.otherHigh == 0 && n.ownHigh > 0))
      endCode = 22;
  };
  auto blockRules = [&]() {
    const int32_t b = countB < kSideSlots ? countB : kSideSlots;
    for (int32_t s = 0; s < b; ++s) {
      const Human& h = sideB[static_cast<size_t>(s)];
      if (!h.inUse || !h.fallen) continue;
      if (defeat.killKind != 0 && h.characterId == defeat.killKind) endCode = 11;
      else if (victory.killKind != 0 && h.characterId == victory.killKind) endCode = 22;
    }
    if (defeat.timeLimit != 0 && clockMs > static_cast<uint32_t>(defeat.timeLimit) * 1000u) endCode = 11;
    else if (victory.timeLimit != 0 && clockMs > static_cast<uint32_t>(victory.timeLimit) * 1000u) endCode = 22;
    for (int r = 0; r < 2; ++r) {
      const TEndRuleRecord& rule = endRules[static_cast<size_t>(r)];
      if ((rule.goalCellX != 0 || rule.goalCellY != 0) && own.arrived && own.cellX == rule.goalCellX &&
          own.cellY == rule.goalCellY)
        endCode = r == 0 ? 11 : 22;
    }
    for (int32_t s = 0; s < b; ++s) {
      const Human& h = sideB[static_cast<size_t>(s)];
      if (!h.inUse || !h.damaged) continue;
      if (defeat.weakKind != 0 && h.characterId == defeat.weakKind && h.curHp <= defeat.weakHitPoints) endCode = 11;
      else if (victory.weakKind != 0 && h.characterId == victory.weakKind && h.curHp <= victory.weakHitPoints)
        endCode = 22;
    }
  };
  auto wipe = [&]() {
    if ((battleMapId == 16013 || battleMapId == 16014) && !own.fallen) {
      if (camp == 1 && n.camp1 < 1) n.camp1 = 1;
      if (camp == 2 && n.camp2 < 1) n.camp2 = 1;
    }
    if ((n.camp1 == 0 && camp == 1) || (n.camp2 == 0 && camp == 2) || (own.fallen && camp >= 3)) endCode = 11;
  };
  auto leaveRewrites = [&]() {
    if (endCode == 22 && leaveClicked) endCode = 222;
  };
  auto leaveAddsHundred = [&]() {
    if ((endCode == 1 || endCode == 11) && leaveClicked) endCode = static_cast<uint16_t>(endCode + 100);
  };

  if (defeat.ruleMode == 0) {
    annihilation(victory.annihilationRule != 0);
    if (warKind == 11 && own.arrived && own.fighterId == leaderFighterId) {
      if (camp == 1 && own.cellX == 66 && own.cellY == 26) {
        if (MsgSender) MsgSender->SendFamily9B(kFamily9BSub, std::string());
        endCode = 11;
      }
      if (camp == 2 && own.cellX == 66 && own.cellY == 83) {
        if (MsgSender) MsgSender->SendFamily9B(kFamily9BSub, std::string());
        endCode = 11;
      }
    }
    if (BlockRulesKind(warKind)) blockRules();
    if (defeat.loseOnFall && own.fallen) endCode = 1;
    if (warKind == 25 && (endCode == 1 || endCode == 11)) leaveClicked = 1;
    if (WipeKind(warKind)) wipe();
    leaveRewrites();
    if (warKind == 29 && (endCode == 1 || endCode == 11)) endCode = 33;
    leaveAddsHundred();
  } else if (defeat.ruleMode == 1 && RuleModeOneKind(warKind)) {
    annihilation(true);
    blockRules();
    if (own.curHp <= 1) endCode = 1;
    wipe();
    leaveRewrites();
    leaveAddsHundred();
  }

  if (endCodeSeen == 0 && endCode != 0 && endTimer) endTimer->Restart();
  if (endCode == 0) return;
  const uint32_t t = endTimer ? endTimer->ElapsedMs() : 0;
  if (t <= kGraceMs && (leaveClicked == 0 || t <= kLeaveGraceMs) && endCode != 6 && endCode != 33) return;

  if (warKind == 19) {
    const Tqo_Man* man = OwnMan();
    if (man && HoldsReports(man->MapNo)) return;
  }
  if (ReportsAlone(warKind) && IsAloneInCamp() && OneOf(endCode, {6, 11, 22, 101, 111, 222})) {
    SendBattleCommand(229, 0, 0);
    endCode = static_cast<uint16_t>(endCode + kReported);
    return;
  }
  if (OneOf(endCode, {3, 6, 22, 33, 101, 111, 222})) {
    leaveClicked = 0;
    if (warKind == 13 && endCode == 222) return;
    if ((warKind == 14 || warKind == 20 || warKind == 27) && (endCode == 22 || endCode == 222)) return;
    SendBattleCommand(230, 0, 0);
    endCode = static_cast<uint16_t>(endCode + kReported);
  }
}

void TVH_Fight::CheckFighterDown(int32_t slot, uint8_t side) {
  using namespace battle_end;
  if (side != 1 && side != 2) return;
  Human* h = side == 1 ? SideA(slot) : SideB(slot);
  if (!h || !h->inUse || h->curHp > 0 || h->fallen) return;
  const Human& own = sideA[0];
  if (side == 1) {
    if (h->formation != 0) CancelFormation(slot);
    if (h->camp == own.camp) ClearFormationCells(slot);
    h->curHp = 0;
    h->fallen = 1;
    h->actionState = 0;
    h->actionGauge = 0;
    h->targetX = h->targetY = 0;
    h->damaged = h->healed = h->actionPhase = 0;
    h->tallyLabelFrame = 0;
    h->tallyLabelValue = 0;
    h->gainLabelFrame = 0;
    h->gainLabelValue = 0;
    h->holdsTally = h->teamMember = 0;
    h->label5Frame = 0;
    if (slot == 0) commandUi.pendingCommand = commandUi.uiState = commandUi.screenReady = 0;
    RemoveCellPresence(kCellPresenceAlways, h->cellY, h->cellX, h->camp, 0);
    if (In(h->companionSlot, 0, kSideSlots - 1)) {
      Human& companion = sideB[static_cast<size_t>(h->companionSlot)];
      if (companion.inUse && companion.characterId == kCompanionKind) companion.curHp = 0;
    }
    endJudgeForced = sideAMoved = rangeFlagsStale = endJudgeDue = 1;
    return;
  }
  h->fallen = 1;
  h->curHp = 0;
  h->actionState = 0;
  h->actionGauge = 0;
  h->targetX = h->targetY = 0;
  h->damaged = h->healed = h->actionPhase = 0;
  h->targetIndex = -1;
  if ((warKind == 14 && battleMapId == 1736603) || warKind == 29) h->npcSizeUnits = 2;
  if (warKind == 29 && VH && VH->torchCount > 0) --VH->torchCount;
  if (In(h->characterId, 50001, 50005)) destructionShown = 0;
  h->status.fill(0);
  RemoveCellPresence(kCellPresenceAlways, h->cellY, h->cellX, h->camp, h->sizeCode);
  if (h->camp != own.camp && h->ownerId == 0 && Role && Role->TotalCombatExp() > kRememberedFallExperience) {
    addNpc.kind = h->characterId;
    addNpc.name = h->name;
  }
  if (!CountsNothing(warKind) && (In(h->characterId, 39035, 39037) || h->characterId == 42102) && h->ownerId != 0 &&
      h->ownerId == own.fighterId) {
    endCode = 11;
    if (endTimer) endTimer->Restart();
  }
  endJudgeForced = sideBMoved = rangeFlagsStale = endJudgeDue = 1;
}

void TVH_Fight::CancelExitOnHit(uint8_t attackerCamp) {
  // Only a code not yet reported can be withdrawn.
  if (endCode == 0 || endCode >= battle_end::kReported || attackerCamp == sideA[0].camp) return;
  endCodeSeen = 0;
  endCode = 0;
  if (endTimer) endTimer->Restart();
}

void TVH_Fight::AddFallenMark(uint8_t side, int32_t slot) {
  if (side != 1 && side != 2) return;
  const Human* h = side == 1 ? SideA(slot) : SideB(slot);
  if (!h || !h->fallen) return;
  TFallenMark& mark = fallenMarks[fallenMarkNext < kFallenMarks ? fallenMarkNext : 0];
  mark.cellX = h->cellX;
  mark.cellY = h->cellY;
  mark.sizeUnits = h->npcSizeUnits;
  mark.variant = static_cast<uint8_t>(h->cellX + h->cellY + h->facing);
  fallenMarkNext = fallenMarkNext >= 30 ? 0 : static_cast<uint8_t>(fallenMarkNext + 1);
}
