// The ground of a tile map: the tile cache, the edge blending, the coast and
// cliff pieces.
#include <algorithm>
#include <array>
#include <cstddef>

#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "scene/TZil_Draw.h"
#include "world/map/TMapDrawSink.h"

namespace {

constexpr int32_t kTile = TZil_Draw::kTile;
constexpr uint32_t kSeaWaterStepMs = 1200;
constexpr uint16_t kNoMapGround = 0x4A67;  // a dusty green-brown
constexpr uint16_t kNoMapGridLines = 0x5AE9;

int32_t TileGroundFloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int32_t PositiveMod(int32_t a, int32_t b) {
  const int32_t r = a % b;
  return r < 0 ? r + b : r;
}
bool IsWaterCode(int32_t code) { return code == 80 || code == 90 || code == 98; }

struct Neighbour {
  int32_t Kind = 0;
  int32_t Code = 0;
  int32_t MaskColumn = 0;
  int32_t MaskRow = 0;
  bool Inside = false;
};

// Sorts by kind index, lowest first: every later record with a lower kind
// is exchanged into each position in turn.
// Runs for every tile painted: through the records' pointer, as the bounds
// are the loop's own.
void SortNeighbours(std::array<Neighbour, 8>& records) {
  Neighbour* const n = records.data();
  for (size_t i = 0; i < records.size(); ++i)
    for (size_t j = i + 1; j < records.size(); ++j)
      if (n[j].Kind < n[i].Kind) std::swap(n[i], n[j]);
}

struct Piece {
  int32_t Width, Top, Bottom, Dx, Dy;
};

}  // namespace

void TZil_Draw::GroundSourceOrigin(int32_t tx, int32_t ty, int32_t code, int32_t& x, int32_t& y) const {
  if (code == 1 || code == 2 || code == 3 || code == 10) {
    x = PositiveMod(PositiveMod(tx, 9) * kTile + ScrollOffsetX, 432);
    y = PositiveMod(PositiveMod(ty, 7) * kTile + ScrollOffsetY, 336);
  } else {
    x = PositiveMod(tx, 10) * kTile;
    y = PositiveMod(ty, 8) * kTile;
  }
}

const std::vector<TTileObject>& TZil_Draw::DrawGround(int32_t viewX, int32_t viewY) {
  objects_.clear();
  if (Width <= 0 || Height <= 0) {
    // No map loaded (or none to load): a flat field with the tile grid, so
    // the view's movement still shows.
    DrawFlatGround(viewX, viewY, kNoMapGround, kNoMapGridLines);
    return objects_;
  }
  // 1.
  ViewColumn = TileGroundFloorDiv(viewX, kTile);
  ViewRow = TileGroundFloorDiv(viewY, kTile);
  SubX = viewX - ViewColumn * kTile;
  SubY = viewY - ViewRow * kTile;
  HoveredWorkKind = -1;
  // 2.
  if (LastViewColumn == -1) cache_.ResetKeep(ViewColumn - 1, ViewRow - 1);
  else if (ViewColumn != LastViewColumn || ViewRow != LastViewRow) cache_.ScrollToReload(ViewColumn - 1, ViewRow - 1);
  // 3.
  if (SeaMap) {
    const uint32_t now = GameClockMs();
    if (now - LastWaterStep > kSeaWaterStepMs) {
      WaterFrame = (WaterFrame + 1) % 3;
      LastWaterStep = now;
    }
  } else {
    WaterFrame = (FrameCounter % 20) / 7;
  }
  // 4.
  FillTileCache();
  // 5.
  TMapDrawSink& sink = DrawSink();
  for (int32_t r = 1; r <= 13; ++r) {
    for (int32_t c = 1; c <= 18; ++c) {
      const auto* cell = static_cast<const TZil_CahPic*>(cache_.GetCell(c, r).Picture);
      const Tqo_PlainPic& pic = *cell->Frames[static_cast<size_t>(std::clamp(cell->Key, 0, 2))];
      sink.SheetKeyed(pic, (ViewColumn + c - 1) * kTile - viewX, (ViewRow + r - 1) * kTile - viewY, WholeRect(pic));
    }
  }
  // 6.
  DrawCoastLayer(viewX, viewY);
  if (MazeMap) DrawMazeCliffLayer(viewX, viewY);
  else DrawCliffLayer(viewX, viewY);
  DrawFlatLayer(viewX, viewY);
  // 7.
  CollectSortedObjects(viewX, viewY);
  // 8-9.
  FrameCounter = (FrameCounter + 1) % 100;
  if (MazeMap && FrameCounter % 6 == 0) {
    ScrollOffsetX -= ScrollStepX;
    ScrollOffsetY -= ScrollStepY;
    if (ScrollOffsetX < 0) ScrollOffsetX += 432;
    if (ScrollOffsetY < 0) ScrollOffsetY += 336;
    // A step larger than a period stays within it.
    ScrollOffsetX = PositiveMod(ScrollOffsetX, 432);
    ScrollOffsetY = PositiveMod(ScrollOffsetY, 336);
  }
  // 10.
  LastViewColumn = ViewColumn;
  LastViewRow = ViewRow;
  return objects_;
}

