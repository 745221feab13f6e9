#include "battle/model/BattleFighters.h"

#include "battle/model/TVH_Fight.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_fighters {
constexpr uint8_t kFirstCopiedStatus = 21;
constexpr uint8_t kPickupBlockedWarKind = 14;
constexpr int32_t kPickupBlockedMap = 1739700;
constexpr uint16_t kPickupBlockingItem = 58994;
}  // namespace battle_fighters

TFighterRef FindFighterById(TVH_Fight& fight, int32_t id, TSideAScan scan) {
  TFighterRef ref;
  if (id >= kFirstNpcFighterId) {
    const int32_t slot = (id % kFirstNpcFighterId) / kNpcFighterSlotStride;
    if (slot >= TVH_Fight::kSideSlots) {
      ref.slotOutside = true;
      return ref;
    }
    Human& h = fight.sideB[static_cast<size_t>(slot)];
    if (h.inUse && h.fighterId == id) ref = TFighterRef{&h, 2, slot, false};
    return ref;
  }
  const int32_t limit = scan == TSideAScan::FighterLimit ? fight.fighterLimit : fight.countA;
  for (int32_t slot = 0; slot < limit && slot < TVH_Fight::kSideSlots; ++slot) {
    Human& h = fight.sideA[static_cast<size_t>(slot)];
    if (h.inUse && h.fighterId == id) return TFighterRef{&h, 1, slot, false};
  }
  return ref;
}

void CopyManStatusToFighter(int32_t slot) {
  if (!VH_Fight || slot < 0 || slot >= TVH_Fight::kSideSlots) return;
  Human& fighter = VH_Fight->sideA[static_cast<size_t>(slot)];
  const Tqo_Man* man = ManOfId(fighter.fighterId);
  if (!man) return;
  for (size_t i = 0; i < man->BattleStatusBytes.size(); ++i) {
    const uint8_t b = man->BattleStatusBytes[i];
    if (b <= 1) fighter.status[battle_fighters::kFirstCopiedStatus + i] = b;
  }
}

bool CanSendUseCommand() {
  if (!VH_Fight) return false;
  if (VH_Fight->warKind == battle_fighters::kPickupBlockedWarKind &&
      VH_Fight->battleMapId == battle_fighters::kPickupBlockedMap && Role &&
      Role->SlotCountOfItem(battle_fighters::kPickupBlockingItem) > 0)
    return false;
  return true;
}
