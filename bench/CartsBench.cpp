// 100 coaches running on the map: one frame's work for them, the manager's
// tick (every cart moves along its 49-point path and animates), the draw
// list of the view, each listed cart's figure and countdown drawn through
// a sink that only counts, and one hover label. A cart that reached its
// path's end starts it again. The counter "tick_share" is one frame's time
// as a share of the 20 ms tick: it must stay at most 0.02. Meaningful only
// in a Release build.
#include <benchmark/benchmark.h>

#include <string_view>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

namespace carts_bench {

// Counts the calls; draws nothing.
class CountingSink : public TMapDrawSink {
 public:
  bool Player(TFigureRoutine, int32_t, int32_t, const TPlayerLook&, int32_t, int32_t, int32_t, const TSpriteStyle&,
              Tqo_HoverObject*) override {
    return ++calls, false;
  }
  bool Figure(TFigureRoutine, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const TSpriteStyle&,
              Tqo_HoverObject*, int32_t) override {
    return ++calls, false;
  }
  void SheetAdditive(const Tqo_MemSur&, int32_t, int32_t, const TRect&, const TRect&) override { ++calls; }
  void SheetKeyed(const Tqo_MemSur&, int32_t, int32_t, const TRect&) override { ++calls; }
  void SheetMaximum(const Tqo_MemSur&, int32_t, int32_t, const TRect&) override { ++calls; }
  void Picture(int32_t, int32_t, int32_t, bool) override { ++calls; }
  void PictureRect(int32_t, int32_t, int32_t, const TRect&, bool) override { ++calls; }
  void PictureStretched(int32_t, const TRect&, const TRect&, bool) override { ++calls; }
  int32_t Text(int32_t, int32_t y, std::string_view text, int32_t lineHeight, int32_t, uint16_t, uint16_t,
               bool) override {
    calls += static_cast<int64_t>(text.size());
    return y + lineHeight;
  }
  void Fill(const TRect&, uint16_t) override { ++calls; }
  int64_t calls = 0;
};

struct RunningCarts {
  RunningCarts() {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    CreateGlobal(StageLifetime(), Dru_CartManager, "Dru_CartManager");
    MapCtrl->SetMapSize(4800, 3600);
    MapCtrl->CenterOn(1400, 1300);
    // Line 1's first segment (nodes 1-2, slot 1): 49 points zigzagging
    // across the view, 20 pixels apart along x.
    CartPathList path;
    for (int32_t i = 0; i < 49; ++i)
      path.push_back({static_cast<uint16_t>(1000 + 20 * i), static_cast<uint16_t>(1100 + (i % 2) * 200)});
    Dru_CartManager->Lines.Paths[0][0] = path;
    for (int32_t i = 0; i < 100; ++i) {
      const int32_t slot = Dru_CartManager->FindOrCreate(100 + i % 100);
      TDru_Cart& cart = *Dru_CartManager->CartAt(slot);
      Restart(cart);
      cart.Seats[i % 20] = 7000 + i;
    }
    label = Dru_CartManager->CartAt(0);
  }
  ~RunningCarts() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  static void Restart(TDru_Cart& cart) {
    cart.FromNode = 1;
    cart.ToNode = 2;
    cart.X = cart.SourceX = cart.TargetX = 1000;
    cart.Y = cart.SourceY = cart.TargetY = 1100;
    cart.PointCounter = 0;
    cart.Moving = 1;
    cart.Docked = 0;
    cart.LegStartTime = GameClockMs();
  }
  void Frame() {
    clock.Advance(20);
    Dru_CartManager->Tick();
    MapCtrl->ClearDrawList();
    Dru_CartManager->AddToDrawList(*MapCtrl, MapCtrl->ViewLeft, MapCtrl->ViewTop);
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i) {
      TMapObject* object = MapCtrl->Entry(i).Object;
      if (object) object->DrawOnMap(MapCtrl->ViewLeft, MapCtrl->ViewTop);
    }
    DrawCartLabel(*label, MapCtrl->ViewLeft, MapCtrl->ViewTop);
    for (int32_t i = 0; i < Dru_CartManager->SlotsInUse(); ++i) {
      TDru_Cart* cart = Dru_CartManager->CartAt(i);
      if (cart && !cart->Moving) Restart(*cart);
    }
  }
  testkit::FakeClock clock;
  CountingSink sink;
  TScopedDrawSink installed{sink};
  TDru_Cart* label = nullptr;
};

void BM_HundredMovingCartsFrame(benchmark::State& state) {
  RunningCarts carts;
  for (auto _ : state) carts.Frame();
  benchmark::DoNotOptimize(carts.sink.calls);
  ReportTickShare(state);
}
BENCHMARK(BM_HundredMovingCartsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace carts_bench
