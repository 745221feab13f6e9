#pragma once
// The items of the guild headquarters' own services: the necklace and the
// attribute stone each headquarters map upgrades (the necklace upgrade
// window), and the headquarters rings a member may claim once.
#include <array>
#include <cstdint>

// The necklace and the attribute stone upgraded on a headquarters map:
// 9602/9607 24035 and 44038, 9603/9608 24036 and 44039, 9604/9609 24037
// and 44040, 9605 and 9610-9613 24038 and 44041, every other map 24034 and
// 44037.
struct THeadquartersUpgradeItems {
  uint16_t Necklace = 0;
  uint16_t Stone = 0;
};
THeadquartersUpgradeItems HeadquartersUpgradeItems(int32_t map);
// Whether the item is one of the five headquarters necklaces 24034-24038,
// or one of the five attribute stones 44037-44041.
bool IsHeadquartersNecklace(uint16_t item);
bool IsHeadquartersStone(uint16_t item);

// The rings of headquarters h (1..8, h = map - 9605 on maps 9606-9613):
// the single ring a holy beast of level 5 gives, and the two rings of the
// other levels; 0 outside 1..8.
uint16_t HeadquartersSingleRing(int32_t h);
std::array<uint16_t, 2> HeadquartersRingPair(int32_t h);
