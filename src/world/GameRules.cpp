#include "world/GameRules.h"

#include <algorithm>
#include <iterator>

#include "battle/model/TVH.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "world/role/Tqo_Role.h"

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

bool IsCommandBannedMap(int32_t map) {
  constexpr int32_t kTrainingMap = 10718;
  return map == kTrainingMap;
}

bool IsSparringBannedMap(int32_t map) {
  static constexpr int32_t kNoSparringMaps[] = {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306,
                                                4385, 5102, 5202, 6460, 6461, 6462, 17108};
  return std::find(std::begin(kNoSparringMaps), std::end(kNoSparringMaps), map) != std::end(kNoSparringMaps);
}

bool IsMerchantStatusByte(uint8_t statusByte) {
  return (statusByte >= 11 && statusByte <= 18) || (statusByte >= 138 && statusByte <= 145);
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