void TZil_Draw::FillTileCache() {
  for (int32_t ty = ViewRow; ty <= ViewRow + 12; ++ty) {
    for (int32_t tx = ViewColumn; tx <= ViewColumn + 17; ++tx) {
      auto* cell = static_cast<TZil_CahPic*>(cache_.GetCell(tx - ViewColumn + 1, ty - ViewRow + 1).Picture);
      const uint8_t* bytes = CellBytes(tx, ty);
      if (bytes[2] != 0) {
        // Not painted: the cell shows black rather than a tile it held before.
        if (!cell->LayerFlags[0]) {
          cell->Frames[0]->Fill(0);
          cell->LayerFlags[0] = 1;
        }
        cell->Key = 0;
        continue;
      }
      const int32_t code = bytes[0];
      const int32_t frame = IsWaterCode(code) ? WaterFrame : 0;
      cell->Key = frame;
      if (MazeMap || !cell->LayerFlags[static_cast<size_t>(frame)]) PaintTile(tx, ty, *cell, frame);
    }
  }
}

void TZil_Draw::PaintTile(int32_t tx, int32_t ty, TZil_CahPic& cell, int32_t frame) {
  Tqo_PlainPic& pic = *cell.Frames[static_cast<size_t>(frame)];
  const int32_t code = CellBytes(tx, ty)[0];
  const Tqo_PlainPic* sheet = GroundSheetOf(code, frame);
  if (sheet && !sheet->Empty()) {
    int32_t x = 0, y = 0;
    GroundSourceOrigin(tx, ty, code, x, y);
    pic.DrawRect(0, 0, 0, TRect{x, y, x + kTile, y + kTile}, *sheet);
  } else {
    pic.Fill(0);
  }
  cell.LayerFlags[static_cast<size_t>(frame)] = 1;
  ++TilesPainted;
  blendFrame_ = frame;
  BlendTileEdges(tx, ty, code, pic);
}

void TZil_Draw::BlendTileEdges(int32_t tx, int32_t ty, int32_t code, Tqo_PlainPic& target) {
  // 1.
  const int32_t own = std::max(GroundKindIndex(code), 0);
  // 2.
  static constexpr int32_t kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  std::array<Neighbour, 8> n{};
  int32_t above = 0;  // the records that can blend (inside, of a higher kind)
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t x = tx + kOffsets[i][0], y = ty + kOffsets[i][1];
    Neighbour& r = n[static_cast<size_t>(i)];
    r.MaskRow = 7 - i;
    if (x < 0 || y < 0 || x >= Width || y >= Height) continue;
    r.Inside = true;
    const uint8_t* bytes = CellBytes(x, y);
    r.Code = bytes[0];
    r.Kind = std::max(GroundKindIndex(r.Code), 0);
    r.MaskColumn = bytes[1];
    if (r.Kind > own) ++above;
  }
  // 3. Only the order of the records that can blend matters: with one of
  // them or none the sort changes nothing drawn.
  if (above > 1) SortNeighbours(n);
  // 4.
  const bool ownWater = code >= 80 && code <= 94;
  for (const Neighbour& r : n) {
    if (!r.Inside || r.Kind <= own) continue;
    if (r.Code >= 80 && r.Code <= 94 && !ownWater) continue;
    const Tqo_PlainPic* sheet = GroundSheetOf(r.Code, blendFrame_);
    if (!sheet || sheet->Empty()) continue;
    int32_t x = 0, y = 0;
    GroundSourceOrigin(tx, ty, r.Code, x, y);
    BlendEdge(*sheet, x, y, r.MaskColumn * kTile, r.MaskRow * kTile, target);
  }
}

