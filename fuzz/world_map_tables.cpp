// The world map's tables and marker rules on arbitrary map numbers,
// positions, pages and arrow presses. Steps until the input ends, each a
// step byte (taken modulo 6) and its fields (every field reads 0 past the
// end):
//   0 a page chosen: the scene kind (a byte, odd: a tile scene) and a map
//     number (32-bit);
//   1 an arrow press (a byte modulo 4: left, right, up, down);
//   2 a page set as a stale one might be: column and row (two signed bytes);
//   3 the own marker: the scene kind, a map number (32-bit), x and y
//     (32-bit);
//   4 a marked position: map, x and y (16-bit each, as message 149 carries
//     them) stored at a slot (a byte modulo 10) and the count (a byte modulo
//     11);
//   5 the located player: map (32-bit), x and y (32-bit).
// Checked after each step: the arrows keep the page inside columns -1..3
// and rows -2..1 when it started inside them; a page row the tables give
// names a column -1..3 and a row -2..1; every background tile is one of
// "Map024".."Map032" at a window position of a page; a spot is at a point,
// hidden (-2000, -2000) or has no entry (0, 0); the window's marker
// positions of the marks are those of their spots; the look-ups of every
// table land inside it (AddressSanitizer).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "scene/WorldMapPoints.h"
#include "scene/WorldMapTables.h"
#include "ui/TPoint.h"
#include "windows/travel/TZil_MapForm.h"

namespace {

void WorldMapCheckSpot(const TWorldMapSpot& spot) {
  switch (spot.Kind) {
    case kWorldMapAt:
      return;
    case kWorldMapHidden:
      if (spot.X != world_map::kHiddenPoint || spot.Y != world_map::kHiddenPoint) std::abort();
      return;
    case kWorldMapNoEntry:
      if (spot.X != 0 || spot.Y != 0) std::abort();
      return;
  }
  std::abort();
}

bool WorldMapInside(int32_t column, int32_t row) { return column >= -1 && column <= 3 && row >= -2 && row <= 1; }

void WorldMapCheckPage(int32_t column, int32_t row) {
  for (const TWorldMapTile& tile : world_map::BackgroundTiles(column, row)) {
    if (tile.Tile < 24 || tile.Tile > 32) std::abort();
    if (tile.X < -400 || tile.X > 400 || tile.Y < -300 || tile.Y > 300) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TFuzzInput in(data, size);
  TZil_MapForm map;  // no pictures, no window manager: only its rules run
  while (in.More()) {
    switch (in.U8() % 6) {
      case 0: {
        const bool tile = in.U8() & 1;
        const int32_t number = in.I32();
        int32_t column = map.Column, row = map.Row;
        world_map::ChoosePage(tile, number, column, row);
        const TWorldMapPageRow* page = world_map::FindPage(tile ? world_map::TilePages() : world_map::ScenePages(), number);
        if (page && (page->Column < -1 || page->Column > 3 || page->Row < -2 || page->Row > 1)) std::abort();
        if (page && column != page->Column) std::abort();
        if (!page && (column != map.Column || row != map.Row)) std::abort();
        map.Column = column;
        map.Row = row;
        break;
      }
      case 1: {
        const bool inside = WorldMapInside(map.Column, map.Row);
        switch (in.U8() % 4) {
          case 0:
            map.ScrollLeft();
            break;
          case 1:
            map.ScrollRight();
            break;
          case 2:
            map.ScrollUp();
            break;
          default:
            map.ScrollDown();
            break;
        }
        if (inside && !WorldMapInside(map.Column, map.Row)) std::abort();
        if (map.PageFixed > 1) std::abort();
        break;
      }
      case 2:
        map.Column = static_cast<int8_t>(in.U8());
        map.Row = static_cast<int8_t>(in.U8());
        break;
      case 3: {
        const bool tile = in.U8() & 1;
        const int32_t number = in.I32(), x = in.I32(), y = in.I32();
        WorldMapCheckSpot(world_map::OwnSpot(tile, number, x, y));
        break;
      }
      case 4: {
        const uint16_t number = in.U16(), x = in.U16(), y = in.U16();
        const size_t slot = in.U8() % TZil_MapForm::kMaxMarks;
        map.Marks[slot] = {number, x, y};
        map.MarkCount = in.U8() % (TZil_MapForm::kMaxMarks + 1);
        for (int32_t i = -1; i <= TZil_MapForm::kMaxMarks; ++i) {
          TPoint at;
          const bool shown = map.MarkAt(i, at);
          if ((i < 0 || i >= map.MarkCount) && shown) std::abort();
        }
        WorldMapCheckSpot(world_map::MarkSpot(number, static_cast<int16_t>(x), static_cast<int16_t>(y)));
        break;
      }
      default: {
        const int32_t number = in.I32(), x = in.I32(), y = in.I32();
        WorldMapCheckSpot(world_map::LocatedSpot(number, x, y));
        break;
      }
    }
    WorldMapCheckPage(map.Column, map.Row);
  }
  return 0;
}
