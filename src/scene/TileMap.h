#pragma once
// The tile map of the current map and its size in cells of 48 pixels.
#include <cstdint>
#include <string>

constexpr int32_t kTileCellPixels = 48;

struct TTileMapSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

extern TTileMapSize TileMapSize;

// Loads the tile map of a map (its number in decimal).
void LoadTileMap(const std::string& mapNumber);
