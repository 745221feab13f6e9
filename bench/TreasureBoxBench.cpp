// The treasure-box window's frame: Draw of the full-screen window (the
// 720 x 600 background, the 18 large item pictures, the separators, the
// overlay, the cell frame, the six buttons, the key counts, the current
// prize's picture and the prize text) onto an 800 x 600 picture, the light
// stopped on its target. The counter "tick_share" is its time over the
// 20 ms tick: it must stay at most 0.05. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchPictures.h"
#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_PlainPic.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/StagePictures.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "windows/rewards/TZUB_Laba.h"
#include "world/role/Tqo_Role.h"

namespace treasure_box_bench {

constexpr int32_t kIcons = 8;

void WriteLargePictures(const testing_support::TempDir& dir) {
  testkit::MrgWriter archive;
  for (int32_t i = 1; i <= kIcons; ++i) {
    std::vector<uint16_t> pixels(120 * 120, static_cast<uint16_t>(0x0821 * i));
    for (int32_t y = 0; y < 120; y += 3) pixels[static_cast<size_t>(y * 120 + y)] = 0;  // some keyed pixels
    char name[16];
    std::snprintf(name, sizeof name, "jg%05d", i);
    archive.Add(name, testkit::EncodePlainPic(120, 120, pixels));
  }
  archive.Write(dir.File("pic/itempic.mrg"));
}

std::vector<testkit::UiPicture> BoxPictures() {
  std::vector<testkit::UiPicture> pictures = testkit::StageWindowPictures();
  pictures.emplace_back("m10_001", 720, 600, 0x2104);
  testkit::UiPicture overlay("m10_002", 720, 600, 0);  // keyed but for its frame
  overlay.Fill(0, 0, 720, 8, 0x7BEF);
  overlay.Fill(120, 120, 480, 360, 0x4208);
  pictures.push_back(overlay);
  pictures.emplace_back("m10_015", 120, 120, 0xFFE0);
  for (int32_t n = 3; n <= 8; ++n) pictures.emplace_back("m10_00" + std::to_string(n), 216, 34, 0x001F);
  return pictures;
}

void BM_TreasureBoxDraw(benchmark::State& state) {
  testing_support::TempDir dir;
  WriteBenchFonts(dir);
  WriteBenchIcons(dir, kIcons);
  WriteLargePictures(dir);
  testkit::WriteUiArchive(dir.File("pic/menu.mrg"), BoxPictures());
  SetDataFolders(dir.Path() + "/");
  CreateBenchWindowWorld(kIcons);
  for (int32_t cell = 1; cell <= TZUB_Laba::kCells; ++cell)
    Role->BoxCells[static_cast<size_t>(cell)] = TOnlineSlotCell{0, static_cast<uint16_t>(cell), 2};
  CreateGlobalWindow(ZUB_Laba, "ZUB_Laba", true);
  TZUB_Laba& w = *ZUB_Laba;
  w.CellsLoaded();
  w.SilverKeys = 12;
  w.GoldKeys = 3;
  w.State = TZUB_Laba::kStopped;
  w.Light.TargetCell = w.Light.CurrentCell = 9;
  w.Flags[TZUB_Laba::kOpenFlag] = w.Flags[TZUB_Laba::kAutoFlag] = 1;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 400, 300, nullptr};
  RunWithShare(state, "tick_share", [&] {
    w.Draw(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  SetItemPictureResolver(nullptr);
  EndAllLifetimes();
  SetDataFolders("");
}
BENCHMARK(BM_TreasureBoxDraw)->Unit(benchmark::kMicrosecond);

}  // namespace treasure_box_bench
