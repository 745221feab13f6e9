// The skill-effect player's frame: 100 effects of 8 layers of 64 x 64
// pixels each play one frame onto the 800 x 600 work picture, every picture
// already in the effect picture cache. Counters: x_draw_rect_additive, the
// time over the same 800 additive rectangle draws alone (the same pictures
// at the same places, drawn after each frame; budget 1.2), and tick_share,
// the time over the 20 ms tick (budget 0.05, one core). A second benchmark
// reports the allocations of a cache hit through the remembered slot
// (counter allocations per call; 0). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SkillEffectScripts.h"
#include "world/arts/LBW_KFHandle.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/Tqo_CachePictures.h"

namespace skill_effect_bench {

constexpr int kEffects = 100, kLayers = 8, kSide = 64;
constexpr int32_t kFirstMove = 700001, kFirstPicture = 601;

// A glow of 64 x 64: brighter towards the middle, the corners the colour key.
std::string GlowPicture(int n) {
  std::vector<uint16_t> px(static_cast<size_t>(kSide) * kSide, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const double d = std::hypot(x - 31.5, y - 31.5) / 32;
      if (d >= 1) continue;
      const int level = static_cast<int>((1 - d) * 31);
      px[static_cast<size_t>(y * kSide + x)] =
          static_cast<uint16_t>((level << 11) | (((level * 2 + n) & 63) << 5) | ((level + 3 * n) & 31));
    }
  return testkit::EncodeMem8bit(kSide, kSide, 0, 0, px);
}

// The layers' offsets from the effect point.
constexpr std::array<std::array<int16_t, 2>, kLayers> kOffsets = {
    {{0, 0}, {-30, -10}, {30, -10}, {-20, 25}, {20, 25}, {0, -40}, {-45, 20}, {45, 20}}};

struct Scene {
  testing_support::TempDir dir;
  testkit::FakeClock clock;
  Tqo_PlainPic work{800, 600};
  std::vector<int32_t> handles, xs, ys;

  Scene() {
    platform::SetClock(&clock);
    testkit::MrgWriter pictures, scripts;
    for (int i = 0; i < kLayers; ++i) pictures.Add(std::to_string(kFirstPicture + i), GlowPicture(i));
    testkit::EffectScriptData script;
    script.scriptType = 0;
    testkit::EffectFrameData frame;
    for (int i = 0; i < kLayers; ++i)
      frame.layers.push_back(testkit::EffectLayerOf(std::to_string(kFirstPicture + i), kOffsets[i][0], kOffsets[i][1],
                                                    kSide, kSide));
    script.frames = {frame, frame, frame};
    script.loopStart = 0;
    for (int e = 0; e < kEffects; ++e) scripts.Add(std::to_string(kFirstMove + e), testkit::EncodeEffectScript(script));
    pictures.Write(dir.File("pic/KongFu.mrg"));
    scripts.Write(dir.File("dat/KKF.dat"));
    SetDataFolders(dir.Path() + "/");
    WorkPicture = &work;
    CreateGlobal(ProgramLifetime(), CachePictures, "CachePictures");
    CachePictures->SetBudget(int64_t{64} << 20);
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->Create();
    for (int e = 0; e < kEffects; ++e) {
      int32_t kind = 0;
      handles.push_back(KFManager->LoadMoveEffect(kFirstMove + e, kind, 0, 0));
      xs.push_back(60 + (e * 73) % 680);
      ys.push_back(60 + (e * 37) % 480);
    }
    PlayAll();  // every picture into the cache
  }
  ~Scene() {
    WorkPicture = nullptr;
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }
  // One tick: the clock moves on 20 ms, so the frames step as in the game.
  void PlayAll() {
    clock.Advance(20);
    for (int e = 0; e < kEffects; ++e) KFManager->PlayEffectFrame(xs[e], ys[e], handles[e], xs[e], ys[e]);
  }
  // The same rectangles drawn straight from the cached pictures.
  void DrawRectsAlone(const std::vector<Tqo_Mem8bit*>& pictures) {
    const TRect source{0, 0, kSide, kSide};
    for (int e = 0; e < kEffects; ++e)
      for (int i = 0; i < kLayers; ++i)
        work.DrawRectAdditive(xs[e] + kOffsets[i][0] - kSide / 2, ys[e] + kOffsets[i][1] - kSide / 2, 1, source,
                              *pictures[static_cast<size_t>(i)]);
  }
};

void BM_SkillEffects100x8Layers(benchmark::State& state) {
  Scene scene;
  std::vector<Tqo_Mem8bit*> pictures;
  const LBW_KFHandle* first = KFManager->Handle(scene.handles[0]);
  if (!first || first->Pictures.size() != kLayers) {
    state.SkipWithError("the effect script did not load its eight pictures");
    return;
  }
  for (const EffectPicture& p : first->Pictures) {
    PictureRequest request = p.Request;
    pictures.push_back(CachePictures->Get(request));
  }
  const int32_t loadsBefore = CachePictures->Loads();
  // The reference runs after every frame, outside the timed part, so that
  // both see the same load of a busy machine.
  double frameSeconds = 0, referenceSeconds = 0;
  for (auto _ : state) {
    const double t0 = NowSeconds();
    scene.PlayAll();
    benchmark::ClobberMemory();
    const double t1 = NowSeconds();
    state.PauseTiming();
    const double t2 = NowSeconds();
    scene.DrawRectsAlone(pictures);
    benchmark::ClobberMemory();
    referenceSeconds += NowSeconds() - t2;
    frameSeconds += t1 - t0;
    state.ResumeTiming();
  }
  if (referenceSeconds > 0) state.counters["x_draw_rect_additive"] = frameSeconds / referenceSeconds;
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Nothing was loaded again while the frames played.
  state.counters["loads"] = CachePictures->Loads() - loadsBefore;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEffects * kLayers);
}
BENCHMARK(BM_SkillEffects100x8Layers)->Unit(benchmark::kMicrosecond);

// A picture asked for through the slot the cache remembered in the request.
void BM_PictureCacheHitThroughRememberedSlot(benchmark::State& state) {
  Scene scene;
  const LBW_KFHandle* first = KFManager->Handle(scene.handles[0]);
  if (!first || first->Pictures.empty()) {
    state.SkipWithError("the effect script did not load its pictures");
    return;
  }
  PictureRequest request = first->Pictures[0].Request;
  CachePictures->Get(request);  // remembers the slot
  const uint64_t before = AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(CachePictures->Get(request));
  const uint64_t allocations = AllocationCount() - before;
  state.counters["allocations"] =
      state.iterations() > 0 ? static_cast<double>(allocations) / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_PictureCacheHitThroughRememberedSlot);

}  // namespace skill_effect_bench
