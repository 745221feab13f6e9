#include "testkit/BattleCompanion.h"

#include "testkit/BattleFighterList.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace battle_companion {
constexpr uint8_t kFacingRight = 2;
// The client gives a linked stand-in its owner's gauge pace and reach.
constexpr uint8_t kGaugeInterval = 30, kMoveRange = 4;
}  // namespace battle_companion

namespace testkit {

int32_t BattleCompanion::Id() { return DemoBattleFighters::NpcFighterId(kSlot, kKind); }

void BattleCompanion::Start(bool armed) {
  armed_ = armed;
  sent_ = false;
}

bool BattleCompanion::Standing(TestGameServer& server, int32_t id, uint8_t code, int32_t ownId, uint8_t row,
                               uint8_t column) {
  namespace c = battle_companion;
  if (!armed_ || id != ownId || code != kAutomaticCode) return false;
  armed_ = false;
  sent_ = true;
  // Id, camp, row, column, facing, gauge interval, move range, owner, hit points.
  LastArrival = Le32(static_cast<uint32_t>(Id())) + Byte(kOwnCamp) + Byte(row) + Byte(column) + Byte(c::kFacingRight) +
                Byte(c::kGaugeInterval) + Byte(c::kMoveRange) + Le32(static_cast<uint32_t>(ownId)) +
                Le32(static_cast<uint32_t>(kHitPoints));
  server.SendFrame(kNpcArrives, LastArrival);
  ++Arrivals;
  return true;
}

bool BattleCompanion::Command(TestGameServer& server, const std::string& text, int32_t ownId) {
  if (text != "#confusion 0" && text != "#confusion 1") return false;
  const int32_t value = text.back() - '0';
  // Id, status kind, value + 30000.
  server.SendFrame(kStatusValues, Le32(static_cast<uint32_t>(ownId)) + Byte(kConfusion) +
                                      Le16(static_cast<uint32_t>(value + kStatusValueBias)));
  return true;
}

bool BattleCompanion::Take(const std::string& request) {
  if (!sent_ || request.size() != 1 || static_cast<uint8_t>(request[0]) != kNudge) return false;
  ++Nudges;
  return true;
}

}  // namespace testkit
