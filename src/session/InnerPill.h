#pragma once
// The own five-element inner pill ("内丹") as the server reports it, read
// by the inner-pill windows: the element (0 none, 1..5 metal, wood, earth,
// water, fire), the level value (level x 100 + percent), the effect byte
// (the attack bonus in percent, which follows the grade), the pill value
// (at most 5,000,000), the gather state (0 released, 1 gathered) and the
// strengthening level (0..12).
//
// The server's 29-byte record carries, from its start: the element byte,
// the 16-bit level value, the effect byte, the 32-bit pill value, the
// gather-state byte and the strengthening-level byte; the other bytes are
// kept as they came.
#include <array>
#include <cstdint>
#include <string>

struct TInnerPill {
  static constexpr size_t kRecordSize = 29;
  static constexpr int32_t kMaxValue = 5000000;
  static constexpr uint16_t kMaxLevelValue = 1000;
  static constexpr uint8_t kMaxStrengthening = 12;
  // A stage byte above this is stored as 0.
  static constexpr uint8_t kHighestStageByte = 242;

  // The whole record; a record cut short is completed with zero bytes.
  void SetRecord(const std::string& bytes);
  // The grade alone, with the effect byte that follows from it
  // (grade div 100 x 6 + 5).
  void SetGrade(uint16_t grade);
  // The strengthening stage; a byte above 242 is stored as 0.
  void SetStage(uint8_t stage);

  std::array<uint8_t, kRecordSize> Record{};
  uint8_t Element = 0;
  uint16_t LevelValue = 0;
  uint8_t Effect = 0;
  int32_t Value = 0;
  uint8_t GatherState = 0;
  uint8_t Strengthening = 0;
};
