#pragma once
// A fire burning on the deck of the damaged own ship, seen in the deck view.
#include <cstdint>

// Least version: the record only; a deck fire neither burns on nor draws
struct TDru_BoatFire {
  explicit TDru_BoatFire(uint8_t kind) : Kind(kind) {}
  int32_t Id = 0;
  uint8_t Kind = 0;
  int32_t X = 0, Y = 0;
};
