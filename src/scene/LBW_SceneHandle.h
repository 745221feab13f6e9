#pragma once
// The scene-map renderer as far as walking needs it: the blocking grid of
// the 20-pixel scene cells, which whoever knows the scene sets
// (SetBlockGrid). Until a grid is set nothing is known of the scene and
// nothing counts as blocked; once it is, a cell outside it counts as
// blocked.
#include <cstdint>
#include <vector>

// A layer-3 element in view and its depth key.
struct TSceneElement {
  int32_t Index = 0;
  int32_t DepthKey = 0;
};

// Least version: no scene map is read (LoadScene only records the map number); the ground is a flat field with a 48-pixel grid and no elements; the blocking grid holds what it is given
class LBW_SceneHandle {
 public:
  static constexpr int32_t kSceneCell = 20;

  // The ground and layer 2 of the view through the draw sink, and the
  // visible layer-3 elements with their depth keys (none yet).
  const std::vector<TSceneElement>& DrawLowerLayers(int32_t viewLeft, int32_t viewTop);
  void DrawMiddleElement(int32_t /*viewLeft*/, int32_t /*viewTop*/, uint8_t /*light1*/, uint8_t /*light2*/,
                         int32_t /*index*/) {}
  void DrawUpperLayers(int32_t /*viewLeft*/, int32_t /*viewTop*/) {}

  // A grid of columns x rows cells, row after row; a non-zero byte blocks
  // its cell. `cells` shorter than the grid leaves the rest open.
  void SetBlockGrid(int32_t columns, int32_t rows, std::vector<uint8_t> cells);
  // Whether the 20-pixel cell (row, column) is blocked.
  bool IsBlocked(int32_t row, int32_t column) const;
  // A position on a blocked cell moves to the centre of the nearest free
  // cell (ring by ring, up to 10 cells away); a free one stays.
  void NearestFreePos(int32_t& x, int32_t& y) const;
  // A statue (sprites 41378-41390) standing at (x, y) blocks its
  // footprint: the cells of the 8 rows from 6 above its cell to 1 below,
  // 2 columns either side. Other sprites, or no grid, block nothing.
  void BlockStatueFootprint(int32_t sprite, int32_t x, int32_t y);
  // Records the scene map a map change loads (its records are not read
  // yet).
  void LoadScene(uint16_t map) { LoadedMap = map; }
  uint16_t LoadedMap = 0;  // the scene map last loaded, 0 none

 private:
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  bool known_ = false;
  std::vector<uint8_t> cells_;
  std::vector<TSceneElement> elements_;
};

extern LBW_SceneHandle* SceneHandle;

// The walk test of a map point on a scene map: its 20-pixel cell (row y div
// 20, column x div 20); false while there is no renderer.
bool SceneCellBlockedAt(int32_t x, int32_t y);
