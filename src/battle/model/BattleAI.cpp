#include "battle/model/BattleAI.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleMapCells.h"
#include "battle/model/BattleStep.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/BattleZones.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/FighterFilling.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "media/LittleEndian.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_ai {

using namespace fighter_ai;

constexpr int32_t kCompanionKind = 38179, kCompanionKind2 = 38520;
constexpr int32_t kFirstNpcFighterId = 100000000;
constexpr uint8_t kFullGauge = 35;
constexpr uint8_t kResting = 9;
constexpr uint8_t kRestCommand = 222, kActionCommand = 215;
constexpr uint8_t kSkillButton = 3;
constexpr int32_t kConfusion = 10, kSilenced = 2, kRestBlock = 8;
constexpr int32_t kNoHitPoints = 999999999;
using battle_step::kSpriteFootX;
using battle_step::kSpriteFootY;
constexpr int32_t kSpecialTries = 3;
constexpr int32_t kSureMove = 301001;
constexpr int32_t kSelfMadeIndex = 1000000;
constexpr int32_t kWeaponPlace = 6;

// Classes of lastTargetClass.
constexpr uint8_t kSideAFighter = 1, kSideBFighter = 2, kObject = 3, kStructure = 4;
// Commands begun (actionState).
constexpr uint8_t kAttack = 2, kSpecial = 3, kHiddenWeapon = 4, kPoison = 5, kHeal = 6;
constexpr int32_t kHiddenWeaponMove = 801401, kPoisonMove = 800901, kHealMove = 801001;

// NPC record fields the decisions read.
constexpr size_t kRowPoisonWeight = 109, kRowAttackWeight = 119, kRowHiddenWeight = 121;
constexpr size_t kRowWeaponClass = 81;
constexpr size_t kRowSkills[] = {123, 127, 131};  // each followed by its level

