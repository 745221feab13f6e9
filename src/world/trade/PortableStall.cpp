#include "world/trade/PortableStall.h"

#include <algorithm>
#include <vector>

#include "world/role/Tqo_Role.h"

TStallWindowHooks StallWindowHooks;

namespace portable_stall {

std::vector<TPendingPrice> FirstPending;
std::vector<TPendingPrice> SecondPending;

std::vector<TPendingPrice>& Pending(TStallEdition edition) {
  return edition == TStallEdition::Second ? SecondPending : FirstPending;
}

std::vector<TPendingPrice>::iterator FirstOf(std::vector<TPendingPrice>& list, uint16_t itemId, uint16_t extra) {
  return std::find_if(list.begin(), list.end(),
                      [&](const TPendingPrice& p) { return p.ItemId == itemId && p.Extra == extra; });
}

}  // namespace portable_stall

void AddPendingPrice(TStallEdition edition, const TPendingPrice& price) {
  auto& list = portable_stall::Pending(edition);
  if (edition == TStallEdition::First) {
    auto it = portable_stall::FirstOf(list, price.ItemId, price.Extra);
    if (it != list.end()) {
      *it = price;
      return;
    }
  }
  list.push_back(price);
}

void RemovePendingPrice(TStallEdition edition, uint16_t itemId, uint16_t extra) {
  auto& list = portable_stall::Pending(edition);
  auto it = portable_stall::FirstOf(list, itemId, extra);
  if (it != list.end()) list.erase(it);
}

const TPendingPrice* FindPendingPrice(TStallEdition edition, uint16_t itemId, uint16_t extra) {
  auto& list = portable_stall::Pending(edition);
  auto it = portable_stall::FirstOf(list, itemId, extra);
  return it == list.end() ? nullptr : &*it;
}

int32_t PendingPriceCount(TStallEdition edition) {
  return static_cast<int32_t>(portable_stall::Pending(edition).size());
}

void ClearPendingPrices() {
  portable_stall::FirstPending.clear();
  portable_stall::SecondPending.clear();
}

bool IsStallPlacePriced(const TStallEntry& place) {
  return place.TermA != 0 || place.TermB != 0 || place.TermC != 0;
}

int32_t SaleKindsForTradeLevel(int32_t tradeLevel) {
  if (tradeLevel <= 0 || tradeLevel > 100) return 0;
  if (tradeLevel >= 90) return 10;
  return tradeLevel / 10 + 1;
}
