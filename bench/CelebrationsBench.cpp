// The map's celebrations in one frame: 2000 sky lanterns on the own map
// aged and drawn (bases, bodies, glows and texts) and 100 fireworks of 40
// sparks aged and drawn, all through a sink that draws nothing, so the
// counter "tick_share" is the celebrations' own time as a share of the
// 20 ms tick: it must stay at most 0.10. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "testkit/NullDrawSink.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FakeClock.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tux_AirLight.h"

namespace {

struct Celebrations {
  Celebrations() : scoped(sink) {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->OptionSwitches[12] = 1;  // the sky-lantern option
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(1));
    qo_Mans->MyRole->SetMapNo(5);
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    CreateGlobal(StageLifetime(), Dru_SkyLanternManager, "Dru_SkyLanternManager");
    for (int32_t i = 0; i < Tux_AirLightManager::kCapacity; ++i) {
      Dru_SkyLanternManager->Add("sender", static_cast<uint16_t>(40497 + i % 3), "a wish", 300 + i % 300, i % 800,
                                 GameClockMs(), 5);
      Dru_SkyLanternManager->At(i)->LifeSpan = std::numeric_limits<uint32_t>::max();
    }
    MapCtrl->StartSingleFirework();
    for (int32_t i = 0; i < Tqo_MapCtrl::kFireworkSlots; ++i) MapCtrl->AddEffect(100 + i * 5, 100 + i * 3, 4, 3);
  }
  ~Celebrations() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  void Frame() {
    clock.Advance(20);
    Dru_SkyLanternManager->DrawBases(0, 0);
    Dru_SkyLanternManager->Update(0, 0);
    Dru_SkyLanternManager->DrawTexts();
    MapCtrl->UpdateFireworks();
    MapCtrl->DrawFireworks();
    // The fireworks keep burning.
    for (int16_t& age : MapCtrl->FireworkAges)
      if (age > 90) age = 2;
  }
  testkit::FakeClock clock;
  NullSink sink;
  TScopedDrawSink scoped;
};

void BM_LanternsAndFireworksFrame(benchmark::State& state) {
  Celebrations c;
  for (auto _ : state) c.Frame();
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LanternsAndFireworksFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
