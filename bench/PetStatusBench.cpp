// One paint of the pet status window with 350 foods in its list (the grid
// shows the first twelve) and the pet's figure stepping its frames: the
// values read again from the role, the eleven lines, the name and the
// slots. The counter "tick_share" is one paint's time as a share of the
// 20 ms tick: it must stay at most 0.02. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include <random>

#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "ui/TPaintContext.h"
#include "windows/pets/Tux_PetForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

class PetStatusWorld {
 public:
  PetStatusWorld() {
    platform::SetClock(&clock);
    testkit::BitmapFontWriter w;
    std::mt19937 rng(7);
    w.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    w.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    Role->Pets[1].Carried = 1;
    Role->CurrentPet = 1;
    Role->SetPetKind(52003);
    Role->SetPetName("小黄狗");
    Role->SetPetMoodValue(80);
    Tqo_Role::TBag& bag = Role->Bags[3];
    for (int32_t i = 0; i < Tux_PetForm::kFeedEntries; ++i)
      bag.Slots[static_cast<size_t>(i)] = {static_cast<uint16_t>(54001 + i % 17), 0, 200, 1, 0, 0};
    bag.Length = Tux_PetForm::kFeedEntries;
    form = CreateGlobal(StageLifetime(), PetForm, "PetForm");
    form->Show();
  }
  ~PetStatusWorld() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }

  testkit::FakeClock clock;
  testing_support::TempDir dir_;
  Tux_PetForm* form = nullptr;
};

void BM_PetStatusPaint(benchmark::State& state) {
  PetStatusWorld world;
  if (world.form->FeedCount != Tux_PetForm::kFeedEntries) state.SkipWithError("the feed list is not full");
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 300, 300, nullptr};
  for (auto _ : state) {
    world.clock.Advance(20);  // the figure steps every 150 ms
    world.form->Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PetStatusPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
