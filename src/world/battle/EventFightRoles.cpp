#include "world/battle/EventFightRoles.h"

#include <cstddef>

namespace event_fight_roles {
bool Read32(const TEventFightRoles& t, int32_t classIndex, size_t at, int32_t& out) {
  if (classIndex < 1 || classIndex > TEventFightRoles::kClasses) return false;
  const auto& r = t.Records[static_cast<size_t>(classIndex - 1)];
  out = static_cast<int32_t>(static_cast<uint32_t>(r[at]) | (static_cast<uint32_t>(r[at + 1]) << 8) |
                             (static_cast<uint32_t>(r[at + 2]) << 16) | (static_cast<uint32_t>(r[at + 3]) << 24));
  return true;
}
}  // namespace event_fight_roles

bool TEventFightRoles::HitPointsOf(int32_t classIndex, int32_t& hitPoints) const {
  return event_fight_roles::Read32(*this, classIndex, 16, hitPoints);
}

bool TEventFightRoles::InnerPowerOf(int32_t classIndex, int32_t& innerPower) const {
  return event_fight_roles::Read32(*this, classIndex, 20, innerPower);
}

bool TEventFightRoles::AttackRangeOf(int32_t classIndex, uint8_t& range) const {
  if (classIndex < 1 || classIndex > kClasses) return false;
  range = Records[static_cast<size_t>(classIndex - 1)][24];
  return true;
}

bool TEventFightRoles::RoleTypeOf(int32_t classIndex, uint8_t& type) const {
  if (classIndex < 1 || classIndex > kClasses) return false;
  type = Records[static_cast<size_t>(classIndex - 1)][14];
  return true;
}

bool TEventFightRoles::SkillOf(int32_t classIndex, int32_t& skill) const {
  return event_fight_roles::Read32(*this, classIndex, 10, skill);
}

bool TEventFightRoles::StartValuesOf(int32_t classIndex, int32_t& maxHp, uint8_t& moveRange) const {
  if (!event_fight_roles::Read32(*this, classIndex, 20, maxHp)) return false;
  moveRange = Records[static_cast<size_t>(classIndex - 1)][15];
  return true;
}

TEventFightRoles& EventFightRoles() {
  static TEventFightRoles table;
  return table;
}
