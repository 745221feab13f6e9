#pragma once
// The role table of the role-play event fight: classes 1..23, one 25-byte
// record each. The battle reads a class's hit points (32-bit at record
// byte 16), inner power (32-bit at byte 20), attack range (byte 24),
// skill (32-bit at byte 10) and move range (byte 15).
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
  // The class's attack range (record byte 24).
  bool AttackRangeOf(int32_t classIndex, uint8_t& range) const;
  // The class's role type (record byte 14: 1 attack, 2 defence, 3-5 hidden
  // weapon, 6 medical).
  bool RoleTypeOf(int32_t classIndex, uint8_t& type) const;
  // The class's skill (32-bit at record byte 10).
  bool SkillOf(int32_t classIndex, int32_t& skill) const;
  // The start values a battle's 213 gives a fighter of the class: the
  // maximum hit points from the 32-bit value at record byte 20 and the move
  // range from byte 15.
  bool StartValuesOf(int32_t classIndex, int32_t& maxHp, uint8_t& moveRange) const;
};

// Program lifetime; tests write its records.
TEventFightRoles& EventFightRoles();
