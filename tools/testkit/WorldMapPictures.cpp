#include "testkit/WorldMapPictures.h"

#include <cstdio>
#include <string>

namespace testkit {

namespace world_map_pictures {

constexpr int32_t kTileWidth = 800, kTileHeight = 600, kArrow = 25;
constexpr uint16_t kFrames[3] = {Rgb565(90, 70, 40), Rgb565(140, 110, 60), Rgb565(80, 80, 80)};
constexpr uint16_t kArrowInk = Rgb565(250, 240, 200);

UiPicture Tile(int32_t tile) {
  char name[16];
  std::snprintf(name, sizeof name, "Map%03d", tile);
  const uint16_t field = WorldMapTileColour(tile);
  UiPicture p(name, kTileWidth, kTileHeight, field);
  p.Frame(0, 0, kTileWidth, kTileHeight, static_cast<uint16_t>(field & 0x7BEF));
  // A few patches of land, placed by the tile number so that tiles differ.
  const uint16_t land = static_cast<uint16_t>((field | 0x8410) & 0xFFDF);
  for (int32_t i = 0; i < 3; ++i)
    p.Fill(80 + ((tile * 97 + i * 211) % 560), 60 + ((tile * 53 + i * 157) % 420), 120, 80, land);
  return p;
}

UiPicture Arrow(const char* name, bool up) {
  UiPicture p(name, kArrow * 3, kArrow, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * kArrow + 1, 1, kArrow - 2, kArrow - 2, kFrames[f]);
    for (int32_t i = 0; i < 8; ++i) {
      const int32_t y = up ? 8 + i : 16 - i;
      p.Fill(f * kArrow + 12 - i, y, 2 * i + 1, 1, kArrowInk);
    }
  }
  return p;
}

}  // namespace world_map_pictures

uint16_t WorldMapTileColour(int32_t tile) {
  return Rgb565(40 + (tile - 24) * 20, 90 + ((tile * 37) % 80), 60 + ((tile * 23) % 120));
}

std::vector<UiPicture> WorldMapPictures() {
  using namespace world_map_pictures;
  std::vector<UiPicture> out;
  for (int32_t tile = 24; tile <= 32; ++tile) out.push_back(Tile(tile));
  out.push_back(Arrow("map013", true));
  out.push_back(Arrow("map014", false));
  UiPicture keep("Map018", 20, 20, 0);
  keep.Fill(3, 6, 14, 14, kWorldMapHeadquartersColour);
  for (int32_t x = 3; x < 17; x += 4) keep.Fill(x, 2, 2, 4, kWorldMapHeadquartersColour);
  out.push_back(std::move(keep));
  UiPicture located("fpoint", 12, 12, 0);
  located.Fill(4, 0, 4, 12, kWorldMapLocatedColour);
  located.Fill(0, 4, 12, 4, kWorldMapLocatedColour);
  out.push_back(std::move(located));
  return out;
}

}  // namespace testkit
