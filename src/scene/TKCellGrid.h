#pragma once
// The diamond cell grid of the homes (maps 23xxx and 24xxx, scene modes 8
// and 9) and of the headquarters zones (maps 96xx and 97xx, scene modes 6
// and 7): 300 x 300 cells of 96 x 32 pixel diamonds, the walk mask over
// them and the conversions between map points, screen points and cells.
// The home view and the headquarters view each own one; they differ only
// in their configuration (span rule, fixed cell rules, open-area skip,
// gate clearing, overlay radius, list size).
//
// A cell is (u, v): one step of u moves the cell 48 pixels left and 16
// down, one step of v 48 right and 16 down. Its box in map pixels has
//   left = SpanX div 2 + 48 (v - u) - 96,  top = 16 (u + v) - SpanY div 2,
// and is 96 x 32; the diamond is inscribed in it. The conversions are the
// battle grid's (TVH), called with this grid's span and view origin.
//
// The walk mask holds one bit per cell (1 blocked) in 38 groups of 301
// bytes: the byte of (u, v) is (u div 8) x 301 + v, its bit 0x80 >> (u mod 8).
// A cell outside 0..299 reads as blocked and is never written.
#include <cstdint>
#include <vector>

#include "world/map/Tqo_FindPath.h"

// One placed item as the walk mask sees it: kind (0 none), anchor cell
// (the cell nearest the viewer), layer (0 floor, 1 standing, 2 upper) and
// the catalogue's extents. The footprint is u - ExtentU + 1 .. u by
// v - ExtentV + 1 .. v.
struct TCellFootprint {
  int32_t Kind = 0;
  int32_t U = 0, V = 0;
  int32_t Layer = 0;
  int32_t ExtentU = 1, ExtentV = 1;
};

// A rectangle of cells, all bounds inclusive.
struct TCellArea {
  int32_t FirstU = 0, FirstV = 0, LastU = -1, LastV = -1;
};

// Receives the marks of the walk-mask overlay: the screen position of a
// mark's top-left corner (the cell centre minus (48, 16), relative to the
// view). Only marks that meet the 800 x 600 screen are given.
class TWalkMarkSink {
 public:
  virtual ~TWalkMarkSink() = default;
  virtual void Mark(int32_t screenX, int32_t screenY) = 0;
};

class TKCellGrid {
 public:
  enum class TConfig : uint8_t { Home, Headquarters };

  static constexpr int32_t kCells = 300;
  static constexpr int32_t kCellWidth = 96, kCellHeight = 32;
  static constexpr int32_t kMaskGroups = 38, kMaskGroupBytes = 301;
  static constexpr int32_t kHomeOverlayRadius = 200, kZoneOverlayRadius = 100;
  static constexpr size_t kHomeListSize = 120, kZoneListSize = 1500;
  static constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;
  // The mark of the overlay: rows 33..65 (33 rows) of the editor's mark
  // picture, 96 pixels wide.
  static constexpr int32_t kMarkFirstRow = 33, kMarkRows = 33;

  explicit TKCellGrid(TConfig config);
  virtual ~TKCellGrid() = default;
  TKCellGrid(const TKCellGrid&) = default;
  TKCellGrid& operator=(const TKCellGrid&) = default;

  TConfig Config() const { return config_; }

