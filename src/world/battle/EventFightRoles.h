#pragma once
// The fighters of the role-play events, one constant table read by the
// event's fighter choice and by the battle: rows 1..21 are the fighters of
// the fight between two sides, rows 22 and 23 the two roles of the story
// event. A battle of war kind 13 knows a fighter's row as its class (1..23).
// The names come from the string table EminentFight (the same row, from 0).
#include <cstdint>
#include <string>

struct TEminentFighter {
  int16_t Look;     // the figure drawn for the fighter
  int32_t SkillId;  // its own skill
  uint8_t Type;     // 1..6, named by EminentFighterTypeName
  uint8_t Speed;    // shown as its speed; the battle's move range
  int32_t Hp;       // its hit points
  int32_t SecondValue;  // the battle's inner power
  uint8_t Range;    // its attack range
};
constexpr int32_t kEminentFighters = 23;
// Row 1..23; nullptr outside.
const TEminentFighter* EminentFighter(int32_t row);
// "攻击型" .. "医疗型" for types 1..6; empty otherwise.
std::string EminentFighterTypeName(int32_t type);

// The battle's questions to the table by class; each is false for a class
// outside 1..23 and then leaves the value alone.
struct TEventFightRoles {
  static constexpr int kClasses = kEminentFighters;
  bool HitPointsOf(int32_t classIndex, int32_t& hitPoints) const;
  bool InnerPowerOf(int32_t classIndex, int32_t& innerPower) const;
  bool AttackRangeOf(int32_t classIndex, uint8_t& range) const;
  // 1 attack, 2 defence, 3-5 hidden weapon, 6 medical.
  bool RoleTypeOf(int32_t classIndex, uint8_t& type) const;
  bool SkillOf(int32_t classIndex, int32_t& skill) const;
  bool LookOf(int32_t classIndex, int16_t& look) const;
  // The start values a battle's 213 gives a fighter of the class: its hit
  // points as the maximum and its move range.
  bool StartValuesOf(int32_t classIndex, int32_t& maxHp, uint8_t& moveRange) const;
};

const TEventFightRoles& EventFightRoles();
