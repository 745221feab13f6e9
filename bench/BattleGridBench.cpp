// The battle grid of one frame, every cell in play and marked: the attack
// range (mark 7) and the grid lines of the held control key, the area's
// diamond centred on the screen. The counter "draw_share" is DrawGrid's
// time over the time of the same DrawCell calls alone, made in a plain
// loop over the on-screen cells' positions: at most 1.3 for an area of 31
// x 31 cells, whose diamond covers the screen. The largest area (251 x 251)
// adds the positions of some 63,000 cells off the screen, which DrawGrid
// keeps for the other drawers: its memory is the cost there. Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/arts/LBW_KFManager.h"

namespace battle_grid_bench {

struct MarkedGrid {
  explicit MarkedGrid(int32_t area) {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    // "Chip2": ten 96 x 33 columns over the 49 + 33 rows of the grid-line
    // look, a diamond in each (its corners keyed out).
    const int32_t w = 960, h = 82;
    std::vector<uint16_t> pixels(static_cast<size_t>(w * h), 0);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        const int32_t dx = x % 96 - 48, dy = y % 33 - 16;
        if ((dx < 0 ? -dx : dx) + 3 * (dy < 0 ? -dy : dy) <= 48)
          pixels[static_cast<size_t>(y * w + x)] = static_cast<uint16_t>(0x1000 + x / 96 + y);
      }
    testkit::MrgWriter archive;
    archive.Add("Chip2", testkit::EncodeMem8bit(w, h, 0, 0, pixels));
    archive.Write(dir.File("FightPic/FightPic.mrg"));
    SetDataFolders(dir.Path() + "/");
    if (!WorkPicture) CreateSharedPictures();
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    LoadBattlePictures();
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 1;
    f.areaSizeMinus1 = static_cast<uint8_t>(area);
    f.gmViewFlag = 1;
    f.commandUi.pendingCommand = 17;
    for (int32_t i = 0; i <= area; ++i)
      for (int32_t j = 0; j <= area; ++j) {
        f.TerrainAt(i, j)->inPlay = 1;
        TBattleCell& c = *f.CellAt(i, j);
        c.anchorX = 352 + (j - i) * 48;
        c.anchorY = (i + j - area) * 16 + 284;
        c.areaMark = 1;
      }
    chip2 = BattlePicture(kSlotChip2);
    chip2->DrawGrid();
    for (int32_t i = 0; i <= area; ++i)
      for (int32_t j = 0; j <= area; ++j)
        if (const TBattleCell& c = *f.CellAt(i, j); c.onScreen) onScreen.emplace_back(c.screenX, c.screenY);
  }
  ~MarkedGrid() {
    FreeBattlePictures();
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
  testing_support::TempDir dir;
  TMyImage* chip2 = nullptr;
  std::vector<std::pair<int32_t, int32_t>> onScreen;
};

void BM_DrawGridFullScreenMarked(benchmark::State& state) {
  MarkedGrid grid(static_cast<int32_t>(state.range(0)));
  TMyImage& layer = *grid.chip2;
  const auto drawCellsAlone = [&] {
    for (const auto& [x, y] : grid.onScreen) {
      layer.DrawCell(0, 4, 0, 49, 96, 33, x, y, 1, 0);
      layer.DrawCell(0, 7, 0, 0, 96, 33, x - 1, y, 1, 0);
    }
    benchmark::DoNotOptimize(WorkPicture->Pixels());
  };
  RunWithRatio(
      state, "draw_share",
      [&] {
        layer.DrawGrid();
        benchmark::DoNotOptimize(WorkPicture->Pixels());
      },
      drawCellsAlone);
  state.counters["cells_on_screen"] = static_cast<double>(grid.onScreen.size());
  ReportTickShare(state);
}
BENCHMARK(BM_DrawGridFullScreenMarked)->Arg(30)->Arg(250)->Unit(benchmark::kMicrosecond);

// The same grid with nothing to draw: the positions and the tests alone.
void BM_DrawGridNothingMarked(benchmark::State& state) {
  MarkedGrid grid(static_cast<int32_t>(state.range(0)));
  TVH_Fight& f = *VH_Fight;
  f.gmViewFlag = 0;
  f.commandUi.pendingCommand = 0;
  for (TBattleCell& c : f.cells) c.areaMark = 0;
  for (auto _ : state) grid.chip2->DrawGrid();
  ReportTickShare(state);
}
BENCHMARK(BM_DrawGridNothingMarked)->Arg(30)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace battle_grid_bench
