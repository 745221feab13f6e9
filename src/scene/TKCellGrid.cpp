#include "scene/TKCellGrid.h"

#include <algorithm>

#include "battle/model/TVH.h"

namespace {

struct TRuleCell {
  int8_t U, V;
};

// The home's fixed cells (view rules), in the order they are applied.
constexpr TRuleCell kLowBlocked[] = {{18, 25}, {18, 26}, {19, 26}, {19, 27}, {20, 27},
                                     {18, 28}, {18, 29}, {19, 29}, {20, 29}};
constexpr TRuleCell kLowStairs[] = {{17, 26}, {16, 25}, {15, 25}, {14, 25}, {13, 25}, {13, 24},
                                    {14, 24}, {13, 23}, {12, 22}, {12, 21}, {11, 20}, {11, 19}};
constexpr size_t kLowStairsClosed = 10;
constexpr TRuleCell kHighBlocked[] = {{23, 19}, {24, 19}, {24, 20}, {24, 21}, {25, 21},
                                      {26, 19}, {26, 20}, {27, 19}, {27, 20}, {27, 21}};
constexpr TRuleCell kHighStairs[] = {{24, 18}, {23, 17}, {23, 16}, {22, 16}, {22, 15}, {22, 14},
                                     {21, 14}, {20, 14}, {19, 13}, {18, 12}, {17, 12}};
constexpr size_t kHighStairsClosed = 8;

// The layout editor's extra blocked cells.
constexpr TRuleCell kEditSmallLow[] = {{17, 24}, {17, 25}, {18, 24}, {18, 25}};
constexpr TRuleCell kEditSmallHigh[] = {{22, 18}, {22, 19}, {23, 18}, {23, 19}};
constexpr TRuleCell kEditLowOdd[] = {{18, 26}, {18, 27}, {19, 27}, {20, 28}, {19, 28}, {18, 28},
                                     {18, 29}, {19, 29}, {19, 26}, {20, 29}, {20, 26}, {20, 27}};
constexpr TRuleCell kEditLowEven[] = {{19, 27}, {19, 28}, {19, 29}};
constexpr TRuleCell kEditHighOdd[] = {{24, 19}, {25, 19}, {25, 20}, {26, 20}, {26, 21}, {27, 21},
                                      {24, 20}, {24, 21}, {25, 21}, {26, 19}, {27, 19}, {27, 20}};
constexpr TRuleCell kEditHighEven[] = {{26, 21}, {27, 21}, {28, 21}};

// The u limit past which the overlay marks open cells of zones 9606..9613.
constexpr int32_t kZoneMarkLimit[8] = {148, 152, 150, 151, 146, 146, 150, 151};

bool SkipsOpenArea(TKCellGrid::TConfig config, int32_t map) {
  return config == TKCellGrid::TConfig::Headquarters && map >= 9606 && map <= 9613;
}

// Map points are held within a billion pixels so that the inside tests stay
// 32-bit; no cell of the grid lies that far out.
int32_t HoldPoint(int64_t v) {
  constexpr int64_t kFar = 1000000000;
  return static_cast<int32_t>(std::clamp<int64_t>(v, -kFar, kFar));
}

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

TKCellGrid::TKCellGrid(TConfig config)
    : config_(config), mask_(static_cast<size_t>(kMaskGroups * kMaskGroupBytes), 0xFF) {}

void TKCellGrid::SetHomeSpan(int32_t mapWidth, int32_t mapHeight) {
  const int32_t cols = 2 * (mapWidth / kCellWidth), rows = 2 * (mapHeight / kCellHeight);
  SpanX = static_cast<int32_t>(static_cast<uint32_t>(48) * static_cast<uint32_t>(cols));
  SpanY = static_cast<int32_t>(static_cast<uint32_t>(16) * static_cast<uint32_t>(rows));
}

void TKCellGrid::SetZoneSpan(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // 32-bit values wrap as the stored span does.
  SpanX = static_cast<int32_t>(static_cast<uint32_t>(int64_t{x2} - x1 + 100));
  SpanY = static_cast<int32_t>(static_cast<uint32_t>(int64_t{y2} - y1 + 100));
}

namespace {

TDiamondCell CellOfMapPoint(int32_t spanX, int32_t spanY, int64_t mapX, int64_t mapY) {
  const int32_t x = HoldPoint(mapX), y = HoldPoint(mapY);
  // The two nearest-integer steps in floating point on the map position.
  const int32_t v = TVH::NearestEven(x / 96.0 + y / 32.0 - spanX / 192.0 + spanY / 64.0);
  const int32_t u = TVH::NearestEven(y / 16.0 + spanY / 32.0 - v - 1);
  const TVH::TCell c = TVH::ResolveCell(u, v, 0, 0, spanX, spanY, x, y);
  return {c.row, c.col};
}

}  // namespace

TDiamondCell TKCellGrid::ScreenToCell(int32_t x, int32_t y) const {
  return CellOfMapPoint(SpanX, SpanY, int64_t{x} + ViewX, int64_t{y} + ViewY);
}

TDiamondCell TKCellGrid::PointToCell(int32_t x, int32_t y) const { return CellOfMapPoint(SpanX, SpanY, x, y); }

TDiamondCell TKCellGrid::ViewCornerCell(int32_t viewX, int32_t viewY) const {
  return CellOfMapPoint(SpanX, SpanY, viewX, viewY);
}

TPathPoint TKCellGrid::CellToPoint(int32_t u, int32_t v) const {
  const TVH::TPoint p = TVH::CellToScreen(u, v, 0, 0, SpanX, SpanY);
  return {p.x, p.y};
}

bool TKCellGrid::PointInCell(int32_t u, int32_t v, int32_t x, int32_t y) const {
  return TVH::PointInCell(u, v, 0, 0, SpanX, SpanY, x, y);
}

void TKCellGrid::SetCellBlocked(int32_t u, int32_t v, bool blocked) {
  if (u < 0 || v < 0 || u >= kCells || v >= kCells) return;
  uint8_t& byte = mask_[static_cast<size_t>((u >> 3) * kMaskGroupBytes + v)];
  const uint8_t bit = static_cast<uint8_t>(0x80u >> (u & 7));
  byte = blocked ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
}

void TKCellGrid::BlockAll() { std::fill(mask_.begin(), mask_.end(), uint8_t{0xFF}); }
void TKCellGrid::OpenAll() { std::fill(mask_.begin(), mask_.end(), uint8_t{0}); }

void TKCellGrid::BlockFootprint(const TCellFootprint& item) {
  // Cut to the grid first: extents come from a file and may be anything.
  const int64_t lastU = std::min<int64_t>(item.U, kCells - 1), lastV = std::min<int64_t>(item.V, kCells - 1);
  const int64_t firstU = std::max<int64_t>(int64_t{item.U} - item.ExtentU + 1, 0);
  const int64_t firstV = std::max<int64_t>(int64_t{item.V} - item.ExtentV + 1, 0);
  for (int64_t u = firstU; u <= lastU; ++u)
    for (int64_t v = firstV; v <= lastV; ++v) SetCellBlocked(static_cast<int32_t>(u), static_cast<int32_t>(v), true);
}

void TKCellGrid::RebuildWalkMask() { Rebuild(false); }
void TKCellGrid::RebuildEditWalkMask() { Rebuild(true); }

void TKCellGrid::Rebuild(bool editing) {
  BlockAll();
  if (!SkipsOpenArea(config_, MapNumber)) {
    const int32_t firstU = std::max(OpenArea.FirstU, 0), lastU = std::min(OpenArea.LastU, kCells - 1);
    const int32_t firstV = std::max(OpenArea.FirstV, 0), lastV = std::min(OpenArea.LastV, kCells - 1);
    for (int32_t u = firstU; u <= lastU; ++u)
      for (int32_t v = firstV; v <= lastV; ++v) SetCellBlocked(u, v, false);
  }
  if (config_ == TConfig::Headquarters && editing && (MapNumber == 9603 || MapNumber == 9604)) {
    for (int32_t u = 30; u <= 33; ++u)
      for (int32_t v = 62; v <= 65; ++v) SetCellBlocked(u, v, true);
  }
  if (config_ == TConfig::Home) {
    if (editing)
      ApplyHomeEditRules();
    else
      ApplyHomeViewRules();
  } else {
    ApplyZoneRules(editing);
  }
  std::vector<TCellFootprint> items;
  if (editing)
    EditedLayout(items);
  else
    StoredLayout(items);
  if (items.size() > ListSize()) items.resize(ListSize());
  for (const TCellFootprint& item : items)
    if (item.Kind != 0 && item.Layer == 1) BlockFootprint(item);
  if (config_ == TConfig::Headquarters) {
    for (const TCellFootprint& item : items) {
      if (item.Kind == 76) SetCellBlocked(item.U, item.V - 2, false);
      if (item.Kind == 78)
        for (int32_t i = 0; i < 4; ++i) SetCellBlocked(item.U - i, item.V - 2, false);
    }
  }
}

namespace {

template <size_t N>
void SetCells(TKCellGrid& grid, const TRuleCell (&cells)[N], bool blocked, size_t count = N) {
  for (size_t i = 0; i < count && i < N; ++i) grid.SetCellBlocked(cells[i].U, cells[i].V, blocked);
}

}  // namespace

void TKCellGrid::ApplyHomeViewRules() {
  const int32_t n = MapNumber, rc = n % 100;
  const bool odd = (n & 1) != 0;
  const bool open = DoorState == 1, closed = DoorState == 2;
  if (n / 1000 == 23) {
    if (rc < 37) {
      if (odd) {
        SetCellBlocked(24, 22, false);
        if (open) SetCellBlocked(16, 24, false);
      } else {
        SetCellBlocked(24, 25, false);
      }
    } else if (!odd) {
      SetCellBlocked(23, 25, false);
    } else if (SizeClass == 4) {
      SetCellBlocked(21, 26, false);
    } else {
      SetCellBlocked(21, 25, false);
      if (open) SetCellBlocked(22, 17, false);
    }
  } else if (n / 1000 == 24 && odd) {
    const bool large = SizeClass == 7;
    if (rc < 25) {
      SetCellBlocked(28, 23, false);
      SetCellBlocked(28, 24, false);
      if (!large) {
        SetCells(*this, kLowBlocked, true);
        if (open) SetCells(*this, kLowStairs, false);
        if (closed) SetCells(*this, kLowStairs, false, kLowStairsClosed);
      }
    } else {
      SetCellBlocked(21, 29, false);
      SetCellBlocked(22, 29, false);
      if (!large) {
        SetCells(*this, kHighBlocked, true);
        if (open) SetCells(*this, kHighStairs, false);
        if (closed) SetCells(*this, kHighStairs, false, kHighStairsClosed);
      }
    }
  }
}

void TKCellGrid::ApplyHomeEditRules() {
  const int32_t n = MapNumber, rc = n % 100;
  const bool odd = (n & 1) != 0;
  if (n / 1000 == 23 && odd && SizeClass == 1) {
    if (rc < 37) SetCells(*this, kEditSmallLow, true);
    if (rc > 36) SetCells(*this, kEditSmallHigh, true);
  } else if (n / 1000 == 24 && SizeClass == 5) {
    if (rc < 25)
      odd ? SetCells(*this, kEditLowOdd, true) : SetCells(*this, kEditLowEven, true);
    else
      odd ? SetCells(*this, kEditHighOdd, true) : SetCells(*this, kEditHighEven, true);
  }
}

void TKCellGrid::StoredLayout(std::vector<TCellFootprint>& out) const { out.clear(); }
void TKCellGrid::EditedLayout(std::vector<TCellFootprint>& out) const { out.clear(); }
void TKCellGrid::ApplyZoneRules(bool) {}

void TKCellGrid::DrawWalkMask(int32_t viewX, int32_t viewY, TWalkMarkSink& sink) const {
  const TDiamondCell corner = ViewCornerCell(viewX, viewY);
  const int64_t r = OverlayRadius();
  const int32_t zoneLimit = config_ == TConfig::Headquarters && MapNumber >= 9606 && MapNumber <= 9613
                                ? kZoneMarkLimit[MapNumber - 9606]
                                : -1;
  // A mark (96 x 33 at the box's top-left corner) meets the screen when
  //   -96 < SpanX div 2 + 48 (v - u) - 96 - viewX < 800 and
  //   -33 < 16 (u + v) - SpanY div 2 - viewY < 600;
  // only the cells of those sums and differences are visited.
  const int64_t halfX = SpanX / 2, halfY = SpanY / 2;
  const int64_t dMin = FloorDiv(int64_t{viewX} - halfX, 48) + 1;
  const int64_t dMax = CeilDiv(int64_t{kScreenWidth} + 96 + viewX - halfX, 48) - 1;
  const int64_t sMin = FloorDiv(-int64_t{kMarkRows} + halfY + viewY, 16) + 1;
  const int64_t sMax = CeilDiv(int64_t{kScreenHeight} + halfY + viewY, 16) - 1;
  for (int64_t u = std::max(corner.Row - r, sMin - (corner.Column + r)); u <= corner.Row + r; ++u) {
    const int64_t vFirst = std::max({corner.Column - r, sMin - u, u + dMin});
    const int64_t vLast = std::min({corner.Column + r, sMax - u, u + dMax});
    for (int64_t v = vFirst; v <= vLast; ++v) {
      const int32_t cu = static_cast<int32_t>(u), cv = static_cast<int32_t>(v);
      if (!IsCellBlocked(cu, cv) && !(zoneLimit >= 0 && u > zoneLimit)) continue;
      sink.Mark(static_cast<int32_t>(halfX + 48 * (v - u) - 96 - viewX),
                static_cast<int32_t>(16 * (u + v) - halfY - viewY));
    }
  }
}

void TKCellGrid::ClampView() {
  ViewX = std::max(ViewX, 0);
  ViewY = std::max(ViewY, 0);
  ViewX = std::min(ViewX, SpanX - kScreenWidth);
  ViewY = std::min(ViewY, SpanY - kEditorScreenH);
}

void TKCellGrid::ScrollStep(int32_t direction) {
  switch (direction) {
    case 1: ViewY -= kCellHeight; break;
    case 2: ViewY += kCellHeight; break;
    case 3: ViewX -= kCellWidth; break;
    case 4: ViewX += kCellWidth; break;
    default: return;
  }
  ClampView();
}

void TKCellGrid::ScrollAtMouseEdges() {
  if (MouseX <= 5) ViewX -= kCellWidth;
  else if (MouseX > kScreenWidth - 6) ViewX += kCellWidth;
  if (MouseY <= 5) ViewY -= kCellHeight;
  else if (MouseY > kEditorScreenH - 6) ViewY += kCellHeight;
  ClampView();
}
