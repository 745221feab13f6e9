#include "battle/model/BattleEndRules.h"

#include <cstddef>

TEndRuleRecord TEndRuleRecord::FromBytes(const std::array<uint8_t, 26>& b) {
  auto word = [&](size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); };
  TEndRuleRecord r;
  r.annihilationRule = b[0];
  r.loseOnFall = b[1];
  r.killKind = word(2);
  r.timeLimit = word(5);
  r.goalCellX = b[7];
  r.goalCellY = b[8];
  r.weakKind = word(10);
  r.weakHitPoints = static_cast<int32_t>(static_cast<uint32_t>(word(12)) | (static_cast<uint32_t>(word(14)) << 16));
  r.ruleMode = b[16];
  return r;
}
