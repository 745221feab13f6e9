// The card album's contents view at its limits: a paint (the set-list rows
// recomputed for 400 sets, the 300 bag cards gathered from bag 3 anew, the
// selected set's cards, marks, rewards and the ticks of the shown rows)
// with 300 cards in the bag and every other card collected. It should stay
// within 5 % of the 20 ms tick, 1 ms ("tick_share" below 0.05). Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchPictures.h"
#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "session/TGameSession.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/StagePictures.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TCard_ItemImage.h"
#include "windows/rewards/TCard_System.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace card_album_bench {

constexpr int32_t kSets = 400;
constexpr uint16_t kCardKinds = 400;  // 16101..16500

void BM_CardAlbumContentsPaint(benchmark::State& state) {
  testing_support::TempDir dir;
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  WriteBenchFonts(dir);
  WriteBenchIcons(dir, 4);
  testkit::WriteUiArchive(dir.File("pic/menu.mrg"), testkit::StageWindowPictures());
  std::string items = testkit::ItemFileHeader();
  for (uint16_t n = 0; n < kCardKinds; ++n)
    items += testkit::ItemFileRecord(static_cast<uint16_t>(TCard_ItemImage::kFirstCard + n), "卡片" + std::to_string(n));
  dir.Write("Dat\\Item3.dat", items);
  SetDataFolders(dir.Path() + "/");
  LoadItemTable();
  BuildItemIdIndex();
  CreateBenchWindowWorld(4);
  if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  {
    TCard_System& album = *CreateGlobalWindow(Card_System, "Card_System", false);
    TCardSetTables tables;
    for (int32_t p = 0; p < kSets; ++p) {
      CardSetRecord set;
      set.SetId = static_cast<uint16_t>(p + 1);
      set.Name = "套组" + std::to_string(p + 1);
      set.Description = "集齐本套组的全部卡片即可领取奖励，卡片可在各地的怪物身上获得。";
      for (int32_t j = 0; j < CardSetRecord::kCards; ++j)
        set.Cards[j] = static_cast<uint16_t>(TCard_ItemImage::kFirstCard + (p * 7 + j) % kCardKinds);
      set.RewardItem1 = TCard_ItemImage::kFirstCard;
      set.RewardCount1 = 1;
      set.RewardAmount = 1000;
      tables.Sets.push_back(set);
    }
    album.LoadTables(std::move(tables));
    for (int32_t bit = 1; bit <= 16 * kSets; bit += 2) Session->SetFlagBit(bit, true);
    for (int32_t s = 0; s < TCard_System::kCardBagSlots; ++s)
      Role->SetBagSlot(TCard_System::kCardBag, static_cast<uint16_t>(TCard_ItemImage::kFirstCard + s), s, 0, 0);
    album.Show();
    album.SetVisible(true);
    album.ApplyView();
    Tqo_PlainPic frame(800, 600);
    const TPaintContext ctx{frame.View(), 400, 380, nullptr};
    RunWithShare(state, "tick_share", [&] {
      clock.Advance(20);
      album.Paint(ctx);
      benchmark::DoNotOptimize(frame.Pixels());
      benchmark::ClobberMemory();
    }, kTickSeconds);
    state.counters["bag_cards"] = static_cast<double>(album.BagCardsFound);
    state.counters["sets"] = static_cast<double>(album.Sets.size());
  }
  EndAllLifetimes();
  SetDataFolders("");
  platform::SetClock(nullptr);
}
BENCHMARK(BM_CardAlbumContentsPaint)->Unit(benchmark::kMicrosecond);

}  // namespace card_album_bench
