#include "handlers/housing/StreetView.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ProtocolError.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

std::vector<uint32_t> StreetViewCells;

namespace {

constexpr size_t kStreetRecordBytes = Tmek_homeHandle::kStreetEntryBytes;
constexpr uint32_t kStreetCellShow = 2, kStreetCellHide = 5;
constexpr uint8_t kStreetSceneMapMode = 1, kStreetHomeViewMode = 8;

struct TStreetPlotCells {
  uint8_t house, door, sign;
};

// Plot p is entry p - 1.
constexpr std::array<TStreetPlotCells, 23> kVillageStreetCells{{{0, 3, 8},    {1, 4, 6},    {7, 11, 12},  {13, 14, 19}, {20, 21, 27},
                                                    {33, 34, 37}, {25, 26, 22}, {32, 35, 31}, {50, 51, 49}, {57, 58, 56},
                                                    {64, 66, 62}, {67, 69, 65}, {72, 73, 71}, {77, 78, 75}, {84, 87, 81},
                                                    {89, 94, 88}, {85, 86, 83}, {91, 92, 90}, {17, 18, 15}, {29, 30, 28},
                                                    {38, 40, 36}, {45, 48, 46}, {54, 55, 52}}};
// Plot 13 is set by its own rule; its entry is not read.
constexpr std::array<TStreetPlotCells, 22> kTownStreetCells{{{0, 3, 6},    {7, 10, 13},  {12, 18, 20}, {22, 24, 26}, {27, 29, 32},
                                                 {35, 36, 38}, {41, 43, 47}, {31, 37, 34}, {39, 42, 40}, {48, 51, 46},
                                                 {71, 76, 79}, {77, 82, 84}, {0, 0, 0},    {8, 11, 9},   {15, 17, 16},
                                                 {45, 49, 50}, {52, 54, 53}, {57, 59, 58}, {61, 64, 62}, {67, 70, 69},
                                                 {65, 68, 66}, {73, 75, 74}}};

constexpr std::array<uint8_t, 31> kVillageStreetScenery{2,  5,  9,  10, 16, 23, 24, 39, 41, 42, 43, 44, 47, 53, 59, 60,
                                                  61, 63, 68, 70, 74, 76, 79, 80, 82, 93, 95, 96, 97, 98, 99};
constexpr std::array<uint8_t, 21> kTownStreetScenery{5,  14, 19, 21, 23, 25, 28, 30, 33, 44, 55,
                                               56, 60, 63, 72, 78, 80, 81, 83, 85, 86};

void SetStreetCell(std::vector<uint32_t>& cells, size_t at, uint32_t value) {
  if (at < cells.size()) cells[at] = value;
}

uint8_t StreetSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }

// The home view's door takes the record's upper-floor door state when the
// record's plot is the door of the own map.
void ApplyStreetDoorRule(const std::string& record) {
  const Tqo_Man* own = OwnMan();
  if (!own || !ROV_KDraw) return;
  const uint8_t door = DoorNumberOfMap(own->MapNo);
  if (door != 0 && static_cast<uint8_t>(record[8]) == door) ROV_KDraw->DoorState = static_cast<uint8_t>(record[11]);
}

}  // namespace

uint8_t StreetKindOf(int32_t street) {
  if (street >= 21000 && street <= 21009) return 1;
  if (street >= 22000 && street <= 22006) return 2;
  return 0;
}

size_t StreetCellCount(uint8_t kind) { return kind == 1 ? 100 : kind == 2 ? 87 : 0; }

std::vector<uint32_t> StreetBaseCells(uint8_t kind) {
  std::vector<uint32_t> cells(StreetCellCount(kind), kStreetCellHide);
  if (kind == 1)
    for (uint8_t c : kVillageStreetScenery) cells[c] = kStreetCellShow;
  if (kind == 2)
    for (uint8_t c : kTownStreetScenery) cells[c] = kStreetCellShow;
  return cells;
}

