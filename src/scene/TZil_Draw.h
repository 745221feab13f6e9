#pragma once
// The tile-map renderer as far as walking needs it: the blocking grid of
// the 16-pixel walk cells and the ship-obstacle bits, which whoever knows
// the map sets (SetWalkGrid, SetShipGrid). Until a grid is set nothing is
// known of the map and nothing counts as blocked; once it is, a cell or
// point outside it counts as blocked.
#include <cstdint>
#include <vector>

// Least version: no tile map is read or drawn; the walk and ship grids hold what they are given
class TZil_Draw {
 public:
  static constexpr int32_t kWalkCell = 16;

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
};

extern TZil_Draw* Zil_Draw;

// The walk test of a map point on a tile map: its 16-pixel cell (x div 16,
// y div 16); false while there is no renderer.
bool TileCellBlockedAt(int32_t x, int32_t y);
