#pragma once
// Plain stand-ins for the world map's pictures, to join "pic\menu.mrg":
// - the nine tiles "Map024" .. "Map032", 800 x 600, each a field of its
//   own colour (WorldMapTileColour) with a darker frame and a few lighter
//   patches for land;
// - the up and down arrows "map013" and "map014" (three 25 x 25 frames:
//   normal, pressed, disabled);
// - the headquarters picture "Map018", 20 x 20, a keep on transparent
//   corners;
// - the located marker "fpoint", 12 x 12, a cross on transparent corners.
// The left and right arrows "map011", "map012" and the marker strips
// "inf005", "inf006" come with other sets.
#include <cstdint>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// The field colour of tile "Map0NN" (24 <= NN <= 32); never 0.
uint16_t WorldMapTileColour(int32_t tile);
constexpr uint16_t kWorldMapLocatedColour = Rgb565(250, 220, 40);
constexpr uint16_t kWorldMapHeadquartersColour = Rgb565(180, 60, 200);

std::vector<UiPicture> WorldMapPictures();

}  // namespace testkit
