#include "testkit/BattleHitShow.h"

#include "testkit/BattleStrikes.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace battle_hit_show {

// One hit-point record: the id and the hit points after the blow.
std::string HitPointRecord(int32_t id, int32_t hp) {
  return testkit::Le32(static_cast<uint32_t>(id)) + testkit::Le32(static_cast<uint32_t>(hp));
}

// One effect-label record: the id and the code.
std::string LabelRecord(int32_t id, uint8_t code) {
  return testkit::Le32(static_cast<uint32_t>(id)) + testkit::Byte(code);
}

}  // namespace battle_hit_show

namespace testkit {

void BattleHitShow::Send(TestGameServer& server, BattleStrikes& strikes, const TCast& cast) {
  namespace s = battle_hit_show;
  // Id, state, phase, move, level, target cell (row, column), second target
  // cell (none), facing.
  LastAction = Le32(static_cast<uint32_t>(cast.opponentId)) + Byte(kStriking) + Byte(kFirstPhase) +
               Le32(static_cast<uint32_t>(kArtMove)) + Byte(kArtLevel) + Byte(cast.ownRow) + Byte(cast.ownColumn) +
               Byte(0) + Byte(0) + Byte(kFacingLeft);
  server.SendFrame(kAction, LastAction);
  // The leading byte carries nothing; a fallen fighter is left out.
  LastReport = std::string(1, '\0');
  for (const int32_t id : {cast.ownId, cast.opponentId}) {
    const int32_t hp = strikes.Graze(id, kLossPercent);
    if (hp > 0) LastReport += s::HitPointRecord(id, hp);
  }
  if (LastReport.size() > 1) server.SendFrame(kHitPoints, LastReport);
  LastLabels = s::LabelRecord(cast.mateId, kMissCode) + s::LabelRecord(cast.opponentId, kTwoHandsCode) +
               s::LabelRecord(cast.ownId, kDragonPalmCode) + s::LabelRecord(cast.ownId, kNineSunCode);
  server.SendFrame(kEffectLabels, LastLabels);
  ++Shows;
}

}  // namespace testkit
