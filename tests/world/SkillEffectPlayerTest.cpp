#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SkillCatalogueWorld.h"
#include "testkit/SkillTables.h"
#include "world/arts/LBW_KFManager.h"

namespace skill_effect_player_test {

class SkillEffectPlayerWorld : public skill_test::SkillCatalogueWorld {
 protected:
  SkillEffectPlayerWorld() {
    testkit::SkillAttributeSpec heal;
    heal.id = 1203;
    heal.battleByte = 10;
    testkit::SkillAttributeSpec plain;
    plain.id = 1205;
    K().LoadAttributeTable(testkit::EncodeSkillAttributes({heal, plain}));
  }
};

TEST_F(SkillEffectPlayerWorld, TheEffectClassIsByteFourOfTheSkillsAttributeRecord) {
  EXPECT_EQ(K().SkillEffectClass(1203), 10);
  EXPECT_EQ(K().SkillEffectClass(120317), 10);
  EXPECT_EQ(K().SkillEffectClass(1205), 0);
  EXPECT_EQ(K().SkillEffectClass(1204), 0);      // no record
  EXPECT_EQ(K().SkillEffectClass(12031), 0);     // a self-made art has none
  EXPECT_EQ(K().SkillEffectClass(-120317), 0);
}

TEST_F(SkillEffectPlayerWorld, WithoutTheEffectPlayerAnEffectEndsOnItsFirstFrame) {
  int32_t kind = -1;
  const int32_t handle = K().LoadMoveEffect(120301, kind, 1007, 0);
  EXPECT_TRUE(K().PlayEffectFrame(1, 2, handle, 3, 4));
  EXPECT_EQ(K().LastEffectLoad.Move, 120301);
  EXPECT_EQ(K().LastEffectLoad.Key2, 1007);
}

struct TRecordingPlayer {
  static inline std::vector<int32_t> calls;
  static bool Play(int32_t sx, int32_t sy, int32_t handle, int32_t dx, int32_t dy) {
    calls = {sx, sy, handle, dx, dy};
    return false;
  }
};

TEST_F(SkillEffectPlayerWorld, AFramePlayerPutInPlaceGetsTheFrames) {
  K().FramePlayer = &TRecordingPlayer::Play;
  EXPECT_FALSE(K().PlayEffectFrame(1, 2, 0, 3, 4));
  EXPECT_EQ(TRecordingPlayer::calls, (std::vector<int32_t>{1, 2, 0, 3, 4}));
  K().FramePlayer = nullptr;
}

TEST_F(SkillEffectPlayerWorld, TheSpeedFactorComesFromTheFightersStatus3004) {
  struct TCase {
    uint16_t value;
    uint8_t factor;
  };
  const std::vector<TCase> cases = {{0, 10},  {19, 10}, {20, 9},  {39, 9},  {40, 8}, {60, 6}, {80, 4},
                                    {99, 4},  {100, 2}, {299, 2}, {300, 0}, {600, 0}, {601, 7}};
  K().EffectStatusOwner = 42;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.value);
    K().EffectSpeedFactor = 7;
    K().EffectStatuses = {{42, 3003, 0}, {42, 3004, c.value}, {42, 3004, 0}};
    K().SetEffectSpeed(42);
    EXPECT_EQ(K().EffectSpeedFactor, c.factor);
  }
  K().EffectSpeedFactor = 3;
  K().SetEffectSpeed(43);  // not the list's owner
  EXPECT_EQ(K().EffectSpeedFactor, 10);
  K().EffectSpeedFactor = 3;
  K().EffectStatuses = {{42, 3003, 500}};
  K().SetEffectSpeed(42);  // no status 3004
  EXPECT_EQ(K().EffectSpeedFactor, 10);
  K().EffectStatusOwner = 0;
  K().EffectSpeedFactor = 3;
  K().SetEffectSpeed(0);
  EXPECT_EQ(K().EffectSpeedFactor, 10);
}

}  // namespace skill_effect_player_test
