// One frame of 100 pets roaming on a tile map, a synthetic load: every pet
// is out and each frame stands again west of a wall with a gap, so that
// each one refills the pets' 51 x 39 grid, finds the straight line blocked
// and searches a path around the wall. The counter "tick_share" is one
// frame's time as a share of the 20 ms tick: it must stay at most 0.1.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/map/Tqo_FindPath.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/pets/Tux_Pet.h"

namespace {

struct PetField {
  static constexpr int32_t kPets = 100;
  static constexpr int32_t kColumns = 300, kRows = 300, kWall = 12;

  PetField() {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    // A wall down column 12 from row 2 to row 30; the way round is below.
    std::vector<uint8_t> cells(static_cast<size_t>(kColumns * kRows), 0);
    for (int32_t r = 2; r <= 30; ++r) cells[static_cast<size_t>(r * kColumns + kWall)] = 1;
    Zil_Draw->SetWalkGrid(kColumns, kRows, cells);
    CreateGlobal(StageLifetime(), PathFinders, "PathFinders");
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(5000));
    Tqo_Man* owner = qo_Mans->ManAt(qo_Mans->AddMan(6000));
    owner->PlaceAt(100, 100, 4);
    for (int32_t i = 0; i < kPets; ++i) {
      pets.push_back(std::make_unique<Tux_Pet>(owner));
      pets.back()->SetKind(52001);
      pets.back()->Outing = true;
    }
  }
  ~PetField() {
    pets.clear();
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  void Frame() {
    clock.Advance(20);
    for (size_t i = 0; i < pets.size(); ++i) {
      Tux_Pet& pet = *pets[i];
      // West of the wall, heading east past it.
      pet.PlaceAt(10 * 16 + 8, static_cast<int32_t>(5 + i % 10) * 16 + 8);
      pet.Direction = 6;
      pet.OutOfReach = false;
      pet.Update();
    }
  }
  testkit::FakeClock clock;
  std::vector<std::unique_ptr<Tux_Pet>> pets;
};

void BM_PetsRoamingOnTiles(benchmark::State& state) {
  PetField field;
  field.Frame();
  if (!field.pets[0]->Walking) state.SkipWithError("the pets found no way round the wall");
  for (auto _ : state) field.Frame();
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PetsRoamingOnTiles)->Unit(benchmark::kMicrosecond);

}  // namespace
