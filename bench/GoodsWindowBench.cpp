// The goods window's frame.
//
// BM_GoodsWindowPaint paints the sect-store kind's four pages of 310
// entries each scrolled to the middle, and the donation kind with 24 filled
// slots over a page of 310 materials, every cell and slot drawing its icon
// from "pic\items.mrg"; one frame (Paint, which calls Draw, then the
// children) should stay within 5 % of the 20 ms tick, 1 ms ("tick_share"
// below 0.05). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchPictures.h"
#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/GoodsPictures.h"
#include "testkit/PetBankDemo.h"
#include "testkit/StagePictures.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/organisations/TDru_PutOnImage.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kIcons = 8;

class GoodsWorld {
 public:
  GoodsWorld() {
    WriteBenchFonts(dir_);
    std::vector<testkit::UiPicture> pictures = testkit::GoodsPictures();
    for (testkit::UiPicture& p : testkit::PetBankPictures()) pictures.push_back(std::move(p));
    for (testkit::UiPicture& p : testkit::StageWindowPictures()) pictures.push_back(std::move(p));
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    WriteBenchIcons(dir_, kIcons);
    SetDataFolders(dir_.Path() + "/");
    CreateBenchWindowWorld(kIcons);
    // Every bag longer than a page, of items told apart by their extra words.
    for (int32_t bag = 1; bag <= 4; ++bag) {
      Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
      for (int32_t i = 0; i < 320; ++i)
        b.Slots[static_cast<size_t>(i)] = {static_cast<uint16_t>(bag == 4 ? 44151 + i % 6 : 12000 + i), static_cast<int16_t>(i), 200, 1, 0, 0};
      b.Length = b.ItemCount = 320;
    }
  }
  ~GoodsWorld() {
    SetItemPictureResolver(nullptr);
    EndAllLifetimes();
    SetDataFolders("");
  }

  TDru_ItemForm& Open(int32_t kind) {
    FreeGlobal(&Dru_ItemForm);
    OpenGoodsWindow(kind);
    return *Dru_ItemForm;
  }

  testing_support::TempDir dir_;
};

void BM_GoodsWindowPaint(benchmark::State& state) {
  GoodsWorld world;
  Tqo_PlainPic frame(800, 600);
  // The four pages of the sect store, each scrolled to its middle.
  TDru_ItemForm& store = world.Open(4);
  const TPaintContext ctx{frame.View(), 400, 300, nullptr};
  int32_t page = 1;
  for (int32_t p = 1; p <= 4; ++p) store.PageOf(p).ScrollPosition = 30;
  RunWithShare(state, "tick_share", [&] {
    store.SelectPage(page);
    page = page % 4 + 1;
    store.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["entries"] = store.PageOf(1).Count + store.PageOf(2).Count + store.PageOf(3).Count + store.PageOf(4).Count;
}
BENCHMARK(BM_GoodsWindowPaint)->Unit(benchmark::kMicrosecond);

void BM_GoodsWindowPaintFilledSlots(benchmark::State& state) {
  GoodsWorld world;
  Tqo_PlainPic frame(800, 600);
  TDru_ItemForm& donation = world.Open(1);
  for (int32_t i = 0; i < 24; ++i) donation.PlaceEntry(4, i, -1);
  const TPaintContext ctx{frame.View(), 400, 300, nullptr};
  RunWithShare(state, "tick_share", [&] {
    donation.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["filled_slots"] = donation.FilledSlots();
  state.counters["entries"] = donation.PageOf(4).Count;
}
BENCHMARK(BM_GoodsWindowPaintFilledSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
