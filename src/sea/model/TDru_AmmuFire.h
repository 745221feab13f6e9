#pragma once
// A flash on the sea map: the short frame animation of a muzzle flash, a
// splash or an explosion, standing at a point or following a ship by its
// slot in the player-ship or NPC-ship table.
#include <cstdint>

// Least version: the record only; a flash neither steps nor draws and never ends by itself
struct TDru_AmmuFire {
  explicit TDru_AmmuFire(uint8_t kind) : Kind(kind) {}
  int32_t Id = 0;
  uint8_t Kind = 0;
  int32_t X = 0, Y = 0;
  // The followed ship's slot (-1: none), its offset from the flash and
  // whether the slot is in the NPC-ship table.
  int32_t AttachedIndex = -1;
  int32_t OffsetX = 0, OffsetY = 0;
  bool AttachedNpc = false;
  bool Done = false;
};