bool In(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// Kinds the rest and target rules name.
bool IsObjectSeeker(int32_t kind) { return kind == 44001 || kind == 44002 || kind == 44008; }
bool IsGuardKind(int32_t kind) { return In(kind, 60725, 60734); }
bool IsFixedSkillKind(int32_t kind) {
  return (In(kind, 44003, 44999) && kind != 44008) || In(kind, 41391, 41399);
}
bool IsPlainNpcKind(int32_t kind) {
  return kind == kCompanionKind || kind == 38286 || In(kind, 44003, 44007) || In(kind, 44009, 44999) ||
         In(kind, 41391, 41399);
}
bool NeverRests(int32_t kind) {
  return kind == kCompanionKind || kind == 48004 || In(kind, 44003, 44007) || In(kind, 44009, 44999) ||
         In(kind, 41391, 41399) || In(kind, 40000, 40999);
}
bool IsSafeZoneWarKind(uint8_t w) {
  switch (w) {
    case 5: case 11: case 13: case 15: case 19: case 22: case 23: case 24: case 25: case 26: case 31:
      return true;
    default:
      return false;
  }
}

// Everything one decision looks at: the model, the thinking fighter and
// its slot, its combined-list index and its behaviour block.
struct TThinker {
  TVH_Fight& f;
  Human& F;
  int32_t slot;

  uint8_t P(Field field) const { return F.aiParams[field]; }
  int32_t Total() const { return std::min<int32_t>(f.countA + f.countB, TVH_Fight::kCombinedSlots); }
  Human* Entry(int32_t i) const {
    return i >= 0 && i < Total() ? &f.combined[static_cast<size_t>(i)] : nullptr;
  }
  int32_t DistanceTo(int32_t row, int32_t col) const { return TVH_Fight::GridDistance(F.cellX, F.cellY, col, row); }
  int32_t DistanceTo(const Human& e) const { return DistanceTo(e.cellY, e.cellX); }
  bool OwnedByLocal() const { return F.ownerId == f.sideA[0].fighterId; }
  uint8_t KnockOutMode() const { return f.endRules[0].ruleMode; }
};

Human* SideBFighter(int32_t slot) {
  if (!VH_Fight || slot < 0 || slot >= TVH_Fight::kSideSlots) return nullptr;
  return &VH_Fight->sideB[static_cast<size_t>(slot)];
}

// The cell of target `index` of class `cls`: a battle object's anchor, a
// map structure's cell or a fighter's cell. False for an index its list
// does not hold.
bool TargetCell(const TThinker& t, uint8_t cls, int32_t index, int32_t& row, int32_t& col) {
  if (cls == kObject) {
    const int32_t objects = std::min<int32_t>(t.f.objectCount, static_cast<int32_t>(t.f.objects.size()));
    if (index < 0 || index >= objects) return false;
    const TBattleObject& o = t.f.objects[static_cast<size_t>(index)];
    row = o.anchorRow;
    col = o.anchorCol;
    return true;
  }
  if (cls == kStructure) {
    if (index < 0 || index >= TVH_Fight::kMapStructures) return false;
    const TMapStructure& s = t.f.mapStructures[static_cast<size_t>(index)];
    row = s.cellRow;
    col = s.cellCol;
    return true;
  }
  const Human* e = t.Entry(index);
  if (!e) return false;
  row = e->cellY;
  col = e->cellX;
  return true;
}

bool Visible(const Human& e) { return e.inUse && !e.fallen && e.placement == 0; }

// The first combined-list entry that passes `test`, or -1.
template <typename Test>
int32_t FirstEntry(const TThinker& t, Test test) {
  for (int32_t i = 0; i < t.Total(); ++i)
    if (test(t.f.combined[static_cast<size_t>(i)])) return i;
  return -1;
}

// War kind 14's pursuit pairs: on a battle map, the fighters of a kind go
// for the fighter of another kind.
struct TPursuit {
  int32_t map, first, last, sought;
};
constexpr TPursuit kPursuits[] = {
    {127501, 58189, 58189, 58191}, {127501, 58191, 58191, 58192}, {127501, 58192, 58192, 58190},
    {127502, 58189, 58189, 58197}, {127502, 58204, 58204, 58197}, {127502, 58203, 58203, 58198},
    {127505, 58189, 58189, 58198}, {211600, 60703, 60703, 60696}, {211600, 60704, 60706, 60698},
    {211600, 60712, 60716, 60701}, {1739900, 25038, 25038, 34024}, {1739900, 34024, 34024, 25038},
};
// The kind the fighter pursues on this map, 0 none; `withGuards` leaves
// out battle map 1739900, which the remembered-target presets do not take.
int32_t PursuedKind(const TVH_Fight& f, int32_t kind, bool withGuards) {
  if (f.warKind != 14) return 0;
  for (const TPursuit& p : kPursuits) {
    if (!withGuards && p.map == 1739900) continue;
    if (p.map == f.battleMapId && In(kind, p.first, p.last)) return p.sought;
  }
  return 0;
}

bool IsLadderMap(int32_t map) { return map == 380200 || map == 380300 || map == 380900; }
bool IsTallyMap(const TVH_Fight& f) { return f.warKind == 3 && (f.battleMapId == 19002 || f.battleMapId == 19003); }
bool IsMap136Hunt(const TThinker& t) {
  return t.f.warKind == 13 && t.f.battleMapId == 136 && t.F.camp != 1 && t.F.characterId != 58130;
}
bool FollowsOwner(const Human& F) { return (F.characterId == 60236 || F.characterId == 60237) && F.noFollow == 0; }

// --- Target choice ------------------------------------------------------------------

bool Eligible(const TThinker& t, const Human& e) {
  if (!Visible(e) || e.camp == t.F.camp || e.camp == 0 || t.F.camp == 0) return false;
  if (InSafeZone(e.cellY)) return false;
  return t.KnockOutMode() != 1 || e.curHp > 1;
}

// Steps 1 and 2 of the choice: the nearest eligible entry by the kind's
// and the AI mode's rule.
int32_t NearestEntry(const TThinker& t, int32_t& best) {
  const int32_t kind = t.F.characterId;
  int32_t b = -1;
  if (IsObjectSeeker(kind)) {
    for (int32_t i = t.Total() - 1; i >= 0; --i) {
      const Human& e = t.f.combined[static_cast<size_t>(i)];
      if (!Eligible(t, e)) continue;
      if (e.fighterId > kFirstNpcFighterId && IsPlainNpcKind(e.characterId)) continue;
      const int32_t d = t.DistanceTo(e);
      if (d <= best) {
        best = d;
        b = i;
      }
      if (i <= t.f.countA && b != -1) break;
    }
    return b;
  }
  const uint8_t mode = t.F.aiMode;
  int32_t bestHp = mode == 1 ? kNoHitPoints : 0;
  for (int32_t i = 0; i < t.Total(); ++i) {
    const Human& e = t.f.combined[static_cast<size_t>(i)];
    if (!Eligible(t, e)) continue;
    const int32_t d = t.DistanceTo(e);
    if (mode == 1 || mode == 2) {
      const bool better = mode == 1 ? e.curHp <= bestHp : e.curHp >= bestHp;
      if (d <= best && better) {
        bestHp = e.curHp;
        best = d;
        b = i;
      }
      continue;
    }
    if (InStripZone(e.cellY, e.cellX)) continue;
    // The large siege fighters count as nearer than their cell.
    const int32_t compared = e.characterId == 50001 || e.characterId == 50002 ? d - 8
                             : e.characterId == 50003                         ? d - 3
                                                                              : d;
    if (compared <= best) {
      best = compared;
      b = i;
    }
  }
  return b;
}

void SetPassive(TThinker& t, uint8_t value) {
  t.f.aiBlocks[static_cast<size_t>(t.slot)][kPassive] = value;
  t.F.aiParams[kPassive] = value;
}

// Step 3: the war kinds', maps' and kinds' overrides, in order; each found
// entry becomes the target at its distance.
void ApplyOverrides(TThinker& t, int32_t& b, int32_t& best) {
  TVH_Fight& f = t.f;
  const Human& F = t.F;
  const int32_t kind = F.characterId;
  const int32_t map = f.battleMapId;
  auto take = [&](int32_t i) {
    if (i == -1) return;
    b = i;
    best = t.DistanceTo(f.combined[static_cast<size_t>(i)]);
  };
  if (IsMap136Hunt(t)) {
    const int32_t localKind = f.sideA[0].characterId;
    take(FirstEntry(t, [&](const Human& e) { return Visible(e) && e.characterId == localKind; }));
  }
  if (FollowsOwner(F)) take(FirstEntry(t, [&](const Human& e) { return !e.fallen && e.fighterId == F.ownerId; }));
  if (f.warKind == 23 || f.warKind == 27 || f.warKind == 28 || f.warKind == 29 || f.warKind == 31)
    take(FirstEntry(t, [&](const Human& e) {
      return e.inUse && !e.fallen && e.camp != F.camp && e.fighterId <= kFirstNpcFighterId - 1;
    }));
  if (kind == 60442 || kind == 60443) {
    const int32_t u = f.FindFighterOfKind(60445);
    if (u != -1) {
      const int32_t d = t.DistanceTo(f.combined[static_cast<size_t>(u)]);
      if (d < 9) {
        SetPassive(t, 0);
      } else {
        SetPassive(t, 1);
        best = d;
        b = u;
      }
    }
  }
  if (kind == 60444) take(f.FindFighterOfKind(60442));
  if (const int32_t sought = PursuedKind(f, kind, true)) take(f.FindFighterOfKind(sought));
  if (f.warKind == 14 && IsLadderMap(map) && F.camp != 1)
    for (int32_t i = 0; i < std::min<int32_t>(f.countA, TVH_Fight::kSideSlots); ++i) {
      const Human& e = f.combined[static_cast<size_t>(i)];
      if (Visible(e) && e.actionCount > 0) take(i);
    }
  if (f.warKind == 14 && (map == 645500 || map == 645600 || map == 819100) && F.camp != 1 &&
      (kind == 58153 || kind == 58158 || kind == 58161))
    take(FirstEntry(t, [](const Human& e) { return Visible(e) && e.characterId == 58143; }));
  if (f.warKind == 14 && map == 1713400 && IsGuardKind(kind)) b = -1;
  if (IsTallyMap(f) && F.camp != 1)
    take(FirstEntry(t, [](const Human& e) { return e.inUse && !e.fallen && e.holdsTally != 0; }));
}

// --- Acting -------------------------------------------------------------------------

// Step 1 of acting: the war kinds', maps' and kinds' remembered targets.
void PresetRememberedTarget(TThinker& t) {
  TVH_Fight& f = t.f;
  Human& F = t.F;
  const int32_t kind = F.characterId;
  const int32_t map = f.battleMapId;
  auto remember = [&](uint8_t cls, int32_t i) {
    if (i == -1) return;
    F.lastTargetClass = cls;
    F.targetIndex = i;
  };
  if (IsMap136Hunt(t)) remember(kSideAFighter, 0);
  if (FollowsOwner(F))
    remember(kSideAFighter, FirstEntry(t, [&](const Human& e) { return !e.fallen && e.fighterId == F.ownerId; }));
  if (kind == 60442 || kind == 60443) {
    const bool fighter = F.lastTargetClass == kSideAFighter || F.lastTargetClass == kSideBFighter;
    const Human* e = fighter ? t.Entry(F.targetIndex) : nullptr;
    if (e && e->characterId == 60445) F.targetIndex = -1;
  }
  if (f.warKind == 23 || f.warKind == 31)
    remember(kSideAFighter, FirstEntry(t, [&](const Human& e) {
      return Visible(e) && e.camp != F.camp && e.fighterId < kFirstNpcFighterId;
    }));
  if (f.warKind == 14 && F.camp != 1) {
    if (IsLadderMap(map)) {
      bool valueTaken = false;
      int32_t largest = 0;
      for (int32_t i = 0; i < t.Total(); ++i) {
        const Human& e = f.combined[static_cast<size_t>(i)];
        if (!Visible(e) || e.camp != 1) continue;
        if (!valueTaken && In(e.characterId, 56963, 56968)) {
          remember(kSideBFighter, i);
        } else if (e.actionCount > largest) {
          remember(kSideAFighter, i);
          largest = e.actionCount;
          valueTaken = true;
        }
      }
    } else if (map == 1713400) {
      // Without a guard of camp 1 to go for, nothing is remembered.
      F.lastTargetClass = kSideBFighter;
      F.targetIndex =
          FirstEntry(t, [](const Human& e) { return Visible(e) && e.camp == 1 && IsGuardKind(e.characterId); });
    }
  }
  if (IsTallyMap(f) && F.camp != 1)
    remember(kSideAFighter, FirstEntry(t, [](const Human& e) { return e.inUse && !e.fallen && e.holdsTally != 0; }));
  if (const int32_t sought = PursuedKind(f, kind, false)) {
    F.lastTargetClass = kSideBFighter;
    F.targetIndex = f.FindFighterOfKind(sought);
  }
  if (f.warKind == 14 && map == 1713200 && In(kind, 60720, 60723)) {
    // The boss goes for the leader of its hate table.
    const int32_t partner = f.hateTables[static_cast<size_t>(kind - 60720)][0].spare;
    remember(kSideAFighter, FirstEntry(t, [&](const Human& e) {
      return e.inUse && !e.fallen && e.characterId != 0 && e.characterId == partner;
    }));
  }
}

bool StandsInSafeZone(const TThinker& t, int32_t target) {
  if (InSafeZone(t.F.cellY)) return true;
  if (target == -1 || (t.F.lastTargetClass != kSideAFighter && t.F.lastTargetClass != kSideBFighter)) return false;
  const Human* e = t.Entry(target);
  return e && InSafeZone(e->cellY);
}

// Step 3 and 4: whether the fighter acts now instead of walking.
bool InReach(const TThinker& t, int32_t target, int32_t distance) {
  const Human& F = t.F;
  const int32_t engage = t.P(kEngageRange);
  const bool straightShape = F.actionLevel == 0 || F.actionLevel == 5;
  if (distance <= engage && distance >= 1 && F.fleeing == 0 &&
      !(IsSafeZoneWarKind(t.f.warKind) && StandsInSafeZone(t, target)) && straightShape)
    return true;
  // Another range shape reaches along the fighter's row and column only.
  if (distance > engage || straightShape || F.targetIndex == -1) return false;
  int32_t row = 0, col = 0;
  if (!TargetCell(t, F.lastTargetClass, F.targetIndex, row, col)) return false;
  return col == F.cellX || row == F.cellY;
}

bool MayBeginAction(const TThinker& t) {
  if (t.P(kPassive) != 0 || t.F.actionState != 0) return false;
  const uint8_t gate = t.P(kStatusGate);
  return gate == 0 || (gate == 1 && t.F.statusMark != 0);
}

const TableStructure& SkillButton(const TVH_Fight& f) { return f.buttons[kSkillButton]; }

// The local player's companion, which plays with the owner's skills.
bool PlaysOwnSkills(const TThinker& t) {
  return (t.F.characterId == kCompanionKind || t.F.characterId == kCompanionKind2) && t.OwnedByLocal();
}

// One try of the special-move search; true when the move found ends it.
bool TrySpecial(TThinker& t, int32_t tryNumber) {
  Human& F = t.F;
  const uint8_t* row = NpcRowBytes(F.npcIndex);
  F.skillTry = static_cast<uint8_t>(tryNumber);
  if (PlaysOwnSkills(t)) {
    const TableStructure& button = SkillButton(t.f);
    const int32_t count = std::min<int32_t>(button.entryCount, 16);
    const int32_t entry = 1 + ProgramRandom(count);
    const int32_t skill = entry <= 16 ? button.entries[static_cast<size_t>(entry)].skillId : 0;
    F.moveCode = skill * 100 + (KFManager ? KFManager->OwnSkillStage(skill) : 0);
    F.actionParam = static_cast<int16_t>(Role && In(skill, 0, 0xFFFF) ? Role->SkillLevel(static_cast<uint16_t>(skill)) : 0);
  } else {
    size_t at = kRowSkills[0];
    if (!IsFixedSkillKind(F.characterId)) {
      if (Le16(row + kRowSkills[tryNumber]) == 0) F.skillTry = 0;
      at = kRowSkills[std::min<size_t>(F.skillTry, 2)];
    }
    const int32_t skill = Le16(row + at);
    const int32_t level = Le16(row + at + 2);
    int32_t stage = KFManager ? KFManager->StageAtLevel(skill, level) : 0;
    if (!IsFixedSkillKind(F.characterId) && t.f.IsKillArenaScene()) stage = 1;
    F.moveCode = skill * 100 + stage;
    F.actionParam = static_cast<int16_t>(level);
  }
  int32_t effectKind = 0;
  int32_t index = -1;
  if (KFManager) {
    KFManager->LoadMoveEffect(F.moveCode, effectKind, 0, t.slot + 1000);
    index = KFManager->SkillIndexOf(F.moveCode);
  }
  if (index < kSelfMadeIndex) {
    const uint8_t* record = KFManager ? KFManager->AttributeRecord(index) : nullptr;
    F.moveClass = record ? record[4] : 0;
    F.moveCategory = record ? record[7] : 0;
  } else {
    F.moveClass = 1;
    F.moveCategory = static_cast<uint8_t>(KFManager->ServerSkillSlot(F.moveCode));
  }
  return F.moveCode == kSureMove || F.moveClass == 1;
}

// Step 5: the command chosen and its move.
void ChooseCommand(TThinker& t, int32_t distance) {
  Human& F = t.F;
  const Human& local = t.f.sideA[0];
  const int32_t kind = F.characterId;
  const uint8_t* row = NpcRowBytes(F.npcIndex);
  F.effectFrameCounter = 0;
  const uint8_t preferred = t.P(kPreferredCommand);
  F.actionState = preferred != 0 ? preferred : static_cast<uint8_t>(kAttack + ProgramRandom(2));
  if (t.f.aiBlocks[static_cast<size_t>(t.slot)][kEngageRange] > 2 && distance > 2 && F.lastTargetClass != kObject)
    F.actionState = kSpecial;
  const bool ownCompanion = kind == kCompanionKind && t.OwnedByLocal();
  const bool emptyButton = SkillButton(t.f).entryCount == 0;
  if (kind == 44001 || kind == 44002) F.actionState = kAttack;
  if (ownCompanion) {
    const Human* owner = F.ownerSlot >= 0 && F.ownerSlot < TVH_Fight::kSideSlots
                             ? &t.f.sideA[static_cast<size_t>(F.ownerSlot)]
                             : &local;
    if (emptyButton || owner->energy < 1) F.actionState = kAttack;
    if (local.status[kConfusion] != 0 && ProgramRandom(4) < 3) F.actionState = kAttack;
  }
  if (In(kind, 44003, 44999) || In(kind, 41391, 41399)) F.actionState = kSpecial;
  if (F.status[kSilenced] != 0) F.actionState = kAttack;
  if (ownCompanion && emptyButton) F.actionState = kAttack;
  if (Le16(row + kRowSkills[0]) == 0) F.actionState = kAttack;

  bool found = false;
  if (F.actionState == kSpecial)
    for (int32_t n = 0; n < kSpecialTries && !found; ++n) found = TrySpecial(t, n);
  if (F.actionState != kSpecial || !found) {
    const uint16_t a = Le16(row + kRowPoisonWeight), b = Le16(row + kRowAttackWeight), c = Le16(row + kRowHiddenWeight);
    if (a >= b && a >= c) F.actionState = kPoison;
    if (c >= b && c >= a) F.actionState = kHiddenWeapon;
    if (kind <= 56000 && b >= a && b >= c) F.actionState = kAttack;
    switch (F.actionState) {
      case kAttack:
        F.moveCode = PlaysOwnSkills(t) ? TVH_Fight::BasicAttackMove(false, Role ? Role->Equipment[kWeaponPlace].ItemId : 0)
                                       : TVH_Fight::BasicAttackMove(true, row[kRowWeaponClass]);
        break;
      case kHiddenWeapon: F.moveCode = kHiddenWeaponMove; break;
      case kPoison: F.moveCode = kPoisonMove; break;
      case kHeal: F.moveCode = kHealMove; break;
      default: break;
    }
  }
}

void BeginAction(TThinker& t, int32_t target, int32_t distance) {
  Human& F = t.F;
  ChooseCommand(t, distance);
  t.f.ComputeActionRanges(true, static_cast<uint8_t>(t.slot));
  F.actionGauge = 0;
  F.actionPhase = 1;
  int32_t row = 0, col = 0;
  if (!TargetCell(t, F.lastTargetClass, target, row, col)) return;
  F.target2Y = static_cast<uint8_t>(row);
  F.target2X = static_cast<uint8_t>(col);
  F.targetY = F.actionState == kSpecial ? F.cellY : static_cast<uint8_t>(row);
  F.targetX = F.actionState == kSpecial ? F.cellX : static_cast<uint8_t>(col);
}

// Step 7: the fighter turns to its target and (re)sends its action.
void FaceAndSend(TThinker& t, int32_t target) {
  Human& F = t.F;
  const uint8_t cls = F.lastTargetClass;
  if (cls == kObject || cls == kStructure) {
    int32_t row = 0, col = 0;
    const TBattleCell* cell = TargetCell(t, cls, target, row, col) ? t.f.CellAt(row, col) : nullptr;
    if (cell)
      F.facing = TVH_Fight::DirectionTo(cell->screenX - t.f.viewX, cell->screenY - t.f.viewY, F.facing,
                                        F.drawX + kSpriteFootX, F.drawY + kSpriteFootY);
  } else if (const Human* e = t.Entry(target)) {
    F.facing = TVH_Fight::DirectionTo(e->drawX, e->drawY, F.facing, F.drawX, F.drawY);
  }
  if (In(F.actionState, kAttack, kHeal)) SendBattleCommand(kActionCommand, 1, t.slot);
}

// Step 8: walk to a random cell next to the target.
void Approach(TThinker& t, int32_t target) {
  if (t.P(kHoldPosition) != 0 || t.P(kRooted) != 0) return;
  const int32_t r1 = ProgramRandom(3);
  const int32_t r2 = ProgramRandom(3);
  int32_t row = 0, col = 0;
  if (!TargetCell(t, t.F.lastTargetClass, target, row, col)) return;
  t.f.NpcMoveToward(t.slot, (row + r2 - 1) & 0xFF, (col + r1 - 1) & 0xFF);
}

}  // namespace battle_ai

