// The fireworks' and the cash gifts' demo over the loopback test server on
// map 1000: "#bigtext" writes its 40-byte text in large mode over the own
// character among 16 rockets; "#fireworks" throws the ground fragments of
// its shot (motion kind 2, picture type 3) and a small text firework;
// "#cashgift 2" drops eight gifts that hop onto their ring around the
// arrival point and lie there as ground items.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LoopbackDemo.h"
#include "scene/TParticleSystem.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FeatureScript.h"
#include "world/TDru_LetCashGift.h"
#include "world/TDru_LetCharFire.h"
#include "world/Tqo_GdItemManager.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_MapCtrl.h"
#include "world/Tqo_Role.h"

namespace fireworks_loopback_test {

struct FireworksLoopback : session_test::LoopbackDemo {
  // Loopback rounds of 100 ms with the map view and its overlay pass
  // drawn (the headless host draws no frame by itself).
  bool Run(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [] {
      if (!SceneCtrl) return;
      SceneCtrl->DrawMapView();
      SceneCtrl->DrawOverlays();
    });
  }
};

uint16_t WordAt(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

TEST_F(FireworksLoopback, BigTextGroundFragmentsAndAHoppingCashGiftScatter) {
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(Run([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && ParticleSystem && MapCtrl; }))
      << world.ErrorLog();
  const Tqo_Man& own = *OwnMan();

  Chat("#bigtext");
  ASSERT_TRUE(Run([] { return ParticleSystem->CharFireworks.Fires[0] != nullptr; })) << world.ErrorLog();
  const TDru_LetCharFire& big = *ParticleSystem->CharFireworks.Fires[0];
  EXPECT_EQ(big.Mode, TDru_LetCharFire::kLarge);
  EXPECT_EQ(big.Colour, 5);
  EXPECT_EQ(big.PageCount, 5);
  EXPECT_EQ(ParticleSystem->CharFireworks.TextLengths[0], 40);
  EXPECT_EQ(big.OriginX, own.X() - 250 <= 0 ? own.X() : own.X() - 250);
  EXPECT_EQ(ParticleSystem->Launched, 16);
  // The first rocket bursts into sparks over the character.
  ASSERT_TRUE(Run([] { return ParticleSystem->Count > 16; }));

  Chat("#fireworks");
  ASSERT_TRUE(Run([] { return MapCtrl->FireworkSlots[0].Kind != 0; })) << world.ErrorLog();
  const auto& shot = MapCtrl->FireworkSlots[0];
  EXPECT_EQ(shot.Kind, 3);
  ASSERT_EQ(shot.Sparks.size(), 30u);
  EXPECT_EQ(shot.Sparks[0].MotionKind, 2);
  EXPECT_EQ(shot.Sparks[0].Mode, 1);

  Chat("#cashgift 2");
  ASSERT_TRUE(Run([] { return Dru_LetCashGift != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_LetCashGift->GiftCount, 8);
  EXPECT_EQ(Dru_LetCashGift->Gifts[0]->Kind, 4);
  ASSERT_TRUE(Run([] { return Dru_LetCashGift == nullptr; })) << "the scatter ends once every gift landed";
  const std::string ring = testkit::FeatureScript::CashGiftEntries(server.EnterX, server.EnterY);
  for (size_t i = 0; i + 6 <= ring.size(); i += 6)
    EXPECT_GE(GdItemManager->Find(WordAt(ring, i), 0, WordAt(ring, i + 2), WordAt(ring, i + 4), 200, Tqo_GroundItem::kLying), 0)
        << i / 6;
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace fireworks_loopback_test
