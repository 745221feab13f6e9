// The fireworks' and the cash gifts' demo over the loopback test server on
// map 1000: "#bigtext" writes its 40-byte text in large mode over the own
// character among 16 rockets; "#fireworks" throws the ground fragments of
// its shot (motion kind 2, picture type 3) and a small text firework;
// "#cashgift 2" drops eight gifts that hop onto their ring around the
// arrival point and lie there as ground items. With the sample data's
// celebration pictures, all three reach the drawn frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Host.h"
#include "scene/TParticleSystem.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/CelebrationPictures.h"
#include "testkit/FeatureScript.h"
#include "testkit/StagePictures.h"
#include "world/events/TDru_LetCashGift.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace fireworks_loopback_test {

using session_test::SessionWorld;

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

// The back buffer of one game-stage frame.
std::vector<uint16_t> Frame(SessionWorld& world) {
  platform::host().FillBackBuffer(0);
  world.Stage().Draw();
  std::vector<uint16_t> pixels;
  for (int y = 0; y < platform::kScreenHeight; ++y)
    for (int x = 0; x < platform::kScreenWidth; ++x) pixels.push_back(session_test::BackPixel(x, y));
  return pixels;
}

// The pixels a drawing adds to a frame at this instant: the frame drawn
// with it and once more with it hidden.
int32_t AddedPixels(SessionWorld& world, const std::function<void(bool)>& hide) {
  const std::vector<uint16_t> with = Frame(world);
  hide(true);
  const std::vector<uint16_t> without = Frame(world);
  hide(false);
  int32_t n = 0;
  for (size_t i = 0; i < with.size(); ++i) n += with[i] != without[i] ? 1 : 0;
  return n;
}

int32_t ParticlePixels(SessionWorld& world) {
  TParticleSystem* particles = ParticleSystem;
  return AddedPixels(world, [particles](bool hidden) { ParticleSystem = hidden ? nullptr : particles; });
}

int32_t GroundFragmentPixels(SessionWorld& world) {
  return AddedPixels(world, [](bool hidden) { MapCtrl->FireworksActive = hidden ? 0 : 1; });
}

// Fonts whose glyphs light one dot of every row byte, so that a text
// firework has sparks; blank again afterwards for the next test.
struct OneDotFonts {
  explicit OneDotFonts(SessionWorld& world) : world_(world) { Load('\x01'); }
  ~OneDotFonts() { Load('\0'); }
  void Load(char fill) {
    world_.Data().Write("font/dots_s.fnt", std::string(kSmallFontSize, fill));
    world_.Data().Write("font/dots_l.fnt", std::string(kLargeFontSize, fill));
    LoadChineseFonts(world_.Data().File("font/dots_s.fnt"), world_.Data().File("font/dots_l.fnt"));
  }
  SessionWorld& world_;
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

TEST_F(FireworksLoopback, TheRocketsTheTextAndTheGroundFragmentsReachTheDrawnFrame) {
  // The sample data's celebration pictures in the UI cache the particle
  // system looks its pictures up in when the game stage makes it.
  ASSERT_TRUE(testkit::WriteUiArchive(world.Data().File("pic/menu.mrg"), testkit::CelebrationPictures()));
  FreeGlobal(&CachePicDB);
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  const OneDotFonts fonts(world);
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(Run([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && ParticleSystem && MapCtrl; }))
      << world.ErrorLog();
  ASSERT_GE(ParticleSystem->SparkPictures[1], 0);
  EXPECT_EQ(ParticlePixels(world), 0);

  Chat("#bigtext");
  ASSERT_TRUE(Run([] { return ParticleSystem->Count > 16; })) << "the first rocket bursts";
  EXPECT_GT(ParticlePixels(world), 0) << "the burst over the own character is on the screen";
  ASSERT_TRUE(Run([] {
    const auto& fire = ParticleSystem->CharFireworks.Fires[0];
    return fire && fire->AllLaunched;
  })) << "the text's first page flies in";
  // Without the rockets only the text's sparks are left to draw.
  ParticleSystem->Clear();
  EXPECT_GT(ParticlePixels(world), 0) << "the text's sparks are on the screen";

  Chat("#fireworks");
  ASSERT_TRUE(Run([] { return MapCtrl->FireworkSlots[0].Kind != 0 && MapCtrl->FireworkAges[0] > 10; }))
      << world.ErrorLog();
  EXPECT_GT(GroundFragmentPixels(world), 0) << "the ground fragments are on the screen";
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace fireworks_loopback_test
