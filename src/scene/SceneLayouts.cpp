#include "scene/SceneLayouts.h"

#include <algorithm>

#include "core/FileLog.h"
#include "platform/Files.h"

namespace {

constexpr char kSceneLayoutsMagic[4] = {'Q', 'S', 'L', 'Y'};
constexpr size_t kSceneLayoutsHeaderBytes = 8;  // magic, run count
constexpr size_t kRunBytes = 6;

uint16_t SceneLayoutsWord(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

}  // namespace

bool TSceneLayouts::Load(const std::string& path) {
  std::string fault;
  std::string bytes;
  if (platform::ReadBoundedFile(path, kSceneLayoutsMaxBytes, bytes, fault) && LoadBytes(bytes, fault)) return true;
  WriteErrorLog("scene layouts " + path + " " + fault + "; no map number is remapped");
  return false;
}

bool TSceneLayouts::LoadBytes(const std::string& bytes, std::string& fault) {
  Runs.clear();
  auto fail = [&](std::string why) {
    Runs.clear();
    fault = std::move(why);
    return false;
  };
  if (bytes.size() < kSceneLayoutsHeaderBytes) return fail("is cut short");
  if (!std::equal(std::begin(kSceneLayoutsMagic), std::end(kSceneLayoutsMagic), bytes.begin())) return fail("lacks its magic");
  const uint32_t count = static_cast<uint32_t>(SceneLayoutsWord(bytes, 4)) | static_cast<uint32_t>(SceneLayoutsWord(bytes, 6)) << 16;
  if (count > kSceneLayoutsMaxRuns) return fail("holds " + std::to_string(count) + " runs");
  if (bytes.size() != kSceneLayoutsHeaderBytes + count * kRunBytes)
    return fail(bytes.size() < kSceneLayoutsHeaderBytes + count * kRunBytes ? "is cut short" : "has bytes after its runs");
  Runs.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t at = kSceneLayoutsHeaderBytes + i * kRunBytes;
    const TLayoutRun run{SceneLayoutsWord(bytes, at), SceneLayoutsWord(bytes, at + 2), SceneLayoutsWord(bytes, at + 4)};
    if (run.First > run.Last) return fail("holds run " + std::to_string(i) + " whose first map is past its last");
    if (!Runs.empty() && run.First <= Runs.back().Last)
      return fail("holds run " + std::to_string(i) + " out of order or overlapping the one before");
    Runs.push_back(run);
  }
  return true;
}

int32_t TSceneLayouts::Remap(int32_t n) const {
  if (n < 0 || n > 0xFFFF) return n;
  // The first run whose last map is not below n.
  const auto it = std::lower_bound(Runs.begin(), Runs.end(), n,
                                   [](const TLayoutRun& run, int32_t value) { return run.Last < value; });
  return it != Runs.end() && n >= it->First ? it->Layout : n;
}
