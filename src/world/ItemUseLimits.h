#pragma once
// The limits tied to particular item numbers that the inventory's and the
// shortcut bar's use paths ask before an item is used: room and weight for
// the packs, combat-experience caps, the once-only hammers, the elixir
// scrolls, the effect caps, gender and organisation. A refusal is told
// here (or silent); the hammers and the elixir entries keep what was
// accepted, so the test runs once per use. Item 37750 asks for the new
// name (the command panel's rename answer) and is not used itself.
#include <cstdint>

// Whether the item may be used now (false for an item without a row).
bool CheckItemUseLimits(uint16_t item, uint16_t second, uint8_t third);
// The room a pack's contents need: weight and slots, each at least 0.
struct TPackLoad {
  int32_t Weight = 0;
  int32_t Slots = 0;
};
TPackLoad PackLoadOfPack(uint16_t pack);
