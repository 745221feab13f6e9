// The slot machine's reel reset and the item menu's recycle list:
// BM_LabaResetReels shuffles the three reels and loads the nine 120 x 120
// large symbol pictures from "pic\itempic.mrg" (at most half of the 20 ms
// tick: "tick_share" below 0.5); BM_RecycleFullBag builds the recycle
// groups of a full bag of 515 entries of one item in three keys and takes
// them out of the bag (the bag filled again before each call; at most 0.01
// of the tick). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Clock.h"
#include "requests/Tqo_MsgSender.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "windows/events/TDru_Bonus.h"
#include "windows/rewards/TDru_Laba.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace bonus_laba_bench {

constexpr uint16_t kTicket = 58999, kFirstSymbol = 30901, kBagItem = 30801;

class LabaWorld {
 public:
  LabaWorld() {
    platform::SetClock(&clock);
    std::string items = testkit::ItemFileHeader();
    std::string ticket = testkit::ItemFileRecord(kTicket, "拉霸券", 20);
    items += ticket;
    testkit::MrgWriter pictures;
    for (uint16_t i = 0; i < 9; ++i) {
      items += testkit::ItemFileRecord(static_cast<uint16_t>(kFirstSymbol + i), "奖", 20, 0, 0,
                                       static_cast<uint16_t>(100 + i));
      char name[16];
      std::snprintf(name, sizeof name, "jg%05u", 100u + i);
      pictures.Add(name, testkit::EncodePlainPic(120, 120, std::vector<uint16_t>(120 * 120, 0x1234 + i)));
    }
    items += testkit::ItemFileRecord(kBagItem, "药", 20);
    dir_.Write("Dat\\Item3.dat", items);
    pictures.Write(dir_.Path() + "/pic/itempic.mrg");
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable();
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), ItemPictureDB, "ItemPictureDB", 40, 100, false);
    ItemPictureDB->OpenArchives();
    CreateGlobal(StageLifetime(), Role, "Role");
    laba = std::make_unique<TDru_Laba>();
    laba->Machine = TDru_Laba::kTicketMachine;
    laba->Ticket = kTicket;
    laba->Symbols = {};
    for (uint16_t i = 0; i < 9; ++i) laba->Symbols[i].Item = static_cast<uint16_t>(kFirstSymbol + i);
  }
  ~LabaWorld() {
    laba.reset();
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }

  testkit::FakeClock clock;
  testing_support::TempDir dir_;
  std::unique_ptr<TDru_Laba> laba;
};

void BM_LabaResetReels(benchmark::State& state) {
  LabaWorld world;
  RunWithShare(state, "tick_share", [&] { world.laba->ResetReels(); benchmark::DoNotOptimize(world.laba->Reels); },
               kTickSeconds);
}
BENCHMARK(BM_LabaResetReels)->Unit(benchmark::kMicrosecond);

void BM_RecycleFullBag(benchmark::State& state) {
  LabaWorld world;
  for (int32_t i = 0; i < Tqo_Role::kMaxItems; ++i) Role->AddItem(kBagItem, 1, 0, static_cast<uint8_t>(i % 3));
  const Tqo_Role::TBag full = Role->Bags[3];
  const int32_t total = Role->TotalItemCount;
  RunWithShare(
      state, "tick_share",
      [&] {
        Role->Bags[3] = full;
        Role->TotalItemCount = total;
        const std::vector<TRecycleRecord> records =
            TDru_Bonus::BuildRecycleList(*Role, kBagItem, 1, 0, 3, Tqo_Role::kMaxItems);
        benchmark::DoNotOptimize(records.data());
      },
      kTickSeconds);
}
BENCHMARK(BM_RecycleFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace bonus_laba_bench
