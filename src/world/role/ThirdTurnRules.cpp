#include "world/role/ThirdTurnRules.h"

#include <cstdint>
#include <initializer_list>

#include "world/role/Tqo_Role.h"

namespace {

struct TSkillRange {
  uint16_t Low, High;
};

bool InRanges(uint16_t skill, std::initializer_list<TSkillRange> ranges) {
  for (const TSkillRange& r : ranges)
    if (skill >= r.Low && skill <= r.High) return true;
  return false;
}

}  // namespace

bool IsThirdTurnReady() {
  if (!Role) return false;
  bool first = false, second = false, third = false;
  for (const TArt& art : Role->Arts) {
    const uint16_t s = art.SkillId;
    if (s == 0) continue;
    if (InRanges(s, {{2202, 2202}, {3843, 3843}, {4023, 4031}}) && art.Level > 137) first = true;
    if (InRanges(s, {{5500, 5502}, {5504, 5504}, {5507, 5507}, {5510, 5510}, {5522, 5522}, {5524, 5527}, {5529, 5529}}) &&
        art.Level > 341)
      second = true;
    if (InRanges(s, {{5503, 5503}, {5505, 5505}, {5509, 5509}, {5516, 5516}, {5521, 5521}, {5523, 5523}, {5528, 5528}}) &&
        art.Level >= 350)
      second = true;
    if (InRanges(s, {{3827, 3827}, {4010, 4010}, {4018, 4021}, {4247, 4247}}) && art.Level > 269) third = true;
  }
  return first && second ? third : false;
}
