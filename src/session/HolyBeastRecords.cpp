#include "session/HolyBeastRecords.h"

#include <array>

#include "session/TGameSession.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace holy_beast_records {

// The pictures of the beasts 1..8 before they are upgraded to a line.
constexpr std::array<int32_t, kHeadquartersCount> kNotUpgradedLooks{41051, 41053, 41054, 41056,
                                                                   41052, 41391, 41392, 41393};
// Upgraded beasts 1-5: a block of 15 pictures each from here, five levels
// a line.
constexpr int32_t kLevelledLookBase = 44000;
constexpr int32_t kLookBlock = 15, kLevelsPerLine = 5, kMaxLookStep = 255;
// Upgraded beasts 6-8: the first picture of each level pair; the three
// beasts' pictures follow one another.
constexpr std::array<int32_t, 3> kLevelPairLooks{41391, 41394, 41397};
constexpr int32_t kFirstLevelPairBeast = 6, kLastPairedLevel = 5;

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
  const int32_t line = record.BeastLine, level = record.Level;
  if (line == 0) {
    record.BeastLook = kNotUpgradedLooks[static_cast<size_t>(beast - 1)];
    return;
  }
  if (beast < kFirstLevelPairBeast) {
    const int32_t step = level + (line - 1) * kLevelsPerLine;
    if (step > kMaxLookStep) return;
    record.BeastLook = kLevelledLookBase + (beast - 1) * kLookBlock + step;
    return;
  }
  if (level > kLastPairedLevel) return;
  record.BeastLook = kLevelPairLooks[static_cast<size_t>(level / 2)] + (beast - kFirstLevelPairBeast);
}
