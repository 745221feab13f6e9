#pragma once
// The start values [213] the loopback server sends after its fighter
// snapshot [220]: for every fighter of the snapshot its gauge interval
// (milliseconds a gauge point takes) and its move range, so that the
// gauges fill at a visible pace and every fighter may step a few cells.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/BattleFighterList.h"

namespace testkit {

struct FighterStartValue {
  int32_t id = 0;
  uint8_t gaugeInterval = 0;
  uint8_t moveRange = 0;
};

// Count (16-bit), then 6-byte records: id, gauge interval, move range.
std::string StartValuesPayload(const std::vector<FighterStartValue>& values);

struct DemoStartValues {
  // Players are quicker and reach further than the monsters.
  static constexpr uint8_t kPlayerGaugeInterval = 30, kPlayerMoveRange = 4;
  static constexpr uint8_t kMonsterGaugeInterval = 45, kMonsterMoveRange = 3;
  static std::vector<FighterStartValue> For(const std::vector<SnapshotFighter>& fighters);
};

}  // namespace testkit
