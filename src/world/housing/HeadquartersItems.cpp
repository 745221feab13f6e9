#include "world/housing/HeadquartersItems.h"

#include <cstddef>

namespace headquarters_items {

constexpr uint16_t kFirstNecklace = 24034, kLastNecklace = 24038;
constexpr uint16_t kFirstStone = 44037, kLastStone = 44041;

constexpr std::array<uint16_t, 8> kSingleRings = {23060, 23062, 23059, 23063, 23061, 23107, 23108, 23109};
constexpr std::array<std::array<uint16_t, 2>, 8> kRingPairs = {{{23057, 23060},
                                                                {23055, 23062},
                                                                {23058, 23059},
                                                                {23056, 23063},
                                                                {23054, 23061},
                                                                {23104, 23107},
                                                                {23105, 23108},
                                                                {23106, 23109}}};

bool InRingRange(int32_t h) { return h >= 1 && h <= static_cast<int32_t>(kSingleRings.size()); }

}  // namespace headquarters_items

THeadquartersUpgradeItems HeadquartersUpgradeItems(int32_t map) {
  using namespace headquarters_items;
  // The necklace and the stone of a map count up together from the first
  // pair.
  int32_t tier = 0;
  switch (map) {
    case 9602: case 9607: tier = 1; break;
    case 9603: case 9608: tier = 2; break;
    case 9604: case 9609: tier = 3; break;
    case 9605: case 9610: case 9611: case 9612: case 9613: tier = 4; break;
    default: break;
  }
  return {static_cast<uint16_t>(kFirstNecklace + tier), static_cast<uint16_t>(kFirstStone + tier)};
}

bool IsHeadquartersNecklace(uint16_t item) {
  return item >= headquarters_items::kFirstNecklace && item <= headquarters_items::kLastNecklace;
}

bool IsHeadquartersStone(uint16_t item) {
  return item >= headquarters_items::kFirstStone && item <= headquarters_items::kLastStone;
}

uint16_t HeadquartersSingleRing(int32_t h) {
  using namespace headquarters_items;
  return InRingRange(h) ? kSingleRings[static_cast<size_t>(h - 1)] : 0;
}

std::array<uint16_t, 2> HeadquartersRingPair(int32_t h) {
  using namespace headquarters_items;
  return InRingRange(h) ? kRingPairs[static_cast<size_t>(h - 1)] : std::array<uint16_t, 2>{};
}
