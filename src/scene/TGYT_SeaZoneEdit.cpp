#include "scene/TGYT_SeaZoneEdit.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/Tmainrole.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapRules.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/StandardDialogHooks.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

TGYT_SeaZoneEdit* GYT_SeaZoneEdit = nullptr;
TSeaEditorHooks SeaEditorHooks;

namespace {

// A mask row: a row and up to two inclusive column runs.
struct TSeaZoneMaskRun {
  int32_t Row, First, Last, First2, Last2;
};

constexpr TSeaZoneMaskRun kSeaZoneTowerRuns[] = {
    {7, 2, 15, -1, -1},  {8, 2, 15, -1, -1},  {9, 2, 15, -1, -1},   {10, 1, 16, -1, -1}, {11, 1, 16, -1, -1},
    {12, 1, 16, -1, -1}, {13, 1, 15, -1, -1}, {14, 4, 15, -1, -1},  {15, 4, 14, -1, -1}, {16, 5, 12, -1, -1},
    {17, 11, 12, -1, -1},
};
constexpr TSeaZoneMaskRun kSeaZoneBatteryRuns[] = {
    {10, 1, 7, -1, -1}, {11, 0, 8, -1, -1}, {12, 0, 8, -1, -1}, {13, 0, 8, -1, -1}, {14, 1, 7, -1, -1},
};
constexpr TSeaZoneMaskRun kSeaZoneGateRuns[] = {
    {2, 16, 17, -1, -1},  {3, 14, 17, -1, -1},  {4, 13, 17, -1, -1}, {5, 4, 6, 11, 17},   {6, 3, 17, -1, -1},
    {7, 2, 17, -1, -1},   {8, 0, 17, -1, -1},   {9, 0, 17, -1, -1},  {10, 0, 17, -1, -1}, {11, 0, 18, 33, 35},
    {12, 0, 20, 32, 35},  {13, 0, 22, 30, 35},  {14, 0, 23, 28, 35}, {15, 2, 25, 27, 35}, {16, 3, 35, -1, -1},
    {17, 5, 35, -1, -1},  {18, 7, 35, -1, -1},  {19, 11, 35, -1, -1}, {20, 12, 35, -1, -1}, {21, 14, 35, -1, -1},
    {22, 16, 35, -1, -1}, {23, 18, 35, -1, -1}, {24, 19, 35, -1, -1}, {25, 21, 35, -1, -1}, {26, 23, 35, -1, -1},
    {27, 25, 35, -1, -1}, {28, 25, 35, -1, -1}, {29, 26, 35, -1, -1}, {30, 28, 35, -1, -1}, {31, 30, 35, -1, -1},
    {32, 31, 35, -1, -1},
};

template <int32_t R, int32_t C>
struct TSeaZoneMask {
  std::array<uint8_t, static_cast<size_t>(R * C)> Cells{};
  void Run(int32_t row, int32_t first, int32_t last) {
    for (int32_t c = first; c <= last && first >= 0; ++c) Cells[static_cast<size_t>(row * C + c)] = 1;
  }
  template <size_t N>
  void Runs(const TSeaZoneMaskRun (&runs)[N]) {
    for (const TSeaZoneMaskRun& r : runs) {
      Run(r.Row, r.First, r.Last);
      Run(r.Row, r.First2, r.Last2);
    }
  }
  TGYT_SBMatrixDef Def() const { return {R, C, Cells.data()}; }
};

struct TSeaZoneMasks {
  TSeaZoneMask<3, 3> Mine;
  TSeaZoneMask<18, 18> Tower;
  TSeaZoneMask<15, 9> Battery;
  TSeaZoneMask<33, 36> Gate;
  TSeaZoneMasks() {
    Mine.Cells.fill(1);
    Tower.Runs(kSeaZoneTowerRuns);
    Battery.Runs(kSeaZoneBatteryRuns);
    Gate.Runs(kSeaZoneGateRuns);
  }
};

const TSeaZoneMasks& SeaZoneMasks() {
  static const TSeaZoneMasks masks;
  return masks;
}

struct TSeaZoneTypeRow {
  uint8_t Type, Kind;
  uint16_t Picture;
  int32_t FullValue;
  bool Sea;
};
constexpr TSeaZoneTypeRow kSeaZoneTypes[] = {
    {4, 30, 41201, 5000, false}, {5, 40, 41200, 2000, false}, {6, 20, 41195, 10000, true},
    {2, 50, 41193, 100, true},   {3, 60, 41194, 100, true},
};

const TSeaZoneTypeRow* SeaZoneTypeRow(uint8_t type) {
  for (const TSeaZoneTypeRow& r : kSeaZoneTypes)
    if (r.Type == type) return &r;
  return nullptr;
}

int32_t SeaZoneViewX() { return MapCtrl ? MapCtrl->ViewLeft : 0; }
int32_t SeaZoneViewY() { return MapCtrl ? MapCtrl->ViewTop : 0; }

// The gate areas' masks by state, rows 0..10 of 12 columns.
constexpr TSeaZoneMaskRun kGateStateRuns[3][14] = {
    {{1, 1, 1, -1, -1}, {2, 0, 2, -1, -1}, {3, 0, 2, -1, -1}, {4, 0, 2, -1, -1}, {5, 1, 2, -1, -1},
     {7, 9, 11, -1, -1}, {8, 9, 11, -1, -1}, {9, 9, 11, -1, -1}},
    {{0, 0, 1, -1, -1}, {1, 0, 3, -1, -1}, {2, 0, 3, -1, -1}, {3, 0, 4, -1, -1}, {4, 0, 6, -1, -1},
     {5, 2, 10, -1, -1}, {6, 4, 11, -1, -1}, {7, 6, 11, -1, -1}, {8, 7, 11, -1, -1}, {9, 9, 11, -1, -1}},
    {{0, 0, 2, -1, -1}, {1, 0, 4, -1, -1}, {2, 0, 4, -1, -1}, {3, 0, 4, -1, -1}, {4, 0, 4, 10, 11},
     {5, 1, 3, 10, 11}, {6, 10, 11, -1, -1}, {7, 9, 11, -1, -1}, {8, 9, 11, -1, -1}, {9, 9, 11, -1, -1}},
};
constexpr int32_t kGateStateRunCounts[3] = {8, 10, 10};

}  // namespace

