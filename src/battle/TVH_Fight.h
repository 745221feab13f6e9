#pragma once
// The battle model of the battle in progress, as far as other units read it
// today: the own side's fighter slots with their cells, and two flags. The
// global is nil outside a battle.
#include <array>
#include <cstdint>

// One fighter record.
struct Human {
  uint8_t inUse = 0;  // the slot holds a fighter
  uint8_t cellX = 0;  // the fighter's cell: column and row
  uint8_t cellY = 0;
};

// Least version: fighter slots hold only their cell; no battle state, turns or commands
class TVH_Fight {
 public:
  static constexpr int kSideSlots = 250;
  // Side A: slot 0 is the local player's own fighter.
  std::array<Human, kSideSlots> sideA{};
  uint8_t isThinker = 0;        // this client decides for the computer's fighters
  uint8_t reanchorCounter = 0;  // 1 after the application was activated again
  uint8_t Kind = 0;            // the battle's kind (6 and 18 assembly, 10 sect competition, ...)
  uint8_t OwnDataChanged = 0;  // the own fighter's values changed: the battle takes them again
};

extern TVH_Fight* VH_Fight;
