// One drawn battle frame (BattleDrawFrame, all nineteen layers) of a full
// field: 250 players and 250 NPCs, 200 of them fallen with their remains on
// the ground, 1,500 standing cell objects in view as the draw list's scene
// entries, the 31 fallen marks and 10 running cell effects, drawn through a
// sink that draws nothing, so what is timed is the frame's own work (the
// passes over the grid, building and sorting the 2,001 slots of the draw
// list, the fighters' rules and look lookups) and not the compositor's
// pixels. The counter "tick_share" is one frame as a share of the 20 ms
// tick: it must stay at most 0.10. A second benchmark times the draw list
// alone (BuildDrawList and DrawFighterList over the same slots), with its
// own "tick_share". The counters "sheets", "figures" and "players" are the
// draws one frame made through the sink (picture frames, figures by look,
// composed players), so a layer that stops drawing shows. Meaningful only
// in a Release build.
//
// The field is one of war kind 4, whose scene entries are the standing cell
// objects (kind 2) on the screen: a scene lists at most 200 depth-sorted
// elements, so no scene map gives 1,500 entries. A real grid shows some 500
// cells at once; here the anchors of a 50 x 50 block of cells are packed
// onto the screen and 1,500 of them hold a standing object, more than any
// real field shows, while the rest of the 151 x 151 area lies off the
// screen. Without a work picture the grid's and the labels' own blits (timed
// by their own benchmarks) draw nothing. Every frame does the same work: the
// cell effects are set back to the same age before each frame, and the
// game clock stands still.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/NullDrawSink.h"
#include "battle/model/BattleEndRules.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleFrames.h"
#include "battle/screen/BattlePictures.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_frame_bench {

constexpr int32_t kOwnId = 7, kFirstPlayer = 20000, kKind = 700, kFirstNpcId = 100000000;
constexpr int32_t kSide = TVH_Fight::kSideSlots;
constexpr uint8_t kAreaLast = 150;         // a 151 x 151 battle area
constexpr int32_t kBlock = 50;             // the 50 x 50 cells packed onto the screen
constexpr int32_t kStandingObjects = 1500;  // 3 of every 5 cells of the block
constexpr int32_t kFallen = 200;
constexpr int32_t kCellEffects = 10;
constexpr uint8_t kEffectAge = 50;

// A picture of one colour, w x h, as an archive entry.
std::string Plain(int32_t w, int32_t h) {
  return testkit::EncodeMem8bit(w, h, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w) * static_cast<size_t>(h), 0x07E0));
}

struct TCellAt {
  int32_t row, col;
};

