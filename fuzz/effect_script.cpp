// The skill-effect scripts and their player on arbitrary bytes: the input is
// one script entry, loaded into two effect handles, whose pictures are then
// prepared once more (a second pass appends to what the first resolved),
// and 200 frames are played, one handle additively and the other as keyed
// copies, between points drawn from a generator seeded by the input (mostly
// around the screen, now and then anywhere in the 32-bit range), with the
// clock, the speed factor, the configured speed and the effects option
// varied the same way. A handle that reports its end is rewound, as the
// catalogue does. The picture archive holds small pictures under the names
// scripts use (plain numbers, "160", "990", a light picture "1001"), an
// empty and a damaged entry; the picture cache's budget is small, so
// pictures are evicted while they play. Nothing may be read or written out
// of bounds, no frame may pass 79 and no path grow without bound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "platform/Clock.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FakeClock.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/arts/LBW_KFHandle.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/Tqo_CachePictures.h"

namespace effect_script_fuzz {

constexpr int kFrames = 200;
constexpr int32_t kHighestFrame = LBW_KFHandle::kHighestFrame;
// A path never needs more points than a screen-crossing effect has steps of
// 70 pixels; points across the whole 32-bit range are held to a bound the
// player sets.
constexpr size_t kMostPathPoints = 1u << 16;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// A picture of width x height in one colour with a key-coloured border.
std::string Picture(int width, int height, uint16_t colour) {
  std::vector<uint16_t> px(static_cast<size_t>(width) * height, 0);
  for (int y = 1; y + 1 < height; ++y)
    for (int x = 1; x + 1 < width; ++x) px[static_cast<size_t>(y * width + x)] = colour;
  return testkit::EncodeMem8bit(width, height, 0, 0, px);
}

// The data folder, the archives and the objects every input shares, made on
// the first input.
void MakeWorld() {
  static bool made = false;
  if (made) return;
  made = true;
  MakeFuzzWorld("effect_script");
  testkit::MrgWriter kongFu, kongFu2;
  kongFu.Add("1", Picture(16, 16, 0xF800));
  kongFu.Add("2", Picture(48, 24, 0x07E0));
  kongFu.Add("3", Picture(1, 1, 0x001F));
  kongFu.Add("4", Picture(40, 120, 0xFFE0));
  kongFu.Add("160", Picture(24, 24, 0xF81F));
  kongFu.Add("990", Picture(20, 20, 0x07FF));
  kongFu.Add("1001", Picture(30, 90, 0xFFFF));
  kongFu.Add("5", "");                          // empty
  kongFu.Add("6", std::string("\x40\x00\x40\x00\x00\x00\x00\x00\x02\x01", 10));  // cut
  kongFu2.Add("2", Picture(8, 8, 0x8410));      // found first
  kongFu.Write(DataPath("pic\\KongFu.mrg"));
  kongFu2.Write(DataPath("pic\\KongFu2.mrg"));
  CreateSharedPictures();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->Create();
  CreateGlobal(ProgramLifetime(), CachePictures, "CachePictures");
  CachePictures->SetBudget(6000);
}

// A small generator, seeded by the input so that a run repeats.
struct TRandom {
  uint64_t state;
  uint32_t Next() {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
  }
  int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
  // Mostly around the screen, now and then anywhere.
  int32_t Coordinate() {
    if (Below(16) == 0) return static_cast<int32_t>(Next() << 16 | (Next() & 0xFFFF));
    return Below(1600) - 400;
  }
};

void CheckHandle(const LBW_KFHandle& h) {
  Check(h.CurrentFrame >= 0 && h.CurrentFrame <= kHighestFrame);
  Check(h.PathX.size() == h.PathY.size());
  Check(h.PathX.size() <= kMostPathPoints);
  Check(h.UpperX.size() <= kMostPathPoints && h.LowerX.size() <= kMostPathPoints);
}

}  // namespace effect_script_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace effect_script_fuzz;
  MakeWorld();
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  const std::string entry(reinterpret_cast<const char*>(data), size);
  uint64_t seed = 1469598103934665603ull;
  for (uint8_t b : entry) seed = (seed ^ b) * 1099511628211ull;
  TRandom random{seed};
  // A forced effect shows with the option off; the light pictures' rules
  // follow the names.
  static const char* const kNames[] = {"120101", "900001", "900002", "160", "0"};
  const std::string name = kNames[random.Below(5)];
  GameSet->OptionSwitches[11] = static_cast<uint8_t>(random.Below(2));
  const int32_t configuredSpeed = Test_KongFuFSPLV;
  Test_KongFuFSPLV = random.Below(4) == 0 ? random.Below(4) : -1;

  std::unique_ptr<LBW_KFHandle> handles[2] = {std::make_unique<LBW_KFHandle>(), std::make_unique<LBW_KFHandle>()};
  for (auto& h : handles) {
    h->LoadBytes(entry, name);
    h->PreparePictures();
    CheckHandle(*h);
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    clock.Advance(random.Below(60));
    KFManager->EffectSpeedFactor = static_cast<uint8_t>(random.Below(12));
    for (int which = 0; which < 2; ++which) {
      LBW_KFHandle& h = *handles[which];
      const int32_t sx = random.Coordinate(), sy = random.Coordinate();
      const int32_t dx = random.Below(3) == 0 ? sx : random.Coordinate();
      const int32_t dy = random.Below(3) == 0 ? sy : random.Coordinate();
      const bool finished = which == 0 ? h.PlayAdditive(sx, sy, dx, dy) : h.PlayKeyed(sx, sy, dx, dy);
      if (finished) h.Rewind();
      CheckHandle(h);
    }
  }
  CachePictures->Clear();
  Test_KongFuFSPLV = configuredSpeed;
  platform::SetClock(nullptr);
  return 0;
}
