// The battle screen's fighter list of 250 players and 250 NPCs (three-layer
// players, one-layer monster figures on the 800 x 600 work picture) against
// the same 500 figure draws made straight through the compositor. The
// list's own work (building and sorting the slots, rules, look lookups, map
// characters) must keep it at most 1.2 x the compositor's time. Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "SpriteScene.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace fighter_sprites_bench {

constexpr int32_t kOwnId = 7, kFirstPlayer = 20000, kKind = 700, kMonsterLook = 10600;

struct FullBattle {
  testing_support::TempDir dir;
  Tqo_PlainPic work{kFrameWidth, kFrameHeight};

  FullBattle() {
    testkit::MrgWriter body, equipment, figures;
    for (int kind = 1; kind <= 3; ++kind)
      body.Add("b" + std::to_string(kind) + "_1", testkit::EncodeSpriteSheet(bench_scene::FigureSheet(0, kind)));
    equipment.Add("e500_0_1", testkit::EncodeSpriteSheet(bench_scene::FigureSheet(8, 500)));
    equipment.Add("e600_0_1", testkit::EncodeSpriteSheet(bench_scene::FigureSheet(16, 600)));
    figures.Add("f" + std::to_string(kMonsterLook) + "_1", testkit::EncodeSpriteSheet(bench_scene::FigureSheet(4, 9)));
    body.Write(dir.File("rol/body.mrg"));
    equipment.Write(dir.File("rol/equip.mrg"));
    figures.Write(dir.File("rol/figure.mrg"));
    dir.Write("Dat\\Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(kKind, "木人", kMonsterLook));
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    SetDataFolders(dir.Path() + "/");
    LoadNpcTable(0);
    BuildNpcIdIndex();
    CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
    Mainrole->SetBodyCacheLimit(size_t{10} << 20);
    Mainrole->SetEquipmentCacheLimit(size_t{10} << 20);
    Mainrole->SetFigureCacheLimit(size_t{10} << 20);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
    VH->warKind = 2;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.countA = TVH_Fight::kSideSlots;
    f.countB = TVH_Fight::kSideSlots;
    std::mt19937 rng(11);
    const uint16_t row = NpcIndexOf(kKind);
    for (int32_t i = 0; i < TVH_Fight::kCombinedSlots; ++i) {
      const bool player = i < TVH_Fight::kSideSlots;
      Human& h = player ? f.sideA[static_cast<size_t>(i)] : f.sideB[static_cast<size_t>(i - TVH_Fight::kSideSlots)];
      h.inUse = 1;
      h.actionState = 1;
      h.drawX = static_cast<int32_t>(rng() % 800) - 130;
      h.drawY = static_cast<int32_t>(rng() % 600) - 100;
      h.facing = static_cast<uint8_t>(rng() % 8);
      h.drawFrame = static_cast<uint8_t>(rng() % 8);
      if (player) {
        h.fighterId = h.characterId = i == 0 ? kOwnId : kFirstPlayer + i;
        Tqo_Man* man = i == 0 ? qo_Mans->MyRole : qo_Mans->ManAt(qo_Mans->AddMan(h.fighterId));
        man->Pieces[0].ItemId = 500;
        man->Pieces[1].ItemId = 600;
        h.look1 = static_cast<int16_t>(1 + i % 3);
      } else {
        h.characterId = kKind;
        h.fighterId = 100000000 + i;
        h.npcIndex = row;
      }
    }
    f.BuildCombinedList();
  }
  ~FullBattle() {
    EndAllLifetimes();
    SetDataFolders("");
  }
};

void BM_FighterList250Players250Npcs(benchmark::State& state) {
  FullBattle battle;
  ProductionDrawSink().SetTarget(&battle.work);
  for (auto _ : state) {
    // A frame's list: built, sorted by depth and drawn.
    VH->BuildDrawList();
    VH->DrawFighterList();
    benchmark::DoNotOptimize(battle.work.Pixel(400, 300));
  }
  ProductionDrawSink().SetTarget(nullptr);
}
BENCHMARK(BM_FighterList250Players250Npcs)->Unit(benchmark::kMicrosecond);

// The same figures, points and looks through the compositor alone.
void BM_FighterListCompositorAlone(benchmark::State& state) {
  FullBattle battle;
  const TVH_Fight& f = *VH_Fight;
  for (auto _ : state) {
    for (int32_t i = 0; i < TVH_Fight::kCombinedSlots; ++i) {
      const Human& h = f.combined[static_cast<size_t>(i)];
      const int32_t x = h.drawX + f.viewX + 130, y = h.drawY + f.viewY + 100;
      if (i < TVH_Fight::kSideSlots) {
        const TPlayerLook look{h.look1, {500, 600, 0}};
        Mainrole->DrawPlayer(battle.work, x, y, look, 1, h.facing, h.drawFrame);
      } else {
        Mainrole->DrawFigure(battle.work, x, y, kMonsterLook, 1, h.facing, h.drawFrame);
      }
    }
    benchmark::DoNotOptimize(battle.work.Pixel(400, 300));
  }
}
BENCHMARK(BM_FighterListCompositorAlone)->Unit(benchmark::kMicrosecond);

}  // namespace fighter_sprites_bench
