// The character registry's frame update with a full table: 2800 characters
// walking legs back and forth, each wearing a glow piece, showing an
// activity banner and seven running badges, on a clock that moves 20 ms a
// frame; beside it the same frame with the characters standing, so the
// ratio of the walk can be read. The counter "tick_share" is one update's
// time as a share of the 20 ms tick: it must stay at most 0.10. Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

struct RegistryFullMap {
  explicit RegistryFullMap(bool walking) {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    Zil_Draw->SetWalkGrid(2000, 2000, {});  // an open map: every step is tested
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    for (int32_t n = 1; n <= 7; ++n) {
      qo_Mans->GenFlash[static_cast<size_t>(n)].FrameCount = 8;
      qo_Mans->GenFlash[static_cast<size_t>(n)].FrameTime = 100;
    }
    for (int32_t i = 0; i < Tqo_ManManager::kCapacity; ++i) {
      Tqo_Man& man = *qo_Mans->ManAt(qo_Mans->AddMan(100000 + i));
      man.SetCharacterPiece(1, 12020, 0, 0);
      man.Player->MarkerByte = 4 + i % 7;
      for (TBadge& badge : man.Badges) badge = {1, 0, 0, 0};
      man.PlaceAt(1000 + (i % 50) * 40, 1000 + (i / 50) * 40, 4);
      if (walking) man.WalkTo(man.X() + 600, man.Y() + 300);
    }
    qo_Mans->MyRole = qo_Mans->ManAt(0);
  }
  ~RegistryFullMap() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  // One frame: 20 ms on, then the update; characters that arrived turn back.
  void Frame(bool walking) {
    clock.Advance(20);
    qo_Mans->Update();
    if (!walking) return;
    for (int32_t i = 0; i < qo_Mans->Top; ++i) {
      Tqo_Man& man = *qo_Mans->ManAt(i);
      if (man.State == Tqo_Man::kStanding) man.WalkTo(man.StartX, man.StartY);
    }
  }
  testkit::FakeClock clock;
};

void BM_RegistryUpdateFullTableWalking(benchmark::State& state) {
  RegistryFullMap map(true);
  for (auto _ : state) map.Frame(true);
  ReportTickShare(state);
}
BENCHMARK(BM_RegistryUpdateFullTableWalking)->Unit(benchmark::kMicrosecond);

void BM_RegistryUpdateFullTableStanding(benchmark::State& state) {
  RegistryFullMap map(false);
  for (auto _ : state) map.Frame(false);
  ReportTickShare(state);
}
BENCHMARK(BM_RegistryUpdateFullTableStanding)->Unit(benchmark::kMicrosecond);

}  // namespace