void SetStreetPlotCells(std::vector<uint32_t>& cells, uint8_t kind, const std::string& record) {
  if (kind == 0 || record.size() < 13) return;
  const uint8_t plot = static_cast<uint8_t>(record[8]);
  const uint8_t style = static_cast<uint8_t>(record[9]);
  const uint8_t groundDoor = static_cast<uint8_t>(record[10]);
  const uint8_t sign = static_cast<uint8_t>(record[12]);
  const uint32_t a = kind == 1 ? 2100000u : 2200000u;
  const uint32_t z = kind == 1 ? 2100600u : 2200600u;
  const uint32_t s = style != 0 ? style : 3000000u;
  const uint32_t d = groundDoor == 2 ? z + s : (kind == 1 ? 5u : 16u);
  const uint32_t g = sign != 0 ? 21030u + sign : kStreetCellHide;
  if (kind == 1) {
    if (plot < 1 || plot > kVillageStreetCells.size()) return;
    const TStreetPlotCells& c = kVillageStreetCells[plot - 1];
    const uint32_t house = plot <= 2 ? s + 2100200u : (plot == 3 || plot == 23) ? s + 2100300u : s + a;
    SetStreetCell(cells, c.house, house);
    SetStreetCell(cells, c.door, d);
    SetStreetCell(cells, c.sign, g);
    return;
  }
  if (plot < 1 || plot > kTownStreetCells.size()) return;
  if (plot == 13) {
    SetStreetCell(cells, 1, style != 0 ? 2200806u : 5200806u);
    SetStreetCell(cells, 4, groundDoor == 2 ? 2200606u : 5200606u);
    SetStreetCell(cells, 2, g);
    return;
  }
  const TStreetPlotCells& c = kTownStreetCells[plot - 1];
  const uint32_t house = (plot == 1 || plot == 15 || plot == 20) ? s + 2200689u : s + a - 11u;
  SetStreetCell(cells, c.house, house);
  SetStreetCell(cells, c.door, d - 11u);
  SetStreetCell(cells, c.sign, g);
}

uint8_t DoorNumberOfMap(int32_t map) {
  const std::string text = std::to_string(map);
  if (text.size() < 5 || map < 0) return 0;
  const int n = (text[3] - '0') * 10 + (text[4] - '0');
  return static_cast<uint8_t>((n + 1) / 2);
}

void ApplyStreetView(const std::string& fields) {
  if (fields.size() < 2) throw TProtocolError("opcode 188/16: no street");
  if (StreetSceneMode() != kStreetSceneMapMode) return;
  const int32_t street = static_cast<uint8_t>(fields[0]) | static_cast<uint8_t>(fields[1]) << 8;
  const uint8_t kind = StreetKindOf(street);
  if (kind == 0) return;
  const size_t count = std::min<size_t>((fields.size() - 2) / kStreetRecordBytes, Tmek_homeHandle::kMaxStreetRecords);
  StreetViewCells = StreetBaseCells(kind);
  for (size_t n = 0; n < count; ++n) {
    const std::string record = fields.substr(2 + n * kStreetRecordBytes, kStreetRecordBytes);
    ApplyStreetDoorRule(record);
    SetStreetPlotCells(StreetViewCells, kind, record);
  }
  if (SceneHandle) SceneHandle->ApplyElementStates(StreetViewCells, static_cast<uint8_t>(StreetViewCells.size() - 1));
}

void ApplyStreetPlot(const std::string& fields) {
  if (fields.size() < 2 + kStreetRecordBytes) throw TProtocolError("opcode 188/34: the record is cut");
  const std::string record = fields.substr(2, kStreetRecordBytes);
  if (StreetSceneMode() == kStreetHomeViewMode) {
    ApplyStreetDoorRule(record);
    return;
  }
  if (StreetSceneMode() != kStreetSceneMapMode) return;
  const int32_t street = static_cast<uint8_t>(fields[0]) | static_cast<uint8_t>(fields[1]) << 8;
  const uint8_t kind = StreetKindOf(street);
  if (kind == 0) return;
  if (StreetViewCells.size() != StreetCellCount(kind)) StreetViewCells = StreetBaseCells(kind);
  SetStreetPlotCells(StreetViewCells, kind, record);
  if (!SceneHandle) return;
  constexpr uint32_t kPicturesAbove = 21001, kPicturesBelow = 2200807;
  for (size_t i = 0; i < StreetViewCells.size(); ++i) {
    TElmHandle* e = SceneHandle->Element(3, static_cast<int32_t>(i));
    if (!e) continue;
    const uint32_t v = StreetViewCells[i];
    if (v > kPicturesAbove && v < kPicturesBelow) {
      e->PicName = std::to_string(v);
      e->State = TElmHandle::kSwitchedOn;
      e->LoadPicture(e->PicName);
    } else if (v == kStreetCellHide || v > kPicturesBelow) {
      e->State = TElmHandle::kSwitchedOff;
      e->FreePicture();
    }
  }
}
