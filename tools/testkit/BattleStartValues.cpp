#include "testkit/BattleStartValues.h"

#include "testkit/LittleEndian.h"

namespace testkit {

std::string StartValuesPayload(const std::vector<FighterStartValue>& values) {
  std::string out = Le16(static_cast<uint32_t>(values.size()));
  for (const FighterStartValue& v : values)
    out += Le32(static_cast<uint32_t>(v.id)) + Byte(v.gaugeInterval) + Byte(v.moveRange);
  return out;
}

std::vector<FighterStartValue> DemoStartValues::For(const std::vector<SnapshotFighter>& fighters) {
  constexpr int32_t kFirstNpcId = 100000000;
  std::vector<FighterStartValue> out;
  for (const SnapshotFighter& f : fighters) {
    const bool monster = f.id >= kFirstNpcId;
    out.push_back({f.id, monster ? kMonsterGaugeInterval : kPlayerGaugeInterval,
                   monster ? kMonsterMoveRange : kPlayerMoveRange});
  }
  return out;
}

}  // namespace testkit
