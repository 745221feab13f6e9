#pragma once
// The figure a ship shows for its durability, shared by the player ships
// and the NPC ships: a wreck once sunk, the healthy figure of its kind above
// 30 % of its maximum durability, the damaged figure at or below it.
#include <cstdint>

enum class TShipCondition : uint8_t { Unchanged, Sunk, Healthy, Damaged };

struct TShipLook {
  TShipCondition Condition = TShipCondition::Unchanged;
  uint32_t Look = 0;
};

inline constexpr uint32_t kLargeWreckLook = 41094;  // kinds 5 and 6
inline constexpr uint32_t kSmallWreckLook = 41095;  // kinds 1 to 4 and 8

// The look for `durability` of `maximum` of a ship of `kind` now showing
// `look`: a wreck look stays, and a maximum of 0 changes nothing
// (Unchanged, the look given back); durability -1 is sunk (the wreck of the
// kind; the ghost ship, kind 7, keeps its look); otherwise the quotient of
// the two as unsigned 16-bit values, kept as a single float, above 0.3 is
// healthy (20601 for kinds 1 and 8, 20602..20606 for kinds 2..6), else
// damaged (20609 for kinds 1, 2, 8, 20608 for 3, 4, 20607 for 5, 6); kind 7
// keeps its look in both.
TShipLook ShipLookFor(uint8_t kind, int16_t durability, uint16_t maximum, uint32_t look);
