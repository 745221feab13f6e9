#pragma once
// The size of the current map in tile cells of 48 pixels. No tile map is
// read yet: LoadTileMap leaves the size as it is (0 x 0 from start-up).
#include <cstdint>
#include <string>

constexpr int32_t kTileCellPixels = 48;

// Least version: no tile map is read; LoadTileMap does nothing
struct TTileMapSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

extern TTileMapSize TileMapSize;

// Called with the number (in decimal) of the map entered; does nothing yet.
void LoadTileMap(const std::string& mapNumber);
