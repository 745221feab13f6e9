#pragma once
// The object slots of the current map, loaded with its objects on every map change.
// Today no objects are read; LoadMapObjects only records the map.
#include <cstdint>

// Least version: no objects are read; LoadMapObjects only records the map
class TZil_objArray {
 public:
  void LoadMapObjects(uint16_t map) {
    LoadedMap = map;
    ++Loads;
  }
  uint16_t LoadedMap = 0;
  int32_t Loads = 0;
};

extern TZil_objArray* Zil_objArray;