void AIThinkStep(int32_t slot) {
  namespace m = battle_ai;
  Human* fighter = m::SideBFighter(slot);
  if (!fighter) return;
  m::TThinker t{*VH_Fight, *fighter, slot};
  TVH_Fight& f = t.f;
  Human& F = t.F;
  const int32_t kind = F.characterId;
  if (F.aiOff != 0 || kind == 42102 || f.endCode == 6) return;
  // Without the thinker flag only the local player's companion is decided
  // here, and a companion only while its owner still stands.
  const bool companion = kind == m::kCompanionKind;
  const bool ownCompanionMayThink = companion && t.OwnedByLocal() && f.sideA[0].curHp >= 2;
  if ((f.isThinker == 0 || companion) && !ownCompanionMayThink) return;
  const uint8_t knockOut = t.KnockOutMode();
  if (knockOut > 1) return;
  if (knockOut == 1 && (F.curHp < 2 || f.endCode == 11 || f.endCode == 22 || f.endCode == 111 || f.endCode == 222))
    return;
  if (F.actionGauge < m::kFullGauge || !AIMayThink(slot)) return;
  if (CompanionWantsRest(slot) || WantsRest(slot)) return AIRest(slot);

  int32_t distance = 0;
  int32_t target = -1;
  if (m::IsObjectSeeker(kind)) {
    target = AIChooseObjectTarget(slot, distance);
    if (target == -1) target = AIChooseTarget(slot, distance);
  } else if (m::In(kind, 47001, 49999)) {
    target = AIChooseTarget(slot, distance);
    if (target == -1) target = AIChooseObjectTarget(slot, distance);
  } else if (m::In(kind, 50001, 50005)) {
    target = ChooseStructureTarget(slot, distance);
    if (target == -1) target = AIChooseTarget(slot, distance);
  } else {
    target = AIChooseTarget(slot, distance);
  }
  if (m::IsGuardKind(kind)) target = -1;
  if (target != -1) AIActOnTarget(slot, target, distance);
  else AIWander(slot);
  F.targetIndex = target;
}