// One edge: the neighbour's piece into the blend picture, the mask cell
// over it with the mask's key (white is not copied), the blend picture onto
// the tile with its key (black is not copied). The blits clip a mask cell
// beyond "Mask3".
void TZil_Draw::BlendEdge(const Tqo_PlainPic& sheet, int32_t sx, int32_t sy, int32_t mx, int32_t my,
                          Tqo_PlainPic& target) {
  blend_->DrawRect(0, 0, 0, TRect{sx, sy, sx + kTile, sy + kTile}, sheet);
  blend_->DrawRect(0, 0, 1, TRect{mx, my, mx + kTile, my + kTile}, *mask_);
  target.DrawRect(0, 0, 1, WholeRect(*blend_), *blend_);
}

// --- Coast and cliff pieces ------------------------------------------------------------

void TZil_Draw::DrawCoastLayer(int32_t viewX, int32_t viewY) {
  // Kinds 1 to 14 (0: none).
  static constexpr Piece kPieces[15] = {
      {0, 0, 0, 0, 0},          {144, 0, 144, 0, 0},      {144, 144, 288, -48, 0},  {144, 288, 432, 0, 0},
      {144, 432, 528, 0, 0},    {144, 528, 672, 0, 0},    {0, 0, 0, 0, 0},          {144, 672, 816, 0, 0},
      {144, 816, 912, -48, 0},  {0, 0, 0, 0, 0},          {144, 912, 1056, -48, 0}, {144, 1056, 1200, -48, 0},
      {96, 1200, 1296, 0, 0},   {96, 1296, 1392, 0, 0},   {96, 1392, 1488, 0, 0}};
  TMapDrawSink& sink = DrawSink();
  const int32_t ty0 = std::max(ViewRow - 2, 0), ty1 = std::min(ViewRow + VisibleRows + 3, Height);
  const int32_t tx0 = std::max(ViewColumn - 2, 0), tx1 = std::min(ViewColumn + VisibleColumns + 3, Width);
  for (int32_t ty = ty0; ty <= ty1; ++ty) {
    for (int32_t tx = tx0; tx <= tx1; ++tx) {
      const int32_t c = CellByte(tx, ty, 4);
      if (c == 0 || c == 46 || c == 92) continue;
      int32_t q = (c - 1) / 3;
      const int32_t v = (c - 1) % 3;
      int32_t shift = 0;
      if (q >= 16 && q <= 29) {
        q -= 15;
        shift = 1488;
      }
      if (q < 1 || q > 14 || kPieces[q].Width == 0) continue;
      const Piece& p = kPieces[q];
      const int32_t sx = tx * kTile - viewX, sy = ty * kTile - viewY;
      sink.SheetKeyed(*coast_, sx + p.Dx, sy + p.Dy,
                      TRect{v * p.Width, p.Top + shift, (v + 1) * p.Width, p.Bottom + shift});
    }
  }
}

