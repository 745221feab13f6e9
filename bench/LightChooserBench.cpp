// The light chooser's scene in one frame: the animation step and the draw
// of the full-screen background, the page number, the title, four filled
// stages, the 16 thumbnails and the held light added onto the scene, onto
// an 800 x 600 picture. The counter "tick_share" is its time over the
// 20 ms tick: it must stay at most 0.05. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "testkit/FakeClock.h"
#include "testkit/LightChooserPictures.h"
#include "ui/StageWindows.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"

namespace light_chooser_bench {

void BM_LightChooserFrame(benchmark::State& state) {
  char folder[] = "/tmp/light_chooser_bench_XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::vector<int32_t> lights;
  for (int32_t n = 1; n <= 64; ++n) lights.push_back(n);
  if (!testkit::LightChooserArchive(lights).Write(std::string(folder) + "/pic/DruGame4.mrg")) {
    state.SkipWithError("the archive is not written");
    return;
  }
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  SetDataFolders(std::string(folder) + "/");
  CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
  CreateGlobal(StageLifetime(), Dru_BuildLight, "Dru_BuildLight");
  TDru_BuildLight& b = *Dru_BuildLight;
  b.ReferenceLevel = 100;
  b.SetOfferLimits();
  for (int32_t slot = 1; slot <= 4; ++slot) {
    b.LoadStagePicture(slot, 20 + slot);
    b.StageLights[static_cast<size_t>(slot)] = 20 + slot;
  }
  Dru_LightForm->DraggedIndex = 3;
  b.LoadPicture(*b.DragPicture, TDru_BuildLight::LightEntry(3));
  b.DragX = 400;
  b.DragY = 150;
  Tqo_PlainPic picture(800, 600);
  RunWithShare(state, "tick_share", [&] {
    clock.Advance(20);
    b.Animate();
    b.Draw(picture);
    benchmark::DoNotOptimize(picture.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  EndAllLifetimes();
  SetDataFolders("");
  platform::SetClock(nullptr);
  const std::string archive = std::string(folder) + "/pic/DruGame4.mrg";
  platform::RemoveFile(archive);
  rmdir((std::string(folder) + "/pic").c_str());
  rmdir(folder);
}
BENCHMARK(BM_LightChooserFrame)->Unit(benchmark::kMicrosecond);

}  // namespace light_chooser_bench