bool AIMayThink(int32_t slot) {
  namespace m = battle_ai;
  const Human* F = m::SideBFighter(slot);
  if (!F) return false;
  const TVH_Fight& f = *VH_Fight;
  const int32_t kind = F->characterId;
  const int32_t map = f.battleMapId;
  switch (f.warKind) {
    case 14:
      if (map == 1739900 && kind == 38779) return false;
      if (map == 1713400 && m::In(kind, 60735, 60738)) return ProgramRandom(8) < 2;
      if (map == 1713400 && m::IsGuardKind(kind)) return ProgramRandom(3) < 2;
      break;
    case 19:
      if (kind == 60266 || kind == 60268 || kind == 60272) return ProgramRandom(8) < 2;
      if (m::In(kind, 60318, 60326)) return ProgramRandom(20) < 2;
      break;
    case 20:
    case 27:
      if (m::In(kind, 60393, 60399) || kind == 60979) return ProgramRandom(8) < 2;
      break;
    case 21:
      if (m::In(kind, 60450, 60455)) return ProgramRandom(8) < 2;
      break;
    case 29:
      return kind == 60991;
    default:
      break;
  }
  return ProgramRandom(f.countB / 10 + 5) < 2;
}

bool CompanionWantsRest(int32_t slot) {
  namespace m = battle_ai;
  const Human* F = m::SideBFighter(slot);
  if (!F || F->characterId != m::kCompanionKind) return false;
  const TVH_Fight& f = *VH_Fight;
  const int16_t confusion = f.sideA[0].status[m::kConfusion];
  if (F->ownerId == f.sideA[0].fighterId && F->ownerSlot != -1 && confusion == 0) return true;
  if (confusion == 0) return false;
  if (ProgramRandom(10) != 0) return false;
  // Resting needs a fifth of the own character's essence and spirit.
  if (!Role || Role->Essence * 5 < Role->MaxEssence || Role->Spirit * 5 < Role->MaxSpirit) return false;
  if (ProgramRandom(2) != 0) return false;
  const int32_t total = std::min<int32_t>(f.countA + f.countB, TVH_Fight::kCombinedSlots);
  if (F->ownerSlot < 0 || F->ownerSlot >= total) return false;
  const Human& owner = f.combined[static_cast<size_t>(F->ownerSlot)];
  // Hit points of -1 or below would divide by zero or turn the quotient
  // round: no rest then.
  const int64_t divisor = int64_t{owner.curHp} + 1;
  if (divisor <= 0) return false;
  return ProgramRandom(5) + 1 < owner.maxHp / divisor;
}

