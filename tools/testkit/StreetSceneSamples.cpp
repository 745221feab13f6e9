#include "testkit/StreetSceneSamples.h"

#include <algorithm>
#include <vector>

#include "scene/TZil_objArray.h"
#include "testkit/EventPackWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/StagePictures.h"
#include "text/HomeTables.h"

namespace testkit {

namespace street_scene {

constexpr int32_t kStreetCell = 20;
constexpr int32_t kStreetCols = kSampleStreetWidth / kStreetCell, kStreetRows = kSampleStreetHeight / kStreetCell;

// The village click areas and door points of plots 1-6 (left, top, right,
// bottom; door x, y), as the client's plot table has them.
struct TStreetLot {
  int32_t Left, Top, Right, Bottom, DoorX, DoorY;
};
constexpr TStreetLot kStreetLots[kSampleStreetPlots] = {
    {2900, 120, 3060, 180, 3058, 311}, {870, 120, 1030, 180, 960, 311},   {1300, 260, 1460, 320, 1436, 443},
    {1740, 400, 1900, 460, 1876, 585}, {2180, 545, 2340, 605, 2280, 731}, {2905, 793, 3065, 853, 3056, 985},
};

constexpr uint16_t kStreetGrass = Rgb565(78, 124, 58), kStreetSand = Rgb565(190, 168, 118), kStreetEdge = Rgb565(120, 96, 60),
                   kStreetRoad = Rgb565(160, 150, 130);

}  // namespace street_scene

SceneMapEntry SampleStreetMap() {
  SceneMapEntry m;
  m.GroundName = std::to_string(kSampleStreetMap);
  m.WidthPx = static_cast<uint16_t>(kSampleStreetWidth);
  m.HeightPx = static_cast<uint16_t>(kSampleStreetHeight);
  m.Rows = static_cast<uint16_t>(street_scene::kStreetRows);
  m.Cols = static_cast<uint16_t>(street_scene::kStreetCols);
  m.Blocked.assign(static_cast<size_t>(street_scene::kStreetRows) * street_scene::kStreetCols, 0);
  return m;
}

namespace street_scene {

std::string EncodeStreetBackground() {
  UiPicture p("", kSampleStreetWidth, kSampleStreetHeight, kStreetGrass);
  // The road along the doors: a band from each door point down to the
  // next row of lots, and one across the street.
  p.Fill(0, 1020, kSampleStreetWidth, 80, kStreetRoad);
  for (const TStreetLot& lot : kStreetLots) {
    p.Fill(lot.Left - 20, lot.Top - 20, lot.Right - lot.Left + 40, lot.DoorY - lot.Top + 20, kStreetSand);
    p.Frame(lot.Left, lot.Top, lot.Right - lot.Left, lot.Bottom - lot.Top, kStreetEdge);
    p.Fill(lot.DoorX - 20, lot.DoorY, 40, std::max(0, 1020 - lot.DoorY), kStreetRoad);
  }
  std::vector<uint8_t> bgr;
  bgr.reserve(p.Pixels.size() * 3);
  for (uint16_t c : p.Pixels)
    bgr.insert(bgr.end(), {static_cast<uint8_t>((c & 31) << 3), static_cast<uint8_t>(((c >> 5) & 63) << 2),
                           static_cast<uint8_t>((c >> 11) << 3)});
  return EncodeJpeg(p.Width, p.Height, bgr, 85);
}

}  // namespace street_scene

int32_t AddStreetDoorEvents(std::vector<TZil_Event>& events, std::vector<TZil_Effect>& effects) {
  const int32_t first = static_cast<int32_t>(events.size());
  for (int32_t door = 1; door <= kSampleStreetPlots; ++door) {
    TZil_Event e;
    e.EffectIds = {static_cast<int32_t>(effects.size())};
    events.push_back(e);
    TZil_Effect change;
    change.EffType = 3;  // the scene change
    change.DestMap = 23000 + 2 * door - 1;
    change.DestX = change.DestY = 10;
    effects.push_back(change);
  }
  return first;
}

std::string StreetDoorObjects(int32_t firstEvent) {
  std::vector<TZil_Object> doors;
  for (int32_t door = 1; door <= kSampleStreetPlots; ++door) {
    const PlotPoint* at = HouseDoorPoint(kSampleStreetMap, door);
    if (!at) continue;
    TZil_Object o;
    o.ObjID = door;
    o.PicId = 0;
    o.ObjName = "家门";
    o.objType = 0;
    o.CellX = (at->x - 20) / street_scene::kStreetCell;
    o.CellY = (at->y - 40) / street_scene::kStreetCell;
    o.Width = o.Height = 2 * street_scene::kStreetCell;
    o.EventIds = {firstEvent + door - 1};
    doors.push_back(o);
  }
  return MapObjectFile("scene21000", doors);
}

// Encoded once per process: the street is large, and every test that
// writes the sample scene maps writes the same bytes.
const std::string& SampleStreetBackground() {
  static const std::string jpeg = street_scene::EncodeStreetBackground();
  return jpeg;
}

}  // namespace testkit
