#pragma once
// The hero-role table of the tournament of teams (war kind 11): classes
// 1..36, one 14-byte record each. The battle reads a class's skill (32-bit
// at record byte 8), its role type (byte 12) and its move range (byte 13).
#include <array>
#include <cstdint>

// Least version: nothing loads the table (the tournament's role window brings its data); every record reads 0 until it is written
struct TTeamTournamentRoles {
  static constexpr int kClasses = 36;
  static constexpr int kRecordBytes = 14;
  std::array<std::array<uint8_t, kRecordBytes>, kClasses> Records{};
  // False for a class outside 1..36 (the value is then left alone).
  bool SkillOf(int32_t classIndex, int32_t& skill) const;
  bool RoleTypeOf(int32_t classIndex, uint8_t& type) const;
  bool MoveRangeOf(int32_t classIndex, uint8_t& range) const;
};

// Program lifetime; tests write its records.
TTeamTournamentRoles& TeamTournamentRoles();
