#pragma once
// The structure report 246 of war kind 8: which map structures a strike
// reaches, sent when the strike's effect ends. Sub-code 0 for the local
// fighter: the standing enemy structures it picked as its target. Sub-code
// 1 for the side-B fighter in slot `value`, built only by the thinker: the
// standing enemy structures whose anchor cell lies in the fighter's skill
// area. Either actor must be in use, standing and in a hostile action
// (action state 2..5). At most six structures, in index order; a strike
// that reaches none sends nothing.
//
// Layout: the actor's fighter id, the stamp, the check byte, then the
// structure ids (32-bit each).
#include <array>
#include <cstdint>

class TBattleCommandTable;
class TBattleCommandBuild;
class TVH_Fight;

void RegisterStructureDamageCommand(TBattleCommandTable& table);
void BuildStructureDamageCommand(TBattleCommandBuild& build);

// The ids of the structures a strike reaches; `count` is the number held.
struct TStructureTargetList {
  static constexpr int32_t kMost = 6;
  std::array<int32_t, kMost> ids{};
  int32_t count = 0;
};

// The structures the local fighter's strike (sideBSlot < 0) or the strike
// of side-B fighter `sideBSlot` (0..249) reaches. Reads the model only.
void CollectStructureTargets(const TVH_Fight& fight, int32_t sideBSlot, TStructureTargetList& list);
