// The light-effect preview's frame (scene mode 10): the 1200 x 600
// background copied onto the 800 x 600 work picture, the gauge strips,
// three figures of the sprite scene's sheets and the two 350 x 350 light
// layers added onto the picture, then the timeline's step, with the
// preview's own stage strips and gauge from a temporary data folder. The
// counter "tick_share" is the frame's time as a share of the 20 ms tick: it
// must stay at most 0.05. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "SpriteScene.h"
#include "core/Lifetime.h"
#include "media/Tmainrole.h"
#include "platform/Clock.h"
#include "testkit/FakeClock.h"
#include "testkit/LightPreviewSamples.h"
#include "testkit/MrgWriter.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/arts/TROV_KFDemo.h"

namespace {

struct PreviewScene {
  PreviewScene() {
    platform::SetClock(&clock);
    testkit::LightPreviewLightArchive({1, 2, 3, 81}).Write(scene.dir.File("pic/KongFu6.mrg"));
    testkit::MrgWriter background, gauge;
    background.Add("g10002", testkit::LightPreviewBackground());
    gauge.Add("chip2", testkit::LightPreviewGauge());
    background.Write(scene.dir.File("pic/SceneBG.mrg"));
    gauge.Write(scene.dir.File("FightPic/FightPic.mrg"));
    CreateGlobal(StageLifetime(), ROV_EditLight, "ROV_EditLight");
    ROV_EditLight->SetEffect(1, 0, 1, std::string(), 1, 2, 81, 3);
  }
  ~PreviewScene() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  void Frame() {
    clock.Advance(20);
    ROV_EditLight->Draw(scene.work);
    // The three target figures (the sprite scene's three-layer figures).
    for (int i = 0; i < 3; ++i) {
      const TPlayerLook look{1 + i, {500, 600, 0}};
      Mainrole->DrawPlayer(scene.work, 280 - 100 * i, 160 + 40 * i, look, 1, 6, i);
    }
    ROV_EditLight->Animate();
    // Both layers on all the time, whatever the step.
    ROV_EditLight->Layer1Stage = 0;
    ROV_EditLight->Layer2Stage = 2;
    if (ROV_EditLight->Ended()) ROV_EditLight->Step = 0;
  }
  testkit::FakeClock clock;
  bench_scene::Scene scene;
};

void BM_LightPreviewFrame(benchmark::State& state) {
  PreviewScene p;
  RunWithShare(state, "tick_share", [&] { p.Frame(); }, kTickSeconds);
}
BENCHMARK(BM_LightPreviewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