bool WantsRest(int32_t slot) {
  namespace m = battle_ai;
  const Human* F = m::SideBFighter(slot);
  if (!F || m::NeverRests(F->characterId)) return false;
  if (F->status[m::kSilenced] != 0 || F->status[m::kRestBlock] != 0) return false;
  if (F->aiMode != 3 && ProgramRandom(6) != 0) return false;
  const int64_t divisor = int64_t{F->curHp} + 1;
  if (divisor <= 0) return false;
  return ProgramRandom(9) + 1 < F->maxHp / divisor;
}

void AIRest(int32_t slot) {
  namespace m = battle_ai;
  Human* F = m::SideBFighter(slot);
  if (!F) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t kind = F->characterId;
  if (kind == m::kCompanionKind) {
    // The owner rests in the companion's place.
    Human& local = f.sideA[0];
    local.actionSubState = m::kResting;
    SendBattleCommand(m::kRestCommand, 0, 0);
    local.actionSubState = 0;
    F->actionGauge = 0;
    local.actionGauge = 0;
    return;
  }
  if (m::IsObjectSeeker(kind) || f.warKind == 19) return;
  F->actionSubState = m::kResting;
  SendBattleCommand(m::kRestCommand, 1, slot);
  F->actionSubState = 0;
  F->actionGauge = 0;
}

