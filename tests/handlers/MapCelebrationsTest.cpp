// The map's fireworks, the wedding flight and the sky lanterns.
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "StageWorlds.h"
#include "core/ProtocolError.h"
#include "handlers/world/EffectMessages.h"
#include "handlers/MiscFeatureMessages.h"
#include "handlers/WorldMessages.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "session/Tqo_GameSet.h"
#include "support/CharacterWorld.h"
#include "support/RecordingSink.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/events/TDru_Fire.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tux_AirLight.h"

namespace character_test {
namespace {

constexpr int kSkyLanternOption = 13;

using testkit::Le16;
using testkit::Le32;

class Celebrations : public window_test::CharacterWindowWorld {
 protected:
  Celebrations() {
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->ViewLeft = 1000;
    MapCtrl->ViewTop = 2000;
  }
  // One frame of the fireworks: the view update's ageing, then the
  // overlay's launches and drawing.
  void Frame() {
    Advance(20);
    MapCtrl->UpdateFireworks();
    MapCtrl->LaunchAndDrawFireworks();
  }
  int BusySlots() const {
    int n = 0;
    for (const auto& s : MapCtrl->FireworkSlots) n += s.Kind != 0;
    return n;
  }
};

// --- Fireworks -------------------------------------------------------------------------------

TEST_F(Celebrations, AShowLaunchesDuring75StepsAndEndsAboutTwoSecondsLater) {
  MapCtrl->StartShow(0, 0);
  int64_t t = 0, lastLaunch = -1, end = -1;
  int previousCount = 0;
  while (t < 40000 && end < 0) {
    const int before = BusySlots();
    const int16_t count = MapCtrl->FireworkCount;
    Frame();
    t += 20;
    if (count < 75 && BusySlots() >= before) lastLaunch = t;
    if (count >= 75) {
      EXPECT_LE(BusySlots(), before) << "no launch once the count reached 75";
    }
    EXPECT_GE(MapCtrl->FireworkCount, previousCount);
    previousCount = MapCtrl->FireworkCount;
    if (!MapCtrl->FireworksActive) end = t;
  }
  EXPECT_EQ(MapCtrl->FireworkCount, 75);
  // 74 steps of just over 300 ms after the first.
  EXPECT_GE(lastLaunch, 74 * 300);
  EXPECT_LE(lastLaunch, 74 * 340);
  ASSERT_GT(end, 0);
  EXPECT_GE(end - lastLaunch, 1900);
  EXPECT_LE(end - lastLaunch, 2100);
  EXPECT_EQ(BusySlots(), 0);
}

TEST_F(Celebrations, ShortShowsStartedWhileNothingBurnsLaunchTheirSteps) {
  for (const int16_t count : {65, 70}) {
    SCOPED_TRACE(count);
    MapCtrl->StartShow(count, 0);
    int launches = 0, frames = 0;
    while (MapCtrl->FireworksActive && frames < 5000) {
      const int before = BusySlots();
      Frame();
      ++frames;
      launches += BusySlots() > before;
    }
    EXPECT_EQ(MapCtrl->FireworkCount, 75);
    EXPECT_GT(launches, 75 - count) << "a short show's fireworks appear";
    EXPECT_EQ(BusySlots(), 0);
  }
}

TEST_F(Celebrations, ASingleFireworkIsNeverJoinedAndGoesAfter99Frames) {
  MapCtrl->StartSingleFirework();
  MapCtrl->AddEffect(100, 100, 4, 3);
  ASSERT_EQ(BusySlots(), 1);
  EXPECT_EQ(MapCtrl->FireworkSlots[0].Sparks.size(), 40u);
  EXPECT_EQ(MapCtrl->FireworkSlots[0].Spread, 5);
  EXPECT_LE(static_cast<uint32_t>(MapCtrl->FireworkSlots[0].Sparks[0].ReferenceX - (1100)), 1u);  // x + random 0..1
  EXPECT_LE(static_cast<uint32_t>(MapCtrl->FireworkSlots[0].Sparks[0].ReferenceY - (2100)), 9u);  // y + random 0..9
  for (int i = 0; i < 98; ++i) Frame();
  EXPECT_EQ(BusySlots(), 1);
  EXPECT_EQ(MapCtrl->FireworkAges[0], 99);
  Frame();
  EXPECT_EQ(MapCtrl->FireworkAges[0], 100) << "no longer drawn";
  EXPECT_TRUE(MapCtrl->FireworksActive);
  Frame();
  EXPECT_EQ(BusySlots(), 0);
  EXPECT_FALSE(MapCtrl->FireworksActive);
}

TEST_F(Celebrations, KindsAndStylesOutsideOneToFiveAndAFullTableStartNothing) {
  const std::pair<int, int> bad[] = {{0, 1}, {6, 1}, {1, 0}, {1, 6}, {-1, 3}, {255, 255}};
  for (const auto& [kind, style] : bad) MapCtrl->AddEffect(10, 10, kind, style);
  EXPECT_EQ(BusySlots(), 0);
  for (int i = 0; i < Tqo_MapCtrl::kFireworkSlots + 5; ++i) MapCtrl->AddEffect(10, 10, 1 + i % 5, 1);
  EXPECT_EQ(BusySlots(), Tqo_MapCtrl::kFireworkSlots);
}

TEST_F(Celebrations, TheFirstLaunchAfterAWeddingIsTheWeddingFirework) {
  MapCtrl->StartWeddingShow(false);
  MapCtrl->FireworkCount = 3;
  MapCtrl->LaunchAndDrawFireworks();
  const auto& slot = MapCtrl->FireworkSlots[0];
  EXPECT_EQ(slot.Kind, 5);
  EXPECT_EQ(slot.Spread, 20);  // style 2
  EXPECT_LE(static_cast<uint32_t>(slot.Sparks[0].ReferenceX - (1100)), 1u);  // x + random 0..1
  EXPECT_LE(static_cast<uint32_t>(slot.Sparks[0].ReferenceY - (2100)), 9u);  // y + random 0..9
  EXPECT_EQ(MapCtrl->WeddingFireworkPending, 0);
  EXPECT_EQ(MapCtrl->WeddingFlight, 0);
}

TEST_F(Celebrations, StyledShowsLaunchTheirTwoKindsAtTheFivePoints) {
  const int expected[4][5] = {{0}, {2, 2, 2, 3, 3}, {4, 4, 4, 5, 5}, {1, 1, 1, 4, 4}};
  for (int style = 1; style <= 3; ++style) {
    for (int d = 0; d < 5; ++d) {
      MapCtrl->FireworkSlots = {};
      MapCtrl->FireworkCount = static_cast<int16_t>(d);
      MapCtrl->LaunchStyledFirework(style);
      int x = 0, y = 0;
      Tqo_MapCtrl::LaunchPoint(d, x, y);
      EXPECT_EQ(MapCtrl->FireworkSlots[0].Kind, expected[style][d]);
      EXPECT_EQ(MapCtrl->FireworkSlots[0].Spread, 20);
      EXPECT_LE(static_cast<uint32_t>(MapCtrl->FireworkSlots[0].Sparks[0].ReferenceX - (x + 1000)), 1u);  // x + random 0..1
    }
  }
}

TEST_F(Celebrations, TheFireworkMessageStartsShowsAndSingleFireworks) {
  auto header = [](int32_t x, int32_t y, uint8_t mark, uint8_t style) {
    return Le32(x) + Le32(y) + std::string{static_cast<char>(mark), static_cast<char>(style)};
  };
  // The motion kind first, then the picture type: 40 fragments of
  // "fre014" (20 x 30 cells) that move in mode 1.
  OnFireEffect(std::string(1, 1) + header(1300, 2200, 2, 4));
  EXPECT_EQ(MapCtrl->FireworkCount, 1000);
  EXPECT_EQ(MapCtrl->FireworkSlots[0].Kind, 4);
  ASSERT_EQ(MapCtrl->FireworkSlots[0].Sparks.size(), 40u);
  for (const TDru_Fire& f : MapCtrl->FireworkSlots[0].Sparks) {
    EXPECT_EQ(f.PictureType, 4);
    EXPECT_EQ(f.MotionKind, 2);
    EXPECT_EQ(f.Mode, 1);
    EXPECT_EQ(f.PictureId, CachePicDB ? CachePicDB->FindPicture("fre014") : -1);
  }
  EXPECT_LE(static_cast<uint32_t>(MapCtrl->FireworkSlots[0].Sparks[0].ReferenceX - (1300)), 1u);  // x + random 0..1
  MapCtrl->FireworkSlots[0].Sparks[0].Update(1);
  const TRect& cell = MapCtrl->FireworkSlots[0].Sparks[0].Source;
  EXPECT_EQ(cell.Right - cell.Left, 20);
  EXPECT_EQ(cell.Left % 20, 0);
  EXPECT_EQ(cell.Bottom - cell.Top, 30);
  OnFireEffect(std::string(1, 5) + header(0, 0, 0, 3));
  EXPECT_EQ(MapCtrl->FireworkStyle, 3);
  EXPECT_EQ(MapCtrl->FireworkCount, 0);
  OnFireEffect(std::string(1, 4));
  EXPECT_EQ(MapCtrl->FireworkStyle, 0);
  EXPECT_TRUE(MapCtrl->FireworksActive);
  // A cut header changes nothing.
  MapCtrl->FireworkStyle = 2;
  EXPECT_THROW(OnFireEffect(std::string(1, 5) + "\x01\x02"), TProtocolError);
  EXPECT_EQ(MapCtrl->FireworkStyle, 2);
}

TEST_F(Celebrations, TheWeddingFlightCrossesInStages) {
  MapCtrl->WeddingFlight = 1;
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  int frames = 0;
  while (!MapCtrl->Stage2 && frames < 1000) {
    Advance(20);
    MapCtrl->DrawWeddingFlight();
    ++frames;
  }
  EXPECT_EQ(frames, 81) << "pair 4 leaves the screen on the right";
  for (int i = 0; i < 17; ++i) MapCtrl->DrawWeddingFlight();
  EXPECT_EQ(MapCtrl->LeadPair.L.X, 7 * 18);
  while (!MapCtrl->Stage3 && frames < 2000) {
    MapCtrl->DrawWeddingFlight();
    ++frames;
  }
  EXPECT_GT(MapCtrl->LeadPair.L.X, 600);
  const int32_t fanY = MapCtrl->FanPairs[2].L.Y;
  MapCtrl->DrawWeddingFlight();
  EXPECT_EQ(MapCtrl->FanPairs[2].L.Y, fanY - 7);
  EXPECT_EQ(MapCtrl->FrameRect.Right - MapCtrl->FrameRect.Left, 36);
  // While inactive, the overlay pass puts every bird back.
  MapCtrl->WeddingFlight = 0;
  MapCtrl->DrawOverlays();
  EXPECT_EQ(MapCtrl->Stage2, 0);
  EXPECT_EQ(MapCtrl->RisingPairs[4].L.Y, 600);
  EXPECT_EQ(MapCtrl->LeadPair.R.X, 750);
}

// --- Sky lanterns ------------------------------------------------------------------------------

class SkyLanterns : public Celebrations {
 protected:
  SkyLanterns() {
    CreateGlobal(StageLifetime(), Dru_SkyLanternManager, "Dru_SkyLanternManager");
    Own().SetMapNo(5);
    SetOption(true);
  }
  void SetOption(bool on) { GameSet->OptionSwitches[kSkyLanternOption - 1] = on ? 1 : 0; }
  Tux_AirLight& Add(uint16_t map, uint16_t kind = 40498, const std::string& wish = "wish", const std::string& name = "sender") {
    Dru_SkyLanternManager->Add(name, kind, wish, 2300, 1400, Now(), map);
    return *Dru_SkyLanternManager->At(Dru_SkyLanternManager->Top - 1);
  }
};

TEST_F(SkyLanterns, ALanternOfAnotherMapIsAgedButNeverDrawn) {
  Tux_AirLight& light = Add(6);
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  for (int i = 0; i < 10; ++i) {
    Advance(20);
    Dru_SkyLanternManager->Update(1000, 2000);
    Dru_SkyLanternManager->DrawBases(1000, 2000);
    Dru_SkyLanternManager->DrawTexts();
  }
  EXPECT_EQ(light.Rise, 10u);
  EXPECT_TRUE(sink.calls.empty());
}

// The launch point comes from the server: one at the far ends of 32 bits
// is held far off the screen (2^24 pixels) instead of overflowing, and its
// texts are placed from there.
TEST_F(SkyLanterns, AFarLaunchPointIsHeldFarOffTheScreen) {
  Dru_SkyLanternManager->Add("sender", 40498, "wish", INT32_MIN + 1, INT32_MIN + 1, Now(), 5);
  Dru_SkyLanternManager->Add("sender", 40498, "wish", INT32_MAX, INT32_MAX, Now(), 5);
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  Advance(20);
  Dru_SkyLanternManager->Update(1000, 2000);
  Dru_SkyLanternManager->DrawBases(1000, 2000);
  const Tux_AirLight& low = *Dru_SkyLanternManager->At(0);
  const Tux_AirLight& high = *Dru_SkyLanternManager->At(1);
  Dru_SkyLanternManager->DrawTexts();
  constexpr int32_t kFar = 1 << 24;
  EXPECT_EQ(low.LanternX, -kFar);
  EXPECT_EQ(low.GlowY, -kFar);
  EXPECT_EQ(high.BaseY, kFar);
}

TEST_F(SkyLanterns, WithTheOptionOffTheyAgeAndNothingIsDrawn) {
  SetOption(false);
  Tux_AirLight& light = Add(5);
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  for (int i = 0; i < 10; ++i) {
    Advance(20);
    MapCtrl->DrawMap();
    MapCtrl->DrawOverlays();
  }
  EXPECT_EQ(light.Rise, 10u);
  for (const TDrawCall& c : sink.calls) EXPECT_NE(c.Look, 42005) << c.Routine;
  for (const TDrawCall& c : sink.calls) EXPECT_NE(c.Text, "wish");
  // With the option on the same frame draws body, glow and texts.
  SetOption(true);
  sink.calls.clear();
  Advance(20);
  MapCtrl->DrawMap();
  MapCtrl->DrawOverlays();
  std::vector<std::string> what;
  for (const TDrawCall& c : sink.calls) what.push_back(c.Routine + ":" + std::to_string(c.Look) + ":" + c.Text);
  EXPECT_NE(std::find(what.begin(), what.end(), "mapped:42005:"), what.end());
  EXPECT_NE(std::find(what.begin(), what.end(), "figure:66002:"), what.end());
  EXPECT_NE(std::find(what.begin(), what.end(), "text:0:wish"), what.end());
}

TEST_F(SkyLanterns, TextsAreCutAndCentredAsTheirCutLength) {
  Tux_AirLight& light = Add(5, 40499, "abcdefghijkl", "a-sender-name-long");
  Dru_SkyLanternManager->Update(1000, 2000);
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  light.DrawTexts();
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_EQ(sink.calls[0].Text, "abcdefgh");
  EXPECT_EQ(sink.calls[0].X, light.LanternX - 30);
  EXPECT_EQ(sink.calls[0].Y, light.LanternY - 100);
  EXPECT_EQ(sink.calls[0].Colour, 0xF800);
  EXPECT_EQ(sink.calls[1].Text, "a-sender-n");
  EXPECT_EQ(sink.calls[1].X, light.LanternX - 35);
  EXPECT_EQ(sink.calls[1].Y, light.LanternY - 33);
  EXPECT_EQ(sink.calls[1].Colour, 0xFFE0);
}

TEST_F(SkyLanterns, KindsChooseTheBodyAndOtherKindsHaveNone) {
  const std::pair<uint16_t, int32_t> cases[] = {{40497, 42006}, {40498, 42005}, {40499, 42004}, {40500, 0}, {1, 0}};
  for (const auto& [kind, body] : cases) EXPECT_EQ(Add(5, kind).BodyFigure, body) << kind;
}

TEST_F(SkyLanterns, ALanternRisesHoversLeavesAndEndsWithItsLife) {
  Tux_AirLight& light = Add(5);
  int frames = 0;
  while (light.Phase == 1) {
    Advance(20);
    light.Update(0, 0);
    ++frames;
  }
  EXPECT_EQ(frames, 251);
  EXPECT_EQ(light.BaseFigure, 66003);
  Advance(10001);
  light.Update(0, 0);
  EXPECT_EQ(light.Phase, 3);
  // 50 s on a tile map from the arrival: freed by the manager.
  Advance(50000 - 251 * 20 - 10001);
  Dru_SkyLanternManager->Update(0, 0);
  EXPECT_NE(Dru_SkyLanternManager->At(0), nullptr);
  Advance(1);
  Dru_SkyLanternManager->Update(0, 0);
  EXPECT_EQ(Dru_SkyLanternManager->At(0), nullptr);
  EXPECT_EQ(Dru_SkyLanternManager->Top, 1);
}

TEST_F(SkyLanterns, AddFillsTheLowestFreeSlotAndAFullTableReplacesSlotZero) {
  for (int i = 0; i < 3; ++i) Add(5);
  EXPECT_EQ(Dru_SkyLanternManager->Top, 3);
  Dru_SkyLanternManager->Lights[1].reset();
  Add(5, 40497);
  EXPECT_EQ(Dru_SkyLanternManager->At(1)->BodyFigure, 42006);
  EXPECT_EQ(Dru_SkyLanternManager->Top, 3);
  for (int i = 3; i < Tux_AirLightManager::kCapacity; ++i) Add(5);
  EXPECT_EQ(Dru_SkyLanternManager->Top, Tux_AirLightManager::kCapacity - 1);
  EXPECT_EQ(Dru_SkyLanternManager->LiveCount(), Tux_AirLightManager::kCapacity);
  Dru_SkyLanternManager->Add("x", 40497, "new", 0, 0, Now(), 5);
  EXPECT_EQ(Dru_SkyLanternManager->At(0)->UpperText, "new");
  EXPECT_EQ(Dru_SkyLanternManager->LiveCount(), Tux_AirLightManager::kCapacity);
}

TEST_F(SkyLanterns, TheLanternMessageAddsALanternAndAShortOneIsAProtocolError) {
  const std::string fixed = Le16(40497) + Le16(5) + Le32(9999) + Le32(1400) + Le32(2300) + "8 bytes!";
  OnMiscFeatures(std::string(1, 1) + fixed + "  Sender ");
  Tux_AirLight* light = Dru_SkyLanternManager->At(0);
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->BodyFigure, 42006);
  EXPECT_EQ(light->MapNo, 5);
  EXPECT_EQ(light->LaunchX, 1400);
  EXPECT_EQ(light->LaunchY, 2300);
  EXPECT_EQ(light->UpperText, "8 bytes!");
  EXPECT_EQ(light->LowerText, "Sender");
  OnMiscFeatures(std::string(1, 1) + fixed);  // an empty name is allowed
  EXPECT_EQ(Dru_SkyLanternManager->At(1)->LowerText, "");
  EXPECT_THROW(OnMiscFeatures(std::string(1, 1) + fixed.substr(0, 23)), TProtocolError);
  EXPECT_EQ(Dru_SkyLanternManager->LiveCount(), 2);
}

TEST_F(SkyLanterns, TheLanternMessageCreatesTheManagerWhenMissing) {
  FreeGlobal(&Dru_SkyLanternManager);
  const std::string fixed = Le16(1) + Le16(5) + Le32(1) + Le32(0) + Le32(0) + "abcdefgh";
  HandleSkyLantern(fixed);
  ASSERT_NE(Dru_SkyLanternManager, nullptr);
  EXPECT_EQ(Dru_SkyLanternManager->LiveCount(), 1);
}

}  // namespace
}  // namespace character_test
