#pragma once
// The world map's data: the pages the player's map chooses, the world-map
// points of the maps, the rows by which the marked and located markers
// differ from those points, the offsets of the city maps in the world, and
// the 76 place labels. Every table is a list of map-number ranges sorted by
// their first number, no two ranges of one table overlapping, so a look-up
// is one bisection.
//
// World-map points are pixels of the painted world; (0, 0) is the top left
// corner of the tile "Map031".
#include <cstdint>
#include <span>

// A page row: the map numbers First..Last choose the column and, unless
// KeepRow, the row of the page.
struct TWorldMapPageRow {
  uint16_t First;
  uint16_t Last;
  int8_t Column;
  int8_t Row;
  bool KeepRow;
};

enum TWorldMapSpotKind : uint8_t {
  kWorldMapAt,       // at the world-map point (X, Y)
  kWorldMapHidden,   // not drawn (far outside every page)
  kWorldMapNoEntry,  // at the window's top left, not scrolled
};

// A point row: the map numbers First..Last have the world-map point (X, Y),
// or are hidden, or (in the marker rows) have no entry.
struct TWorldMapPointRow {
  uint16_t First;
  uint16_t Last;
  int16_t X;
  int16_t Y;
  TWorldMapSpotKind Kind;
};

// A city map's place in the world, in map pixels.
struct TWorldMapOffsetRow {
  uint16_t First;
  uint16_t Last;
  int32_t X;
  int32_t Y;
};

enum TWorldMapLabelTable : uint8_t {
  kWorldMapRegionNames,   // the region names of the string tables (51)
  kWorldMapVillageNames,  // the village and town names (16)
  kWorldMapSceneNames,    // the scene names of the string tables (462)
  kWorldMapCaveNames,     // the cave names (CaveNames)
};

struct TWorldMapLabel {
  TWorldMapLabelTable Table;
  uint16_t Entry;
  int16_t X;
  int16_t Y;
  uint16_t Colour;
};

// A background tile "Map0NN" (NN = Tile) at a window position.
struct TWorldMapTile {
  uint8_t Tile;
  int16_t X;
  int16_t Y;
};

namespace world_map {

constexpr int32_t kColumnStep = 400, kRowStep = 300;
constexpr int32_t kHiddenPoint = -2000;
constexpr int32_t kLabelCount = 76;

// The pages of the tile scenes (scene mode 0) and of the other scenes.
std::span<const TWorldMapPageRow> TilePages();
std::span<const TWorldMapPageRow> ScenePages();
// The world-map points of the other scenes' maps (the own and every marker).
std::span<const TWorldMapPointRow> Points();
// The rows of the marked positions and of the located player that replace
// those of Points for the same map numbers.
std::span<const TWorldMapPointRow> MarkOverrides();
std::span<const TWorldMapPointRow> LocatedOverrides();
// The city maps' offsets; every other map's offset is (0, 0).
std::span<const TWorldMapOffsetRow> Offsets();
std::span<const TWorldMapLabel> Labels();

// The row naming `map`, nullptr when none does (any int32 is safe).
const TWorldMapPageRow* FindPage(std::span<const TWorldMapPageRow> table, int32_t map);
const TWorldMapPointRow* FindPoint(std::span<const TWorldMapPointRow> table, int32_t map);
const TWorldMapOffsetRow* FindOffset(int32_t map);

// The page the map chooses: the tile scenes' table or the other scenes';
// a row that keeps the row sets only the column; a map no row names
// changes nothing.
void ChoosePage(bool tileScene, int32_t map, int32_t& column, int32_t& row);
// The scroll offset of a page: x column x 400; y row x 300 in the columns
// from 2 on and on the pages (0, -1) and (0, 1), else 0.
int32_t ScrollX(int32_t column);
int32_t ScrollY(int32_t column, int32_t row);
// The background tiles of a page; none for a page outside the painted
// world (a stale row can leave one, such as (3, -1)).
std::span<const TWorldMapTile> BackgroundTiles(int32_t column, int32_t row);

// A label's text: the entry of its table, empty when the table lacks it.
const char* LabelText(const TWorldMapLabel& label);

}  // namespace world_map
