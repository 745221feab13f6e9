// The thinker's decisions for the computer's fighters in a full battle:
// 250 players (camp 1) in a lattice and 250 NPCs (camp 2), every one in sight
// of enemies. Half the NPCs stand next to a player (they choose it and begin
// an action, command 215), the other half 8 to 16 rows away (they choose a
// player and walk towards it through NpcMoveToward, command 212). Commands
// are queued to a connection without a socket and dropped between steps.
//
// One side-B step (TVH_Fight::UpdateSideB) with its random gate controlled
// through the program's random hook: of the gate's 250 draws of the step
// exactly 40 let an NPC through, picked by a permutation so that they spread
// over both halves; the war kind's own gate in the decision (AIMayThink) draws 0, so
// each of them decides in full (the worst step: in a battle most of them
// would stop at that gate). Every other draw comes from a fixed sequence.
// Between steps the NPCs are put back where they stood, with full gauges
// and no target, so that every step does the same work.
//
//   BM_SideBStep40Thinkers: the counter "tick_share" is one step as a share
//     of the 20 ms tick, at most 0.05;
//   BM_SideBStepAllThinkers: the same with all 250 NPCs through the gate
//     (no limit; how far the worst case is from the tick).
// The counters of one more step: "thinkers" the NPCs let through, "queued"
// the commands queued, "actions" and "moves" the 215 and 212 commands among
// them (shown while they fit the list of asked commands). Meaningful only in
// a Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "BenchSupport.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/arts/LBW_KFManager.h"

namespace battle_ai_bench {

constexpr int32_t kSide = TVH_Fight::kSideSlots;
constexpr int32_t kLast = 250;
constexpr uint8_t kPresenceAlways = 1;
constexpr uint8_t kFullGauge = 35;
constexpr int32_t kHitPoints = 500;
constexpr int32_t kNpcKind = 700;
// The lattice: 25 columns two cells apart from column 76, rows two apart.
constexpr int32_t kColumns = 25, kFirstColumn = 76;
constexpr int32_t kPlayerRow = 100;     // players on rows 100..118
constexpr int32_t kNearNpcRow = 101;    // NPCs 0..124 one row below a player
constexpr int32_t kFarNpcRow = 126;     // NPCs 125..249 on rows 126..134
constexpr int32_t kNearNpcs = 125;
constexpr uint8_t kMoveRange = 4;
constexpr uint8_t kBattleStep = 2;      // an ordinary battle
constexpr uint8_t kActionCommand = 215, kMoveCommand = 212;

// The random source of the step: MayThinkNow's gate (range: the side-B
// count) lets `thinkers` of each count draws through (0) and stops the
// others (count - 1), by a permutation of the draws; the war kind's gate
// (count div 10 + 5) answers 0; every other draw comes from a xorshift
// sequence begun anew each step.
struct TStepDraws {
  int32_t thinkers = 40;
  int32_t gateDraws = 0;
  int32_t passed = 0;
  uint32_t state = 0x9E3779B9u;
  void Restart() {
    gateDraws = passed = 0;
    state = 0x9E3779B9u;
  }
  int32_t Draw(int32_t range) {
    if (range <= 0) return 0;
    if (range == kSide) {
      // 77 is prime to 250: k * 77 mod 250 runs through every value once;
      // the gate lets the NPC through on 0 and stops it on the last value.
      const int64_t k = gateDraws++ % range;
      const bool through = (k * 77) % range < thinkers;
      passed += through;
      return through ? 0 : range - 1;
    }
    if (range == kSide / 10 + 5) return 0;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<int32_t>(state % static_cast<uint32_t>(range));
  }
};

struct ThinkingBattle {
  explicit ThinkingBattle(int32_t thinkers) {
    draws.thinkers = thinkers;
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    // A connection without a socket: the commands queue and are dropped.
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    Commute->OnGameConnect();
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = kBattleStep;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.isThinker = 1;
    f.gmMark = 0;
    f.closingStarted = 0;
    f.areaSizeMinus1 = kLast;
    f.mapPixelWidth = f.mapPixelHeight = kLast * 16;
    f.SetUpCellAnchors();
    for (int32_t r = 0; r <= kLast; ++r)
      for (int32_t c = 0; c <= kLast; ++c) {
        TTerrainCell& t = *f.TerrainAt(r, c);
        t.inPlay = 1;
        t.obstacle = 1;
      }
    f.countA = f.countB = static_cast<uint8_t>(kSide);
    for (int32_t s = 0; s < kSide; ++s) {
      Human& a = f.sideA[static_cast<size_t>(s)];
      Stand(f, a, 1, kPlayerRow + 2 * (s / kColumns), kFirstColumn + 2 * (s % kColumns));
      a.characterId = a.fighterId = 1000 + s;
      Human& b = f.sideB[static_cast<size_t>(s)];
      const int32_t k = s < kNearNpcs ? s : s - kNearNpcs;
      Stand(f, b, 2, (s < kNearNpcs ? kNearNpcRow : kFarNpcRow) + 2 * (k / kColumns), kFirstColumn + 2 * (k % kColumns));
      b.characterId = kNpcKind;
      b.fighterId = 100000000 + s * 100000 + kNpcKind;
      b.moveRange = kMoveRange;
      b.actionGauge = kFullGauge;
      InitFighterAI(s);
      b.aiParams = f.aiBlocks[static_cast<size_t>(s)];
    }
    f.BuildCombinedList();
    clock.Advance(5000);
    saved = f.sideB;
    SetProgramRandomHook([this](int32_t range) { return draws.Draw(range); });
  }
  ~ThinkingBattle() {
    SetProgramRandomHook(nullptr);
    ClearAskedBattleCommands();
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  static void Stand(TVH_Fight& f, Human& h, uint8_t camp, int32_t row, int32_t col) {
    h.inUse = h.arrived = 1;
    h.camp = camp;
    h.curHp = h.maxHp = kHitPoints;
    h.targetIndex = -1;
    h.cellY = static_cast<uint8_t>(row);
    h.cellX = static_cast<uint8_t>(col);
    f.AddCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, h.sizeCode);
  }
  // Side B back as it stood before the step (its cells' presence with it),
  // the queued commands dropped, the random source begun again.
  void Restore() {
    TVH_Fight& f = *VH_Fight;
    for (int32_t s = 0; s < kSide; ++s) {
      const Human& h = f.sideB[static_cast<size_t>(s)];
      const Human& o = saved[static_cast<size_t>(s)];
      if (h.cellX == o.cellX && h.cellY == o.cellY) continue;
      f.RemoveCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, h.sizeCode);
      f.AddCellPresence(kPresenceAlways, o.cellY, o.cellX, o.camp, o.sizeCode);
    }
    f.sideB = saved;
    f.sideBMoved = 0;
    Commute->NormalQueue.clear();
    Commute->PriorityQueue.clear();
    draws.Restart();
  }
  testkit::FakeClock clock;
  TStepDraws draws;
  std::array<Human, kSide> saved;
};

