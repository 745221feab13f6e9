#pragma once
// The action target commands 216 (the strike an action animation starts)
// and 223 (each further hit frame): one builder for both. The client works
// out from its own copy of the battle which fighters the strike reaches and
// sends their ids, masked with the battle's id mask, after the actor's id
// and the masked count, then the stamp and the check byte. Sub-code 0 acts
// for the local fighter (sent even with no target), sub-code 1 for the
// side-B fighter in slot `value` (the thinker; nothing goes without a
// target). War kinds 15 and 19 send nothing.
#include <array>
#include <cstdint>

class TBattleCommandTable;
class TBattleCommandBuild;
class TVH_Fight;

void RegisterActionTargetCommand(TBattleCommandTable& table);
// 216 and 223.
void BuildActionTargetCommand(TBattleCommandBuild& build);

// The ids a strike reaches, in the combined list's order (companions under
// their owner's id); `count` is always the number of ids held.
struct TActionTargetList {
  std::array<int32_t, 500> ids{};
  int32_t count = 0;
};

// The targets of the local fighter's action (sideBSlot < 0) or of the
// action of side-B fighter `sideBSlot` (0..249). Reads the model only,
// apart from the local fighter's firearm reach (attackRange), which a
// hostile collection sets by the weapon.
void CollectActionTargets(TVH_Fight& fight, int32_t sideBSlot, TActionTargetList& list);
