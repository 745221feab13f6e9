// The NPC shop window's frame.
//
// BM_NpcShopPaint paints the open shop over four full bags (the shop's bag
// of 500 priced items, scrolled to the middle), 200 goods scrolled to the
// middle and a full buy list, every cell drawing its icon from
// "pic\items.mrg"; one frame (Paint, which calls Draw, then the 64 cells
// and the controls) should stay within 2 % of the 20 ms tick, 0.4 ms
// ("tick_share" below 0.02). Meaningful only in a Release build.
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
#include "testkit/StagePictures.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TPaintContext.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/shops/TZil_Store_Form.h"
#include "world/items/ItemTable.h"
#include "world/trade/TZil_Store.h"
#include "world/role/Tqo_Role.h"

namespace npc_shop_bench {

constexpr int32_t kIcons = 8;
constexpr int32_t kSlots = 500;

class ShopWorld {
 public:
  ShopWorld() {
    WriteBenchFonts(dir_);
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), testkit::StageWindowPictures());
    WriteBenchIcons(dir_, kIcons);
    // Bag-2 swords and bag-1 robes.
    std::string items = testkit::ItemFileHeader();
    items += testkit::ItemFileRecord(11001, "木剑", 12, 0, 0, 0, 1);
    items += testkit::ItemFileRecord(1001, "布衣", 5, 0, 0, 0, 0);
    dir_.Write("Dat\\Item3.dat", items);
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable();
    BuildItemIdIndex();
    CreateBenchWindowWorld(kIcons);
    for (int32_t bag = 1; bag <= 4; ++bag) {
      Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
      for (int32_t i = 0; i < kSlots; ++i)
        b.Slots[static_cast<size_t>(i)] = {static_cast<uint16_t>(bag == 2 ? 11001 : 1001), static_cast<int16_t>(i), 200, 1,
                                           TZil_Store::kShopMark, 10};
      b.Length = b.ItemCount = kSlots;
    }
    Role->ArmStrength = 200;  // a load of 1000 over the swords' 500
    CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
    for (int32_t i = 0; i < TZil_Store::kMaxGoods; ++i) Zil_Store->AddGoods(11001, static_cast<int16_t>(i), 30, 0);
    TZil_Store_Form::Create();
    for (int32_t i = 0; i < TZil_Store::kListSize; ++i) Zil_Store->ChooseGoods(i + 1);
    TZil_Store_Form& w = *Zil_Store_Form;
    w.BagOffset = w.BagRows / 2;
    w.GoodsOffset = w.GoodsRows / 2;
  }
  ~ShopWorld() {
    SetItemPictureResolver(nullptr);
    EndAllLifetimes();
    SetDataFolders("");
  }

  testing_support::TempDir dir_;
};

void BM_NpcShopPaint(benchmark::State& state) {
  ShopWorld world;
  Tqo_PlainPic frame(800, 600);
  TZil_Store_Form& w = *Zil_Store_Form;
  const TPaintContext ctx{frame.View(), 400, 200, nullptr};
  RunWithShare(state, "tick_share", [&] {
    w.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["buy_entries"] = Zil_Store->BuyCount;
  state.counters["bag_rows"] = w.BagRows;
}
BENCHMARK(BM_NpcShopPaint)->Unit(benchmark::kMicrosecond);

}  // namespace npc_shop_bench