int32_t AIChooseTarget(int32_t slot, int32_t& distance) {
  namespace m = battle_ai;
  Human* fighter = m::SideBFighter(slot);
  if (!fighter) return -1;
  m::TThinker t{*VH_Fight, *fighter, slot};
  Human& F = t.F;
  int32_t best = t.P(m::kSightRange);
  int32_t b = m::NearestEntry(t, best);
  m::ApplyOverrides(t, b, best);
  distance = best;
  const bool rememberedFighter = F.lastTargetClass == m::kSideAFighter || F.lastTargetClass == m::kSideBFighter;
  if (const Human* r = rememberedFighter ? t.Entry(F.targetIndex) : nullptr) {
    if (b == -1 && r->inUse && !r->fallen) b = F.targetIndex;
    if (r->fallen) {
      F.targetIndex = -1;
      b = -1;
    }
  }
  if (t.P(m::kSeeksTargets) == 0) b = -1;
  if (const Human* e = t.Entry(b); e && t.DistanceTo(*e) > t.P(m::kChaseRange)) b = -1;
  if (b != -1) F.lastTargetClass = b < t.f.countA ? m::kSideAFighter : m::kSideBFighter;
  return b;
}

int32_t AIChooseObjectTarget(int32_t slot, int32_t& distance) {
  namespace m = battle_ai;
  Human* fighter = m::SideBFighter(slot);
  if (!fighter) return -1;
  m::TThinker t{*VH_Fight, *fighter, slot};
  TVH_Fight& f = t.f;
  Human& F = t.F;
  constexpr uint8_t kDestroyed = 2;
  const int32_t objects = std::min<int32_t>(f.objectCount, static_cast<int32_t>(f.objects.size()));
  int32_t best = t.P(m::kSightRange);
  int32_t o = -1;
  for (int32_t i = 0; i < objects; ++i) {
    const TBattleObject& obj = f.objects[static_cast<size_t>(i)];
    if (!obj.inUse || obj.state == kDestroyed || InSafeZone(obj.anchorRow) || obj.ownerCamp == F.camp) continue;
    if (m::In(obj.kind, 46001, 46999)) continue;  // traps are never aimed at
    const int32_t d = t.DistanceTo(obj.anchorRow, obj.anchorCol);
    if (d <= best) {
      best = d;
      o = i;
    }
  }
  distance = best;
  const int32_t r = F.targetIndex;
  if (F.lastTargetClass == m::kObject && r >= 0 && r < objects) {
    const TBattleObject& remembered = f.objects[static_cast<size_t>(r)];
    if (o == -1 && remembered.inUse && remembered.state != kDestroyed) o = r;
    if (remembered.state == kDestroyed) {
      F.targetIndex = -1;
      o = -1;
    }
  }
  if (t.P(m::kSeeksTargets) == 0 || t.P(m::kChaseRange) < distance) return -1;
  if (o != -1) F.lastTargetClass = m::kObject;
  return o;
}

