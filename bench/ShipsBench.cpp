// The sea map under load: the ship manager's tick with 2400 moving player
// ships, 50 NPC ships, 1000 shots and 1000 flashes, and one frame's draw
// list of the view box with 2400 ships spread over the sea. A ship that
// reaches the sea's edge starts again. The counter "tick_share" is the time
// as a share of the 20 ms tick: at most 0.10 for the tick and 0.03 for the
// draw list. "BM_NpcShipsChasing": the steps of 50 NPC ships that chase
// the own ship on its client, so each steers every 4 s, scans its gun
// targets every 8 s and fires a gun a second at three ships; at most 0.01.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_NpcBoat.h"
#include "testkit/FakeClock.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace ships_bench {

std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v & 0xFFFF)) + Le16(static_cast<uint16_t>(v >> 16)); }

struct BusySea {
  BusySea() {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    MapCtrl->SetMapSize(12800, 9600);
    MapCtrl->CenterOn(6400, 4800);
    TDru_BoatManager& m = *Dru_BoatManager;
    for (int32_t i = 0; i < TDru_BoatManager::kShipCapacity; ++i) {
      m.AddShip(1000 + i, static_cast<uint8_t>(1 + i % 8), "Ship", 200 + (i * 97) % 12400, 200 + (i * 61) % 9200, 800,
                1000);
      Restart(*m.BoatAt(i), i);
    }
    for (int32_t i = 0; i < TDru_BoatManager::kNpcCapacity; ++i)
      m.AddNpcShip(Le32(static_cast<uint32_t>(100000001 + 10 * i + i % 6)) + Le16(400) + Le16(300) + Le16(400) +
                   Le32(0));
    for (int32_t i = 0; i < TDru_BoatManager::kProjectileCapacity; ++i)
      m.AddProjectile(static_cast<uint16_t>(i), 1, 30, 100, 100, 900, 900, false, false, 1);
    for (int32_t i = 0; i < TDru_BoatManager::kFlashCapacity; ++i) m.AddFlash(i, 1, 100, 100, 1000 + i);
  }
  ~BusySea() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  static void Restart(TDru_Boat& b, int32_t i) {
    b.VelocityX = 50 - i % 100;
    b.VelocityY = 30 - i % 60;
    b.DestX = b.X + 5000;
    b.DestY = b.Y + 5000;
    b.Action = TDru_Boat::kMoving;
    b.MoveTime = GameClockMs();
  }
  void Tick() {
    clock.Advance(20);
    Dru_BoatManager->Update(GameClockMs());
    for (int32_t i = 0; i < Dru_BoatManager->Ships.Used(); ++i)
      if (TDru_Boat* b = Dru_BoatManager->BoatAt(i); b && b->Action != TDru_Boat::kMoving) {
        b->X = b->OriginX = 6400;
        b->Y = b->OriginY = 4800;
        Restart(*b, i);
      }
  }
  void Frame() {
    MapCtrl->ClearDrawList();
    Dru_BoatManager->Draw(*MapCtrl, MapCtrl->ViewLeft, MapCtrl->ViewTop);
  }
  testkit::FakeClock clock;
};

void BM_SeaTick(benchmark::State& state) {
  BusySea sea;
  for (auto _ : state) sea.Tick();
  ReportTickShare(state);
}
BENCHMARK(BM_SeaTick)->Unit(benchmark::kMicrosecond);

void BM_SeaDrawList(benchmark::State& state) {
  BusySea sea;
  for (auto _ : state) sea.Frame();
  benchmark::DoNotOptimize(MapCtrl->DrawCount);
  ReportTickShare(state);
}
BENCHMARK(BM_SeaDrawList)->Unit(benchmark::kMicrosecond);

// 50 NPC ships around the own ship and two more player ships, all chasing
// the own ship: this client decides their courses and guns.
struct Pirates {
  static constexpr int32_t kOwn = 4242;
  Pirates() {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Role, "Role");
    Role->RoleId = kOwn;
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    TDru_BoatManager& m = *Dru_BoatManager;
    m.AddShip(kOwn, 1, "Own", 3000, 3250, 1000, 1000);
    m.AddShip(kOwn + 1, 1, "Ship", 3030, 3250, 1000, 1000);
    m.AddShip(kOwn + 2, 1, "Ship", 2970, 3250, 1000, 1000);
    for (int32_t i = 0; i < TDru_BoatManager::kNpcCapacity; ++i) {
      const auto x = static_cast<uint16_t>(2800 + (i % 10) * 40), y = static_cast<uint16_t>(2950 + (i / 10) * 20);
      m.AddNpcShip(Le32(static_cast<uint32_t>(100000001 + 10 * i + i % 6)) + Le16(2000) + Le16(x) + Le16(y) +
                   Le32(kOwn));
      if (TDru_NpcBoat* n = m.NpcAt(i)) n->TargetInRange = i % 2 == 0;  // half chase, half wander
    }
  }
  ~Pirates() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  void Tick() {
    clock.Advance(20);
    const uint32_t now = GameClockMs();
    TDru_BoatManager& m = *Dru_BoatManager;
    for (int32_t i = 0; i < m.NpcShips.Used(); ++i)
      if (TDru_NpcBoat* n = m.NpcAt(i)) n->Step(now);
  }
  testkit::FakeClock clock;
};

void BM_NpcShipsChasing(benchmark::State& state) {
  Pirates sea;
  for (auto _ : state) sea.Tick();
  benchmark::DoNotOptimize(Dru_BoatManager->NpcAt(0)->X);
  ReportTickShare(state);
}
BENCHMARK(BM_NpcShipsChasing)->Unit(benchmark::kMicrosecond);

}  // namespace ships_bench
