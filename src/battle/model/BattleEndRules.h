#pragma once
// The end rules of a battle and the marks of fallen fighters. A battle has
// two end-rule records of 26 bytes: the defeat record (its rules end the
// battle with code 11) and the victory record (code 22). A zero kind or
// limit switches its rule off, and so does a goal cell at (0, 0).
#include <array>
#include <cstdint>

struct TEndRuleRecord {
  uint8_t annihilationRule = 0;  // byte 0, victory record only
  uint8_t loseOnFall = 0;        // byte 1, defeat record only
  uint16_t killKind = 0;         // bytes 2..3: an NPC kind whose fall ends the battle
  uint16_t timeLimit = 0;        // bytes 5..6: seconds of the battle clock
  uint8_t goalCellX = 0;         // byte 7
  uint8_t goalCellY = 0;         // byte 8
  uint16_t weakKind = 0;         // bytes 10..11
  int32_t weakHitPoints = 0;     // bytes 12..15
  uint8_t ruleMode = 0;          // byte 16, defeat record only: 0 or 1

  // The record from its 26 bytes (little-endian fields).
  static TEndRuleRecord FromBytes(const std::array<uint8_t, 26>& bytes);
};

// One mark of a fallen fighter on the battle field (a ring of 31; the
// 32nd overwrites the first).
struct TFallenMark {
  uint8_t cellX = 0, cellY = 0;
  uint8_t sizeUnits = 0;  // the look of the mark
  uint8_t variant = 0;    // (cellX + cellY + facing) mod 256
};
