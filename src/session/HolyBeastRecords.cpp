#include "session/HolyBeastRecords.h"

#include <array>

#include "session/TGameSession.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace holy_beast_records {

// The pictures of the beasts 1..8 before their first level.
constexpr std::array<int32_t, kHeadquartersCount> kUnlevelledLooks{41051, 41053, 41054, 41056,
                                                                   41052, 41391, 41392, 41393};
// Beasts 1-5 from level 1 on: a block of 15 pictures each from here.
constexpr int32_t kLevelledLookBase = 44000;
constexpr int32_t kLookBlock = 15, kStagesPerLevel = 5, kMaxStageStep = 255;
// Beasts 6-8 from level 1 on: the first picture of each stage pair; the
// three beasts' pictures follow one another.
constexpr std::array<int32_t, 3> kStagePairLooks{41391, 41394, 41397};
constexpr int32_t kFirstStagePairBeast = 6, kLastStage = 5;

}  // namespace holy_beast_records

int32_t HeadquartersIndexOfMap(int32_t map) {
  if (map < kFirstHeadquartersMap || map > kLastHeadquartersMap) return 0;
  const int32_t index = map - (kFirstHeadquartersMap - 1);
  return index > 5 ? index - 5 : index;
}

int32_t OwnHeadquartersIndex() {
  const Tqo_Man* own = OwnMan();
  return own ? HeadquartersIndexOfMap(own->MapNo) : 0;
}

void HolyBeastLook(int32_t beast) {
  using namespace holy_beast_records;
  if (!Session || beast < 1 || beast > kHeadquartersCount) return;
  TGameSession::THeadquartersRecord& record = Session->HeadquartersRecords[static_cast<size_t>(beast)];
  const int32_t level = record.Level, stage = record.BeastLine;
  if (level == 0) {
    record.BeastLook = kUnlevelledLooks[static_cast<size_t>(beast - 1)];
    return;
  }
  if (beast < kFirstStagePairBeast) {
    const int32_t step = stage + (level - 1) * kStagesPerLevel;
    if (step > kMaxStageStep) return;
    record.BeastLook = kLevelledLookBase + (beast - 1) * kLookBlock + step;
    return;
  }
  if (stage > kLastStage) return;
  record.BeastLook = kStagePairLooks[static_cast<size_t>(stage / 2)] + (beast - kFirstStagePairBeast);
}
