#include "world/battle/EventFightRoles.h"

namespace event_fight_roles {

// Look, skill id, type, speed, HP, second value, range.
constexpr TEminentFighter kFighters[kEminentFighters] = {
    {10023, 2316, 1, 4, 30000, 2000, 5}, {10051, 3858, 1, 4, 30000, 2000, 5}, {10534, 3867, 1, 4, 30000, 2000, 5},
    {10114, 2206, 1, 4, 30000, 2000, 5}, {10015, 3402, 1, 4, 30000, 2000, 5}, {10390, 3873, 1, 4, 30000, 2000, 5},
    {10102, 2708, 1, 4, 30000, 2000, 5}, {10086, 3865, 2, 5, 30000, 2000, 5}, {10532, 3800, 2, 5, 30000, 2000, 5},
    {10416, 2107, 5, 6, 15000, 2000, 4}, {10134, 3829, 6, 3, 30000, 2000, 5}, {10254, 3925, 6, 3, 30000, 2000, 5},
    {10558, 2808, 1, 4, 30000, 2000, 5}, {10049, 1107, 1, 4, 30000, 2000, 6}, {10178, 3873, 1, 4, 30000, 2000, 6},
    {10300, 1703, 1, 4, 30000, 2000, 5}, {10162, 1518, 1, 4, 30000, 2000, 5}, {10271, 1210, 2, 5, 30000, 2000, 5},
    {10166, 3869, 1, 4, 30000, 2000, 6}, {10216, 2509, 4, 6, 15000, 2000, 4}, {10217, 3833, 4, 6, 15000, 2000, 4},
    {10369, 3858, 1, 6, 90000, 1500, 7}, {10368, 3862, 1, 6, 90000, 1500, 7},
};
const char* const kTypeNames[] = {"攻击型", "防御型", "暗器攻击型", "暗器含毒型", "暗器范围型", "医疗型"};

}  // namespace event_fight_roles

const TEminentFighter* EminentFighter(int32_t row) {
  if (row < 1 || row > kEminentFighters) return nullptr;
  return &event_fight_roles::kFighters[row - 1];
}

std::string EminentFighterTypeName(int32_t type) {
  if (type < 1 || type > 6) return std::string();
  return event_fight_roles::kTypeNames[type - 1];
}

bool TEventFightRoles::HitPointsOf(int32_t classIndex, int32_t& hitPoints) const {
  const TEminentFighter* f = EminentFighter(classIndex);
  if (f) hitPoints = f->Hp;
  return f != nullptr;
}

bool TEventFightRoles::InnerPowerOf(int32_t classIndex, int32_t& innerPower) const {
  const TEminentFighter* f = EminentFighter(classIndex);
  if (f) innerPower = f->SecondValue;
  return f != nullptr;
}

bool TEventFightRoles::AttackRangeOf(int32_t classIndex, uint8_t& range) const {
  const TEminentFighter* f = EminentFighter(classIndex);
  if (f) range = f->Range;
  return f != nullptr;
}

bool TEventFightRoles::RoleTypeOf(int32_t classIndex, uint8_t& type) const {
  const TEminentFighter* f = EminentFighter(classIndex);
  if (f) type = f->Type;
  return f != nullptr;
}

bool TEventFightRoles::SkillOf(int32_t classIndex, int32_t& skill) const {
  const TEminentFighter* f = EminentFighter(classIndex);
  if (f) skill = f->SkillId;
  return f != nullptr;
}

bool TEventFightRoles::LookOf(int32_t classIndex, int16_t& look) const {
  const TEminentFighter* f = EminentFighter(classIndex);
  if (f) look = f->Look;
  return f != nullptr;
}

bool TEventFightRoles::StartValuesOf(int32_t classIndex, int32_t& maxHp, uint8_t& moveRange) const {
  const TEminentFighter* f = EminentFighter(classIndex);
  if (!f) return false;
  maxHp = f->Hp;
  moveRange = f->Speed;
  return true;
}

const TEventFightRoles& EventFightRoles() {
  static const TEventFightRoles table;
  return table;
}