class FullField {
 public:
  FullField() {
    platform::SetClock(&clock_);
    platform::SetFreeMemoryBytes(1ull << 32);
    WritePictures();
    dir_.Write("Dat\\Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(kKind, "木人", 10600, 0, 0, 500));
    dir_.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    SetDataFolders(dir_.Path() + "/");
    LoadNpcTable(0);
    BuildNpcIdIndex();
    LoadBattlePictures();
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
    std::mt19937 rng(7);
    for (uint8_t& b : VH->randomTable) b = static_cast<uint8_t>(rng());
    VH->warKind = 4;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 4;
    f.backdropStage = 2;
    f.backdropVariant = 0;
    f.objectStyle = 3;
    f.viewX = f.viewY = 0;
    LayCells(f);
    PlaceFighters(f, rng);
    LayMarks(f);
    f.BuildCombinedList();
  }
  ~FullField() {
    EndAllLifetimes();
    FreeBattlePictures();
    SetDataFolders("");
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }

  // The running cell effects back to the same age.
  void RearmEffects() {
    for (const TCellAt& c : effects_) {
      TCellEffect& e = *VH_Fight->CellEffectAt(c.row, c.col);
      e.active = 1;
      e.age = kEffectAge;
    }
  }

 private:
  // The pictures the frame of war kind 4 draws, each large enough for every
  // frame asked of it, so that every draw reaches the sink.
  void WritePictures() {
    testkit::MrgWriter archive;
    archive.Add("bone", Plain(160, 4 * 72));
    archive.Add("aBone", Plain(398, 2 * 68));
    archive.Add("Bk916", Plain(105, 56));
    archive.Add("Obj0", Plain(600, 550));
    archive.Add("T010", Plain(366, 353));
    archive.Add("B10200", Plain(728, 407));
    archive.Write(dir_.File("FightPic/FightPic.mrg"));
  }

  // Every cell in play; the block's cells on the screen (1,500 with a
  // standing object, the others with flat ones), the rest far off it.
  void LayCells(TVH_Fight& f) {
    f.areaSizeMinus1 = kAreaLast;
    int32_t standing = 0;
    for (int32_t r = 0; r <= kAreaLast; ++r)
      for (int32_t c = 0; c <= kAreaLast; ++c) {
        f.TerrainAt(r, c)->inPlay = 1;
        TBattleCell& cell = *f.CellAt(r, c);
        const bool inBlock = r < kBlock && c < kBlock;
        cell.anchorX = inBlock ? c * 18 - 60 : 4000 + c * 48;
        cell.anchorY = inBlock ? r * 14 - 20 : 4000 + r * 32;
        cell.screenX = cell.anchorX;
        cell.screenY = cell.anchorY;
        cell.onScreen = inBlock ? 1 : 0;
        if (!inBlock) continue;
        const int32_t n = r * kBlock + c;
        if (n % 5 < 3) {
          cell.terrainKind = 2;
          ++standing;
        } else {
          static constexpr uint8_t kFlatKinds[] = {1, 3, 9};
          cell.terrainKind = kFlatKinds[n % 3];
        }
        cell.featureValue = static_cast<uint8_t>(n % 4);
      }
    if (standing != kStandingObjects) std::abort();
  }

  // 250 players (the own fighter first) and 250 NPCs spread over the
  // screen; 200 of the 500 fallen, their remains of every kind.
  void PlaceFighters(TVH_Fight& f, std::mt19937& rng) {
    f.countA = kSide;
    f.countB = kSide;
    const int32_t row = NpcIndexOf(kKind);
    for (int32_t i = 0; i < TVH_Fight::kCombinedSlots; ++i) {
      const bool player = i < kSide;
      Human& h = player ? f.sideA[static_cast<size_t>(i)] : f.sideB[static_cast<size_t>(i - kSide)];
      h.inUse = 1;
      h.camp = player ? 1 : 2;
      h.curHp = h.maxHp = 500;
      h.drawX = static_cast<int32_t>(rng() % 800) - 50;
      h.drawY = static_cast<int32_t>(rng() % 600);
      h.cellX = static_cast<uint8_t>(rng() % kBlock);
      h.cellY = static_cast<uint8_t>(rng() % kBlock);
      h.facing = static_cast<uint8_t>(rng() % 8);
      h.drawFrame = static_cast<uint8_t>(rng() % 8);
      // Three of every five standing, the others fallen (200 of 500).
      h.fallen = i % 5 >= 3 ? 1 : 0;
      h.npcSizeUnits = static_cast<uint8_t>(i % 9);
      if (player) {
        h.fighterId = h.characterId = i == 0 ? kOwnId : kFirstPlayer + i;
        Tqo_Man* man = i == 0 ? qo_Mans->MyRole : qo_Mans->ManAt(qo_Mans->AddMan(h.fighterId));
        man->Pieces[0].ItemId = 500;
        man->Pieces[1].ItemId = 600;
        h.look1 = static_cast<int16_t>(1 + i % 3);
      } else {
        h.characterId = kKind;
        h.fighterId = kFirstNpcId + (i - kSide) * 100000 + kKind;
        h.npcIndex = row;
      }
    }
    int32_t fallen = 0;
    for (int32_t i = 0; i < TVH_Fight::kCombinedSlots; ++i) fallen += i % 5 >= 3 ? 1 : 0;
    if (fallen != kFallen) std::abort();
  }

  // The 31 fallen marks and the 10 cell effects, each on a cell of the
  // block (the effects on rows of their own).
  void LayMarks(TVH_Fight& f) {
    for (int32_t m = 0; m < TVH_Fight::kFallenMarks; ++m)
      f.fallenMarks[static_cast<size_t>(m)] = TFallenMark{static_cast<uint8_t>(1 + m), static_cast<uint8_t>(2 + m),
                                                          static_cast<uint8_t>(m % 9), static_cast<uint8_t>(m * 7)};
    static constexpr uint8_t kEffectKinds[] = {5, 6, 7, 9};
    for (int32_t e = 0; e < kCellEffects; ++e) {
      const TCellAt at{5 + e * 4, 10 + e * 3};
      effects_.push_back(at);
      f.CellEffectAt(at.row, at.col)->kind = kEffectKinds[e % 4];
    }
    RearmEffects();
  }

  testkit::FakeClock clock_;
  testing_support::TempDir dir_;
  std::vector<TCellAt> effects_;
};

// The null sink, counting what reached it, so the counters show that the
// frame drew what it claims to (sheet frames, figures, players per frame).
class TCountingSink : public NullSink {
 public:
  bool Player(TFigureRoutine routine, int32_t x, int32_t y, const TPlayerLook& look, int32_t pose, int32_t direction,
              int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object) override {
    ++players;
    return NullSink::Player(routine, x, y, look, pose, direction, frame, style, object);
  }
  bool Figure(TFigureRoutine routine, int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction,
              int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object, int32_t extra) override {
    ++figures;
    return NullSink::Figure(routine, x, y, look, action, direction, frame, style, object, extra);
  }
  void SheetKeyed(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) override {
    ++sheets;
    NullSink::SheetKeyed(sheet, x, y, source);
  }
  void SheetAdditive(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source, const TRect& clip) override {
    ++sheets;
    NullSink::SheetAdditive(sheet, x, y, source, clip);
  }
  // The draws of one frame as counters of the benchmark.
  void Report(benchmark::State& state, int64_t frames) const {
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    state.counters["sheets"] = static_cast<double>(sheets) / n;
    state.counters["figures"] = static_cast<double>(figures) / n;
    state.counters["players"] = static_cast<double>(players) / n;
  }
  int64_t sheets = 0, figures = 0, players = 0;
};

// The list must hold what the benchmark claims: 1,500 scene entries and the
// 500 fighters.
bool ListIsFull() { return VH_Fight && VH_Fight->sceneEntryCount == kStandingObjects; }

// One whole frame first: it puts the cells' screen positions in place. The
// run is skipped when the list then does not hold what it claims; the
// sink's counts start again.
bool FirstFrame(benchmark::State& state, TCountingSink& sink) {
  BattleDrawFrame();
  if (!ListIsFull()) {
    state.SkipWithError("the draw list does not hold the 1,500 standing objects");
    return false;
  }
  sink = TCountingSink{};
  return true;
}

void BM_BattleDrawFrameFullField(benchmark::State& state) {
  FullField field;
  TCountingSink sink;
  TScopedDrawSink installed(sink);
  if (!FirstFrame(state, sink)) return;
  for (auto _ : state) {
    field.RearmEffects();
    BattleDrawFrame();
    benchmark::DoNotOptimize(VH_Fight->drawSlots.data());
  }
  ReportTickShare(state);
  sink.Report(state, state.iterations());
}
BENCHMARK(BM_BattleDrawFrameFullField)->Unit(benchmark::kMicrosecond);

void BM_BattleDrawListFullField(benchmark::State& state) {
  FullField field;
  TCountingSink sink;
  TScopedDrawSink installed(sink);
  if (!FirstFrame(state, sink)) return;
  for (auto _ : state) {
    VH->BuildDrawList();
    VH->DrawFighterList();
    benchmark::DoNotOptimize(VH_Fight->drawSlots.data());
  }
  ReportTickShare(state);
  sink.Report(state, state.iterations());
}
BENCHMARK(BM_BattleDrawListFullField)->Unit(benchmark::kMicrosecond);

}  // namespace battle_frame_bench