void TZil_Draw::DrawCliffLayer(int32_t viewX, int32_t viewY) {
  TMapDrawSink& sink = DrawSink();
  const int32_t ty0 = std::max(ViewRow - 4, 0), ty1 = std::min(ViewRow + VisibleRows + 1, Height);
  const int32_t tx0 = std::max(ViewColumn, 0), tx1 = std::min(ViewColumn + VisibleColumns + 1, Width);
  for (int32_t ty = ty0; ty <= ty1; ++ty) {
    for (int32_t tx = tx0; tx <= tx1; ++tx) {
      const int32_t c = CellByte(tx, ty, 3);
      if (c == 0 || c >= 46) continue;
      const int32_t q = (c - 1) / 3, v = (c - 1) % 3;
      const int32_t u = CellByte(tx, ty + 2, 3);  // zero below the map
      const int32_t b = u == 0 ? -1 : (u - 1) / 3;  // the kind below
      Piece p{};
      switch (q) {
        case 1: p = {144, 0, b == 5 || u == 0 ? 240 : 144, -48, 0}; break;
        case 2: p = {144, 240, b == 10 || u == 0 ? 480 : 288, -96, 0}; break;
        case 3: p = {96, 480, u == 0 ? 672 : 576, -48, 48}; break;
        case 4: p = {144, 672, b == 5 ? 864 : 796, -48, 0}; break;
        case 5: p = {144, 864, b == 5 || b == 1 || u == 0 ? 1056 : b == 13 ? 988 : 960, 0, 0}; break;
        case 6: p = {96, 864, 912, -48, 48}; break;
        case 7: p = {96, 1056, b == 5 ? 1248 : 1152, -48, 48}; break;
        case 8: p = {144, 1248, b == 10 ? 1440 : 1382, -96, 0}; break;
        case 9: p = {96, 1344, 1392, -48, 0}; break;
        case 10: p = {144, 1440, b == 10 || b == 2 || u == 0 ? 1632 : b == 14 ? 1564 : 1536, -144, 0}; break;
        case 11: p = {96, 1632, b == 10 ? 1824 : 1738, -48, 48}; break;
        case 12: p = {96, 1824, 1920, -48, 0}; break;
        case 13: p = {96, 1920, 2016, -48, 0}; break;
        case 14: p = {96, 2016, 2108, -48, 0}; break;
        default: continue;
      }
      const int32_t sx = tx * kTile - viewX, sy = ty * kTile - viewY;
      sink.SheetKeyed(*cliff_, sx + p.Dx, sy + p.Dy, TRect{v * p.Width, p.Top, (v + 1) * p.Width, p.Bottom});
    }
  }
}

void TZil_Draw::DrawMazeCliffLayer(int32_t viewX, int32_t viewY) {
  TMapDrawSink& sink = DrawSink();
  const int32_t ty0 = std::max(ViewRow - 2, 0), ty1 = std::min(ViewRow + VisibleRows + 3, Height);
  const int32_t tx0 = std::max(ViewColumn - 2, 0), tx1 = std::min(ViewColumn + VisibleColumns + 3, Width);
  for (int32_t ty = ty0; ty <= ty1; ++ty) {
    for (int32_t tx = tx0; tx <= tx1; ++tx) {
      const int32_t c = CellByte(tx, ty, 3);
      if (c == 0 || c == 46 || c == 92) continue;
      const int32_t q = (c - 1) / 3, v = (c - 1) % 3;
      int32_t top = 0, bottom = 0;
      if (q >= 1 && q <= 4) top = (q - 1) * kTile, bottom = q * kTile;
      else if (q == 5) top = 192, bottom = 288;
      else if (q == 7) top = 288, bottom = 384;
      else if (q == 8) top = 384, bottom = 432;
      else if (q == 10) top = 432, bottom = 528;
      else if (q == 11) top = 528, bottom = 624;
      else if (q >= 12 && q <= 15) top = (q + 1) * kTile, bottom = (q + 2) * kTile;
      else continue;  // kinds 6 and 9 have no piece: nothing is drawn
      sink.SheetKeyed(*cliff_, tx * kTile - viewX, ty * kTile - viewY, TRect{v * kTile, top, (v + 1) * kTile, bottom});
    }
  }
}

void DrawFlatGround(int32_t viewLeft, int32_t viewTop, uint16_t ground, uint16_t lines) {
  constexpr int32_t kWidth = 800, kHeight = 600;
  TMapDrawSink& sink = DrawSink();
  sink.Fill(TRect{0, 0, kWidth, kHeight}, ground);
  // The first grid line at or right of (below) the screen's edge.
  const auto first = [](int32_t view) {
    const int32_t r = PositiveMod(view, kTile);
    return r == 0 ? 0 : kTile - r;
  };
  for (int32_t x = first(viewLeft); x < kWidth; x += kTile) sink.Fill(TRect{x, 0, x + 1, kHeight}, lines);
  for (int32_t y = first(viewTop); y < kHeight; y += kTile) sink.Fill(TRect{0, y, kWidth, y + 1}, lines);
}
