#pragma once
// The tile-map renderer as far as walking needs it: the blocking grid of
// the 16-pixel walk cells and the ship-obstacle bits, which whoever knows
// the map sets (SetWalkGrid, SetShipGrid). Until a grid is set nothing is
// known of the map and nothing counts as blocked; once it is, a cell or
// point outside it counts as blocked.
#include <cstdint>
#include <vector>

class Tqo_PlainPic;

// One map object of the tile map to depth-sort: its index in the renderer's
// object table and its tile (48-pixel) column and row.
struct TTileObject {
  int32_t Index = 0;
  int32_t Column = 0;
  int32_t Row = 0;
};

// Least version: no tile map is read; the ground is a flat field with a 48-pixel grid and no map objects; the walk and ship grids hold what they are given
class TZil_Draw {
 public:
  static constexpr int32_t kWalkCell = 16;
  static constexpr int32_t kTile = 48;

  // The ground of the view through the draw sink, and the map objects in
  // view to depth-sort (none yet).
  const std::vector<TTileObject>& DrawGround(int32_t viewLeft, int32_t viewTop);
  // One map object of the last DrawGround (entry: its draw-list index).
  void DrawSortedObject(int32_t /*viewLeft*/, int32_t /*viewTop*/, int32_t /*index*/, int32_t /*entry*/) {}
  // The object layers over the characters.
  void DrawUpperLayer(int32_t /*viewLeft*/, int32_t /*viewTop*/) {}
  void DrawTopLayer(int32_t /*viewLeft*/, int32_t /*viewTop*/) {}
  // The map decorations' training light of kind 1..4 (two frames stacked);
  // none are loaded yet.
  const Tqo_PlainPic* TrainingLight(int32_t /*kind*/) const { return nullptr; }

  // A grid of columns x rows cells, row after row; a non-zero byte blocks
  // its cell. `cells` shorter than the grid leaves the rest open.
  void SetWalkGrid(int32_t columns, int32_t rows, std::vector<uint8_t> cells);
  // The ship-obstacle bits at pixel resolution (width x height, row after
  // row); a non-zero byte stops ships at that point.
  void SetShipGrid(int32_t width, int32_t height, std::vector<uint8_t> points);
  // Whether the 16-pixel walk cell (column, row) is blocked.
  bool IsCellBlocked(int32_t column, int32_t row) const;
  // Whether ships cannot pass at the map point (x, y).
  bool IsShipBlockedAt(int32_t x, int32_t y) const;
  // Records the tile map a map change loads (its ground is not read yet)
  // and frees the previous map's ground sheets.
  void LoadTileMap(uint16_t map) { LoadedMap = map; }
  void FreeGroundSheets() {}
  uint16_t LoadedMap = 0;  // the tile map last loaded, 0 none

 private:
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  bool walkKnown_ = false;
  std::vector<uint8_t> cells_;
  int32_t shipWidth_ = 0;
  int32_t shipHeight_ = 0;
  bool shipKnown_ = false;
  std::vector<uint8_t> ship_;
  std::vector<TTileObject> objects_;
};

extern TZil_Draw* Zil_Draw;

// The flat ground the least renderers paint: one colour over the screen
// and lines every 48 map pixels, so the view's movement shows.
void DrawFlatGround(int32_t viewLeft, int32_t viewTop, uint16_t ground, uint16_t lines);

// The walk test of a map point on a tile map: its 16-pixel cell (x div 16,
// y div 16); false while there is no renderer.
bool TileCellBlockedAt(int32_t x, int32_t y);