void AIActOnTarget(int32_t slot, int32_t target, int32_t& distance) {
  namespace m = battle_ai;
  Human* fighter = m::SideBFighter(slot);
  if (!fighter) return;
  m::TThinker t{*VH_Fight, *fighter, slot};
  Human& F = t.F;
  m::PresetRememberedTarget(t);
  int32_t row = 0, col = 0;
  if (F.targetIndex != -1 && m::TargetCell(t, F.lastTargetClass, F.targetIndex, row, col))
    distance = t.DistanceTo(row, col);
  if (!m::InReach(t, target, distance)) return m::Approach(t, target);
  if (m::MayBeginAction(t)) m::BeginAction(t, target, distance);
  m::FaceAndSend(t, target);
}

void AIWander(int32_t slot) {
  namespace m = battle_ai;
  Human* fighter = m::SideBFighter(slot);
  if (!fighter) return;
  m::TThinker t{*VH_Fight, *fighter, slot};
  Human& F = t.F;
  if (t.P(m::kHoldPosition) != 0 || t.P(m::kRooted) != 0 || t.P(m::kWanderWhenIdle) == 0) return;
  const int32_t kind = F.characterId;
  int32_t row = F.cellY;
  if (m::IsGuardKind(kind)) {
    row = F.cellY - F.moveRange;
  } else if (kind != 50001) {
    const int32_t steps = ProgramRandom(F.moveRange);
    row += steps * (ProgramRandom(3) - 1);
  }
  const int32_t steps = ProgramRandom(F.moveRange);
  const int32_t col = F.cellX + steps * (ProgramRandom(3) - 1);
  t.f.NpcMoveToward(slot, row & 0xFF, col & 0xFF);
}
