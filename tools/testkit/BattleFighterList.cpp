#include "testkit/BattleFighterList.h"

#include "testkit/LittleEndian.h"

namespace testkit {

std::string FighterSnapshotPayload(const std::vector<SnapshotFighter>& fighters) {
  std::string out = Le16(static_cast<uint32_t>(fighters.size()));
  for (const SnapshotFighter& f : fighters)
    out += Le32(static_cast<uint32_t>(f.id)) + Byte(f.camp) + Byte(f.row) + Byte(f.column) + Byte(f.facing) +
           Le32(static_cast<uint32_t>(f.hitPoints)) + Le16(f.mapObjectSlot) + Le16(f.statusWord) + Byte(f.placement) +
           Le32(static_cast<uint32_t>(f.ownerId)) + Byte(0) + Le32(0);
  return out;
}

std::vector<SnapshotFighter> DemoBattleFighters::Fighters(int32_t ownId) {
  constexpr uint8_t kOwnCamp = 1, kEnemyCamp = 2;
  constexpr uint8_t kFacingRight = 2, kFacingLeft = 6;
  return {
      {ownId, kOwnCamp, 12, 10, kFacingRight, kOwnHitPoints},
      {kZhaoId, kOwnCamp, 13, 10, kFacingRight, 420},
      {kLinId, kOwnCamp, 14, 10, kFacingRight, 460},
      {NpcFighterId(0, kWolfKind), kEnemyCamp, 12, 16, kFacingLeft, kWolfHitPoints},
      {NpcFighterId(1, kBoarKind), kEnemyCamp, 14, 16, kFacingLeft, kBoarHitPoints},
  };
}

std::vector<SnapshotFighter> HeadquartersBattleFighters::Fighters(int32_t ownId) {
  constexpr uint8_t kFacingUp = 0, kFacingDown = 4;
  using D = DemoBattleFighters;
  return {
      {ownId, kOwnCamp, 0, 0, kFacingUp, D::kOwnHitPoints},
      {D::NpcFighterId(0, D::kWolfKind), kAttackerCamp, 93, 60, kFacingDown, D::kWolfHitPoints},
      {D::NpcFighterId(1, D::kBoarKind), kAttackerCamp, 93, 62, kFacingDown, D::kBoarHitPoints},
  };
}

std::vector<SnapshotFighter> TwelveBattleFighters::Fighters(int32_t ownId) {
  constexpr uint8_t kOwnCamp = 1, kEnemyCamp = 2;
  constexpr uint8_t kFacingRight = 2, kFacingLeft = 6;
  using D = DemoBattleFighters;
  return {
      {ownId, kOwnCamp, 39, 36, kFacingRight, D::kOwnHitPoints},
      {D::kZhaoId, kOwnCamp, 41, 36, kFacingRight, 420},
      {D::NpcFighterId(0, D::kWolfKind), kEnemyCamp, 38, 49, kFacingLeft, D::kWolfHitPoints},
      {D::NpcFighterId(1, D::kBoarKind), kEnemyCamp, 42, 49, kFacingLeft, D::kBoarHitPoints},
  };
}

std::vector<SnapshotFighter> SiegeBattleFighters::Fighters(int32_t ownId) {
  constexpr uint8_t kOwnCamp = 1, kEnemyCamp = 2;
  constexpr uint8_t kFacingRight = 2, kFacingLeft = 6;
  return {
      {ownId, kOwnCamp, 59, 62, kFacingLeft, DemoBattleFighters::kOwnHitPoints},
      {DemoBattleFighters::NpcFighterId(0, kRamKind), kEnemyCamp, 68, 49, kFacingRight, kRamHitPoints},
  };
}

}  // namespace testkit
