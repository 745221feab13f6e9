// Shots and flashes of a sea battle. "SeaShots": 1000 cannon shots in
// flight stepped and drawn once each (one tick and one frame); its
// "tick_share" must stay at most 0.05. "SeaFlashes": 100 kind-3 flashes
// (250 x 210) added onto the 800 x 600 map picture; at most 0.10. The clock
// stands still in the flash run, so every draw shows a frame. Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "testkit/FakeClock.h"
#include "testkit/PictureEncoders.h"
#include "world/map/TMapDrawSink.h"

namespace sea_shots_bench {

class Keeper : public TAmmunitionOwner {
 public:
  void RemoveProjectiles(uint32_t) override {}
};

void SeaShots(benchmark::State& state) {
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  Tqo_PlainPic work(800, 600);
  ProductionDrawSink().SetTarget(&work);
  Keeper keeper;
  std::vector<TDru_Ammunition> shots(1000);
  for (size_t i = 0; i < shots.size(); ++i) {
    const int32_t x = 1000 + static_cast<int32_t>(i % 40) * 20, y = 1000 + static_cast<int32_t>(i / 40) * 20;
    shots[i].Create(static_cast<uint8_t>(1 + i % 6), 20 + static_cast<int32_t>(i % 25), x, y, x + 3000, y + 2000,
                    static_cast<uint8_t>(1 + i % 3));
    shots[i].Owner = &keeper;
    shots[i].Id = static_cast<uint32_t>(i);
  }
  for (auto _ : state) {
    clock.Advance(1);
    for (TDru_Ammunition& s : shots) {
      s.State = TDru_Ammunition::kBallistic;  // kept flying
      s.Step();
      s.Draw();
    }
    benchmark::DoNotOptimize(shots.front().X);
  }
  ProductionDrawSink().SetTarget(nullptr);
  platform::SetClock(nullptr);
  ReportTickShare(state);
}
BENCHMARK(SeaShots);

void SeaFlashes(benchmark::State& state) {
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  Tqo_PlainPic work(800, 600);
  ProductionDrawSink().SetTarget(&work);
  const std::string bytes = testkit::EncodeMem8bit(250, 210, 0, 0, std::vector<uint16_t>(250 * 210, 0x1084));
  std::vector<std::unique_ptr<TDru_AmmuFire>> flashes;
  for (int i = 0; i < 100; ++i) {
    auto f = TDru_AmmuFire::Create(3);
    size_t used = 0;
    f->Picture.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used);
    f->X = (i % 10) * 60;
    f->Y = (i / 10) * 45;
    flashes.push_back(std::move(f));
  }
  for (auto _ : state) {
    for (auto& f : flashes) f->Draw(0, 0);
    benchmark::DoNotOptimize(work.Pixels());
  }
  ProductionDrawSink().SetTarget(nullptr);
  platform::SetClock(nullptr);
  ReportTickShare(state);
}
BENCHMARK(SeaFlashes);

}  // namespace sea_shots_bench
