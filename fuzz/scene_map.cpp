// The scene map on arbitrary input: an entry (counts past the limits, early
// ends), a list of element states and a layout file, loaded, queried and
// drawn at a random view. Nothing may read or write past a table: the
// counts stay within their limits, a free position found is free, and the
// layout table keeps its runs in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/SceneLayouts.h"
#include "scene/TElmHandle.h"
#include "testkit/PictureEncoders.h"

namespace {

// Takes a piece of the input: a 16-bit length, then that many bytes (as
// many as there are).
std::string Take(const uint8_t*& data, size_t& size) {
  if (size < 2) {
    data += size;
    size = 0;
    return {};
  }
  size_t n = static_cast<size_t>(data[0] | data[1] << 8);
  data += 2;
  size -= 2;
  n = n < size ? n : size;
  std::string piece(reinterpret_cast<const char*>(data), n);
  data += n;
  size -= n;
  return piece;
}

// A strip picture every element in use is given, so the draws draw.
const std::string& StripPicture() {
  static const std::string picture = [] {
    std::vector<uint16_t> px(16 * 64);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint16_t>(i % 7 == 0 ? 0 : 0x1000 + i);
    return testkit::EncodeMem8bit(16, 64, 0, 0, px);
  }();
  return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LBW_SceneHandle* scene = new LBW_SceneHandle();
  static Tqo_PlainPic* frame = new Tqo_PlainPic(800, 600);
  if (size < 8) return 0;
  const int32_t viewX = static_cast<int16_t>(data[0] | data[1] << 8);
  const int32_t viewY = static_cast<int16_t>(data[2] | data[3] << 8);
  const uint8_t light = data[4] % 10, tint = data[5] % 12;
  scene->ShowMiddleLayers = data[6] & 1;
  const uint8_t last = data[7];
  data += 8;
  size -= 8;
  const std::string entry = Take(data, size);
  const std::string states = Take(data, size);
  const std::string layouts(reinterpret_cast<const char*>(data), size);

  scene->LoadSceneEntry("fuzz", entry);
  if (scene->Rows > LBW_SceneHandle::kMaxRows || scene->Cols > LBW_SceneHandle::kMaxCols ||
      scene->AreaCount < 0 || scene->AreaCount > LBW_SceneHandle::kMaxAreas)
    std::abort();
  for (uint16_t count : scene->LayerCount)
    if (count > LBW_SceneHandle::kMaxElements) std::abort();
  for (const TBattleArea& a : scene->Areas)
    if (a.CellsPerSide < 0 || a.CellsPerSide > TBattleArea::kMaxSide) std::abort();

  for (int32_t layer = 2; layer <= 5; ++layer)
    for (int32_t slot = 0; slot < scene->LayerCount[static_cast<size_t>(layer - 2)]; ++slot) {
      size_t used = 0;
      scene->Element(layer, slot)->Picture.Decode(reinterpret_cast<const uint8_t*>(StripPicture().data()),
                                                  StripPicture().size(), used);
    }
  std::vector<uint32_t> values(states.size() / 4);
  if (!values.empty()) std::memcpy(values.data(), states.data(), values.size() * 4);
  scene->ApplyElementStates(values, last);

  scene->Target = frame;
  std::vector<TSceneElement> list;
  int32_t count = 0;
  scene->DrawLowerLayers(viewX, viewY, list, count);
  if (count < 0 || static_cast<size_t>(count) > list.size()) std::abort();
  for (int32_t i = 0; i < count; ++i) scene->DrawMiddleElement(viewX, viewY, light, tint, list[static_cast<size_t>(i)].Index);
  scene->DrawMiddleElement(viewX, viewY, light, tint, last);
  scene->DrawUpperLayers(viewX, viewY);

  int32_t x = viewX, y = viewY;
  scene->NearestFreePos(x, y);
  if (scene->IsBlocked(y / 20, x / 20) && (x != viewX || y != viewY)) std::abort();
  (void)scene->NearestBattleArea(viewX, viewY);
  scene->MarkBlockShape(static_cast<uint16_t>(41378 + last % 16), static_cast<uint16_t>(viewX), static_cast<uint16_t>(viewY));

  TSceneLayouts table;
  std::string fault;
  if (table.LoadBytes(layouts, fault)) {
    for (size_t i = 0; i < table.Runs.size(); ++i)
      if (table.Runs[i].First > table.Runs[i].Last || (i > 0 && table.Runs[i].First <= table.Runs[i - 1].Last))
        std::abort();
    for (const TLayoutRun& run : table.Runs)
      if (table.Remap(run.First) != run.Layout || table.Remap(run.Last) != run.Layout) std::abort();
  } else if (!table.Runs.empty() || fault.empty()) {
    std::abort();
  }
  (void)table.Remap(viewX);
  return 0;
}
