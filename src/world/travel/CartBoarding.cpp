#include "world/travel/CartBoarding.h"

#include <algorithm>

#include "world/travel/CartLines.h"
#include "world/travel/CartTickets.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace cart_boarding {

constexpr int32_t kCostPerStop = 2000;
constexpr int32_t kUnknownKindCost = 1000000;

int32_t HeldMemberCount() {
  if (!Role) return 0;
  return std::clamp<int32_t>(Role->Team.MemberCount, 0, TOwnTeam::kMembers);
}

}  // namespace cart_boarding

int32_t CurrentStopOfCart(int32_t line, int32_t station, int32_t previous) {
  const int32_t stop = StopOfStation(line, station);
  if (stop != 0) return stop;
  return line == 1 ? station : previous;
}

std::vector<int32_t> LaterStops(int32_t line, int32_t currentStop) {
  std::vector<int32_t> stops;
  if (currentStop < 1) return stops;
  for (int32_t s = currentStop + 1; s <= LineStopNameCount(line); ++s) stops.push_back(s);
  return stops;
}

int32_t CartTicketCost(int32_t fromStop, int32_t toStop, int32_t kind) {
  if (kind < 1 || kind > kGroupTicketSize) return cart_boarding::kUnknownKindCost;
  // Stops are 5-bit fields: the product stays far inside 32 bits.
  return (toStop - fromStop) * cart_boarding::kCostPerStop * kind;
}

bool OwnCharacterInTeam() { return Role && Role->Team.InTeam; }

int32_t BoardingPartySize() {
  const Tqo_Man* own = OwnMan();
  if (!OwnCharacterInTeam() || !own || Role->Team.LeaderId != own->Id) return 1;
  return cart_boarding::HeldMemberCount() + 1;
}

std::vector<int32_t> TeamBoardingIds() {
  std::vector<int32_t> ids;
  if (!OwnCharacterInTeam()) return ids;
  const int32_t n = cart_boarding::HeldMemberCount();
  for (int32_t i = 0; i < n; ++i) ids.push_back(Role->Team.Members[static_cast<size_t>(i)].Id);
  return ids;
}

bool FindCartTicket(const TBagSlot* slots, size_t count, int32_t line, int32_t currentStop, int32_t destination,
                    int32_t partySize, bool inTeam, TBoardingTicket& out) {
  const uint16_t ticket = CartTicketItem(line);
  const TBagSlot* best = nullptr;
  int32_t bestCost = 0;
  for (size_t i = 0; slots && ticket != 0 && i < count; ++i) {
    const TBagSlot& slot = slots[i];
    if (slot.ItemId != ticket) continue;
    const auto value = static_cast<uint16_t>(slot.Extra);
    const int32_t from = TicketValueFromStop(value), kind = TicketValueKind(value), to = TicketValueToStop(value);
    if (from > currentStop || to < destination) continue;
    const bool kindFits = !inTeam ? kind == 1 : partySize == 1 || kind >= partySize;
    if (!kindFits) continue;
    const int32_t cost = CartTicketCost(from, to, kind);
    if (!best || cost < bestCost) {
      best = &slot;
      bestCost = cost;
    }
  }
  if (best) {
    out = {best->ItemId, static_cast<uint16_t>(best->Extra), best->Key, 0};
    return true;
  }
  const TBagSlot* pass = nullptr;
  for (uint16_t id = kFirstCartPass; id <= kLastCartPass; ++id)
    for (size_t i = 0; slots && i < count; ++i)
      if (slots[i].ItemId == id) {
        pass = &slots[i];
        break;
      }
  if (!pass) return false;
  out = {pass->ItemId, static_cast<uint16_t>(pass->Extra), pass->Key, static_cast<uint8_t>(destination)};
  return true;
}
