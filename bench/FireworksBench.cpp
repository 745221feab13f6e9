// The fireworks in one 20 ms frame, through a sink that draws nothing, so
// the counter "tick_share" is their own time as a share of the tick:
// 5,000 rocket particles updated and drawn (at most 0.10), ten large-mode
// character fireworks of 96 bytes run (at most 0.05) and a scatter of 60
// cash gifts updated and drawn (at most 0.01). Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "testkit/NullDrawSink.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "scene/TParticleSystem.h"
#include "testkit/FakeClock.h"
#include "world/events/TDru_LetCashGift.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_GdItemManager.h"

namespace {

struct FireworksWorld {
  FireworksWorld() : scoped(sink) {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), ParticleSystem, "ParticleSystem");
    CreateGlobal(StageLifetime(), GdItemManager, "GdItemManager");
  }
  ~FireworksWorld() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  void Tick(int64_t ms) { clock.Advance(ms); }
  testkit::FakeClock clock;
  NullSink sink;
  TScopedDrawSink scoped;
};

double TickShare(const benchmark::State& state) { return static_cast<double>(state.iterations()) / 50.0; }

void BM_FiveThousandParticles(benchmark::State& state) {
  FireworksWorld w;
  TParticleSystem& ps = *ParticleSystem;
  auto refill = [&] {
    for (int i = 0; ps.Count < TParticleSystem::kMaximum - 60 && i < 200; ++i)
      ps.AddParticle(static_cast<uint16_t>(i % 5 + 1), static_cast<uint16_t>(i % 4 + 1), static_cast<float>(i * 7 % 800),
                     static_cast<float>(i * 13 % 1200), 0, TParticleSystem::TimeNow() - 1, -20);
  };
  for (int i = 0; i < 200 && ps.Count < TParticleSystem::kMaximum - 60; ++i) {
    refill();
    w.Tick(10);
    ps.Update();
  }
  for (auto _ : state) {
    w.Tick(20);
    ps.Update();
    ps.Draw(0, 0);
    if (ps.Count < TParticleSystem::kMaximum - 500) refill();
  }
  state.counters["particles"] = ps.Count;
  state.counters["tick_share"] = benchmark::Counter(TickShare(state), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FiveThousandParticles)->Unit(benchmark::kMicrosecond);

void BM_TenLargeCharacterFireworks(benchmark::State& state) {
  FireworksWorld w;
  // Patterned fonts, about half the dots lit.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qo_bench_fireworks";
  std::filesystem::create_directories(dir);
  for (const auto& [name, size] : {std::pair{"small.fnt", kSmallFontSize}, std::pair{"large.fnt", kLargeFontSize}}) {
    std::string bytes(static_cast<size_t>(size), '\0');
    for (int i = 0; i < size; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((i * 37) & 0xFF);
    std::ofstream((dir / name).string(), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  LoadChineseFonts((dir / "small.fnt").string(), (dir / "large.fnt").string());
  std::string text;
  while (text.size() < 96) text += "\xB4\xBA";  // a double-byte character
  TParticleSystem& ps = *ParticleSystem;
  auto start = [&] {
    for (int i = 0; i < TCharFireworkTable::kSlots; ++i) ps.StartCharFirework(TDru_LetCharFire::kLarge, 600, 600, text, 5, 0);
  };
  start();
  for (auto _ : state) {
    w.Tick(20);
    ps.UpdateCharFireworks(0, 0);
    if (!ps.CharFireworks.Running()) start();
  }
  LoadChineseFonts((dir / "none").string(), (dir / "none").string());
  std::filesystem::remove_all(dir);
  state.counters["tick_share"] = benchmark::Counter(TickShare(state), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TenLargeCharacterFireworks)->Unit(benchmark::kMicrosecond);

void BM_SixtyCashGifts(benchmark::State& state) {
  FireworksWorld w;
  std::string entries;
  for (int i = 0; i < 60; ++i) {
    const uint16_t v[3] = {58514, static_cast<uint16_t>(300 + i * 11), static_cast<uint16_t>(700 + i * 7)};
    for (uint16_t x : v) entries += std::string{static_cast<char>(x & 0xFF), static_cast<char>(x >> 8)};
  }
  for (auto _ : state) {
    if (!Dru_LetCashGift) StartCashGiftScatter(std::string(1, 2) + entries);
    w.Tick(20);
    Dru_LetCashGift->Update();
    if (Dru_LetCashGift->Draw(0, 0)) {
      FreeGlobal(&Dru_LetCashGift);
      GdItemManager->Clear();
    }
  }
  state.counters["tick_share"] = benchmark::Counter(TickShare(state), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SixtyCashGifts)->Unit(benchmark::kMicrosecond);

}  // namespace
