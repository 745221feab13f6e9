#pragma once
// The role table of the role-play event fight: classes 1..23, one 25-byte
// record each. The battle reads a class's hit points (32-bit at record
// byte 16) and inner power (32-bit at byte 20).
#include <array>
#include <cstdint>

// Least version: nothing loads the table (the event window's data comes with the event fight); every record reads 0 until it is written
struct TEventFightRoles {
  static constexpr int kClasses = 23;
  static constexpr int kRecordBytes = 25;
  std::array<std::array<uint8_t, kRecordBytes>, kClasses> Records{};
  // False for a class outside 1..23 (the values are then left alone).
  bool HitPointsOf(int32_t classIndex, int32_t& hitPoints) const;
  bool InnerPowerOf(int32_t classIndex, int32_t& innerPower) const;
};

// Program lifetime; tests write its records.
TEventFightRoles& EventFightRoles();