void RunSideBStep(benchmark::State& state, int32_t thinkers) {
  ThinkingBattle battle(thinkers);
  TVH_Fight& f = *VH_Fight;
  for (auto _ : state) {
    state.PauseTiming();
    battle.Restore();
    state.ResumeTiming();
    f.UpdateSideB();
    benchmark::DoNotOptimize(f.sideB[kSide - 1].facing);
  }
  ReportTickShare(state);
  // One more step, its commands counted (the asked list keeps the latest 64).
  battle.Restore();
  ClearAskedBattleCommands();
  const int32_t queuedBefore = BattleCommandCounts.Queued;
  f.UpdateSideB();
  int32_t actions = 0, moves = 0;
  for (const TAskedBattleCommand& c : AskedBattleCommands()) {
    actions += c.opcode == kActionCommand;
    moves += c.opcode == kMoveCommand;
  }
  state.counters["thinkers"] = battle.draws.passed;
  state.counters["queued"] = BattleCommandCounts.Queued - queuedBefore;
  if (static_cast<int32_t>(AskedBattleCommands().size()) < static_cast<int32_t>(kAskedBattleCommands)) {
    state.counters["actions"] = actions;
    state.counters["moves"] = moves;
  }
  if (battle.draws.passed != thinkers) state.SkipWithError("the gate let another number of NPCs through");
}

void BM_SideBStep40Thinkers(benchmark::State& state) { RunSideBStep(state, 40); }
BENCHMARK(BM_SideBStep40Thinkers)->Unit(benchmark::kMicrosecond);

void BM_SideBStepAllThinkers(benchmark::State& state) { RunSideBStep(state, kSide); }
BENCHMARK(BM_SideBStepAllThinkers)->Unit(benchmark::kMicrosecond);

}  // namespace battle_ai_bench
