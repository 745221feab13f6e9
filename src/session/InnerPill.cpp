#include "session/InnerPill.h"

#include <algorithm>

namespace inner_pill {

constexpr size_t kElement = 0, kLevelValue = 1, kEffect = 3, kValue = 4, kGatherState = 8, kStrengthening = 9;

}  // namespace inner_pill

void TInnerPill::SetRecord(const std::string& bytes) {
  using namespace inner_pill;
  Record.fill(0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), Record.size()), Record.begin());
  Element = Record[kElement];
  LevelValue = static_cast<uint16_t>(Record[kLevelValue] | (Record[kLevelValue + 1] << 8));
  Effect = Record[kEffect];
  Value = static_cast<int32_t>(static_cast<uint32_t>(Record[kValue]) | (static_cast<uint32_t>(Record[kValue + 1]) << 8) |
                               (static_cast<uint32_t>(Record[kValue + 2]) << 16) |
                               (static_cast<uint32_t>(Record[kValue + 3]) << 24));
  GatherState = Record[kGatherState];
  SetStage(Record[kStrengthening]);
}

void TInnerPill::SetGrade(uint16_t grade) {
  LevelValue = grade;
  // A grade beyond any real level keeps the byte at its top instead of wrapping.
  Effect = static_cast<uint8_t>(std::min(grade / 100 * 6 + 5, 255));
  Record[inner_pill::kLevelValue] = static_cast<uint8_t>(grade & 0xFF);
  Record[inner_pill::kLevelValue + 1] = static_cast<uint8_t>(grade >> 8);
  Record[inner_pill::kEffect] = Effect;
}

void TInnerPill::SetStage(uint8_t stage) {
  Strengthening = stage > kHighestStageByte ? 0 : stage;
  Record[inner_pill::kStrengthening] = Strengthening;
}
