// The world map's marker rules.
#include "scene/WorldMapPoints.h"

namespace world_map {

namespace {

constexpr int32_t kWorldMapScaleNumerator = 313, kWorldMapScaleDenominator = 10000, kWorldMapMarkerCentre = 6;

constexpr TWorldMapSpot WorldMapAt(int32_t x, int32_t y) { return {kWorldMapAt, x, y}; }
constexpr TWorldMapSpot kWorldMapHiddenSpot{kWorldMapHidden, kHiddenPoint, kHiddenPoint};

int32_t WorldMapScale(int64_t offset, int64_t position) {
  // C++ integer division truncates toward zero, as the scale asks.
  return static_cast<int32_t>((offset + position) * kWorldMapScaleNumerator / kWorldMapScaleDenominator) -
         kWorldMapMarkerCentre;
}

// The three island maps whose scaled point is replaced by a fixed one.
TWorldMapSpot WorldMapIslandPoint(int32_t map, const TWorldMapSpot& scaled) {
  switch (map) {
    case 9353:
      return WorldMapAt(1426, -521);
    case 9354:
      return WorldMapAt(581, 860);
    case 9355:
      return WorldMapAt(-372, 61);
    default:
      return scaled;
  }
}

TWorldMapSpot WorldMapFromRow(const TWorldMapPointRow* row) {
  if (!row) return {};
  if (row->Kind == kWorldMapHidden) return kWorldMapHiddenSpot;
  return {row->Kind, row->X, row->Y};
}

TWorldMapSpot WorldMapTablePoint(std::span<const TWorldMapPointRow> overrides, int32_t map) {
  if (const TWorldMapPointRow* row = FindPoint(overrides, map)) return WorldMapFromRow(row);
  return WorldMapFromRow(FindPoint(Points(), map));
}

// The fixed points of the 9xxx tile maps outside 93xx and 98xx.
TWorldMapSpot WorldMapTileSceneFixed(int32_t map, int32_t x, int32_t y) {
  if (map == 9000 || map == 9151) return ScaledPoint(map, x, y);
  if (map >= 9001 && map <= 9020) return WorldMapAt(345, 444);
  if (map >= 9111 && map <= 9114) return WorldMapAt(8, 254);
  if (map >= 9125 && map <= 9129) return WorldMapAt(748, 800);
  if (map >= 9130 && map <= 9133) return WorldMapAt(410, 866);
  if (map == 9135) return WorldMapAt(464, -286);
  if (map == 9122 || map == 9123 || map == 9140 || map == 9141) return kWorldMapHiddenSpot;
  if (map / 100 == 91) return WorldMapAt(271, 209);
  if (map / 100 == 92) return WorldMapAt(360, 32);
  return WorldMapAt(0, 0);
}

}  // namespace

TWorldMapSpot ScaledPoint(int32_t map, int32_t x, int32_t y) {
  const TWorldMapOffsetRow* offset = FindOffset(map);
  return WorldMapAt(WorldMapScale(offset ? offset->X : 0, x), WorldMapScale(offset ? offset->Y : 0, y));
}

TWorldMapSpot OwnSpot(bool tileScene, int32_t map, int32_t x, int32_t y) {
  if (!tileScene) return WorldMapFromRow(FindPoint(Points(), map));
  const int32_t hundreds = map / 100;
  if (map >= 9000 && map <= 9999 && hundreds != 93 && hundreds != 98) return WorldMapTileSceneFixed(map, x, y);
  return WorldMapIslandPoint(map, ScaledPoint(map, x, y));
}

TWorldMapSpot MarkSpot(int32_t map, int32_t x, int32_t y) {
  if (map % 1000 == 0 || map == 9151 || (map >= 9350 && map <= 9355))
    return WorldMapIslandPoint(map, ScaledPoint(map, x, y));
  return WorldMapTablePoint(MarkOverrides(), map);
}

TWorldMapSpot LocatedSpot(int32_t map, int32_t x, int32_t y) {
  if (map % 1000 == 0 && map != 14000 && !(map >= 21000 && map <= 24999)) return ScaledPoint(map, x, y);
  return WorldMapTablePoint(LocatedOverrides(), map);
}

}  // namespace world_map
