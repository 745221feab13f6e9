#include "battle/model/StructureDamageCommand.h"

#include <algorithm>
#include <string>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleRanges.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"

namespace structure_damage_command {

constexpr uint8_t kOpcode = 246;
constexpr uint8_t kDestroyed = 2;
constexpr uint8_t kSideBRange = 2;

bool StrikesNow(const Human& actor) {
  return actor.inUse && !actor.fallen && actor.actionState >= 2 && actor.actionState <= 5;
}

// A standing structure of another camp than the striker's.
bool IsEnemyStanding(const TMapStructure& s, const Human& actor) {
  return s.inUse && s.state != kDestroyed && s.ownerCamp != actor.camp && s.id != 0;
}

bool InSkillArea(const TMapStructure& s, const Human& actor, int32_t slot) {
  return IsInSkillRange(s.cellRow, s.cellCol, actor.targetY, actor.targetX, actor.skillRangeB, actor.skillRangeA,
                        actor.actionState, kSideBRange, slot);
}

}  // namespace structure_damage_command

void RegisterStructureDamageCommand(TBattleCommandTable& table) {
  table.Add(structure_damage_command::kOpcode, BuildStructureDamageCommand, "StructureDamage");
}

void CollectStructureTargets(const TVH_Fight& fight, int32_t sideBSlot, TStructureTargetList& list) {
  namespace s = structure_damage_command;
  list.count = 0;
  if (sideBSlot >= TVH_Fight::kSideSlots) return;
  const Human& actor = sideBSlot < 0 ? fight.sideA[0] : fight.sideB[static_cast<size_t>(sideBSlot)];
  if (!s::StrikesNow(actor)) return;
  const int32_t end = std::clamp<int32_t>(fight.mapStructureCount, 0, TVH_Fight::kMapStructures);
  for (int32_t i = 0; i < end && list.count < TStructureTargetList::kMost; ++i) {
    const TMapStructure& m = fight.mapStructures[static_cast<size_t>(i)];
    if (!s::IsEnemyStanding(m, actor)) continue;
    const bool reached = sideBSlot < 0 ? m.targetable != 0 : s::InSkillArea(m, actor, sideBSlot);
    if (reached) list.ids[static_cast<size_t>(list.count++)] = m.id;
  }
}

void BuildStructureDamageCommand(TBattleCommandBuild& build) {
  if (build.SubCode == 1 && !build.Fight.isThinker) return;
  const Human* actor = build.ActingFighter();
  if (!actor) {
    if (!build.Refused()) build.Refuse("sub-code " + std::to_string(build.SubCode) + " names no actor");
    return;
  }
  TStructureTargetList list;
  CollectStructureTargets(build.Fight, build.SubCode == 0 ? -1 : build.Value, list);
  if (list.count == 0) return;
  build.StartCommand();
  build.FighterId(actor->fighterId);
  build.Stamp();
  build.Check();
  for (int32_t i = 0; i < list.count; ++i) build.Int32(list.ids[static_cast<size_t>(i)], "structure id");
}
