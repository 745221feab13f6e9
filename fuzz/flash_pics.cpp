// The flashing-picture definitions and frame strips on arbitrary bytes. The
// input is split at its first byte: the definitions file, then the bytes of
// one archive entry read as the frame strip every definition names. Every
// definition's frames are asked for and, where they exist, played for a
// few frames: the frame count and layout must fit the strip, the current
// frame must stay inside it, and nothing may be read or written out of
// bounds or divided by zero.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "FuzzWorld.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Mem8bit.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "scene/TFlashPicManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "testkit/FakeClock.h"
#include "testkit/MrgWriter.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

const std::string& Folder() {
  static const std::string folder = [] {
    std::string f = MakeFuzzDataFolder("flash_pics");
    f.pop_back();
    platform::CreateDirectories(f + "/pic");
    return f;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t split = std::min<size_t>(data[0] * 8u, size - 1);
  const std::string definitions(reinterpret_cast<const char*>(data + 1), split);
  const std::string strip(reinterpret_cast<const char*>(data + 1 + split), size - 1 - split);
  SetDataFolders(Folder());
  testkit::MrgWriter archive;
  archive.Add("f", strip);
  archive.Write(Folder() + "/pic/f.mrg");
  if (!WorkPicture) CreateSharedPictures();
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  CreateGlobal(StageLifetime(), FlashPicManager, "FlashPicManager");
  FlashPicManager->LoadDefinitions(definitions);
  for (int32_t id = -1; id <= FlashPicManager->Count() + 1 && id < 64; ++id) {
    const TSingleFlashPicMem* frames = FlashPicManager->GetFrames(id);
    if (!frames) continue;
    Check(frames->FrameWidth > 0 && frames->FrameHeight > 0);
    const int w = frames->Picture->Width(), h = frames->Picture->Height();
    Check(frames->Layout == 1 ? frames->FrameCount * frames->FrameWidth <= w
                              : frames->FrameCount * frames->FrameHeight <= h);
    TSingleFlashPicDraw player;
    if (!player.Start(id, 2)) continue;
    for (int i = 0; i < 30; ++i) {
      clock.Advance(150);
      player.Draw(400, 300, 0, 0);
      Check(player.CurrentFrame() >= 0);
    }
    player.RemainingText();
  }
  StageLifetime().End();
  platform::SetClock(nullptr);
  return 0;
}
