// The third turn's test: the three marks of the art table.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "support/CharacterWorld.h"
#include "world/role/ThirdTurnRules.h"
#include "world/role/Tqo_Role.h"

namespace third_turn_rules_test {

struct TEntry {
  uint16_t skill, level;
};

class ThirdTurnRules : public character_test::CharacterWorld {
 protected:
  // The art table holds exactly `entries`, from the last slot down (the
  // marks do not depend on the place).
  static void Learn(std::initializer_list<TEntry> entries) {
    for (TArt& art : Role->Arts) art = TArt{};
    size_t slot = Tqo_Role::kArts;
    for (const TEntry& e : entries) {
      --slot;
      Role->Arts[slot].SkillId = e.skill;
      Role->Arts[slot].Level = e.level;
    }
  }
};

TEST_F(ThirdTurnRules, TheThreeMarksTogetherOpenTheThirdTurn) {
  Learn({{2202, 138}, {5503, 350}, {3827, 270}});
  EXPECT_TRUE(IsThirdTurnReady());
  Learn({{2202, 138}, {5503, 349}, {3827, 270}});
  EXPECT_FALSE(IsThirdTurnReady());
  Learn({{2202, 137}, {5503, 350}, {3827, 270}});
  EXPECT_FALSE(IsThirdTurnReady());
  Learn({{2202, 138}, {5503, 350}, {3827, 269}});
  EXPECT_FALSE(IsThirdTurnReady());
  Learn({{5503, 350}, {3827, 270}});
  EXPECT_FALSE(IsThirdTurnReady()) << "mark 3 without mark 1";
  Learn({{2202, 138}, {3827, 270}});
  EXPECT_FALSE(IsThirdTurnReady()) << "mark 3 without mark 2";
}

TEST_F(ThirdTurnRules, EachMarkTakesEveryArtOfItsFamilyAtItsLevel) {
  // The mark-1, mark-2 and mark-3 arts, each at its least level and one below.
  struct Family {
    std::initializer_list<uint16_t> skills;
    uint16_t least;
    int which;
  } families[] = {
      {{2202, 3843, 4023, 4027, 4031}, 138, 1},
      {{5500, 5501, 5502, 5504, 5507, 5510, 5522, 5524, 5525, 5526, 5527, 5529}, 342, 2},
      {{5503, 5505, 5509, 5516, 5521, 5523, 5528}, 350, 2},
      {{3827, 4010, 4018, 4021, 4247}, 270, 3},
  };
  const TEntry first{2202, 138}, second{5505, 350}, third{4247, 270};
  for (const Family& f : families) {
    for (uint16_t skill : f.skills) {
      for (int below : {0, 1}) {
        const TEntry e{skill, static_cast<uint16_t>(f.least - below)};
        if (f.which == 1) Learn({e, second, third});
        if (f.which == 2) Learn({first, e, third});
        if (f.which == 3) Learn({first, second, e});
        EXPECT_EQ(IsThirdTurnReady(), below == 0) << skill << " at " << e.level;
      }
    }
  }
}

TEST_F(ThirdTurnRules, ArtsOutsideTheFamiliesAndEmptyEntriesCountForNothing) {
  for (uint16_t other : {uint16_t{2203}, uint16_t{4022}, uint16_t{4032}, uint16_t{5506}, uint16_t{5511}, uint16_t{0}}) {
    Learn({{other, 65535}, {5503, 350}, {3827, 270}});
    EXPECT_FALSE(IsThirdTurnReady()) << other;
    Learn({{2202, 138}, {other, 65535}, {3827, 270}});
    EXPECT_FALSE(IsThirdTurnReady()) << other;
    Learn({{2202, 138}, {5503, 350}, {other, 65535}});
    EXPECT_FALSE(IsThirdTurnReady()) << other;
  }
}

}  // namespace third_turn_rules_test
