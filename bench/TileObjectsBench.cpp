// The tile map's objects: 300 visible objects of 30 kinds drawn from warm
// cache slots beside drawing the same rectangles of the same pictures with
// DrawRect alone (x_drawrect); a cold frame of 50 kinds new to the cache
// (every slot loaded again from the last of the eleven archives) beside
// decoding those 50 pictures with Tqo_Mem8bit alone (x_decode). Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "media/DataFolders.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "scene/TZil_Draw.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/map/TMapDrawSink.h"

namespace {

constexpr int kKinds = 100;
constexpr int kSide = 96;

std::string ObjectName(int i) { return "obj" + std::to_string(i); }

// 100 object pictures of 96 x 96 with a transparent rim, in "pic\Zil_Com.mrg"
// (the last archive searched).
struct ObjectWorld {
  ObjectWorld() {
    SetDataFolders(dir.Path());
    testkit::MrgWriter com;
    for (int i = 0; i < kKinds; ++i) {
      std::vector<uint16_t> px(kSide * kSide, 0);
      for (int y = 8; y < kSide - 8; ++y)
        for (int x = 8; x < kSide - 8; ++x) px[static_cast<size_t>(y * kSide + x)] = static_cast<uint16_t>(0x0841 * (i % 30 + 1) + x);
      com.Add(ObjectName(i), testkit::EncodeMem8bit(kSide, kSide, 0, 0, px));
    }
    if (!com.Write(dir.File("pic\\Zil_Com.mrg"))) std::abort();
    draw = std::make_unique<TZil_Draw>();
    draw->SetPictureBudget(3145728);  // as the scene controller sets it
    ProductionDrawSink().SetTarget(&screen);
    for (int i = 0; i < kKinds; ++i) {
      TZil_Com h;
      h.Id = 100 + i;
      h.Name = ObjectName(i);
      h.Width = h.Height = kSide;
      h.FrameCount = 255;
      h.SourceRect = {0, 0, kSide, kSide};
      holders.push_back(h);
    }
  }
  ~ObjectWorld() { ProductionDrawSink().SetTarget(nullptr); }

  testing_support::TempDir dir;
  Tqo_PlainPic screen{800, 600};
  std::unique_ptr<TZil_Draw> draw;
  std::vector<TZil_Com> holders;
};

ObjectWorld& TileObjectsWorld() {
  static ObjectWorld world;
  return world;
}

int32_t X(int n) { return (n * 53) % 760 - 40; }
int32_t Y(int n) { return (n * 29) % 560 - 40; }

void BM_TileObjectsWarm(benchmark::State& state) {
  ObjectWorld& w = TileObjectsWorld();
  TZil_Draw& d = *w.draw;
  for (int k = 0; k < 30; ++k) d.DrawObject(w.holders[static_cast<size_t>(k)], 0, 0, k);
  // The cached pictures of the 30 kinds, found as the cache finds them.
  std::vector<const Tqo_Mem8bit*> pictures(30, nullptr);
  for (int s = 0; s < static_cast<int>(d.CacheKinds.size()); ++s) {
    const int32_t kind = d.CacheKinds[static_cast<size_t>(s)] - 100;
    if (kind >= 0 && kind < 30) pictures[static_cast<size_t>(kind)] = &d.CachePicture(s);
  }
  for (const Tqo_Mem8bit* p : pictures)
    if (!p) std::abort();
  const TRect whole{0, 0, kSide, kSide};
  RunWithRatio(
      state, "x_drawrect",
      [&] {
        for (int n = 0; n < 300; ++n) d.DrawObject(w.holders[static_cast<size_t>(n % 30)], X(n), Y(n), n);
        benchmark::ClobberMemory();
      },
      [&] {
        for (int n = 0; n < 300; ++n) w.screen.DrawRect(X(n), Y(n), 1, whole, *pictures[static_cast<size_t>(n % 30)]);
        benchmark::ClobberMemory();
      });
}
BENCHMARK(BM_TileObjectsWarm);

void BM_TileObjectsColdFrame(benchmark::State& state) {
  ObjectWorld& w = TileObjectsWorld();
  TZil_Draw& d = *w.draw;
  Tqo_MrgFile archive("pic\\Zil_Com.mrg");
  std::vector<Tqo_Mem8bit> decoded(50);
  // Each frame draws the 50 kinds the cache does not hold: the two halves
  // of the 100 kinds take turns.
  int half = 0;
  int turn = 0;
  RunWithRatio(
      state, "x_decode",
      [&] {
        for (int k = 0; k < 50; ++k) d.DrawObject(w.holders[static_cast<size_t>(half * 50 + k)], X(k), Y(k), k);
        half ^= 1;
        benchmark::ClobberMemory();
      },
      [&] {
        for (int k = 0; k < 50; ++k) {
          const int32_t index = archive.IndexOf(ObjectName(turn * 50 + k));
          archive.Seek(index, 0);  // each decode reads its entry from the start
          if (!decoded[static_cast<size_t>(k)].LoadFromMrg(archive, index)) std::abort();
        }
        turn ^= 1;
        benchmark::ClobberMemory();
      });
}
BENCHMARK(BM_TileObjectsColdFrame);

}  // namespace