  // --- Placement (fixed when a map is loaded) ---------------------------
  // Home: SpanX = 48 cols, SpanY = 16 rows with cols = 2 (width div 96) and
  // rows = 2 (height div 32) of the loaded scene's pixel size.
  void SetHomeSpan(int32_t mapWidth, int32_t mapHeight);
  // Headquarters: from the corners of the scene's first battle area.
  void SetZoneSpan(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  int32_t SpanX = 0, SpanY = 0;
  // The map pixel shown at the screen's top-left corner.
  int32_t ViewX = 0, ViewY = 0;
  // The cell under screen (0, 0), recomputed at the start of each frame.
  TDiamondCell ViewCorner;
  TCellArea OpenArea;
  // The current map and what its fixed rules read: the home's size class
  // (1, 4, 5 or 7) and the upper-floor door state (1 open, 2 closed).
  int32_t MapNumber = 0;
  uint8_t SizeClass = 1;
  uint8_t DoorState = 0;

  // --- Conversions --------------------------------------------------------
  // TDiamondCell carries u in Row and v in Column.
  TDiamondCell ScreenToCell(int32_t x, int32_t y) const;
  TDiamondCell PointToCell(int32_t x, int32_t y) const;
  TPathPoint CellToPoint(int32_t u, int32_t v) const;
  TPathPoint CellToPoint(TDiamondCell cell) const { return CellToPoint(cell.Row, cell.Column); }
  TPathPoint SnapToCell(int32_t x, int32_t y) const { return CellToPoint(PointToCell(x, y)); }
  TDiamondCell ViewCornerCell(int32_t viewX, int32_t viewY) const;
  // The strict inside test of the cell's diamond for a map point.
  bool PointInCell(int32_t u, int32_t v, int32_t x, int32_t y) const;

  // --- Walk mask ----------------------------------------------------------
  bool IsCellBlocked(int32_t u, int32_t v) const {
    if (u < 0 || v < 0 || u >= kCells || v >= kCells) return true;
    return (mask_[static_cast<size_t>((u >> 3) * kMaskGroupBytes + v)] & (0x80u >> (u & 7))) != 0;
  }
  bool IsBlockedAt(int32_t x, int32_t y) const {
    const TDiamondCell c = PointToCell(x, y);
    return IsCellBlocked(c.Row, c.Column);
  }
  void SetCellBlocked(int32_t u, int32_t v, bool blocked);
  // Every cell blocked.
  void BlockAll();
  // Every cell walkable.
  void OpenAll();
  // Sets the bits of a footprint (cut to the grid).
  void BlockFootprint(const TCellFootprint& item);
  // The five steps: all blocked, the open area cleared, the fixed rules,
  // the footprints of layer-1 items of the source list, the gate clearing.
  void RebuildWalkMask();
  void RebuildEditWalkMask();
  // Every blocked cell within the overlay radius of the view corner cell
  // for that view origin (cells outside the grid included), and in zones
  // 9606..9613 the open cells past the zone's u limit.
  void DrawWalkMask(int32_t viewX, int32_t viewY, TWalkMarkSink& sink) const;
  int32_t OverlayRadius() const { return config_ == TConfig::Home ? kHomeOverlayRadius : kZoneOverlayRadius; }
  size_t ListSize() const { return config_ == TConfig::Home ? kHomeListSize : kZoneListSize; }

  // --- The editors' view (the home's and the headquarters') -------------
  static constexpr int32_t kEditorScreenH = 512;
  // ViewX, ViewY raised to 0 first, then lowered to the span less the
  // editor's screen (800 x 512).
  void ClampView();
  // One scroll step in `direction` (1 up, 2 down, 3 left, 4 right: 32
  // pixels up or down, 96 across), clamped; other directions do nothing.
  void ScrollStep(int32_t direction);
  // The scroll of a mouse at the editor screen's edges (within 5 pixels of
  // the left, right or top edge, or below row 506), clamped.
  void ScrollAtMouseEdges();
  int32_t MouseX = 0, MouseY = 0;

  // The home's fixed rules of the view and of the layout editor for the
  // current map, size class and door state (step 3 of the rebuilds).
  void ApplyHomeViewRules();
  void ApplyHomeEditRules();

 protected:
  // The source lists of the rebuilds: the stored layout of the current map
  // and the list being edited. Their owners give them.
  virtual void StoredLayout(std::vector<TCellFootprint>& out) const;
  virtual void EditedLayout(std::vector<TCellFootprint>& out) const;
  // The headquarters' own fixed cell rules (step 3 in that configuration).
  virtual void ApplyZoneRules(bool editing);

 private:
  void Rebuild(bool editing);
  TConfig config_;
  std::vector<uint8_t> mask_;
};

// The cell grid the walks and searches of a scene mode use: the home's in
// modes 8 and 9, the headquarters' in 6 and 7 (and otherwise); nil when
// its view does not exist.
TKCellGrid* DiamondRenderer(uint8_t sceneMode);
