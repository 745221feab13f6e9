#pragma once
// Writers of the tile-map files (docs/formats.md "Tile maps"): the map
// record, the ground sheets, the overlay sheets ("Mask3", "Mt1", "MazRoad",
// "Coast", "Coast2"), the object catalogue and the sample maps.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct TileListEntry {
  int32_t Kind = 0;
  int32_t Column = 0;
  int32_t Row = 0;
};

// A map record in memory.
struct TileMapRecord {
  TileMapRecord(int32_t width, int32_t height);

  int32_t Width;
  int32_t Height;
  int32_t StepX = 1;
  int32_t StepY = 1;
  std::vector<uint8_t> Cells;  // column by column, 5 bytes a cell
  std::array<std::vector<TileListEntry>, 4> Lists;
  std::vector<uint8_t> Walk;  // 347,281 bytes

  uint8_t& Cell(int32_t tx, int32_t ty, int32_t byte) {
    return Cells[(static_cast<size_t>(tx) * static_cast<size_t>(Height) + static_cast<size_t>(ty)) * 5 +
                 static_cast<size_t>(byte)];
  }
  // Blocks (or opens) the walk cell (cx, cy).
  void SetWalk(int32_t cx, int32_t cy, bool blocked = true);
  // Blocks the 3 x 3 walk cells of tile (tx, ty).
  void BlockTile(int32_t tx, int32_t ty);
  // The decoded record, and the archive entry (LZSS packed).
  std::string Encode() const;
  std::string Pack() const;
};

// A 480 x 384 sheet of one colour (blue, green, red) as JPEG.
std::string SolidSheet(uint8_t blue, uint8_t green, uint8_t red);
// The drawn sample texture of `name` (grass, road, dirt, sand, water
// frames ...) as a 480 x 384 JPEG that repeats seamlessly.
std::string SampleSheet(const std::string& name);

// The overlay sheets as paletted pictures: the blend mask (white where the
// neighbour's ground shows, 4 columns x 8 direction rows of 48 x 48), the
// cliff sheet, the maze road sheet and the two coast sheets.
std::string BlendMaskPicture();
std::string CliffPicture();
std::string MazeRoadPicture();
std::string CoastPicture(bool sea);

// The object catalogue: "pic\Comt2.Pos" and "Pic\S02.pak".
struct CatalogueRecord {
  int32_t Kind = 0;
  std::string FileName;  // e.g. "tree1.bmp"
  int32_t Width = 48, Height = 48, AnchorX = 0, AnchorY = 0;
  uint8_t FrameCount = 255;
  int8_t FrameDelay = 0;
};
void EncodeCatalogue(const std::vector<CatalogueRecord>& records, std::string& positions, std::string& pak);

// The tile map of the sample data: map 1000 at full size (267 x 200 tiles)
// with a decorated start area around tile (kSampleStartX, kSampleStartY) div
// 48: grass, road, dirt and sand with blend columns, a lake of water with
// shores, a cliff ridge, blocked water and cliff cells.
constexpr int32_t kSampleStartX = 1100;  // a free spot of map 1000 (tile 22, 20), on the road crossing
constexpr int32_t kSampleStartY = 1000;
TileMapRecord SampleMap1000();
// The trees of map 1000 (list 1), standing on tree spot 4: kind, column and
// row of the trunk's tile; the tree's picture is anchored 48 pixels left of
// and 144 above that tile, so its stump covers the tile.
inline constexpr TileListEntry kSampleTrees[] = {{3545, 104, 33}, {3545, 106, 36}, {3548, 108, 33}, {3545, 110, 37},
                                                 {3548, 112, 34}, {3545, 105, 39}, {3545, 109, 39}, {3548, 113, 38}};
// The colours of a tree's trunk and of its stump.
constexpr uint16_t kSampleTrunkColour = 0x6203;
constexpr uint16_t kSampleStumpColour = 0x8A64;
// The farm map 9501 (every map 9500-9599 draws it): 40 x 30 tiles, the 20
// plots (kind 3544) as the first 20 entries of list 0.
TileMapRecord SampleFarm9501();

// Writes every tile-map file of the sample data under `dataFolder`.
bool WriteTileMapData(const std::string& dataFolder, std::string& error);

}  // namespace testkit
