#include "testkit/BattleDuel.h"

namespace testkit {

std::vector<SnapshotFighter> DuelFighters(int32_t ownId) {
  constexpr uint8_t kOwnCamp = 1, kOpponentCamp = 2;
  constexpr uint8_t kFacingRight = 2, kFacingLeft = 6;
  constexpr uint8_t kRow = 12, kOwnColumn = 10, kOpponentColumn = 16;
  constexpr int32_t kOpponentHitPoints = 420;
  return {
      {ownId, kOwnCamp, kRow, kOwnColumn, kFacingRight, DemoBattleFighters::kOwnHitPoints},
      {DemoBattleFighters::kZhaoId, kOpponentCamp, kRow, kOpponentColumn, kFacingLeft, kOpponentHitPoints},
  };
}

}  // namespace testkit
