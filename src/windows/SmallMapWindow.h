#pragma once
// The small map window of the scene maps: whether it has a map for a map
// number, and showing it at a point.
#include <cstdint>
#include <set>

#include "windows/ServiceWindows.h"

// Least version: knows only the maps added to Maps (no map pictures are read); showing records the point; placing the world map's marks records the call
class TFal_MapForm : public TServiceWindow {
 public:
  bool HasMap(int32_t map) const { return Maps.count(map) != 0; }
  void ShowAt(int32_t x, int32_t y) { ShowWith("ShowAt", {x, y}); }
  // Places the world map's marked positions that lie on the small map.
  void PlaceMarks() { Record("PlaceMarks"); }
  std::set<int32_t> Maps;
};

extern TFal_MapForm* Fal_MapForm;
