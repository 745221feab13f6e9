#include "world/GameRules.h"

#include <algorithm>

#include "battle/model/TVH.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "world/Tqo_Role.h"

bool IsRoleBattleFlagSet() { return Role && Role->BattleFlag && !(VH && VH->warKind == TVH::kWarKindNoPacing); }

bool IsStaffBandId(int32_t id) { return id >= 100 && id <= 300; }

bool IsReservedGmCharacter(int32_t id) {
  static constexpr int32_t kReservedIds[] = {1, 2, 3, 4};
  if (!GmMode) return false;
  if (id == 0) id = Session ? Session->OwnId : 0;
  for (int32_t reserved : kReservedIds)
    if (id == reserved) return true;
  return false;
}

std::string UltimateArtCheck(int32_t /*skill*/, uint16_t /*value*/) { return {}; }

bool IsCommandBannedMap(int32_t map) {
  constexpr int32_t kTrainingMap = 10718;
  return map == kTrainingMap;
}

bool HasInvitationCard() {
  constexpr uint16_t kInvitationCard = 40386;
  if (!Role) return false;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    const int32_t used = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
    for (int32_t i = 0; i < used; ++i)
      if (b.Slots[static_cast<size_t>(i)].ItemId == kInvitationCard) return true;
  }
  return false;
}
