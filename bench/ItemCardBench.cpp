// The item card's heaviest shows (a holy-beast piece with its three tiers,
// a coach ticket with its stations, a named weapon with its record) and one
// drawing of the card with its description and labels, each as a share of
// the 20 ms tick ("tick_share"); each should stay within 2 %. Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "session/TGameSession.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/ItemCardItems.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

class ItemCardWorld {
 public:
  ItemCardWorld() {
    SetDataFolders(dir_.Path() + "/");
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(5);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    testkit::CardItem weapon{.id = 15904, .name = "属性剑", .kind = 3, .price = 900, .maximum = 100, .weight = 5,
                             .description = ""};
    weapon.effects[0][0] = 30, weapon.effects[0][1] = 5;
    weapon.description = "一把以天外陨铁打造的长剑，剑身隐有流光，据说持之者可以感应天地之气。";
    dir_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemCardDemoItemFile() +
                                     testkit::CardItemRecord(weapon));
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobal(StageLifetime(), Role, "Role");
    TGameSession::TRaisedWeapon& w = Session->RaisedWeapons[4];
    w.Serial = 99, w.NameIndex = 4, w.Flags = 2;
    w.Attribute1Kind = 15, w.Attribute1Level = 3, w.Attribute2Kind = 16, w.Attribute2Level = 2;
    w.Durability = 1200, w.MaxDurability = 1500, w.BaseStrength = 400;
    card = CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  }
  ~ItemCardWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  testing_support::TempDir dir_;
  Tqo_ItemInfoForm* card = nullptr;
};

void ShowBench(benchmark::State& state, uint16_t item, uint16_t value, uint8_t condition) {
  ItemCardWorld world;
  RunWithShare(state, "tick_share", [&] {
    world.card->ShowItemInfo(item, value, -1, 300, 400, condition);
    benchmark::DoNotOptimize(world.card->Height);
  }, kTickSeconds);
}

void BM_ItemCardHolyBeastPiece(benchmark::State& state) {
  ShowBench(state, testkit::kCardDemoBeastPiece, 18396, 90);
}
BENCHMARK(BM_ItemCardHolyBeastPiece)->Unit(benchmark::kMicrosecond);

void BM_ItemCardTicket(benchmark::State& state) { ShowBench(state, 38001, (10 << 11) | (3 << 8) | (2 << 3), 0); }
BENCHMARK(BM_ItemCardTicket)->Unit(benchmark::kMicrosecond);

void BM_ItemCardNamedWeapon(benchmark::State& state) { ShowBench(state, 15904, 99, 0); }
BENCHMARK(BM_ItemCardNamedWeapon)->Unit(benchmark::kMicrosecond);

void BM_ItemCardDraw(benchmark::State& state) {
  ItemCardWorld world;
  world.card->ShowItemInfo(15904, 99, -1, 300, 400, 0);
  world.card->SetVisible(true);
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 0, 0, nullptr};
  RunWithShare(state, "tick_share", [&] {
    world.card->Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
}
BENCHMARK(BM_ItemCardDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
