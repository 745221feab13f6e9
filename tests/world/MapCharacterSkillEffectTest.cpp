// The skill effect of a map character's body pass: the move's effect from
// the skill catalogue's cache, played on one point (the character's point
// plus the effect's offset, in screen, map or deck coordinates), keyed for
// mode 0 and additive otherwise, at the map's speed factor, while the
// effect's time lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/Tqo_GameSet.h"
#include "support/CharacterWorld.h"
#include "support/RecordingSink.h"
#include "testkit/MrgWriter.h"
#include "testkit/SkillEffectSamples.h"
#include "world/arts/LBW_KFHandle.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/Tqo_CachePictures.h"

namespace map_character_skill_effect_test {

using character_test::CharacterWorld;

constexpr uint16_t kGround = 0x0841;  // a dark ground the additive glow adds to

// The saturating sum of two RGB565 colours, channel by channel.
uint16_t AddSaturated(uint16_t a, uint16_t b) {
  const int r = std::min(31, (a >> 11) + (b >> 11));
  const int g = std::min(63, ((a >> 5) & 63) + ((b >> 5) & 63));
  const int bl = std::min(31, (a & 31) + (b & 31));
  return static_cast<uint16_t>(r << 11 | g << 5 | bl);
}

class MapCharacterSkillEffect : public CharacterWorld {
 protected:
  MapCharacterSkillEffect() : scoped(sink) {
    testkit::MrgWriter kongFu;
    testkit::AddSampleEffectPictures(kongFu);
    EXPECT_TRUE(kongFu.Write(dir.Path() + "/pic/KongFu.mrg"));
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleEffectScripts(dir.Path(), error)) << error;
    CreateGlobal(StageLifetime(), KFManager, "KFManager");
    KFManager->Create();
    CreateGlobal(StageLifetime(), CachePictures, "CachePictures");
    CachePictures->SetBudget(4 << 20);
    WorkPicture = &work;
    work.Fill(kGround);
    Own().PlaceAt(1000, 800, 4);
  }
  ~MapCharacterSkillEffect() override { WorkPicture = nullptr; }

  // The cache entries the catalogue holds.
  int32_t CachedEffects() const { return KFManager->EffectRingPosition(); }

  Tqo_PlainPic work{800, 600};
  character_test::RecordingSink sink;
  TScopedDrawSink scoped;
};

TEST_F(MapCharacterSkillEffect, TheEffectPlaysOnItsPointKeyedOrAdditiveByItsMode) {
  struct TCase {
    const char* what;
    uint8_t mode;
    int32_t specialScene;
    bool onDeck;
    int32_t manX, manY;
    int32_t x, y;  // where the effect's centre lands on the work picture
  };
  // View origin (700, 500), the effect's offset (-5, -40).
  const TCase cases[] = {
      {"screen point, keyed", 0, 0, false, 1000, 800, 295, 260},
      {"screen point, additive", 1, 0, false, 1000, 800, 295, 260},
      {"special battle scene: the map point", 0, 501, false, 200, 100, 195, 60},
      {"boat view: the deck point (950, 700)", 0, 0, true, 1000, 800, 245, 160},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    work.Fill(kGround);
    Own().PlaceAt(c.manX, c.manY, 4);
    Own().SetSkillEffect(-5, -40, c.mode, testkit::kSampleItemEffect, Now(), 45000);
    Own().SkillEffectOn = 1;
    Role->SpecialSceneNumber = c.specialScene;
    if (c.onDeck) {
      CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
      Dru_BoatManager->Inside = true;
      Own().BoatOwnerId = Own().Id;
      Own().DeckX = 950;
      Own().DeckY = 700;
    }
    KFManager->EffectSpeedFactor = 3;
    Own().Draw(700, 500);
    const uint16_t core = testkit::SampleGlowCore();
    EXPECT_EQ(work.Pixel(c.x, c.y), c.mode == 0 ? core : AddSaturated(kGround, core));
    // The core is 8 x 8 pixels round the point; the glow fades outwards.
    EXPECT_EQ(work.Pixel(c.x - 3, c.y - 3), work.Pixel(c.x, c.y));
    EXPECT_NE(work.Pixel(c.x - 30, c.y), work.Pixel(c.x, c.y));
    // The map plays every effect at the speed factor 10.
    EXPECT_EQ(KFManager->EffectSpeedFactor, 10);
    Role->SpecialSceneNumber = 0;
    Own().BoatOwnerId = 0;
    FreeGlobal(&Dru_BoatManager);
  }
  // One cache entry served every play.
  EXPECT_EQ(CachedEffects(), 1);
  EXPECT_EQ(KFManager->EffectCache()[0].Move, testkit::kSampleItemEffect);
}

TEST_F(MapCharacterSkillEffect, NothingPlaysWithoutAnEffectAndTheEffectEndsWithItsTime) {
  Own().Draw(700, 500);
  EXPECT_EQ(CachedEffects(), 0);
  for (int y = 0; y < 600; y += 7)
    for (int x = 0; x < 800; x += 7) ASSERT_EQ(work.Pixel(x, y), kGround);

  Own().SetItemSkillEffect(40304);
  Advance(44999);
  Own().Draw(700, 500);
  EXPECT_EQ(Own().SkillEffectOn, 1);
  EXPECT_EQ(work.Pixel(295, 260), testkit::SampleGlowCore());
  Advance(1);
  Own().Draw(700, 500);  // the frame at 45,000 ms still plays, then the time is over
  EXPECT_EQ(Own().SkillEffectOn, 0);
  work.Fill(kGround);
  Advance(20);
  Own().Draw(700, 500);
  EXPECT_EQ(work.Pixel(295, 260), kGround);
}

TEST_F(MapCharacterSkillEffect, TheItemEffectShowsWithTheEffectsOptionOffAndItsFramesStep) {
  CreateGlobal(StageLifetime(), GameSet, "GameSet");
  GameSet->OptionSwitches[11] = 0;
  ASSERT_FALSE(LBW_KFHandle::EffectsOptionOn());
  Own().SetItemSkillEffect(40304);
  Own().Draw(700, 500);
  const LBW_KFHandle* handle = KFManager->Handle(0);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->ForcedShow, 1);
  EXPECT_EQ(work.Pixel(295, 260), testkit::SampleGlowCore());
  int32_t highest = handle->CurrentFrame;
  for (int i = 0; i < 40; ++i) {
    Advance(50);
    Own().Draw(700, 500);
    highest = std::max(highest, handle->CurrentFrame);
    ASSERT_EQ(work.Pixel(295, 260), testkit::SampleGlowCore()) << i;
  }
  EXPECT_GE(highest, 5);
}

}  // namespace map_character_skill_effect_test