void TSeaEditorHooks::Clear() {
  ChangeDevice.Clear();
  ShowWindow.Clear();
  ClearSelectedRow.Clear();
  WindowExists.Clear();
  CloseWindow.Clear();
  RightMouseDown.Clear();
}

bool TGYT_SafeRegion::Contains(int32_t x, int32_t y) const {
  // Winding number of the polygon around the point (64-bit cross products).
  int32_t winding = 0;
  const size_t n = corners_.size();
  for (size_t i = 0; i < n; ++i) {
    const TPoint& a = corners_[i];
    const TPoint& b = corners_[(i + 1) % n];
    const int64_t cross = static_cast<int64_t>(b.X - a.X) * (y - a.Y) - static_cast<int64_t>(x - a.X) * (b.Y - a.Y);
    if (a.Y <= y) {
      if (b.Y > y && cross > 0) ++winding;
    } else if (b.Y <= y && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}

TGYT_SeaZoneEdit::TGYT_SeaZoneEdit()
    : SafeRegion1({{5008, 5216}, {5648, 5552}, {5648, 5712}, {5520, 5760}, {5008, 5472}}),
      SafeRegion2({{4480, 5584}, {5120, 5920}, {5120, 6096}, {4992, 6144}, {4480, 5856}}),
      cells_(static_cast<size_t>(kGridColumns) * kGridRows, 0) {
  Facilities.reserve(kMostFacilities);
}

TGYT_SeaZoneEdit::~TGYT_SeaZoneEdit() = default;

uint8_t TGYT_SeaZoneEdit::KindOfType(uint8_t type) {
  const TSeaZoneTypeRow* r = SeaZoneTypeRow(type);
  return r ? r->Kind : 0;
}

uint8_t TGYT_SeaZoneEdit::TypeOfKind(uint8_t kind) {
  for (const TSeaZoneTypeRow& r : kSeaZoneTypes)
    if (r.Kind == kind) return r.Type;
  return 0;
}

uint16_t TGYT_SeaZoneEdit::PictureOfType(uint8_t type) {
  const TSeaZoneTypeRow* r = SeaZoneTypeRow(type);
  return r ? r->Picture : 0;
}

int32_t TGYT_SeaZoneEdit::FullValueOf(uint8_t type) {
  const TSeaZoneTypeRow* r = SeaZoneTypeRow(type);
  return r ? r->FullValue : 0;
}

uint16_t TGYT_SeaZoneEdit::PictureOfKind(uint8_t kind, int32_t value) {
  switch (kind) {
    case 20: return value > 5000 ? 41195 : value > 1000 ? 41197 : 41199;
    case 30: return value > 2500 ? 41201 : value > 500 ? 41202 : 41203;
    case 40: return 41200;
    case 50: return 41193;
    case 60: return 41194;
    default: return 0;
  }
}

TGYT_SZ_Rect TGYT_SeaZoneEdit::FootprintRect(int32_t x, int32_t y, uint8_t type) {
  const int32_t cx = x / 16, cy = y / 16;
  int32_t l = 0, t = 0, r = 0, b = 0;
  switch (type) {
    case 2: l = cx - 1, t = cy - 2, r = cx + 2, b = cy + 1; break;
    case 3: l = cx - 1, t = cy - 1, r = cx + 2, b = cy + 2; break;
    case 4: l = cx - 9, t = cy - 12, r = cx + 9, b = cy + 6; break;
    case 5: l = cx - 4, t = cy - 13, r = cx + 5, b = cy + 2; break;
    case 6: l = cx - 18, t = cy - 20, r = cx + 18, b = cy + 13; break;
    default: return {};
  }
  return {l * 16, t * 16, r * 16, b * 16};
}

TGYT_SBMatrixDef TGYT_SeaZoneEdit::FootprintMask(uint16_t picture) {
  const TSeaZoneMasks& m = SeaZoneMasks();
  if (picture == 41193 || picture == 41194) return m.Mine.Def();
  if (picture >= 41201 && picture <= 41203) return m.Tower.Def();
  if (picture == 41200) return m.Battery.Def();
  if (picture >= 41195 && picture <= 41199) return m.Gate.Def();
  return {};
}

bool TGYT_SeaZoneEdit::CellTaken(int32_t cx, int32_t cy) const {
  if (cx < 0 || cy < 0 || cx >= kGridColumns || cy >= kGridRows) return false;
  return cells_[static_cast<size_t>(cx) * kGridRows + static_cast<size_t>(cy)] != 0;
}

void TGYT_SeaZoneEdit::MarkCells(const TGYT_SZ_Element& e, int32_t delta) {
  // Damage does not change the footprint: the intact picture's mask.
  const TGYT_SBMatrixDef mask = FootprintMask(PictureOfType(e.Type));
  const int32_t left = e.Rect.Left / 16, top = e.Rect.Top / 16;
  for (int32_t r = 0; r < mask.Rows; ++r)
    for (int32_t c = 0; c < mask.Columns; ++c) {
      if (!mask.At(r, c)) continue;
      const int32_t gx = left + c, gy = top + r;
      if (gx < 0 || gy < 0 || gx >= kGridColumns || gy >= kGridRows) continue;
      uint16_t& cell = cells_[static_cast<size_t>(gx) * kGridRows + static_cast<size_t>(gy)];
      if (delta > 0) ++cell;
      else if (cell > 0) --cell;
    }
}

void TGYT_SeaZoneEdit::WorldPoint(int32_t sx, int32_t sy, int32_t& wx, int32_t& wy) const {
  wx = SeaZoneViewX() + sx;
  wy = SeaZoneViewY() + sy;
}

void TGYT_SeaZoneEdit::LoadLayout(const std::string& text) {
  if (text.size() < 2) return;
  std::fill(cells_.begin(), cells_.end(), uint16_t{0});
  Facilities.clear();
  Count = 0;
  HoverIndex = -1;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const size_t claimed = byte(0) | (byte(1) << 8);
  const size_t present = (text.size() - 2) / kRecordBytes;
  if (claimed > present) WriteErrorLog("sea layout: a count of " + std::to_string(claimed) + " over " + std::to_string(present) + " records; the records present are read");
  const size_t n = std::min(claimed, present);
  size_t unknown = 0, dropped = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t o = 2 + i * kRecordBytes;
    auto e = std::make_unique<TGYT_SZ_Element>();
    e->Kind = byte(o);
    e->X = static_cast<uint16_t>(byte(o + 1) | (byte(o + 2) << 8));
    e->Y = static_cast<uint16_t>(byte(o + 3) | (byte(o + 4) << 8));
    e->Value = static_cast<int32_t>(static_cast<uint32_t>(byte(o + 5)) | (static_cast<uint32_t>(byte(o + 6)) << 8) |
                                    (static_cast<uint32_t>(byte(o + 7)) << 16) | (static_cast<uint32_t>(byte(o + 8)) << 24));
    e->Type = TypeOfKind(e->Kind);
    if (e->Type == 0) {
      ++unknown;
      continue;
    }
    if (Count >= kMostFacilities) {
      ++dropped;
      continue;
    }
    e->Picture = PictureOfKind(e->Kind, e->Value);
    e->Rect = FootprintRect(e->X, e->Y, e->Type);
    MarkCells(*e, 1);
    // Kept in the order received among equal keys; a layout the server
    // kept in drawing order stays exactly as received.
    const auto key = [](const TGYT_SZ_Element& a) { return std::pair(a.Rect.Bottom, a.Rect.Right); };
    const auto at = std::upper_bound(Facilities.begin(), Facilities.end(), key(*e),
                                     [&](const auto& k, const std::unique_ptr<TGYT_SZ_Element>& b) { return k < key(*b); });
    Facilities.insert(at, std::move(e));
    ++Count;
  }
  if (unknown) WriteErrorLog("sea layout: " + std::to_string(unknown) + " records of an unknown kind skipped");
  if (dropped) WriteErrorLog("sea layout: " + std::to_string(dropped) + " records beyond 1000 facilities dropped");
}

void TGYT_SeaZoneEdit::TryPlaceAt(int32_t sx, int32_t sy) {
  int32_t wx = 0, wy = 0;
  WorldPoint(sx, sy, wx, wy);
  static const char* const kSafe = "安全区域无法布置";
  if (Count >= kMostFacilities) return Notice("防守设施已达上限");
  if (wx < 400 || wx > 11280 || wy < 200 || wy > 7200) return Notice(kSafe);
  if ((wx >= 6200 && wx < 6400 && wy >= 4400 && wy < 4600) || (wx >= 7300 && wx < 7400 && wy >= 4400 && wy < 4500))
    return Notice(kSafe);
  if (SafeRegion1.Contains(wx, wy) || SafeRegion2.Contains(wx, wy)) return Notice(kSafe);
  if (!CanPlace(sx, sy)) {
    switch (RefuseReason) {
      case 2: Notice("该设施只能建设于海洋"); break;
      case 3: Notice("该设施只能建设于陆地"); break;
      case 4: Notice("这个地方太小了"); break;
      case 5: Notice("别逆天! 尺寸不合啦!"); break;
      default: break;
    }
    RefuseReason = 0;
    return;
  }
  PlaceFacility();
}

bool TGYT_SeaZoneEdit::CanPlace(int32_t sx, int32_t sy) {
  const TSeaZoneTypeRow* type = SeaZoneTypeRow(SelectedType);
  if (!type) return false;
  const TGYT_SBMatrixDef mask = FootprintMask(type->Picture);
  int32_t wx = 0, wy = 0;
  WorldPoint(sx, sy, wx, wy);
  if (wx < 0 || wy < 0 || wx > 0xFFFF || wy > 0xFFFF) return false;
  PlacePoint[0] = wx;
  PlacePoint[1] = wy;
  PlaceRect = FootprintRect(wx, wy, SelectedType);
  const int32_t left = PlaceRect.Left / 16, top = PlaceRect.Top / 16;
  for (int32_t r = 0; r < mask.Rows; ++r)
    for (int32_t c = 0; c < mask.Columns; ++c) {
      if (!mask.At(r, c)) continue;
      const int32_t gx = left + c, gy = top + r;
      const bool walkBlocked = !Zil_Draw || Zil_Draw->IsCellBlocked(gx, gy);
      if (type->Sea) {
        const bool shipBlocked = !Zil_Draw || Zil_Draw->IsShipBlockedAt(PlaceRect.Left + 16 * c, PlaceRect.Top + 16 * r) != 0;
        if (shipBlocked || !walkBlocked) {
          RefuseReason = 2;
          return false;
        }
      } else if (walkBlocked) {
        RefuseReason = 3;
        return false;
      }
      if (CellTaken(gx, gy)) {
        RefuseReason = static_cast<uint8_t>(4 + ProgramRandom(2));
        return false;
      }
    }
  return true;
}

void TGYT_SeaZoneEdit::PlaceFacility() {
  auto e = std::make_unique<TGYT_SZ_Element>();
  e->Type = SelectedType;
  e->Kind = KindOfType(SelectedType);
  e->X = static_cast<uint16_t>(PlacePoint[0]);
  e->Y = static_cast<uint16_t>(PlacePoint[1]);
  e->Value = FullValueOf(SelectedType);
  e->Picture = PictureOfType(SelectedType);
  e->Rect = PlaceRect;
  MarkCells(*e, 1);
  const uint8_t type = SelectedType;
  InsertFacility(std::move(e));
  TakeDevice(type);
  SelectedType = 0;
  Placing = 0;
  Changed = 1;
  SeaEditorHooks.ShowWindow();
  PlacePoint[0] = PlacePoint[1] = 0;
  PlaceRect = {};
}

void TGYT_SeaZoneEdit::InsertFacility(std::unique_ptr<TGYT_SZ_Element> e) {
  // The first element whose (bottom, right) is not smaller; the new one
  // goes before it.
  const auto key = [](const TGYT_SZ_Element& a) { return std::pair(a.Rect.Bottom, a.Rect.Right); };
  const auto at = std::lower_bound(Facilities.begin(), Facilities.end(), key(*e),
                                   [&](const std::unique_ptr<TGYT_SZ_Element>& a, const auto& k) { return key(*a) < k; });
  Facilities.insert(at, std::move(e));
  ++Count;
}

void TGYT_SeaZoneEdit::RemoveFacility(int32_t index) {
  if (index < 0 || index >= Count) return;
  const TGYT_SZ_Element& e = At(index);
  if (IsIntact(e)) ReturnDevice(e.Type);
  MarkCells(e, -1);
  Facilities.erase(Facilities.begin() + index);
  --Count;
  if (HoverIndex >= Count) HoverIndex = -1;
  Changed = 1;
}

void TGYT_SeaZoneEdit::DemolishHovered() {
  if (Count == 0 || HoverIndex < 0 || HoverIndex >= Count) return;
  if (At(HoverIndex).Type == 6) {
    StandardDialogHooks.ShowMessage("水闸门仅能新增与修复");
    return;
  }
  RemoveFacility(HoverIndex);
  HoverIndex = -1;
}

void TGYT_SeaZoneEdit::MouseDown(int32_t sx, int32_t sy) {
  if (Mode == 0 && SelectedType != 0 && Placing == 1) TryPlaceAt(sx, sy);
  else if (Mode == 1) DemolishHovered();
}

void TGYT_SeaZoneEdit::MouseMove(int32_t sx, int32_t sy) {
  MouseX = std::max(sx, 0);
  MouseY = std::max(sy, 0);
}

void TGYT_SeaZoneEdit::ScrollUp() {
  if (MapCtrl) MapCtrl->ViewTop = std::clamp(MapCtrl->ViewTop - 32, 0, 8991);
}
void TGYT_SeaZoneEdit::ScrollDown() {
  if (MapCtrl) MapCtrl->ViewTop = std::clamp(MapCtrl->ViewTop + 32, 0, 8991);
}
void TGYT_SeaZoneEdit::ScrollLeft() {
  if (MapCtrl) MapCtrl->ViewLeft = std::clamp(MapCtrl->ViewLeft - 96, 0, 12016);
}
void TGYT_SeaZoneEdit::ScrollRight() {
  if (MapCtrl) MapCtrl->ViewLeft = std::clamp(MapCtrl->ViewLeft + 96, 0, 12016);
}

int32_t TGYT_SeaZoneEdit::FindGate(int32_t gate) const {
  if (gate < 0 || gate > 1) return -1;
  const TGate& g = kGates[gate];
  const auto at = std::lower_bound(Facilities.begin(), Facilities.end(), std::pair(g.Bottom, g.Right),
                                   [](const std::unique_ptr<TGYT_SZ_Element>& a, const std::pair<int32_t, int32_t>& k) {
                                     return std::pair(a->Rect.Bottom, a->Rect.Right) < k;
                                   });
  for (auto it = at; it != Facilities.end() && (*it)->Rect.Bottom == g.Bottom && (*it)->Rect.Right == g.Right; ++it)
    if ((*it)->Type == 6) return static_cast<int32_t>(it - Facilities.begin());
  return -1;
}

void TGYT_SeaZoneEdit::PlaceGateAt(int32_t x, int32_t y) {
  // A full list has no room: nothing is placed (the gate is not forced in).
  if (Count >= kMostFacilities) {
    Notice("防守设施已达上限");
    return;
  }
  PlaceRect = FootprintRect(x, y, 6);
  PlacePoint[0] = x;
  PlacePoint[1] = y;
  SelectedType = 6;
  PlaceFacility();
}

void TGYT_SeaZoneEdit::GateAnswer(bool ok) {
  if (ok) {
    const int32_t g1 = FindGate(0), g2 = FindGate(1);
    const TGate& gate1 = kGates[0];
    const TGate& gate2 = kGates[1];
    if (g1 < 0 && g2 < 0) {
      PlaceGateAt(gate2.X, gate2.Y);
    } else if (g1 < 0 || g2 < 0) {
      const int32_t found = g1 >= 0 ? g1 : g2;
      if (At(found).X == gate1.X) PlaceGateAt(gate2.X, gate2.Y);
      else PlaceGateAt(gate1.X, gate1.Y);
    } else if (!IsIntact(At(g2))) {
      RemoveForRepair(g2);
      PlaceGateAt(gate2.X, gate2.Y);
    } else if (!IsIntact(At(g1))) {
      RemoveForRepair(g1);
      PlaceGateAt(gate1.X, gate1.Y);
    } else {
      Notice("不需新增或修复水闸门");
    }
  }
  Placing = 0;
  Mode = 0;
  SelectedType = 0;
  SeaEditorHooks.ClearSelectedRow();
  SeaEditorHooks.ShowWindow();
}

std::string TGYT_SeaZoneEdit::LayoutPayload(const std::string& deviceRecords) const {
  std::string p;
  p.reserve(2 + static_cast<size_t>(Count) * kRecordBytes + deviceRecords.size());
  p.push_back(static_cast<char>(Count & 0xFF));
  p.push_back(static_cast<char>((Count >> 8) & 0xFF));
  for (int32_t i = 0; i < Count; ++i) {
    const TGYT_SZ_Element& e = At(i);
    const auto v = static_cast<uint32_t>(e.Value);
    const char rec[kRecordBytes] = {static_cast<char>(e.Kind), static_cast<char>(e.X & 0xFF), static_cast<char>(e.X >> 8),
                                    static_cast<char>(e.Y & 0xFF), static_cast<char>(e.Y >> 8), static_cast<char>(v & 0xFF),
                                    static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
                                    static_cast<char>(v >> 24)};
    p.append(rec, kRecordBytes);
  }
  p += deviceRecords;
  return p;
}

void TGYT_SeaZoneEdit::Submit(const std::string& deviceRecords) {
  if (!MsgSender) return;
  if (Changed) MsgSender->SendFamilyA6(1, LayoutPayload(deviceRecords));
  else MsgSender->SendFamilyA6(3, std::string());
}

TGYT_SeaZoneEdit& SeaZoneEditor() {
  if (!GYT_SeaZoneEdit) CreateGlobal(StageLifetime(), GYT_SeaZoneEdit, "GYT_SeaZoneEdit");
  return *GYT_SeaZoneEdit;
}

void StartSeaZoneEditing(const std::string& layout) {
  if (MapCtrl) {
    MapCtrl->ViewLeft = 6900;
    MapCtrl->ViewTop = 3700;
  }
  if (Zil_Draw && (!SceneCtrl || SceneCtrl->MapNumber != TGYT_SeaZoneEdit::kMap)) Zil_Draw->LoadTileMap(TGYT_SeaZoneEdit::kMap);
  if (SceneCtrl) SceneCtrl->SceneMode = kSeaZoneEditorMode;
  TGYT_SeaZoneEdit& editor = SeaZoneEditor();
  if (Zil_Draw) Zil_Draw->LoadSpecialSeaMask();
  // Every go-ahead reloads the stored layout, also while editing.
  editor.LoadLayout(layout);
}

void TGYT_SeaZoneEdit::CloseEditor() {
  if (SceneCtrl) SceneCtrl->SceneMode = kSceneMapMode;
  FreeGlobal(&GYT_SeaZoneEdit);
}

// --- Drawing --------------------------------------------------------------------------------------

void TGYT_SeaZoneEdit::DrawFacility(const TGYT_SZ_Element& e) const {
  DrawSink().Figure(TFigureRoutine::Figure, e.X - SeaZoneViewX(), e.Y - SeaZoneViewY(), e.Picture, 0, 0, 0,
                    TSpriteStyle{}, nullptr);
}

void TGYT_SeaZoneEdit::DrawGhostAt(int32_t sx, int32_t sy) const {
  if (Placing != 1) return;
  DrawSink().Figure(TFigureRoutine::Figure, sx, sy, PictureOfType(SelectedType), 0, 0, 0,
                    TSpriteStyle{}.WithEffect(kEffectSeeThrough), nullptr);
}

void TGYT_SeaZoneEdit::DrawOverlay() {
  int32_t wx = 0, wy = 0;
  WorldPoint(MouseX, MouseY, wx, wy);
  if (Mode == 0) {
    if (Placing != 1 || SelectedType == 0 || SelectedType == 6) return;
    if (wx < 400 || wx > 12416 || wy < 200 || wy > 9191) return;
    const bool ok = CanPlace(MouseX, MouseY);
    DrawSink().Figure(TFigureRoutine::Figure, MouseX, MouseY, PictureOfType(SelectedType), 0, 0, 0,
                      TSpriteStyle{}.WithEffect(ok ? kEffectSeeThrough : kEffectRed), nullptr);
    return;
  }
  HoverIndex = -1;
  for (int32_t i = Count - 1; i >= 0; --i) {
    const TGYT_SZ_Rect& r = At(i).Rect;
    if (wx >= r.Left && wx < r.Right && wy >= r.Top && wy < r.Bottom) {
      HoverIndex = i;
      break;
    }
  }
  if (HoverIndex >= 0) {
    const TGYT_SZ_Element& e = At(HoverIndex);
    DrawSink().Figure(TFigureRoutine::Figure, e.X - SeaZoneViewX(), e.Y - SeaZoneViewY(), e.Picture, 0, 0, 0,
                      TSpriteStyle{}.WithEffect(kEffectRed), nullptr);
  }
}

void TGYT_SeaZoneEdit::DrawFacilities() {
  for (int32_t i = 0; i < Count; ++i) DrawFacility(At(i));
  DrawOverlay();
}

// --- Gates on the live sea map --------------------------------------------------------------------

void SetShipBlock(int32_t cx, int32_t cy, bool blocked) {
  if (!Zil_Draw || cx < 0 || cy < 0) return;
  if (cx >= Zil_Draw->Width * 3 || cy >= Zil_Draw->Height * 3) return;
  if (cx >= TZil_Draw::kMaxWidth || cy >= TZil_Draw::kMaxHeight) return;
  std::vector<uint8_t>& mask = Zil_Draw->SeaMask();
  const size_t at = static_cast<size_t>(cx / 8) * TZil_Draw::kMaxHeight + static_cast<size_t>(cy);
  if (at >= mask.size()) return;
  const auto bit = static_cast<uint8_t>(1u << (cx % 8));
  if (blocked) mask[at] = static_cast<uint8_t>(mask[at] | bit);
  else mask[at] = static_cast<uint8_t>(mask[at] & ~bit);
}

void SetGateState(int32_t state, int32_t x, int32_t y) {
  int32_t left = 0, top = 0;
  if (x == TGYT_SeaZoneEdit::kGates[0].X && y == TGYT_SeaZoneEdit::kGates[0].Y) left = 105, top = 109;
  else if (x == TGYT_SeaZoneEdit::kGates[1].X && y == TGYT_SeaZoneEdit::kGates[1].Y) left = 94, top = 117;
  else return;
  for (int32_t r = 0; r < 11; ++r)
    for (int32_t c = 0; c < 12; ++c) SetShipBlock(left + c, top + r, false);
  if (state < 0 || state > 2) return;
  for (int32_t i = 0; i < kGateStateRunCounts[state]; ++i) {
    const TSeaZoneMaskRun& run = kGateStateRuns[state][i];
    for (int32_t c = run.First; c <= run.Last; ++c) SetShipBlock(left + c, top + run.Row, true);
    for (int32_t c = run.First2; c <= run.Last2 && run.First2 >= 0; ++c) SetShipBlock(left + c, top + run.Row, true);
  }
}
