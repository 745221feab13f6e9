#include "scene/TileMap.h"

TTileMapSize TileMapSize;

void LoadTileMap(const std::string& /*mapNumber*/) {}
