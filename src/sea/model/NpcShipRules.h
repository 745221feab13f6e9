#pragma once
// What an NPC ship's id and position decide when the ship manager adds it:
// its kind (the id's last decimal digit, 1..6), its maximum durability and
// gun count by kind, and the two areas around it, the alert area (± 850 by
// ± 600) and the chase area (± 250 by ± 200), clamped to the sea.
#include <cstdint>

// NPC ship ids lie above this bound; ids up to it are player ships.
inline constexpr int32_t kNpcShipIdBase = 100000000;
inline bool IsNpcShipId(int32_t id) { return id > kNpcShipIdBase; }

// id mod 10 when it is 1..6, else 0 (no NPC ship of that id exists).
uint8_t NpcShipKind(int32_t id);
// 500, 1000, ... 3000 for kinds 1..6; 0 for others.
uint16_t NpcMaxDurability(uint8_t kind);
// 1 for kinds 1 and 2, 2 for 3 and 4, 3 for 5 and 6; 0 for others.
uint8_t NpcGunCount(uint8_t kind);

struct TSeaArea4 {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TSeaArea4&) const = default;
};
// The point ± (halfWidth, halfHeight), each edge clamped: left and top not
// below 0, a right edge beyond 12799 becomes 12750, a bottom edge beyond
// 9599 becomes 9550.
TSeaArea4 ClampedSeaArea(int32_t x, int32_t y, int32_t halfWidth, int32_t halfHeight);
inline TSeaArea4 AlertAreaAround(int32_t x, int32_t y) { return ClampedSeaArea(x, y, 850, 600); }
inline TSeaArea4 ChaseAreaAround(int32_t x, int32_t y) { return ClampedSeaArea(x, y, 250, 200); }
